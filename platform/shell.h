#pragma once

#include "platform/handles.h"

// The shell's full-screen control: what of its own chrome it hides while a window is active.
constexpr unsigned SHFS_SHOWTASKBAR = 0x1;
constexpr unsigned SHFS_HIDETASKBAR = 0x2;
constexpr unsigned SHFS_SHOWSIPBUTTON = 0x4;
constexpr unsigned SHFS_HIDESIPBUTTON = 0x8;
constexpr unsigned SHFS_HIDESTARTICON = 0x20;

// Desktops have no taskbar or input-panel button of ours: hiding the taskbar makes the window
// cover the whole screen, showing it again gives the window back its frame, the other flags have
// nothing to hide or show.
bool SHFullScreen(WindowHandle window, unsigned flags);

// The soft input panel: the shell's preference for a window and the panel itself. Desktops have
// their own keyboards and no panel, so both are accepted and change nothing.
constexpr unsigned SIP_FORCEDOWN = 2;
constexpr unsigned SIPF_OFF = 0;
bool SHSipPreference(WindowHandle window, unsigned request);
bool SipShowIM(unsigned flags);
