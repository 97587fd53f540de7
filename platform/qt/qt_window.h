#pragma once

#include <QImage>
#include <QWidget>

#include <string>
#include <string_view>

#include "platform/qt/qt_top_level.h"

class QtMainWidget;

// A top-level window of a registered class: a widget whose client area (QtClientArea) is the
// surface that device contexts of the window draw on; Qt's events reach the class's procedure as
// messages.
class QtWindow : public QtTopLevel {
public:
    QtWindow(const WindowClass& windowClass, std::u16string_view title, unsigned style);
    ~QtWindow() override;

    void Show(int showCommand) override;
    // A hidden window comes back as it comes forward.
    void BringToForeground() override;
    void SetText(std::u16string_view text) override;
    void Destroy() override;

    QWidget* widget() const;
    // A copy of what the window's page shows.
    QImage picture();
    std::u16string_view className() const { return className_; }
    bool invalid() const;

    // The client area fills the frame; a bar lies over it. Bars call this when they change size.
    void LayOutFrame() override;
    void SetBar(QWidget* bar, bool onBottom);

private:
    std::u16string className_;
    QtMainWidget* widget_;
    QWidget* bar_ = nullptr;
    bool barOnBottom_ = false;
};

// The QtWindow behind a handle of a window of ours; null for other handles.
QtWindow* AsQtWindow(WindowHandle window);
