/*
 * Sets a dialog up through the shell helper, then keeps its frame within the work area of the
 * reader's screen. FitInside first shrinks each dimension to the area's size, then clamps the
 * top-left corner so the whole frame lies inside.
 */
#include "shell/prepare_dialog.h"

#include <algorithm>

#include "platform/window.h"
#include "state/app_state.h"

Rect FitInside(const Rect& frame, const Rect& area)
{
    int width = std::min(frame.right - frame.left, area.right - area.left);
    int height = std::min(frame.bottom - frame.top, area.bottom - area.top);
    // For example, a frame 0..500 wide in an area 100..400 gets width 300, and its left edge is
    // clamped to 100..100, so the frame becomes 100..400.
    int left = std::clamp(frame.left, area.left, area.right - width);
    int top = std::clamp(frame.top, area.top, area.bottom - height);
    return Rect{left, top, left + width, top + height};
}

void PrepareDialog(WindowHandle dialog, unsigned flags)
{
    ShellInitDialogInfo info{SHIDIM_FLAGS, dialog, flags | (fullScreen == 0 ? SHIDIF_DONEBUTTON : 0)};
    SHInitDialog(&info);
    Rect frame = GetWindowRect(dialog);
    if (fullScreen != 0) {
        // Raising only the top edge stretches the frame upward; FitInside then trims it to the
        // work area.
        frame.top = 0;
    }
    Rect fitted = FitInside(frame, GetWorkArea(appState.mainWindow));
    MoveWindow(dialog, fitted.left, fitted.top, fitted.right - fitted.left, fitted.bottom - fitted.top, false);
}
