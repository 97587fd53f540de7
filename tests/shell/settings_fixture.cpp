/*
 * Gives each settings test its own config folder, plus helpers over the registry. SetUp makes a
 * temporary folder, points XDG_CONFIG_HOME at it, saves three global flags and zeroes the
 * application state. TearDown runs the exit sequence, takes its quit request, restores the flags
 * and the environment, and deletes the folder. The free helpers set a value and flush at once,
 * read a value with a size query followed by a fetch, and build the byte forms the registry holds:
 * little-endian DWORDs and UTF-16 text with its NUL.
 */
#include "tests/shell/settings_fixture.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>

#include "platform/message_loop.h"
#include "platform/registry.h"
#include "shell/settings_load_save.h"

void SettingsTest::SetUp()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "orvanel-settings-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place and creates the folder, so pattern then holds the real
    // path.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    configHome = pattern;
    // Unset is told apart from empty, so TearDown can unset the variable again instead of leaving
    // it empty.
    if (const char* previous = std::getenv("XDG_CONFIG_HOME")) {
        savedConfigHome = previous;
    }
    setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
    // The code under test can change these globals, so TearDown puts back what was saved here.
    savedFlags[0] = ignoreActivate;
    savedFlags[1] = fullScreen;
    savedFlags[2] = allowSipInHebrewSearch;
    appState = AppState{};
}

void SettingsTest::TearDown()
{
    // Ends whatever run the test began, so the next test starts with no settings loaded, and
    // frees the view, the list and the pictures.
    SaveSettingsAndQuit();
    // The quit request that the exit sequence posts is taken here so it does not carry into the
    // next test.
    TakeQuitRequest();
    ignoreActivate = savedFlags[0];
    fullScreen = savedFlags[1];
    allowSipInHebrewSearch = savedFlags[2];
    if (savedConfigHome) {
        setenv("XDG_CONFIG_HOME", savedConfigHome->c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
    // The folder is removed last, after the exit sequence may have flushed settings into it.
    std::filesystem::remove_all(configHome);
}

std::filesystem::path SettingsTest::HiveFile() const
{
    return configHome / "Quillfen" / "Orvanel.ini";
}

void SettingsTest::WriteHiveText(const std::string& text) const
{
    std::filesystem::create_directories(HiveFile().parent_path());
    std::ofstream(HiveFile()) << text;
}

std::string SettingsTest::ReadHiveText() const
{
    std::ifstream file(HiveFile());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void SetStoredValue(const char16_t* keyPath, const char16_t* name, uint32_t type, const std::vector<uint8_t>& bytes)
{
    RegistryKeyHandle key = RegistryCreateKey(keyPath, KEY_ALL_ACCESS);
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(RegistrySetValue(key, name, type, bytes.data(), static_cast<uint32_t>(bytes.size())));
    RegistryCloseKey(key);
    EXPECT_TRUE(RegistryFlush());
}

void SetStoredText(const char16_t* keyPath, const char16_t* name, const std::u16string& text)
{
    SetStoredValue(keyPath, name, REG_SZ, TextBytes(text));
}

void SetStoredDword(const char16_t* keyPath, const char16_t* name, uint32_t value)
{
    SetStoredValue(keyPath, name, REG_DWORD, DwordBytes(value));
}

std::optional<StoredValue> GetStoredValue(const char16_t* keyPath, const char16_t* name)
{
    RegistryKeyHandle key = RegistryOpenKey(keyPath, KEY_READ);
    if (key == nullptr) {
        return std::nullopt;
    }
    StoredValue value{};
    uint32_t size = 0;
    // The first call, with a null buffer, only learns the size. The second fetches into a buffer
    // of exactly that size. A failure in either call gives nullopt.
    bool found = RegistryQueryValue(key, name, &value.type, nullptr, &size);
    if (found) {
        value.bytes.resize(size);
        found = RegistryQueryValue(key, name, &value.type, value.bytes.data(), &size);
    }
    RegistryCloseKey(key);
    if (!found) {
        return std::nullopt;
    }
    return value;
}

std::vector<uint8_t> TextBytes(const std::u16string& text)
{
    std::vector<uint8_t> bytes;
    for (char16_t unit : text) {
        // Low byte first: the unit 0x05d0 becomes the bytes 0xd0 and 0x05.
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    // The terminating NUL is two zero bytes, so TextBytes of empty text is two bytes long, not
    // empty.
    bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
}

std::vector<uint8_t> DwordBytes(uint32_t value)
{
    // Little-endian: 0x800 gives the bytes 00 08 00 00.
    return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
            static_cast<uint8_t>(value >> 24)};
}

void PrintTo(const StoredValue& value, std::ostream* out)
{
    // The dump is capped so a failed comparison of a large value, such as 256 bytes, stays
    // readable.
    constexpr size_t SHOWN_BYTES = 32;
    *out << "type " << value.type << ", " << value.bytes.size() << " bytes:";
    std::ostringstream hex;
    for (size_t i = 0; i < value.bytes.size() && i < SHOWN_BYTES; ++i) {
        hex << ' ' << std::hex << static_cast<int>(value.bytes[i]);
    }
    *out << hex.str() << (value.bytes.size() > SHOWN_BYTES ? " ..." : "");
}
