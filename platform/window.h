#pragma once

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

// A top-level window or control. Backends: the Qt layer for the real program, and test windows
// that record what the subsystems ask of them.
class PlatformWindow {
public:
    virtual ~PlatformWindow() = default;

    // A device context for immediate drawing into the window; hand it back with ReleaseDC.
    virtual DeviceContextHandle GetDC() = 0;
    virtual void ReleaseDC(DeviceContextHandle dc) = 0;

    // The paint cycle: validates the window; the context is valid until EndPaint.
    virtual DeviceContextHandle BeginPaint() = 0;
    virtual void EndPaint() = 0;

    // The vertical scroll bar; a window created without one ignores this.
    virtual void SetVerticalScrollInfo(const ScrollInfo& info, bool redraw) = 0;
    virtual ScrollInfo GetVerticalScrollInfo() const = 0;
};

inline DeviceContextHandle GetDC(WindowHandle window) { return window->GetDC(); }
inline void ReleaseDC(WindowHandle window, DeviceContextHandle dc) { window->ReleaseDC(dc); }
inline DeviceContextHandle BeginPaint(WindowHandle window) { return window->BeginPaint(); }
inline void EndPaint(WindowHandle window) { window->EndPaint(); }
inline void SetVerticalScrollInfo(WindowHandle window, const ScrollInfo& info, bool redraw)
{
    window->SetVerticalScrollInfo(info, redraw);
}
