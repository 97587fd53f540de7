#pragma once

#include <cstdint>

#include "platform/device_context.h"
#include "platform/handles.h"
#include "state/app_state.h"

struct IndexList;

// "Choose Section" (template 118): the book's index as one IndexList over the whole client
// area, with the bookmarks group in front, opened along the path to the current article.

// State of the open dialog, cleared at the start of every run.
struct IndexDialogState {
    uint16_t chosenArticle;   // the current article, the tapped one, or 0 after Cancel
    WindowHandle dialogWindow;
    DeviceContextHandle dialogDc; // the list measures and draws here; released at the end
    Rect clientRect;              // the client area, the scroll bar left out
    IndexList* indexList;
    const FontSettings* dialogFont; // the caller's
};
extern IndexDialogState indexDialog;

// Runs the dialog over `owner`: the tapped article, `current` after OK, 0 after Cancel, and 0 at
// once while the dialog runs already.
uint16_t RunIndexDialog(ModuleHandle instance, WindowHandle owner, uint16_t current,
                        const FontSettings* fontSettings);

intptr_t IndexDialogProc(WindowHandle dialog, unsigned message, uintptr_t wParam, intptr_t lParam);

// Range 0..lastTopLine and position topLine of the dialog's scroll bar.
void UpdateIndexScrollBar();

// Lines the list moves for a scroll-bar request carrying `wParam`.
int IndexScrollDelta(uintptr_t wParam);

// Commands 119 and 107: the dialog over `window` with the current article and the display font;
// moves to the article chosen when it is neither 0 nor the current one.
void ChooseArticle(WindowHandle window);
