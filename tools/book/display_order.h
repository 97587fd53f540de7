#pragma once

#include <string>
#include <string_view>

// Right-to-left text is stored as it stands on the screen from left to right: reading order
// reversed, with brackets mirrored so that they still open towards their contents. The same
// operation takes stored text back to reading order.
std::u16string ReverseForDisplay(std::u16string_view text);
