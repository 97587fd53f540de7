#pragma once

#include <cstdint>

// The current user's registry: keys named by paths of names joined with "\", compared without
// regard to case; each key holds named values (names also compared without regard to case), each
// value a type and its bytes.
//
// The Qt layer (platform/qt/qt_registry.cpp) keeps the whole hive in one file,
// "$XDG_CONFIG_HOME/Quillfen/Orvanel.ini" (with XDG_CONFIG_HOME unset: "~/.config/Quillfen/Orvanel.ini"),
// read and written through QSettings in a text form of our own (platform/qt/registry_hive_format.h)
// that a person can edit: a section a key, and each value with its type as registry export files
// write it ("Flags"=dword:d1140040, "FontName"="Tahoma", "Bookmarks"=hex:05,00,00,00). A value
// typed by hand without quotes or a type, such as Flags=2048, is text. A key keeps the spelling
// it was created with.
// The file is read once, when a key is first opened (and again only when someone else changed it
// while nothing set here waits to be written). Sets change the hive in memory; RegistryFlush
// writes it out, through a temporary file renamed over the old one, so a crash or a full disk
// during the write leaves the previous file whole.

// Access rights asked for when a key is opened.
constexpr uint32_t KEY_SET_VALUE = 0x0002;
constexpr uint32_t KEY_READ = 0x20019;
constexpr uint32_t KEY_ALL_ACCESS = 0xF003F;

// Value types.
constexpr uint32_t REG_SZ = 1;
constexpr uint32_t REG_BINARY = 3;
constexpr uint32_t REG_DWORD = 4;

struct RegistryKey;
using RegistryKeyHandle = RegistryKey*;

// Opens an existing key of the current user for that access; null when there is no such key.
// A key exists once a value has been set in it or in a key below it.
RegistryKeyHandle RegistryOpenKey(const char16_t* path, uint32_t access);

// Opens the key, creating it (and the keys above it) when it does not exist yet; null on failure.
RegistryKeyHandle RegistryCreateKey(const char16_t* path, uint32_t access);

// Closes a key from RegistryOpenKey or RegistryCreateKey; null is allowed.
void RegistryCloseKey(RegistryKeyHandle key);

// Looks up a value of the key. With data null: stores its type and byte size through the pointers
// given (either may be null) and returns true. With data: *size is the buffer's capacity in bytes;
// a value that fits is copied there with its size stored in *size and its type in *type; one that
// does not fit copies nothing, stores the size it needs and returns false.
// False also for a missing value.
bool RegistryQueryValue(RegistryKeyHandle key, const char16_t* name, uint32_t* type, uint8_t* data,
                        uint32_t* size);

// Sets a value of one of the three types to those bytes (written out by RegistryFlush); false when
// the key was not opened with KEY_SET_VALUE or the type is another.
// A REG_SZ value is UTF-16 text; one terminating NUL character at its end is not stored.
bool RegistrySetValue(RegistryKeyHandle key, const char16_t* name, uint32_t type, const uint8_t* data,
                      uint32_t size);

// Writes the values set since the last flush to the file; true when nothing was waiting. False when
// the file could not be written: the old file stays as it was, and the values wait for the next.
bool RegistryFlush();
