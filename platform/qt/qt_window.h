#pragma once

#include <QImage>
#include <QWidget>

#include <string>
#include <string_view>

#include "platform/window.h"

class QtClientArea;
class QtMainWidget;

// A top-level window of a registered class: a widget whose client area (QtClientArea) is the
// surface that device contexts of the window draw on; Qt's events reach the class's procedure as
// messages.
class QtWindow : public PlatformWindow {
public:
    QtWindow(const WindowClass& windowClass, std::u16string_view title, unsigned style);
    ~QtWindow() override;

    DeviceContextHandle GetDC() override;
    void ReleaseDC(DeviceContextHandle dc) override;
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
    void SetText(std::u16string_view text) override;
    void Destroy() override;

    QWidget* widget() const;
    // A copy of what the window's page shows.
    QImage picture();
    std::u16string_view className() const { return className_; }
    bool destroyed() const { return destroyed_; }
    bool invalid() const;

    // Child bars call this when they change size, so the client area is laid out again.
    void LayOutChildren();
    void SetBar(QWidget* bar, bool onBottom);

    // Messages the widget turns Qt's events into.
    void DeliverPaint();
    void Invalidate() override;

private:
    WindowProcedure procedure_;
    std::u16string className_;
    QtMainWidget* widget_;
    QtClientArea* client_;
    QWidget* bar_ = nullptr;
    bool barOnBottom_ = false;
    bool destroyed_ = false;
};

// The QtWindow behind a handle of a window of ours; null for other handles.
QtWindow* AsQtWindow(WindowHandle window);
