#include "platform/resources.h"

#include "platform/menu.h"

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
    if (module == nullptr) {
        return {};
    }
    for (const StringResource& string : module->strings) {
        if (string.id == id) {
            return string.text;
        }
    }
    return {};
}

const MenuResource* FindMenuResource(ModuleHandle module, int id)
{
    if (module == nullptr) {
        return nullptr;
    }
    for (const MenuResource& menu : module->menus) {
        if (menu.id == id) {
            return &menu;
        }
    }
    return nullptr;
}

const AcceleratorResource* LoadAccelerators(ModuleHandle module, int id)
{
    if (module == nullptr) {
        return nullptr;
    }
    for (const AcceleratorResource& table : module->accelerators) {
        if (table.id == id) {
            return &table;
        }
    }
    return nullptr;
}
