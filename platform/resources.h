#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/handles.h"

// Raw-data resources of the program, found by numeric id the way an executable's resource
// section is searched. The bytes live in static storage compiled into the program.

constexpr uint16_t RESOURCE_TYPE_RCDATA = 10;

struct ResourceEntry {
    uint16_t id;
    uint16_t type;
    const uint8_t* bytes;
    uint32_t size;
};

struct BitmapResource;
struct MenuResource;
struct AcceleratorResource;
struct MenuBarResource;
struct IconResource;
struct DialogTemplate;
struct StringResource {
    int id;
    std::u16string_view text;
};

// The program's resources: raw data by id, bitmaps (platform/bitmaps.h), menus and accelerator
// tables (platform/menu.h), strings, menu-bar descriptions (platform/menu_bar.h), icons, dialog
// templates (platform/dialog.h).
struct ResourceModule {
    std::span<const ResourceEntry> entries;
    std::span<const BitmapResource> bitmaps;
    std::span<const MenuResource> menus;
    std::span<const AcceleratorResource> accelerators;
    std::span<const StringResource> strings;
    std::span<const MenuBarResource> menuBars;
    std::span<const IconResource> icons;
    std::span<const DialogTemplate> dialogs;
};

// The first item of that id in one of a module's tables, or null.
template <class Resource>
const Resource* FindById(std::span<const Resource> table, int id)
{
    for (const Resource& item : table) {
        if (item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

// The module's string of that id; empty when it has none.
std::u16string_view LoadStringResource(ModuleHandle module, int id);

// The entry of that id and type, or null when the module has none (or no module is given).
const ResourceEntry* FindResourceEntry(ModuleHandle module, uint16_t id, uint16_t type);

// Size in bytes of a found resource.
uint32_t SizeofResourceEntry(const ResourceEntry* resource);

// The resource's bytes, valid for the life of the program; null for a missing resource.
const uint8_t* LoadResourceEntry(const ResourceEntry* resource);
