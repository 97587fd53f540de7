/*
 * Records and counts each window call instead of acting on it. GetDC and BeginPaint both return
 * the one dc member, so all drawing, inside or outside a paint, ends up in the same recording
 * context. Scroll and move calls update the state that the matching getters report back.
 */
#include "tests/support/test_window.h"

DeviceContextHandle TestWindow::GetDC()
{
    ++dcsHandedOut;
    return &dc;
}

void TestWindow::ReleaseDC(DeviceContextHandle) { ++dcsReleased; }

DeviceContextHandle TestWindow::BeginPaint()
{
    ++paintsBegun;
    return &dc;
}

void TestWindow::EndPaint() { ++paintsEnded; }

void TestWindow::SetVerticalScrollInfo(const ScrollInfo& info, bool redraw)
{
    scrollCalls.push_back(ScrollCall{info, redraw});
    // Only the parts named in the mask are kept, so a SIF_POS call leaves the range as it was.
    if ((info.mask & SIF_RANGE) != 0) {
        scrollInfo_.minimum = info.minimum;
        scrollInfo_.maximum = info.maximum;
    }
    if ((info.mask & SIF_POS) != 0) {
        scrollInfo_.position = info.position;
    }
}

ScrollInfo TestWindow::GetVerticalScrollInfo() const { return scrollInfo_; }

intptr_t TestWindow::Send(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    messages.push_back(Message{message, wParam, lParam});
    // Messages are only recorded; every send gives 0.
    return 0;
}

Rect TestWindow::ClientRect() const { return clientRect; }

Rect TestWindow::WindowRect() const { return windowRect_; }

// The client rectangle gets the new size at origin 0, so the client area and the window are the
// same size; the repaint flag is ignored.
void TestWindow::Move(int x, int y, int width, int height, bool)
{
    windowRect_ = Rect{x, y, x + width, y + height};
    clientRect = Rect{0, 0, width, height};
}

// Any nonzero command counts as showing the window.
void TestWindow::Show(int showCommand) { visible = showCommand != 0; }

bool TestWindow::IsVisible() const { return visible; }

void TestWindow::Update() { ++updates; }

void TestWindow::BringToForeground() { ++broughtToForeground; }

void TestWindow::Destroy() { destroyed = true; }
