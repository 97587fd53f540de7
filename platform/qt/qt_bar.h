#pragma once

#include <QWidget>

#include <memory>
#include <vector>

#include "platform/qt/qt_menu.h"
#include "platform/window.h"

class QHBoxLayout;
class QToolButton;

// The command bar (menu at the left, then tool buttons) or the bottom menu bar (drop-down
// buttons, then tool buttons): a child widget laid along an edge of the main window.
class QtBar : public PlatformWindow {
public:
    QtBar(QtWindow* parent, bool onBottom);

    DeviceContextHandle GetDC() override { return nullptr; }
    void ReleaseDC(DeviceContextHandle) override {}
    DeviceContextHandle BeginPaint() override { return nullptr; }
    void EndPaint() override {}
    Rect ClientRect() const override;
    Rect WindowRect() const override;
    void Move(int x, int y, int width, int height, bool repaint) override;
    void Show(int showCommand) override;
    bool IsVisible() const override;
    void Update() override;
    void BringToForeground() override {}
    void Destroy() override;

    QtWindow* parent() const { return parent_; }
    QWidget* widget() const { return widget_; }
    QHBoxLayout* layout() const { return layout_; }
    bool onBottom() const { return onBottom_; }

    std::vector<std::unique_ptr<QtMenu>> menus;   // index 0 the command bar's menu
    std::vector<unsigned> dropDownCommands;       // bottom bar: the button of each menu
    std::vector<QString> toolTips;
    std::vector<QImage> images;

private:
    QtWindow* parent_;
    QWidget* widget_;
    QHBoxLayout* layout_;
    bool onBottom_;
};
