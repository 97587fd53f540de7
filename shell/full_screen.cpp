#include "shell/full_screen.h"

#include "platform/shell.h"
#include "state/app_state.h"

void HideShellChrome(WindowHandle window)
{
    if (fullScreen != 0) {
        SHFullScreen(window, SHFS_HIDETASKBAR | SHFS_HIDESIPBUTTON | SHFS_HIDESTARTICON);
    } else {
        SHFullScreen(window, SHFS_HIDESIPBUTTON);
    }
}
