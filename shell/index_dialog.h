#pragma once

#include <cstdint>

#include "platform/device_context.h"
#include "platform/handles.h"
#include "state/app_state.h"

struct IndexList;

// "Choose Section" (template 118): the book's index as one IndexList over the whole client
// area, with the bookmarks group in front, opened along the path to the current article.

// The state of one open dialog. Whoever runs the dialog owns the record and hands it over as the
// dialog's parameter, with chosenArticle and dialogFont filled in and the rest zero; the
// procedure keeps it as the dialog's own data and reaches it from there.
struct IndexDialogState {
    uint16_t chosenArticle;   // the current article, the tapped one, or 0 after Cancel
    WindowHandle dialogWindow;
    DeviceContextHandle dialogDc; // the list measures and draws here; released at the end
    Rect clientRect;              // the client area, the scroll bar left out
    IndexList* indexList;
    const FontSettings* dialogFont; // the caller's
};

// Runs the dialog over `owner`: the tapped article, `current` after OK, 0 after Cancel, and 0 at
// once while the dialog runs already.
uint16_t RunIndexDialog(ModuleHandle instance, WindowHandle owner, uint16_t current,
                        const FontSettings* fontSettings);

// The dialog's procedure; MSG_INIT_DIALOG's parameter is the dialog's IndexDialogState.
intptr_t IndexDialogProc(WindowHandle dialog, unsigned message, uintptr_t wParam, intptr_t lParam);

// Range 0..lastTopLine and position topLine of the dialog's scroll bar.
void UpdateIndexScrollBar(const IndexDialogState& state);

// Lines `list` moves for a scroll-bar request carrying `wParam`; 0 without a list.
int IndexScrollDelta(const IndexList* list, uintptr_t wParam);

// Commands 119 and 107: the dialog over `window` with the current article and the display font;
// moves to the article chosen when it is neither 0 nor the current one.
void ChooseArticle(WindowHandle window);
