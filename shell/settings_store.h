#pragma once

#include <cstddef>
#include <cstdint>

// The typed registry family of the settings store. Reads open their key for reading and close it
// again whatever happens; writes open the product key, creating it when needed, and report
// whether the value was set (nobody needs to look). Buffers handed out come from CheckedAlloc
// and are the caller's to free with std::free.

// The reader's own values, and the maker's values one level above (read, never written).
inline constexpr const char16_t* PRODUCT_KEY = u"Software\\Quillfen\\Orvanel";
inline constexpr const char16_t* MAKER_KEY = u"software\\Quillfen";

// Values of PRODUCT_KEY.
inline constexpr const char16_t* PROGRAM_PATH_VALUE = u"Program Path";
inline constexpr const char16_t* FONT_NAME_VALUE = u"FontName";
inline constexpr const char16_t* SEARCH_STRING_VALUE = u"SearchString";
inline constexpr const char16_t* FONT_SIZE_VALUE = u"FontSize";
// The size last chosen in the font dialog; FontSize may differ from it by zooming.
inline constexpr const char16_t* CHOSEN_FONT_SIZE_VALUE = u"ChosenFontSize";
inline constexpr const char16_t* FONT_ASCII_BASE_VALUE = u"FontAsciiBase";
inline constexpr const char16_t* LAST_POSITION_VALUE = u"LastPosition";
inline constexpr const char16_t* FLAGS_VALUE = u"Flags";
inline constexpr const char16_t* LESSON_VALUE = u"Lesson";
inline constexpr const char16_t* BOOKMARKS_VALUE = u"Bookmarks";
// The search options, 1 or 0 (SearchOptions); absent means the default.
inline constexpr const char16_t* SEARCH_FOLD_FINALS_VALUE = u"SearchFinalsMatchPlain";
inline constexpr const char16_t* SEARCH_WHOLE_WORDS_VALUE = u"SearchWholeWords";
// Find All's last patterns, newest first, each ended by a line feed.
inline constexpr const char16_t* FIND_ALL_PATTERNS_VALUE = u"FindAllPatterns";
// Whether Find All lists the matching notes too, 1 or 0; absent means not.
inline constexpr const char16_t* FIND_ALL_NOTES_VALUE = u"FindAllNotes";
// Night colours, 1 or 0; absent until the first exit, when the desktop's palette decides.
inline constexpr const char16_t* NIGHT_MODE_VALUE = u"NightMode";
// Where a copied selection names its place: 0 after the text, 1 before it, 2 nowhere.
inline constexpr const char16_t* CITATION_VALUE = u"Citation";

// Values of MAKER_KEY.
inline constexpr const char16_t* IGNORE_ACTIVATE_VALUE = u"IgnoreActivate";
inline constexpr const char16_t* FULL_SCREEN_VALUE = u"FullScreen";
inline constexpr const char16_t* ALLOW_SIP_IN_HEBREW_SEARCH_VALUE = u"AllowSipInHebrewSearch";
inline constexpr const char16_t* MENU_BAR_ON_BOTTOM_VALUE = u"MenuBarOnBottom";
inline constexpr const char16_t* SURROUNDING_GUTTER_VALUE = u"SurroundingGutter";

// A number stored as a DWORD, or as text that is read as decimal digits: each character up to the
// first NUL adds its code less '0' to ten times the value so far, with no sign and no check (so
// "12x" gives 192 and empty text 0). The fallback when the key or value is missing or unreadable,
// and for a DWORD value of more than 4 bytes.
int32_t ReadSettingDword(const char16_t* keyPath, const char16_t* name, int32_t fallback);
int32_t ReadProductDword(const char16_t* name, int32_t fallback);

// Whether the key holds a value of that name, whatever its type and bytes.
bool SettingExists(const char16_t* keyPath, const char16_t* name);

// The value's bytes, whatever its type, as UTF-16 text: the block holds twice the stored size
// and is zero past the stored bytes, so the text always ends with a NUL. Null on failure.
char16_t* ReadProductString(const char16_t* name);

// The value's bytes, whatever its type, in a block of exactly the stored size; null on failure.
uint8_t* ReadProductBinary(const char16_t* name);

// As ReadProductBinary, and the byte size through outSize (when given) on success. On any failure
// returns the fallback and leaves *outSize as it was.
uint8_t* ReadProductBinaryOr(const char16_t* name, uint8_t* fallback, uint32_t* outSize);

// Copies the value's bytes up to its first 0, at most capacity - 1 of them and never past the
// stored size, into dest and ends them with a 0. A missing value, or one whose first byte is 0,
// leaves dest as it was.
void ReadBoundedBytes(const char16_t* name, uint8_t* dest, size_t capacity);

// A DWORD: the 4 bytes of value.
bool WriteProductDword(const char16_t* name, uint32_t value);
// A DWORD under any key; the maker's values are written only when the user changed one here.
bool WriteSettingDword(const char16_t* keyPath, const char16_t* name, uint32_t value);
// A string: the text and its NUL.
bool WriteProductString(const char16_t* name, const char16_t* text);
// Binary: a NUL-terminated byte string with its 0.
bool WriteProductText8(const char16_t* name, const uint8_t* bytes);
// Binary: exactly length bytes.
bool WriteProductBinary(const char16_t* name, const void* data, uint32_t length);
