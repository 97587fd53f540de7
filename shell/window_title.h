#pragma once

#include <cstdint>
#include <string>

#include "platform/handles.h"

// The main window's caption names the open chapter, so that task bars and window switchers show
// it: "תהלים כג — Orvanel"; the program's name alone when the article is no chapter.
std::u16string PlaceTitle(uint16_t article);

// Puts the current article's title on the window.
void ShowPlaceInTitle(WindowHandle window);
