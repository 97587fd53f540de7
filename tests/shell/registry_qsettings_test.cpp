/*
 * Tests the registry layer over its hive file. Values must come back with their type and bytes,
 * and the file is checked for section and value order. Hand-typed lines are parsed, case is
 * ignored in key paths and names, and access rights, buffer sizes and DWORD sizes are enforced.
 * Later tests look at what reaches the disk: a flush that hits a file size limit keeps the old
 * file, sets wait in memory until a flush, a hand-edited file is read again, writes go through a
 * symlink, and stale temporaries are removed. Each test runs in the fresh config folder that the
 * settings fixture makes.
 */
#include <csignal>
#include <fstream>
#include <iterator>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/registry.h"
#include "tests/shell/settings_fixture.h"

namespace {

constexpr const char16_t* KEY = u"Software\\Quillfen\\Orvanel";

using RegistryTest = SettingsTest;

// Unlike SetStoredValue, this never calls RegistryFlush, so the change stays in memory only.
// SetsWaitForTheFlush depends on that.
void SetUnflushed(const char16_t* keyPath, const char16_t* name, uint32_t value)
{
    RegistryKeyHandle key = RegistryCreateKey(keyPath, KEY_ALL_ACCESS);
    ASSERT_NE(key, nullptr);
    std::vector<uint8_t> bytes = DwordBytes(value);
    EXPECT_TRUE(RegistrySetValue(key, name, REG_DWORD, bytes.data(), static_cast<uint32_t>(bytes.size())));
    RegistryCloseKey(key);
}

// One type and payload that must read back unchanged.
struct RoundTripCase {
    uint32_t type;
    std::vector<uint8_t> bytes;
};

TEST_F(RegistryTest, ValuesComeBackWithTheirTypeAndBytes)
{
    // The cases include text that looks like the file's own syntax, a lone surrogate unit, control
    // characters, and empty payloads of each type, so the writer must escape them rather than copy
    // them through.
    const RoundTripCase cases[] = {
        {REG_SZ, TextBytes(u"Tahoma, \u05d0 @x")},
        {REG_SZ, TextBytes(u"quote \" slash \\ line\nend\ttab \x7f \xd800 [x]=y; dword:00000001")},
        {REG_SZ, TextBytes(u"")},
        {REG_DWORD, DwordBytes(0xD1140040)},
        {REG_DWORD, DwordBytes(0)},
        {REG_BINARY, {0x05, 0x00, 0x02, 0x00, 0xFF, 0x0A, 0x3D, 0x5B, 0x00}},
        {REG_BINARY, {}},
    };
    for (const RoundTripCase& c : cases) {
        // Every round overwrites the same name, so each read sees only the latest type and bytes
        // and none from the previous case.
        SetStoredValue(KEY, u"Value", c.type, c.bytes);
        EXPECT_EQ(GetStoredValue(KEY, u"Value"), (StoredValue{c.type, c.bytes})) << "type " << c.type;
    }
}

TEST_F(RegistryTest, HiveIsOneFileUnderTheConfigFolderWithASectionAKey)
{
    SetStoredDword(KEY, u"Flags", 0x800);
    SetStoredText(KEY, u"FontName", u"Tahoma");
    SetStoredValue(KEY, u"Bookmarks", REG_BINARY, {5, 0, 0xAB, 0});
    SetStoredDword(u"Software\\Quillfen", u"FullScreen", 1);
    // Values are expected in name order, whatever order they were set in: Bookmarks was set last
    // but comes first. The parent path's section comes before the child's, with a blank line
    // between sections.
    EXPECT_EQ(ReadHiveText(), "[Software\\Quillfen]\n"
                              "\"FullScreen\"=dword:00000001\n"
                              "\n"
                              "[Software\\Quillfen\\Orvanel]\n"
                              "\"Bookmarks\"=hex:05,00,ab,00\n"
                              "\"Flags\"=dword:00000800\n"
                              "\"FontName\"=\"Tahoma\"\n");
}

TEST_F(RegistryTest, ValuesTypedByHandReadAsWritten)
{
    // Hand-typed lines may drop the quotes, put spaces around = and inside hex lists, and mix in ;
    // comments and lines with no value. A line that cannot be parsed loses only its own value.
    WriteHiveText("; typed by hand\n"
                  "[Software\\Quillfen\\Orvanel]\n"
                  "Flags = 2048\n"
                  "Lesson=dword:0000000C\n"
                  "\"Bookmarks\" = hex: 5, 0,0,0\n"
                  "Empty=\n"
                  "\"Quoted\"=\"a\\\"b\\u05d0\"\n"
                  "this line has no value\n"
                  "Broken=\"no closing quote\n"
                  "BadHex=hex:100\n");
    // A bare number without a dword: prefix reads as text, not as a DWORD.
    EXPECT_EQ(GetStoredValue(KEY, u"Flags"), (StoredValue{REG_SZ, TextBytes(u"2048")}));
    // The dword: digits are hex, so 0000000C is 12.
    EXPECT_EQ(GetStoredValue(KEY, u"Lesson"), (StoredValue{REG_DWORD, DwordBytes(12)}));
    EXPECT_EQ(GetStoredValue(KEY, u"Bookmarks"), (StoredValue{REG_BINARY, {5, 0, 0, 0}}));
    EXPECT_EQ(GetStoredValue(KEY, u"Empty"), (StoredValue{REG_SZ, TextBytes(u"")}));
    EXPECT_EQ(GetStoredValue(KEY, u"Quoted"), (StoredValue{REG_SZ, TextBytes(u"a\"b\u05d0")}));
    // An unclosed quote, and a hex item too large for one byte, make the value absent rather than
    // partly read.
    EXPECT_EQ(GetStoredValue(KEY, u"Broken"), std::nullopt);
    EXPECT_EQ(GetStoredValue(KEY, u"BadHex"), std::nullopt);
}

TEST_F(RegistryTest, KeyPathsAndValueNamesIgnoreCase)
{
    SetStoredDword(u"Software\\Quillfen\\Orvanel", u"Flags", 1);
    SetStoredDword(u"software\\Quillfen", u"FullScreen", 1);
    // This write differs from the first only in case, so it must reach the same key and the same
    // value.
    SetStoredDword(u"SOFTWARE\\quillfen\\orvanel", u"FLAGS", 2);

    EXPECT_EQ(GetStoredValue(u"software\\QUILLFEN\\Orvanel", u"flags"), (StoredValue{REG_DWORD, DwordBytes(2)}));
    // One "Software" key holds both, in the spelling it was created with, and the later write
    // replaced the value instead of adding a second one.
    EXPECT_EQ(ReadHiveText(), "[Software\\Quillfen]\n"
                              "\"FullScreen\"=dword:00000001\n"
                              "\n"
                              "[Software\\Quillfen\\Orvanel]\n"
                              "\"Flags\"=dword:00000002\n");
}

TEST_F(RegistryTest, OpeningAMissingKeyCreatesNothing)
{
    EXPECT_EQ(RegistryOpenKey(KEY, KEY_ALL_ACCESS), nullptr);
    // A failed open creates no key and no hive file.
    EXPECT_FALSE(std::filesystem::exists(HiveFile()));
    EXPECT_EQ(GetStoredValue(KEY, u"Flags"), std::nullopt);
}

TEST_F(RegistryTest, KeyOpenedForReadingRefusesToSet)
{
    SetStoredDword(KEY, u"Flags", 1);
    RegistryKeyHandle key = RegistryOpenKey(KEY, KEY_READ);
    ASSERT_NE(key, nullptr);
    std::vector<uint8_t> bytes = DwordBytes(2);
    // The rights given at open are checked on set. KEY_READ refuses the write, so the stored 1
    // stays.
    EXPECT_FALSE(RegistrySetValue(key, u"Flags", REG_DWORD, bytes.data(), 4));
    RegistryCloseKey(key);
    EXPECT_EQ(GetStoredValue(KEY, u"Flags"), (StoredValue{REG_DWORD, DwordBytes(1)}));
}

TEST_F(RegistryTest, QueryIntoASmallBufferCopiesNothingAndTellsTheSize)
{
    SetStoredText(KEY, u"FontName", u"Tahoma");
    RegistryKeyHandle key = RegistryOpenKey(KEY, KEY_READ);
    ASSERT_NE(key, nullptr);
    uint8_t buffer[4] = {0xAA, 0xAA, 0xAA, 0xAA};
    uint32_t size = sizeof buffer;
    // The buffer is not null but too small, so the call fails, writes the needed size into size
    // and leaves the buffer untouched. 14 is TextBytes of Tahoma: six UTF-16 units plus a two-byte
    // NUL.
    EXPECT_FALSE(RegistryQueryValue(key, u"FontName", nullptr, buffer, &size));
    EXPECT_EQ(size, 14u);
    EXPECT_EQ(buffer[0], 0xAA);
    RegistryCloseKey(key);
}

TEST_F(RegistryTest, RejectsADwordOfAnotherSize)
{
    RegistryKeyHandle key = RegistryCreateKey(KEY, KEY_ALL_ACCESS);
    ASSERT_NE(key, nullptr);
    const uint8_t bytes[8] = {};
    // A REG_DWORD must be exactly four bytes, so eight are refused.
    EXPECT_FALSE(RegistrySetValue(key, u"Flags", REG_DWORD, bytes, sizeof bytes));
    RegistryCloseKey(key);
}

// A write that cannot finish (here: the file size limit stands in for a full disk) must leave the
// previous file as it was, not a cut one, and lose nothing that a later write can still save.
TEST_F(RegistryTest, FailedWriteLeavesTheOldFileWhole)
{
    SetStoredDword(KEY, u"Flags", 1);
    std::string before = ReadHiveText();
    ASSERT_FALSE(before.empty());

    RegistryKeyHandle key = RegistryCreateKey(KEY, KEY_ALL_ACCESS);
    ASSERT_NE(key, nullptr);
    // Set but not flushed. It makes the next file to be written larger than the limit set below.
    std::vector<uint8_t> large(256, 0x41);
    EXPECT_TRUE(RegistrySetValue(key, u"Large", REG_BINARY, large.data(), static_cast<uint32_t>(large.size())));
    RegistryCloseKey(key);

    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process. Ignoring the
    // signal turns the overrun into a failed write that the flush can report.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // This leaves 64 bytes beyond the current file: enough to rewrite that file, but far too
    // little for the 256-byte value, whose hex text takes three characters per byte.
    small.rlim_cur = before.size() + 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool flushed = RegistryFlush();
    // The limit and the handler are restored before any check, so neither the failure output nor
    // the next flush is cut short.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(flushed);
    // The file must still hold the old text in full, not a cut one.
    EXPECT_EQ(ReadHiveText(), before);
    // The pending Large value survived the failed flush in memory, so a flush without the limit
    // saves it.
    EXPECT_TRUE(RegistryFlush());
    EXPECT_EQ(GetStoredValue(KEY, u"Large"), (StoredValue{REG_BINARY, large}));
    EXPECT_NE(ReadHiveText().find("\"Large\"=hex:41,41"), std::string::npos);
}

// A run reads the file once and writes it once: sets wait in memory, and a set of the value
// that is there already leaves nothing to write.
TEST_F(RegistryTest, SetsWaitForTheFlush)
{
    SetStoredDword(KEY, u"Flags", 1);
    std::string before = ReadHiveText();
    struct stat written {};
    // The test takes a changed inode number as a sign that the file was written again.
    ASSERT_EQ(stat(HiveFile().c_str(), &written), 0);

    SetUnflushed(KEY, u"Flags", 1);
    EXPECT_TRUE(RegistryFlush());
    struct stat unchanged {};
    ASSERT_EQ(stat(HiveFile().c_str(), &unchanged), 0);
    EXPECT_EQ(unchanged.st_ino, written.st_ino) << "an unchanged value was written again";

    // These two sets stay in memory until the flush below.
    SetUnflushed(KEY, u"Flags", 2);
    SetUnflushed(KEY, u"Lesson", 7);
    // The file still holds the old text, while a read already sees the new value.
    EXPECT_EQ(ReadHiveText(), before);
    EXPECT_EQ(GetStoredValue(KEY, u"Flags"), (StoredValue{REG_DWORD, DwordBytes(2)}));
    EXPECT_TRUE(RegistryFlush());
    EXPECT_EQ(ReadHiveText(), "[Software\\Quillfen\\Orvanel]\n"
                              "\"Flags\"=dword:00000002\n"
                              "\"Lesson\"=dword:00000007\n");
}

// A file edited by hand while nothing waits to be written is read again.
TEST_F(RegistryTest, AFileChangedByHandIsReadAgain)
{
    SetStoredDword(KEY, u"Flags", 1);
    // Written directly to the file after a flush, while nothing waits to be written, so the next
    // read must pick up Lesson 9.
    WriteHiveText("[Software\\Quillfen\\Orvanel]\n\"Flags\"=dword:00000003\n\"Lesson\"=dword:00000009\n");
    EXPECT_EQ(GetStoredValue(KEY, u"Lesson"), (StoredValue{REG_DWORD, DwordBytes(9)}));
}

// Dotfile managers keep the file elsewhere and link it here: a write goes through the link.
TEST_F(RegistryTest, WritesThroughALinkedFile)
{
    std::filesystem::path target = configHome / "kept" / "Orvanel.ini";
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::create_directories(HiveFile().parent_path());
    std::ofstream(target) << "[Software\\Quillfen\\Orvanel]\n\"Lesson\"=dword:00000002\n";
    // The hive path becomes a symlink to the file kept in the kept subfolder.
    std::filesystem::create_symlink(target, HiveFile());

    SetStoredDword(KEY, u"Flags", 5);

    // The link itself must still be a link after the write.
    EXPECT_TRUE(std::filesystem::is_symlink(HiveFile()));
    std::ifstream file(target);
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The target gets Flags merged in ahead of the existing Lesson, in name order.
    EXPECT_EQ(text, "[Software\\Quillfen\\Orvanel]\n\"Flags\"=dword:00000005\n\"Lesson\"=dword:00000002\n");
}

// A run killed while it wrote the settings left its temporary file beside them: the next run's
// first read removes it, and leaves the one a writer running now holds.
TEST_F(RegistryTest, TheNextReadRemovesTemporariesThatKilledRunsLeft)
{
    WriteHiveText("[Software\\Quillfen\\Orvanel]\n\"Lesson\"=dword:00000009\n");
    // Both names follow the temporary form beside the hive: a dot, the file name, then six
    // characters.
    const std::filesystem::path stale = HiveFile().parent_path() / ".Orvanel.ini.Xy12Zq";
    const std::filesystem::path held = HiveFile().parent_path() / ".Orvanel.ini.Ab34Cd";
    std::ofstream(stale) << "[Software\\Quillfen\\Orvanel]\n";
    std::ofstream(held) << "[Software\\Quillfen\\Orvanel]\n";
    int writer = open(held.c_str(), O_RDONLY);
    ASSERT_GE(writer, 0);
    // An exclusive flock marks held as belonging to a running writer, which the read must leave
    // alone.
    ASSERT_EQ(flock(writer, LOCK_EX), 0);

    // This first read of the run is the one that clears stale temporaries.
    EXPECT_EQ(GetStoredValue(KEY, u"Lesson"), (StoredValue{REG_DWORD, DwordBytes(9)}));
    close(writer);

    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(held));
}

} // namespace
