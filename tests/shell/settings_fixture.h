#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/app_state.h"
#include "tests/support/app_state_guard.h"

// Points the registry at a fresh folder (XDG_CONFIG_HOME) for the life of each test, so no test
// reads or writes the user's own settings, and starts from a zeroed application state.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path HiveFile() const;
    // Replaces the hive file with this text, as a person editing it by hand would.
    void WriteHiveText(const std::string& text) const;
    std::string ReadHiveText() const;

    std::filesystem::path configHome;

private:
    AppStateGuard appStateGuard;
    int savedFlags[3]{};
    std::optional<std::string> savedConfigHome;
};

struct StoredValue {
    uint32_t type;
    std::vector<uint8_t> bytes;
    bool operator==(const StoredValue&) const = default;
};

// Sets a value, creating its key, and writes the hive out.
void SetStoredValue(const char16_t* keyPath, const char16_t* name, uint32_t type, const std::vector<uint8_t>& bytes);
void SetStoredText(const char16_t* keyPath, const char16_t* name, const std::u16string& text);
void SetStoredDword(const char16_t* keyPath, const char16_t* name, uint32_t value);

// The value's type and bytes; nothing when the key or value is missing.
std::optional<StoredValue> GetStoredValue(const char16_t* keyPath, const char16_t* name);

// Bytes as the registry holds them.
std::vector<uint8_t> TextBytes(const std::u16string& text); // UTF-16 with its NUL
std::vector<uint8_t> DwordBytes(uint32_t value);

void PrintTo(const StoredValue& value, std::ostream* out);
