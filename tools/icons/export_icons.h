#pragma once

#include <ostream>
#include <span>
#include <string>

#include "platform/bitmaps.h"

// Writes the icon at each size as DIRECTORY/SIZExSIZE/apps/NAME.png, the layout of a freedesktop
// icon theme, making the folders it needs. Returns 0, or 1 after a message on `errors` when a size
// cannot be drawn or a file cannot be written.
int ExportIcons(const IconResource& icon, const std::string& name, const std::string& directory,
                std::span<const int> sizes, std::ostream& errors);
