/*
 * Tests the shell's settings reads and writes against values the fixture puts straight into the
 * stored key. The reads check how a stored type and its bytes become a number, a text, a byte
 * block or a bounded copy, and what comes back when nothing is stored. The writes are checked by
 * the exact type and bytes they leave. Cases in one loop overwrite the same name in turn, so each
 * case reads only its own value.
 */
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/registry.h"
#include "shell/settings_store.h"
#include "tests/shell/settings_fixture.h"

namespace {

using SettingsStoreTest = SettingsTest;

// This is negative so it differs from every value the cases store; even empty text gives 0, not
// this.
constexpr int32_t FALLBACK = -7;

struct DwordCase {
    const char* what;
    uint32_t type;
    std::vector<uint8_t> bytes;
    int32_t expected;
};

TEST_F(SettingsStoreTest, ReadSettingDwordTakesNumbersAndDecimalText)
{
    // Text is parsed by multiplying by ten and adding each character's code minus '0', with no
    // digit check. So "12x" gives (1*10+2)*10+('x'-'0') = 120+72 = 192. "4294967297" is 2^32+1,
    // which wraps to 1.
    const DwordCase cases[] = {
        {"dword", REG_DWORD, DwordBytes(0xD1140040), static_cast<int32_t>(0xD1140040)},
        {"decimal text", REG_SZ, TextBytes(u"2048"), 2048},
        {"any character counts its code less '0'", REG_SZ, TextBytes(u"12x"), 192},
        {"empty text is 0, not the fallback", REG_SZ, TextBytes(u""), 0},
        {"text stops at its first NUL", REG_SZ, TextBytes(std::u16string(u"42\0" u"9", 4)), 42},
        {"text without a NUL stops at the stored end", REG_SZ, {'7', 0, '5', 0}, 75},
        {"32-bit arithmetic wraps", REG_SZ, TextBytes(u"4294967297"), 1},
        {"binary is read as characters too", REG_BINARY, {'3', 0, 0, 0}, 3},
    };
    for (const DwordCase& c : cases) {
        SetStoredValue(PRODUCT_KEY, u"Number", c.type, c.bytes);
        EXPECT_EQ(ReadSettingDword(PRODUCT_KEY, u"Number", FALLBACK), c.expected) << c.what;
    }
}

TEST_F(SettingsStoreTest, ReadSettingDwordFallsBackWhenNothingIsThere)
{
    // With nothing stored, and then with only another name stored in the same key, the read gives
    // the fallback.
    EXPECT_EQ(ReadSettingDword(PRODUCT_KEY, u"Number", FALLBACK), FALLBACK);
    SetStoredDword(PRODUCT_KEY, u"Other", 1);
    EXPECT_EQ(ReadSettingDword(PRODUCT_KEY, u"Number", FALLBACK), FALLBACK);
    // ReadProductDword reads PRODUCT_KEY, as the 1 shows, and the same name is not found under
    // MAKER_KEY.
    EXPECT_EQ(ReadProductDword(u"Other", FALLBACK), 1);
    EXPECT_EQ(ReadSettingDword(MAKER_KEY, u"Other", FALLBACK), FALLBACK);
}

TEST_F(SettingsStoreTest, ReadProductStringEndsWhatItReadsWithANul)
{
    SetStoredText(PRODUCT_KEY, u"FontName", u"Frank Ruehl");
    char16_t* name = ReadProductString(u"FontName");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(std::u16string(name), u"Frank Ruehl");
    std::free(name);

    // Three bytes of binary: no terminator of its own, and half a character at the end.
    SetStoredValue(PRODUCT_KEY, u"Odd", REG_BINARY, {'A', 0, 'B'});
    char16_t* odd = ReadProductString(u"Odd");
    ASSERT_NE(odd, nullptr);
    // The bytes 'A',0 make one character, and the lone last byte still comes out as 'B' before the
    // added terminator.
    EXPECT_EQ(std::u16string(odd), u"AB");
    std::free(odd);

    EXPECT_EQ(ReadProductString(u"Missing"), nullptr);
}

TEST_F(SettingsStoreTest, ReadProductBinaryOrGivesTheBytesAndSizeOrTheFallback)
{
    SetStoredValue(PRODUCT_KEY, u"Bookmarks", REG_BINARY, {5, 0, 2, 0, 0, 0});
    // 99 is a sentinel: a successful read replaces it with the stored length, 6.
    uint32_t size = 99;
    uint8_t* bytes = ReadProductBinaryOr(u"Bookmarks", nullptr, &size);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(size, 6u);
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + size), (std::vector<uint8_t>{5, 0, 2, 0, 0, 0}));
    std::free(bytes);

    uint8_t fallback = 0;
    size = 99;
    // For a missing name the fallback pointer itself comes back and the size is left as it was.
    EXPECT_EQ(ReadProductBinaryOr(u"Missing", &fallback, &size), &fallback);
    EXPECT_EQ(size, 99u);

    uint8_t* plain = ReadProductBinary(u"Bookmarks");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain[0], 5);
    std::free(plain);
    EXPECT_EQ(ReadProductBinary(u"Missing"), nullptr);
}

struct BoundedCase {
    const char* what;
    std::optional<std::vector<uint8_t>> stored;
    std::string expected;
};

TEST_F(SettingsStoreTest, ReadBoundedBytesCutsAndKeepsDestinationOnNothing)
{
    // dest is CAPACITY bytes plus one guard byte preset to 0xEE. At most CAPACITY-1 = 33 bytes are
    // copied before the terminator, so 50 stored bytes keep 33 and dest[34] must stay 0xEE.
    constexpr size_t CAPACITY = 34;
    const BoundedCase cases[] = {
        {"50 bytes without a 0 keep 33", std::vector<uint8_t>(50, 'a'), std::string(33, 'a')},
        {"stops at the first 0", std::vector<uint8_t>{'a', 'b', 0, 'c'}, "ab"},
        {"never past the stored size", std::vector<uint8_t>{'a', 'b'}, "ab"},
        {"first byte 0 leaves dest", std::vector<uint8_t>{0, 'a'}, "old"},
        {"empty value leaves dest", std::vector<uint8_t>{}, "old"},
        {"missing value leaves dest", std::nullopt, "old"},
    };
    for (const BoundedCase& c : cases) {
        RegistryKeyHandle key = RegistryCreateKey(PRODUCT_KEY, KEY_ALL_ACCESS);
        ASSERT_NE(key, nullptr);
        if (c.stored) {
            RegistrySetValue(key, u"SearchString", REG_BINARY, c.stored->data(), static_cast<uint32_t>(c.stored->size()));
        }
        RegistryCloseKey(key);
        uint8_t dest[CAPACITY + 1];
        std::memset(dest, 0xEE, sizeof dest);
        // "old" with its NUL shows the cases where nothing is copied apart from a copy that is
        // merely empty.
        std::memcpy(dest, "old", 4);
        ReadBoundedBytes(c.stored ? u"SearchString" : u"Missing", dest, CAPACITY);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(dest)), c.expected) << c.what;
        EXPECT_EQ(dest[CAPACITY], 0xEE) << c.what;
    }
}

TEST_F(SettingsStoreTest, WritesStoreTheirTypeAndBytes)
{
    // 0xFFFFFFF6 is stored as a dword and reads back signed as -10.
    EXPECT_TRUE(WriteProductDword(u"FontSize", 0xFFFFFFF6));
    EXPECT_TRUE(WriteProductString(u"FontName", u"Tahoma"));
    const uint8_t pattern[] = "ab*c";
    // The 8-bit text is stored as binary together with its terminating 0, five bytes for "ab*c".
    EXPECT_TRUE(WriteProductText8(u"SearchString", pattern));
    const uint8_t raw[] = {9, 0, 0, 7};
    // Only the 3 bytes given are stored; the fourth, 7, is left out.
    EXPECT_TRUE(WriteProductBinary(u"Raw", raw, 3));

    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"FontSize"), (StoredValue{REG_DWORD, DwordBytes(0xFFFFFFF6)}));
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"FontName"), (StoredValue{REG_SZ, TextBytes(u"Tahoma")}));
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"SearchString"), (StoredValue{REG_BINARY, {'a', 'b', '*', 'c', 0}}));
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"Raw"), (StoredValue{REG_BINARY, {9, 0, 0}}));
    EXPECT_EQ(ReadProductDword(u"FontSize", 0), -10);
}

} // namespace
