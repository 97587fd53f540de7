/*
 * Implements the main window's command bar and bottom menu bar as QtBar, a widget holding a
 * horizontal row that ends in a stretch. The free functions take a bar handle, cast it to QtBar
 * and do nothing (or return null, zero or false) when it is not one. They fill the bar from
 * resources: menus and drop-down buttons go at the left, tool buttons are inserted just before the
 * stretch, and the close button goes after it. The bar's `menus` and `dropDownCommands` vectors
 * are kept in step, one entry per drop-down. The functions that add widgets then ask the parent to
 * lay its frame out again, because the bar's content changed.
 */
#include "platform/qt/qt_bar.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>

#include <algorithm>
#include <memory>
#include <QMenuBar>
#include <QToolButton>

#include "platform/bitmaps.h"
#include "platform/menu_bar.h"
#include "platform/qt/qt_app_style.h"
#include "platform/qt/qt_bitmap_image.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window.h"
#include "platform/resources.h"
#include "platform/window_messages.h"

namespace {

constexpr int BAR_MARGIN = 1;
constexpr int TOOL_IMAGE_SIZE = 16;

// A bar keeps one height from its creation on, as the reader lays its page out below it at once:
// the taller of a menu bar and a tool button with its picture.
int BarHeight()
{
    // The probe menu bar comes from NewMenuBar, so its size follows the same style as the real
    // bars, and it holds one menu so that its height is a real one. unique_ptr deletes it on
    // return.
    std::unique_ptr<QMenuBar> probeMenu(NewMenuBar(nullptr));
    probeMenu->addMenu(QStringLiteral("&File"));
    QToolButton probeButton;
    probeButton.setAutoRaise(true);
    probeButton.setIconSize(QSize(TOOL_IMAGE_SIZE, TOOL_IMAGE_SIZE));
    // The button gets a blank 16 by 16 pixmap so that its size hint includes an image. For
    // example, a menu bar hint of 24 and a button hint of 22 give 24 + 2 × 1 = 26.
    probeButton.setIcon(QIcon(QPixmap(TOOL_IMAGE_SIZE, TOOL_IMAGE_SIZE)));
    return std::max(probeMenu->sizeHint().height(), probeButton.sizeHint().height()) + 2 * BAR_MARGIN;
}

QtBar* AsBar(WindowHandle bar)
{
    return dynamic_cast<QtBar*>(bar);
}

const PopupResource* PopupAt(ModuleHandle instance, int menuId, int index)
{
    const MenuResource* menu = FindMenuResource(instance, menuId);
    // A missing menu or an index outside its popups gives null, and the caller skips that button.
    if (menu == nullptr || index < 0 || static_cast<size_t>(index) >= menu->popups.size()) {
        return nullptr;
    }
    return &menu->popups[static_cast<size_t>(index)];
}

} // namespace

QtBar::QtBar(QtWindow* parent, bool onBottom)
    : parent_(parent), widget_(new QWidget(parent->widget())), layout_(new QHBoxLayout(widget_)), onBottom_(onBottom)
{
    layout_->setContentsMargins(BAR_MARGIN, BAR_MARGIN, BAR_MARGIN, BAR_MARGIN);
    layout_->setSpacing(0);
    // The trailing stretch pushes the widgets to the left, and its index (count() - 1) is where
    // tool buttons are inserted.
    layout_->addStretch();
    widget_->setAutoFillBackground(true);
    widget_->setFixedHeight(BarHeight());
    // The bar stays hidden until Show. SetBar gives the parent the widget and the edge it belongs
    // to.
    widget_->hide();
    parent->SetBar(widget_, onBottom);
}

Rect QtBar::ClientRect() const
{
    // The client rect is in the widget's own coordinates, with its origin at 0,0, while WindowRect
    // gives its geometry within the parent.
    return {0, 0, widget_->width(), widget_->height()};
}

Rect QtBar::WindowRect() const
{
    return ToRect(widget_->geometry());
}

void QtBar::Move(int x, int y, int width, int height, bool repaint)
{
    widget_->setGeometry(x, y, width, height);
    if (repaint) {
        widget_->update();
    }
}

void QtBar::Show(int showCommand)
{
    widget_->setVisible(showCommand != SW_HIDE);
    // The parent lays its frame out again so that the page gains or loses the bar's height.
    parent_->LayOutFrame();
}

bool QtBar::IsVisible() const
{
    return widget_->isVisible();
}

void QtBar::Update()
{
    widget_->repaint();
}

void QtBar::Destroy()
{
    // The parent lets go of the widget first. deleteLater then frees the widget once control
    // returns to Qt's loop, and the bar object deletes itself, so the handle must not be used
    // after this call.
    parent_->SetBar(nullptr, onBottom_);
    widget_->deleteLater();
    delete this;
}

WindowHandle CommandBarCreate(ModuleHandle, WindowHandle parent, int)
{
    QtWindow* window = AsQtWindow(parent);
    // A parent that is not one of our Qt windows gets no bar.
    return window != nullptr ? new QtBar(window, false) : nullptr;
}

bool CommandBarInsertMenubar(WindowHandle bar, ModuleHandle instance, int menuId, int position)
{
    QtBar* commandBar = AsBar(bar);
    const MenuResource* menu = FindMenuResource(instance, menuId);
    if (commandBar == nullptr || menu == nullptr) {
        return false;
    }
    QMenuBar* menuBar = NewMenuBar(commandBar->widget());
    std::vector<QMenu*> popups;
    for (const PopupResource& popup : menu->popups) {
        // Each popup is built against the parent window and owned by the menu bar.
        QMenu* built = BuildPopup(popup, commandBar->parent(), menuBar);
        menuBar->addMenu(built);
        popups.push_back(built);
    }
    commandBar->layout()->insertWidget(position, menuBar);
    // The menu goes to the front of `menus`, so CommandBarGetMenu(bar, 0) returns this menu bar's
    // handle.
    commandBar->menus.insert(commandBar->menus.begin(), std::make_unique<QtMenu>(std::move(popups)));
    commandBar->parent()->LayOutFrame();
    return true;
}

int CommandBarHeight(WindowHandle bar)
{
    QtBar* commandBar = AsBar(bar);
    return commandBar != nullptr ? commandBar->widget()->height() : 0;
}

MenuHandle CommandBarGetMenu(WindowHandle bar, int buttonIndex)
{
    QtBar* commandBar = AsBar(bar);
    // The returned handle is owned by the bar and lives until the bar is destroyed.
    if (commandBar == nullptr || buttonIndex < 0 || static_cast<size_t>(buttonIndex) >= commandBar->menus.size()) {
        return nullptr;
    }
    return commandBar->menus[static_cast<size_t>(buttonIndex)].get();
}

bool CommandBarAddAdornments(WindowHandle bar, unsigned)
{
    QtBar* commandBar = AsBar(bar);
    if (commandBar == nullptr) {
        return false;
    }
    // This button is added after the stretch, so it sits at the far right, after the tool buttons.
    auto* close = new QToolButton(commandBar->widget());
    close->setText(QStringLiteral("\u00D7"));
    close->setAccessibleName(QStringLiteral("Close"));
    close->setAutoRaise(true);
    QtWindow* window = commandBar->parent();
    // Clicking it destroys the whole parent window, not just the bar.
    QObject::connect(close, &QToolButton::clicked, close, [window] { DestroyWindow(window); });
    commandBar->layout()->addWidget(close);
    return true;
}

WindowHandle SHCreateMenuBar(const MenuBarInfo& info)
{
    QtWindow* window = AsQtWindow(info.parent);
    // toolBarId names the menu bar resource, and each button's popupIndex indexes the popups of
    // the menu named in that resource.
    const MenuBarResource* description = FindMenuBarResource(info.instance, info.toolBarId);
    if (window == nullptr || description == nullptr) {
        return nullptr;
    }
    auto* bar = new QtBar(window, true);
    int position = 0;
    for (const MenuBarButtonResource& button : description->buttons) {
        const PopupResource* popup = PopupAt(info.instance, description->menuId, button.popupIndex);
        // Skipped buttons take no position and add no entry, so `menus` and `dropDownCommands`
        // stay in step.
        if (popup == nullptr) {
            continue;
        }
        auto* dropDown = new QToolButton(bar->widget());
        std::u16string_view text = LoadStringResource(info.instance, button.stringId);
        dropDown->setText(Translated(text));
        QMenu* built = BuildPopup(*popup, window, dropDown);
        dropDown->setMenu(built);
        dropDown->setPopupMode(QToolButton::InstantPopup);
        // Drop-downs are inserted from the left in resource order. Tool buttons added later go
        // before the stretch, so they follow the drop-downs.
        bar->layout()->insertWidget(position++, dropDown);
        // menus[i] and dropDownCommands[i] describe the same button; MenuBarGetSubMenu depends on
        // this pairing.
        bar->menus.push_back(std::make_unique<QtMenu>(std::vector<QMenu*>{built}));
        bar->dropDownCommands.push_back(button.command);
    }
    window->LayOutFrame();
    return bar;
}

MenuHandle MenuBarGetSubMenu(WindowHandle bar, unsigned buttonCommand)
{
    QtBar* menuBar = AsBar(bar);
    if (menuBar == nullptr) {
        return nullptr;
    }
    // If two buttons share a command, the first match is returned.
    for (size_t i = 0; i < menuBar->dropDownCommands.size(); ++i) {
        if (menuBar->dropDownCommands[i] == buttonCommand) {
            return menuBar->menus[i].get();
        }
    }
    return nullptr;
}

void ToolBarSetToolTips(WindowHandle bar, std::span<const std::u16string_view> toolTips)
{
    QtBar* toolBar = AsBar(bar);
    if (toolBar == nullptr) {
        return;
    }
    // Each call replaces the previous tips instead of adding to them.
    toolBar->toolTips.clear();
    for (std::u16string_view tip : toolTips) {
        toolBar->toolTips.push_back(Translated(tip));
    }
}

bool ToolBarAddBitmap(WindowHandle bar, ModuleHandle instance, int bitmapId, int imageCount, int imageWidth,
                      int imageHeight)
{
    QtBar* toolBar = AsBar(bar);
    BitmapHandle bitmap = LoadBitmapResource(instance, bitmapId);
    if (toolBar == nullptr || bitmap == nullptr) {
        DeleteBitmap(bitmap);
        return false;
    }
    QImage strip = ImageFromBitmap(*bitmap);
    DeleteBitmap(bitmap);
    // The strip is cut left to right into equal images. Three images 16 wide come from x = 0, 16
    // and 32. They are appended, so a second strip's images continue the numbering after the
    // first.
    for (int i = 0; i < imageCount; ++i) {
        toolBar->images.push_back(strip.copy(i * imageWidth, 0, imageWidth, imageHeight));
    }
    return true;
}

bool ToolBarAddButtons(WindowHandle bar, std::span<const ToolBarButton> buttons)
{
    QtBar* toolBar = AsBar(bar);
    if (toolBar == nullptr) {
        return false;
    }
    // The tool tips list opens with an empty entry; button i has entry i + 1.
    int position = toolBar->layout()->count() - 1; // before the closing stretch
    size_t index = 0;
    for (const ToolBarButton& button : buttons) {
        auto* tool = new QToolButton(toolBar->widget());
        tool->setAutoRaise(true);
        // An image number outside the list leaves the button without a picture.
        if (button.image >= 0 && static_cast<size_t>(button.image) < toolBar->images.size()) {
            tool->setIcon(SharpIcon(toolBar->images[static_cast<size_t>(button.image)]));
        }
        // With three tips (the empty entry and two more), buttons 0 and 1 get tips 1 and 2, and
        // button 2 gets no tip and no accessible name.
        if (index + 1 < toolBar->toolTips.size()) {
            tool->setToolTip(toolBar->toolTips[index + 1]);
            // A picture without text: a screen reader calls it what its tip says.
            tool->setAccessibleName(toolBar->toolTips[index + 1]);
        }
        QtWindow* window = toolBar->parent();
        unsigned command = button.command;
        // The click sends the command to the window through Send, so it takes the same path as a
        // menu command.
        QObject::connect(tool, &QToolButton::clicked, tool, [window, command] { window->Send(MSG_COMMAND, command, 0); });
        toolBar->layout()->insertWidget(position++, tool);
        ++index;
    }
    toolBar->parent()->LayOutFrame();
    return true;
}

void ShowBar(WindowHandle bar)
{
    ShowWindow(bar, SW_SHOW);
}
