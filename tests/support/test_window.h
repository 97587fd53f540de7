/*
 * Declares the recording window used as the application's main window in tests. The public
 * counters let a test check that paints begun match paints ended, and that device contexts handed
 * out match those released. The public lists keep every scroll call and message in order. Scroll
 * info, the window rectangle and the running timers hold the state that later calls read back.
 */
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/window.h"
#include "tests/support/test_device_context.h"

// A window owned by its test: hands out one recording device context and remembers its paint
// cycles, scroll-bar settings, messages and moves. Destroy only marks it destroyed.
class TestWindow : public PlatformWindow {
public:
    struct ScrollCall {
        ScrollInfo info;
        bool redraw;
    };
    struct Message {
        unsigned message;
        uintptr_t wParam;
        intptr_t lParam;
    };

    TestDeviceContext dc;
    // Tests may change this directly; Move sets it too, while the window rectangle changes only
    // through Move.
    Rect clientRect{0, 0, 240, 320};
    int dcsHandedOut = 0;
    int dcsReleased = 0;
    int paintsBegun = 0;
    int paintsEnded = 0;
    int updates = 0;
    int broughtToForeground = 0;
    bool visible = false;
    bool destroyed = false;
    std::vector<ScrollCall> scrollCalls;
    std::vector<Message> messages;
    // SetTimer overwrites the interval of an id already present, and KillTimer on an unknown id
    // changes nothing.
    std::map<unsigned, unsigned> timers; // running: id to milliseconds

    DeviceContextHandle GetDC() override;
    void ReleaseDC(DeviceContextHandle released) override;
    DeviceContextHandle BeginPaint() override;
    void EndPaint() override;
    void SetVerticalScrollInfo(const ScrollInfo& info, bool redraw) override;
    ScrollInfo GetVerticalScrollInfo() const override;
    intptr_t Send(unsigned message, uintptr_t wParam, intptr_t lParam) override;
    Rect ClientRect() const override;
    Rect WindowRect() const override;
    void Move(int x, int y, int width, int height, bool repaint) override;
    void Show(int showCommand) override;
    bool IsVisible() const override;
    void Update() override;
    void BringToForeground() override;
    void Destroy() override;
    void SetTimer(unsigned id, unsigned milliseconds) override { timers[id] = milliseconds; }
    void KillTimer(unsigned id) override { timers.erase(id); }

private:
    // All zero until a masked SetVerticalScrollInfo sets its parts.
    ScrollInfo scrollInfo_{};
    Rect windowRect_{0, 0, 240, 320};
};
