/*
 * Builds the maker's web addresses and opens them through the shell. OpenHomePage hands the
 * compiled-in home page to OpenUrl. OpenUpdatePage builds the update address in a stack buffer
 * with FormatUpdateAddress, which adds the host, the update path, the escaped product path and the
 * version query. Each piece goes through Append, so the buffer always ends in a NUL. A
 * static_assert checks at build time that this address fits URL_CAPACITY.
 */
#include "shell/web_links.h"

#include <cstdint>

#include "platform/shell_execute.h"

namespace {

// The u"" prefix, by literal concatenation, turns the build setting's narrow literal into a UTF-16
// one.
constexpr std::u16string_view HOME_PAGE_ADDRESS = u"" ORVANEL_HOME_PAGE;
constexpr std::u16string_view UPDATE_PATH = u"/cgi-bin/upgrade?p=arm/";
constexpr std::u16string_view PRODUCT_PATH = u"Quillfen/Orvanel";
constexpr std::u16string_view VERSION_QUERY = u"&v=" ORVANEL_VERSION;
constexpr char16_t HEX_DIGITS[] = u"0123456789ABCDEF";
constexpr int MIN_ESCAPE_DIGITS = 2;
constexpr int BITS_PER_HEX_DIGIT = 4;
constexpr int UNIT_HEX_DIGITS = 4;
constexpr unsigned HEX_DIGIT_MASK = 0xF;

constexpr bool IsKeptAsIs(char16_t unit)
{
    return (unit >= u'0' && unit <= u'9') || (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z') ||
           unit == u'.' || unit == u'/';
}

// Leading zero hex digits are dropped down to two: 0x00E9 gives 2 digits (%E9), 0x0100 gives 3
// (%100), 0x1234 gives 4.
constexpr int HexDigitCount(char16_t unit)
{
    int digits = UNIT_HEX_DIGITS;
    while (digits > MIN_ESCAPE_DIGITS && (unit >> ((digits - 1) * BITS_PER_HEX_DIGIT)) == 0) {
        --digits;
    }
    return digits;
}

// Matches EscapeQueryText's output length: one unit for a space or a kept unit, otherwise the "%"
// and its digits. This lets the static_assert below size the escaped product path.
constexpr int EscapedLength(std::u16string_view text)
{
    int length = 0;
    for (char16_t unit : text) {
        length += unit == u' ' || IsKeptAsIs(unit) ? 1 : 1 + HexDigitCount(unit);
    }
    return length;
}

// The host part of a home page address: without a closing "/", so the path follows directly.
constexpr std::u16string_view HostPart(std::u16string_view homePage)
{
    if (!homePage.empty() && homePage.back() == u'/') {
        homePage.remove_suffix(1);
    }
    return homePage;
}

// The total must be strictly less than the capacity, so the NUL still fits.
static_assert(HostPart(HOME_PAGE_ADDRESS).size() + UPDATE_PATH.size() + EscapedLength(PRODUCT_PATH) +
                      VERSION_QUERY.size() <
                  URL_CAPACITY,
              "ORVANEL_HOME_PAGE is too long for the update address");

// Appends `text` at `length`; false (and nothing appended) when it would leave no room for the NUL.
bool Append(std::u16string_view text, char16_t* buffer, int capacity, int& length)
{
    // This also fails when the text would exactly fill the remaining room, since the NUL needs one
    // more unit.
    if (length + static_cast<int>(text.size()) >= capacity) {
        return false;
    }
    for (char16_t unit : text) {
        buffer[length++] = unit;
    }
    buffer[length] = 0;
    return true;
}

} // namespace

std::u16string_view HomePageAddress()
{
    return HOME_PAGE_ADDRESS;
}

void OpenUrl(WindowHandle owner, const char16_t* address)
{
    ShellExecuteInfo info{};
    info.size = sizeof info;
    info.mask = SEE_MASK_FLAG_NO_UI;
    info.owner = owner;
    info.verb = u"Open";
    info.file = address;
    ShellExecuteEx(&info);
}

void OpenHomePage(WindowHandle owner)
{
    // The view is over a string literal, which ends with its NUL.
    OpenUrl(owner, HOME_PAGE_ADDRESS.data());
}

void OpenUpdatePage(WindowHandle owner)
{
    char16_t address[URL_CAPACITY];
    // When the address does not fit, nothing opens and nothing is reported.
    if (FormatUpdateAddress(HOME_PAGE_ADDRESS, address, URL_CAPACITY)) {
        OpenUrl(owner, address);
    }
}

int EscapeQueryText(std::u16string_view text, char16_t* buffer, int capacity)
{
    if (buffer == nullptr || capacity <= 0) {
        return -1;
    }
    int length = 0;
    buffer[0] = 0;
    // Each unit is escaped into a small buffer first and then appended whole, so on overflow the
    // output ends after the last unit that fit, never inside an escape.
    for (char16_t unit : text) {
        char16_t escaped[1 + UNIT_HEX_DIGITS];
        int count = 0;
        if (unit == u' ') {
            escaped[count++] = u'+';
        } else if (IsKeptAsIs(unit)) {
            escaped[count++] = unit;
        } else {
            escaped[count++] = u'%';
            for (int digit = HexDigitCount(unit) - 1; digit >= 0; --digit) {
                escaped[count++] = HEX_DIGITS[(unit >> (digit * BITS_PER_HEX_DIGIT)) & HEX_DIGIT_MASK];
            }
        }
        if (!Append(std::u16string_view(escaped, static_cast<size_t>(count)), buffer, capacity, length)) {
            return -1;
        }
    }
    return length;
}

bool FormatUpdateAddress(std::u16string_view homePage, char16_t* buffer, int capacity)
{
    if (buffer == nullptr || capacity <= 0) {
        return false;
    }
    int length = 0;
    buffer[0] = 0;
    if (!Append(HostPart(homePage), buffer, capacity, length) || !Append(UPDATE_PATH, buffer, capacity, length)) {
        return false;
    }
    // Both Appends succeeded, so length < capacity; the escape therefore gets at least one unit of
    // room, starting where the NUL already stands.
    int escaped = EscapeQueryText(PRODUCT_PATH, buffer + length, capacity - length);
    if (escaped < 0) {
        return false;
    }
    length += escaped;
    return Append(VERSION_QUERY, buffer, capacity, length);
}
