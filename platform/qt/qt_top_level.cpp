/*
 * Implements what every top-level window shares. Drawing, scrolling and client-rectangle calls
 * pass through to the client area, while geometry and raising go to the frame widget. Timers and
 * size changes reach the procedure as messages through Send, which stops once DeliverDestroy has
 * set destroyed_. Attach must run before the other calls, since most of them use frame_ and
 * client_ without checking for null.
 */
#include "platform/qt/qt_top_level.h"

#include <algorithm>

#include "platform/outline.h"
#include "platform/qt/qt_client_area.h"
#include "platform/qt/qt_text.h"
#include "platform/window_messages.h"

void QtTopLevel::Attach(QWidget* frame, QtClientArea* client)
{
    frame_ = frame;
    client_ = client;
}

DeviceContextHandle QtTopLevel::GetDC()
{
    return client_->GetDC();
}

void QtTopLevel::ReleaseDC(DeviceContextHandle dc)
{
    client_->ReleaseDC(dc);
}

DeviceContextHandle QtTopLevel::BeginPaint()
{
    return client_->BeginPaint();
}

void QtTopLevel::EndPaint()
{
    client_->EndPaint();
}

void QtTopLevel::SetVerticalScrollInfo(const ScrollInfo& info, bool)
{
    client_->SetVerticalScrollInfo(info);
}

ScrollInfo QtTopLevel::GetVerticalScrollInfo() const
{
    return client_->VerticalScrollInfo();
}

intptr_t QtTopLevel::Send(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    if (destroyed_) {
        return 0;
    }
    return procedure_(this, message, wParam, lParam);
}

void QtTopLevel::SetTimer(unsigned id, unsigned milliseconds)
{
    // Indexing creates an empty slot for a new id. The timer is therefore made and connected once
    // per id, and later calls only restart it with the new interval, never adding a second
    // connection.
    std::unique_ptr<QTimer>& timer = timers_[id];
    if (timer == nullptr) {
        timer = std::make_unique<QTimer>();
        // The lambda captures this; timers_ owns each timer, so every timer is destroyed along
        // with this window.
        QObject::connect(timer.get(), &QTimer::timeout, [this, id] { Send(MSG_TIMER, id, 0); });
    }
    timer->start(static_cast<int>(milliseconds));
}

void QtTopLevel::KillTimer(unsigned id)
{
    auto found = timers_.find(id);
    if (found != timers_.end()) {
        // The timer is stopped but kept, so a later SetTimer with the same id reuses it. An
        // unknown id is ignored.
        found->second->stop();
    }
}

Rect QtTopLevel::ClientRect() const
{
    return client_->ClientRect();
}

Rect QtTopLevel::WindowRect() const
{
    return ToRect(frame_->geometry());
}

void QtTopLevel::Move(int x, int y, int width, int height, bool repaint)
{
    if (FrameGone()) {
        return;
    }
    frame_->setGeometry(x, y, std::max(width, 0), std::max(height, 0));
    // Qt tells a hidden frame of its new size only when it is shown.
    LayOutFrame();
    DeliverSize();
    if (repaint) {
        Invalidate();
    }
}

bool QtTopLevel::IsVisible() const
{
    return frame_->isVisible();
}

void QtTopLevel::Update()
{
    // A hidden frame is not repainted: the procedure still paints what is invalid, into the
    // area's own image.
    if (client_->invalid()) {
        client_->DeliverPaint();
    }
    // The frame is repainted at once rather than queued.
    frame_->repaint();
}

void QtTopLevel::Invalidate()
{
    client_->Invalidate();
}

void QtTopLevel::BringToForeground()
{
    frame_->raise();
    frame_->activateWindow();
}

void QtTopLevel::DeliverSize()
{
    if (FrameGone() || destroyed_) {
        return;
    }
    Rect client = client_->ClientRect();
    QSize size(client.right, client.bottom);
    // lastSize_ starts at -1 by -1, so the first call always sends MSG_SIZE, even for a 0 by 0
    // client area. Equal later sizes send nothing.
    if (size == lastSize_) {
        return;
    }
    lastSize_ = size;
    SizeChanging();
    Send(MSG_SIZE, 0, PackSize(size.width(), size.height()));
}

void QtTopLevel::DeliverDestroy()
{
    if (destroyed_) {
        return;
    }
    Send(MSG_DESTROY, 0, 0);
    // destroyed_ is set only after Send, so the procedure still hears MSG_DESTROY; a second call
    // returns early.
    destroyed_ = true;
}

void QtTopLevel::UseOutline()
{
    if (client_ != nullptr) {
        client_->UseOutline();
    }
}

void ExposeOutline(WindowHandle window)
{
    // A window that is not a QtTopLevel is left as it is.
    if (auto* top = dynamic_cast<QtTopLevel*>(window)) {
        top->UseOutline();
    }
}
