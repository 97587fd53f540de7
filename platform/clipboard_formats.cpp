/*
 * Keeps registered clipboard format names in one process-wide deque and numbers each
 * FIRST_REGISTERED_FORMAT plus its index. RegisterClipboardFormat searches the names in order,
 * comparing without regard to case, and appends a name not found. ClipboardFormatName maps a
 * number back to its stored name.
 */
#include <deque>
#include <string>

#include "platform/clipboard.h"

namespace {

// Registered names, format FIRST_REGISTERED_FORMAT + i at index i. Names only grow and a deque
// keeps its elements in place, so the pointers ClipboardFormatName hands out stay valid.
std::deque<std::u16string>& RegisteredNames()
{
    static std::deque<std::u16string> names;
    return names;
}

char16_t FoldCase(char16_t unit)
{
    // Only ASCII A to Z fold, so u"Rich Text Format" and u"RICH TEXT FORMAT" match, while other
    // letters must match exactly.
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}

bool SameName(const std::u16string& a, const std::u16string& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (FoldCase(a[i]) != FoldCase(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

unsigned RegisterClipboardFormat(const char16_t* name)
{
    if (name == nullptr || name[0] == 0) {
        return 0;
    }
    std::deque<std::u16string>& names = RegisteredNames();
    std::u16string wanted(name);
    for (size_t i = 0; i < names.size(); ++i) {
        if (SameName(names[i], wanted)) {
            return FIRST_REGISTERED_FORMAT + static_cast<unsigned>(i);
        }
    }
    // A new name: with two names already held, it lands at index 2 and gets format 0xC002.
    names.push_back(std::move(wanted));
    return FIRST_REGISTERED_FORMAT + static_cast<unsigned>(names.size() - 1);
}

const char16_t* ClipboardFormatName(unsigned format)
{
    const std::deque<std::u16string>& names = RegisteredNames();
    // The lower bound is checked first, so the subtraction cannot wrap; CF_UNICODETEXT (13) gives
    // null.
    if (format < FIRST_REGISTERED_FORMAT || format - FIRST_REGISTERED_FORMAT >= names.size()) {
        return nullptr;
    }
    return names[format - FIRST_REGISTERED_FORMAT].c_str();
}
