#pragma once

#include <span>

#include "platform/resources.h"
#include "resources/resource_ids.h"

// The program's own resources (menus, accelerators, strings, bitmaps, the icon) around the given
// raw-data resources (the book).
ResourceModule ProgramResources(std::span<const ResourceEntry> book);
