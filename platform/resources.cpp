#include "platform/resources.h"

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
