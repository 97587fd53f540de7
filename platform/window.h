#pragma once

#include <cstdint>
#include <string_view>

#include "platform/device_context.h"
#include "platform/handles.h"

// Scroll-information record: which fields count is given by the mask bits.
constexpr unsigned SIF_RANGE = 0x1;
constexpr unsigned SIF_PAGE = 0x2;
constexpr unsigned SIF_POS = 0x4;
constexpr unsigned SIF_TRACKPOS = 0x10;

struct ScrollInfo {
    unsigned mask;
    int minimum;
    int maximum;
    unsigned page;
    int position;
    int trackPosition;
};

// Window styles and show commands.
constexpr unsigned WS_VISIBLE = 0x10000000;
constexpr unsigned WS_VSCROLL = 0x00200000;
constexpr unsigned WS_EX_WINDOWEDGE = 0x100;
constexpr unsigned CS_HREDRAW = 0x1;
constexpr unsigned CS_VREDRAW = 0x2;
constexpr int SW_HIDE = 0;
constexpr int SW_SHOW = 5;
constexpr int SW_SHOWNORMAL = 1;

using WindowProcedure = intptr_t (*)(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam);

// A window or control. Backends: the Qt layer for the real program, and test windows that record
// what the subsystems ask of them.
class PlatformWindow {
public:
    virtual ~PlatformWindow() = default;

    // A device context for immediate drawing into the window (shown at once); hand it back
    // with ReleaseDC.
    virtual DeviceContextHandle GetDC() = 0;
    virtual void ReleaseDC(DeviceContextHandle dc) = 0;

    // The paint cycle: validates the window; the context is valid until EndPaint.
    virtual DeviceContextHandle BeginPaint() = 0;
    virtual void EndPaint() = 0;

    // The vertical scroll bar; a window without one ignores this and reports an empty record.
    virtual void SetVerticalScrollInfo(const ScrollInfo&, bool) {}
    virtual ScrollInfo GetVerticalScrollInfo() const { return {}; }

    // Delivers a message to the window's procedure and returns its result; 0 from a window
    // that has no procedure of the program's (bars, dialog items).
    virtual intptr_t Send(unsigned, uintptr_t, intptr_t) { return 0; }

    virtual Rect ClientRect() const = 0;
    virtual Rect WindowRect() const = 0;
    virtual void Move(int x, int y, int width, int height, bool repaint) = 0;
    virtual void Show(int showCommand) = 0;
    virtual bool IsVisible() const = 0;
    // Paints what is invalid now, instead of on the next pass of the loop.
    virtual void Update() = 0;
    // Asks for a paint of the window's client area (the whole of it: rectangles are not kept
    // apart); a window that paints only by itself ignores this.
    virtual void Invalidate() {}
    virtual void BringToForeground() = 0;
    // The caption task bars and window switchers show; a window without one ignores this.
    virtual void SetText(std::u16string_view) {}
    // Every `milliseconds` from now the procedure hears MSG_TIMER with `id`, until KillTimer;
    // setting an id again starts its count afresh. A window without a procedure ignores both.
    virtual void SetTimer(unsigned, unsigned) {}
    virtual void KillTimer(unsigned) {}
    // Sends MSG_DESTROY and deletes the window; the handle is invalid afterwards.
    virtual void Destroy() = 0;

    // The program's own data for this window, such as a dialog's state record: set and read by
    // the window's procedure (SetWindowData, GetWindowData), owned by whoever set it. The layer
    // never reads it nor frees it; it is null until set.
    void* windowData = nullptr;
};

inline DeviceContextHandle GetDC(WindowHandle window) { return window->GetDC(); }
inline void ReleaseDC(WindowHandle window, DeviceContextHandle dc) { window->ReleaseDC(dc); }
inline DeviceContextHandle BeginPaint(WindowHandle window) { return window->BeginPaint(); }
inline void EndPaint(WindowHandle window) { window->EndPaint(); }
inline void SetVerticalScrollInfo(WindowHandle window, const ScrollInfo& info, bool redraw)
{
    window->SetVerticalScrollInfo(info, redraw);
}
inline intptr_t SendMessage(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam)
{
    return window->Send(message, wParam, lParam);
}
inline Rect GetClientRect(WindowHandle window) { return window->ClientRect(); }
inline Rect GetWindowRect(WindowHandle window) { return window->WindowRect(); }
inline void MoveWindow(WindowHandle window, int x, int y, int width, int height, bool repaint)
{
    window->Move(x, y, width, height, repaint);
}
inline void ShowWindow(WindowHandle window, int showCommand) { window->Show(showCommand); }
inline bool IsWindowVisible(WindowHandle window) { return window->IsVisible(); }
inline void UpdateWindow(WindowHandle window) { window->Update(); }
inline void InvalidateRect(WindowHandle window, const Rect*, bool) { window->Invalidate(); }
inline void SetForegroundWindow(WindowHandle window) { window->BringToForeground(); }
inline void SetWindowText(WindowHandle window, std::u16string_view text) { window->SetText(text); }
inline void DestroyWindow(WindowHandle window) { window->Destroy(); }
inline void SetTimer(WindowHandle window, unsigned id, unsigned milliseconds) { window->SetTimer(id, milliseconds); }
inline void KillTimer(WindowHandle window, unsigned id) { window->KillTimer(id); }
inline void SetWindowData(WindowHandle window, void* data) { window->windowData = data; }
inline void* GetWindowData(WindowHandle window) { return window->windowData; }

// What a procedure hands on for messages it leaves to the system.
intptr_t DefWindowProc(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam);

struct WindowClass {
    unsigned style;
    WindowProcedure procedure;
    ModuleHandle instance;
    int iconId;
    std::u16string_view className;
};

// Registers a class for CreateWindowEx; false when a class of that name is registered already.
bool RegisterWindowClass(const WindowClass& windowClass);
const WindowClass* FindWindowClass(std::u16string_view className);

// Creates a top-level window of a registered class at the platform's default place and size.
// MSG_CREATE reaches the procedure before this returns. Null when the class is unknown or the
// window cannot be made.
WindowHandle CreateWindowEx(unsigned exStyle, std::u16string_view className, std::u16string_view title,
                            unsigned style);

// Whether a frame in screen pixels lies wholly on one of the screens present now.
bool RectFitsOnScreen(const Rect& frame);

// The smallest size, in logical pixels, that the user or MoveWindow can give a top-level window
// of ours; a smaller size asked for becomes this one. Other windows ignore it.
void SetWindowMinimumSize(WindowHandle window, int width, int height);

// The part of the screen under the window's middle that windows may take: the whole screen when
// the window covers it, else the screen less the desktop's panels. The primary screen's for a
// null window or one on no screen.
Rect GetWorkArea(WindowHandle window);

// The platform's version; ours reports 4.20.
struct PlatformVersion {
    int major;
    int minor;
};
PlatformVersion GetPlatformVersion();

constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CXEDGE = 45;
constexpr int SM_CYEDGE = 46;
int GetSystemMetrics(int index);
