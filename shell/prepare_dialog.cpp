#include "shell/prepare_dialog.h"

#include "platform/window.h"
#include "state/app_state.h"

void PrepareDialog(WindowHandle dialog, unsigned flags)
{
    ShellInitDialogInfo info{SHIDIM_FLAGS, dialog, flags | (fullScreen == 0 ? SHIDIF_DONEBUTTON : 0)};
    SHInitDialog(&info);
    if (fullScreen != 0) {
        Rect frame = GetWindowRect(dialog);
        MoveWindow(dialog, frame.left, 0, frame.right, frame.bottom, false);
    }
}
