/*
 * Looks resources up in a ResourceModule's static tables by id, and raw data by id and type
 * together. Each lookup scans its table in order and returns the first match, so a repeated id
 * later in a table is never found. A null module answers like a missing id: null, or an empty view
 * for strings.
 */
#include "platform/resources.h"

#include "platform/menu.h"
#include "platform/menu_bar.h"

const ResourceEntry* FindResourceEntry(ModuleHandle module, uint16_t id, uint16_t type)
{
    if (module == nullptr) {
        return nullptr;
    }
    for (const ResourceEntry& entry : module->entries) {
        if (entry.id == id && entry.type == type) {
            return &entry;
        }
    }
    return nullptr;
}

uint32_t SizeofResourceEntry(const ResourceEntry* resource)
{
    return resource != nullptr ? resource->size : 0;
}

const uint8_t* LoadResourceEntry(const ResourceEntry* resource)
{
    return resource != nullptr ? resource->bytes : nullptr;
}

std::u16string_view LoadStringResource(ModuleHandle module, int id)
{
    const StringResource* string = module != nullptr ? FindById(module->strings, id) : nullptr;
    return string != nullptr ? string->text : std::u16string_view();
}

const MenuResource* FindMenuResource(ModuleHandle module, int id)
{
    return module != nullptr ? FindById(module->menus, id) : nullptr;
}

const AcceleratorResource* LoadAccelerators(ModuleHandle module, int id)
{
    return module != nullptr ? FindById(module->accelerators, id) : nullptr;
}

const MenuBarResource* FindMenuBarResource(ModuleHandle module, int id)
{
    return module != nullptr ? FindById(module->menuBars, id) : nullptr;
}
