/*
 * Typed access to registry values under PRODUCT_KEY or any given key. Each function opens its key,
 * queries or sets one value and closes the key on every return path. ReadValue sizes its block
 * with a first query and fills it with a second, zero-filled beforehand. The product readers and
 * ReadBoundedBytes all build on ReadValue. ReadSettingDword does its own two queries, reading a
 * DWORD directly and any other type as decimal text. Writes go through WriteValueIn, which creates
 * the key when it is missing.
 */
#include "shell/settings_store.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/registry.h"
#include "state/checked_alloc.h"

// Wide text and numbers go to the registry as they lie in memory; its layout is little-endian.
static_assert(std::endian::native == std::endian::little);

namespace {

// Byte size of a REG_DWORD value.
constexpr uint32_t DWORD_SIZE = 4;
constexpr uint32_t DECIMAL_BASE = 10;
// Text reads allocate twice the stored byte size.
constexpr size_t TEXT_SIZE_FACTOR = 2;

// Reads a value into a new block: exactly its size, or as text (see ReadProductString).
uint8_t* ReadValue(const char16_t* keyPath, const char16_t* name, bool asText, uint32_t* sizeOut)
{
    RegistryKeyHandle key = RegistryOpenKey(keyPath, KEY_READ);
    if (key == nullptr) {
        return nullptr;
    }
    uint32_t size = 0;
    if (!RegistryQueryValue(key, name, nullptr, nullptr, &size)) {
        RegistryCloseKey(key);
        return nullptr;
    }
    // Example: a 10-byte value read as text gets a 22-byte block. The memset below leaves every
    // byte past the stored ones zero, which ends the text. Binary reads get exactly the stored
    // size.
    size_t capacity = asText ? TEXT_SIZE_FACTOR * size + sizeof(char16_t) : size;
    auto* buffer = static_cast<uint8_t*>(CheckedAlloc(capacity));
    if (buffer == nullptr) {
        RegistryCloseKey(key);
        return nullptr;
    }
    std::memset(buffer, 0, capacity);
    bool read = RegistryQueryValue(key, name, nullptr, buffer, &size);
    RegistryCloseKey(key);
    // A failed second query frees the block, so a caller never holds one the read did not fill.
    if (!read) {
        std::free(buffer);
        return nullptr;
    }
    *sizeOut = size;
    return buffer;
}

bool WriteValueIn(const char16_t* keyPath, const char16_t* name, uint32_t type, const void* data, uint32_t size)
{
    // Creating rather than opening the key lets a first write succeed when the key does not exist
    // yet.
    RegistryKeyHandle key = RegistryCreateKey(keyPath, KEY_ALL_ACCESS);
    if (key == nullptr) {
        return false;
    }
    bool set = RegistrySetValue(key, name, type, static_cast<const uint8_t*>(data), size);
    RegistryCloseKey(key);
    return set;
}

bool WriteValue(const char16_t* name, uint32_t type, const void* data, uint32_t size)
{
    return WriteValueIn(PRODUCT_KEY, name, type, data, size);
}

} // namespace

bool WriteSettingDword(const char16_t* keyPath, const char16_t* name, uint32_t value)
{
    return WriteValueIn(keyPath, name, REG_DWORD, &value, DWORD_SIZE);
}

bool SettingExists(const char16_t* keyPath, const char16_t* name)
{
    RegistryKeyHandle key = RegistryOpenKey(keyPath, KEY_READ);
    if (key == nullptr) {
        return false;
    }
    // Null type, data and size make this a pure existence test.
    bool exists = RegistryQueryValue(key, name, nullptr, nullptr, nullptr);
    RegistryCloseKey(key);
    return exists;
}

int32_t ReadSettingDword(const char16_t* keyPath, const char16_t* name, int32_t fallback)
{
    RegistryKeyHandle key = RegistryOpenKey(keyPath, KEY_READ);
    if (key == nullptr) {
        return fallback;
    }
    uint32_t type = 0;
    uint32_t size = 0;
    // The first query learns only the type and size, so the value's type decides how it is read.
    if (!RegistryQueryValue(key, name, &type, nullptr, &size)) {
        RegistryCloseKey(key);
        return fallback;
    }
    if (type == REG_DWORD) {
        uint32_t number = 0;
        uint32_t capacity = DWORD_SIZE;
        bool read = RegistryQueryValue(key, name, nullptr, reinterpret_cast<uint8_t*>(&number), &capacity);
        RegistryCloseKey(key);
        return read ? static_cast<int32_t>(number) : fallback;
    }
    // Any type other than REG_DWORD is read as UTF-16 text.
    auto* text = static_cast<char16_t*>(CheckedAlloc(TEXT_SIZE_FACTOR * size));
    if (text == nullptr) {
        RegistryCloseKey(key);
        return fallback;
    }
    bool read = RegistryQueryValue(key, name, nullptr, reinterpret_cast<uint8_t*>(text), &size);
    RegistryCloseKey(key);
    if (!read) {
        std::free(text);
        return fallback;
    }
    uint32_t value = 0;
    // Bounded by the stored size, so the block needs no zeroing or terminator. Example: u"42"
    // stored with its NUL is 6 bytes, 3 units, giving 4 and then 42. Long input wraps modulo 2^32.
    for (uint32_t i = 0; i < size / sizeof(char16_t) && text[i] != 0; ++i) {
        value = value * DECIMAL_BASE + (static_cast<uint32_t>(text[i]) - u'0');
    }
    std::free(text);
    return static_cast<int32_t>(value);
}

int32_t ReadProductDword(const char16_t* name, int32_t fallback)
{
    return ReadSettingDword(PRODUCT_KEY, name, fallback);
}

char16_t* ReadProductString(const char16_t* name)
{
    uint32_t size = 0;
    // The size is discarded; the zero fill ends the text.
    return reinterpret_cast<char16_t*>(ReadValue(PRODUCT_KEY, name, true, &size));
}

uint8_t* ReadProductBinary(const char16_t* name)
{
    uint32_t size = 0;
    return ReadValue(PRODUCT_KEY, name, false, &size);
}

uint8_t* ReadProductBinaryOr(const char16_t* name, uint8_t* fallback, uint32_t* outSize)
{
    uint32_t size = 0;
    uint8_t* buffer = ReadValue(PRODUCT_KEY, name, false, &size);
    if (buffer == nullptr) {
        return fallback;
    }
    if (outSize != nullptr) {
        *outSize = size;
    }
    return buffer;
}

void ReadBoundedBytes(const char16_t* name, uint8_t* dest, size_t capacity)
{
    uint32_t size = 0;
    // A null fallback makes any failure return null, with no allocation.
    uint8_t* buffer = ReadProductBinaryOr(name, nullptr, &size);
    if (buffer == nullptr) {
        return;
    }
    // The capacity != 0 test keeps capacity - 1 from wrapping below. Example: capacity 4 and a
    // stored "abcdef" give "abc" and a 0.
    if (size != 0 && buffer[0] != 0 && capacity != 0) {
        size_t length = 0;
        // The size bound also protects against stored bytes that have no 0.
        while (length < size && length < capacity - 1 && buffer[length] != 0) {
            dest[length] = buffer[length];
            ++length;
        }
        dest[length] = 0;
    }
    std::free(buffer);
}

bool WriteProductDword(const char16_t* name, uint32_t value)
{
    return WriteValue(name, REG_DWORD, &value, DWORD_SIZE);
}

bool WriteProductString(const char16_t* name, const char16_t* text)
{
    size_t length = std::u16string_view(text).size();
    // Example: u"ab" is written as 6 bytes, its NUL included.
    return WriteValue(name, REG_SZ, text, static_cast<uint32_t>((length + 1) * sizeof(char16_t)));
}

bool WriteProductText8(const char16_t* name, const uint8_t* bytes)
{
    size_t length = std::strlen(reinterpret_cast<const char*>(bytes));
    // Stored as REG_BINARY, not as a string: "ab" is written as 3 bytes with its 0.
    return WriteValue(name, REG_BINARY, bytes, static_cast<uint32_t>(length + 1));
}

bool WriteProductBinary(const char16_t* name, const void* data, uint32_t length)
{
    return WriteValue(name, REG_BINARY, data, length);
}
