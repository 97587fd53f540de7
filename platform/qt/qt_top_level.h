#pragma once

#include <QSize>
#include <QTimer>
#include <QWidget>

#include <map>
#include <memory>

#include "platform/window.h"

class QtClientArea;

// What a top-level window and a dialog of ours share: a frame widget holding a client area
// (QtClientArea) that the procedure's device contexts draw on, and a procedure that hears of the
// frame's life as messages. The kinds differ in how they are shown, laid out and ended.
//
// The procedure hears MSG_DESTROY once, as the window goes, and nothing after it.
class QtTopLevel : public PlatformWindow {
public:
    DeviceContextHandle GetDC() override;
    void ReleaseDC(DeviceContextHandle dc) override;
    DeviceContextHandle BeginPaint() override;
    void EndPaint() override;
    void SetVerticalScrollInfo(const ScrollInfo& info, bool redraw) override;
    ScrollInfo GetVerticalScrollInfo() const override;
    intptr_t Send(unsigned message, uintptr_t wParam, intptr_t lParam) override;
    Rect ClientRect() const override;
    Rect WindowRect() const override;
    // A negative width or height counts as 0. The procedure hears of the new client size before
    // this returns, as it would from the system, shown or not.
    void Move(int x, int y, int width, int height, bool repaint) override;
    bool IsVisible() const override;
    void Update() override;
    void Invalidate() override;
    void BringToForeground() override;
    void SetTimer(unsigned id, unsigned milliseconds) override;
    void KillTimer(unsigned id) override;

    bool destroyed() const { return destroyed_; }
    // Places the client area, and what else the kind keeps in the frame, at the frame's size.
    virtual void LayOutFrame() = 0;
    // MSG_SIZE with the client rectangle's size, when it changed since the procedure last heard.
    void DeliverSize();
    // The client area is an outline to screen readers (platform/outline.h).
    void UseOutline();

protected:
    explicit QtTopLevel(WindowProcedure procedure) : procedure_(procedure) {}

    // The frame and its client area, made by the kind; the frame's widget tree owns the area.
    void Attach(QWidget* frame, QtClientArea* client);
    QWidget* frame() const { return frame_; }
    QtClientArea* client() const { return client_; }

    // Whether the frame's widget went before this window did (an owner's window took it along).
    virtual bool FrameGone() const { return false; }
    // Runs before the procedure hears of a new size.
    virtual void SizeChanging() {}

    // MSG_DESTROY, the last message the procedure hears.
    void DeliverDestroy();
    // The procedure hears nothing more (the window is going without a word).
    void Silence() { destroyed_ = true; }

private:
    WindowProcedure procedure_;
    QWidget* frame_ = nullptr;
    QtClientArea* client_ = nullptr;
    QSize lastSize_{-1, -1};
    bool destroyed_ = false;
    std::map<unsigned, std::unique_ptr<QTimer>> timers_; // by the id the procedure gave
};
