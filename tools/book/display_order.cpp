/*
 * Turns reading order into screen order by walking the units backwards and mirroring brackets
 * through MirrorBracket.
 */
#include "tools/book/display_order.h"

#include "store/letter_code.h"

std::u16string ReverseForDisplay(std::u16string_view text)
{
    std::u16string reversed;
    reversed.reserve(text.size());
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        reversed += MirrorBracket(*it);
    }
    return reversed;
}
