#include "tools/book/display_order.h"

namespace {

char16_t MirrorBracket(char16_t unit)
{
    switch (unit) {
    case u'(': return u')';
    case u')': return u'(';
    case u'[': return u']';
    case u']': return u'[';
    case u'{': return u'}';
    case u'}': return u'{';
    default: return unit;
    }
}

} // namespace

std::u16string ReverseForDisplay(std::u16string_view text)
{
    std::u16string reversed;
    reversed.reserve(text.size());
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        reversed += MirrorBracket(*it);
    }
    return reversed;
}
