#include "platform/qt/qt_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "platform/bitmaps.h"
#include "platform/qt/fontconfig_warm_up.h"
#include "platform/qt/qt_bitmap_image.h"
#include "platform/qt/qt_client_area.h"
#include "platform/qt/qt_main_widget.h"
#include "platform/qt/qt_text.h"
#include "platform/window_messages.h"

namespace {

constexpr int DEFAULT_CLIENT_WIDTH = 480;
constexpr int DEFAULT_CLIENT_HEIGHT = 640;

QIcon IconFromResource(ModuleHandle instance, int iconId)
{
    QIcon icon;
    const IconResource* resource = FindIconResource(instance, iconId);
    if (resource == nullptr) {
        return icon;
    }
    for (const BitmapResource& image : resource->images) {
        BitmapHandle bitmap = DecodeBitmapResource(image);
        if (bitmap != nullptr) {
            icon.addPixmap(QPixmap::fromImage(ImageFromBitmap(*bitmap)));
            DeleteBitmap(bitmap);
        }
    }
    return icon;
}

} // namespace

QtWindow::QtWindow(const WindowClass& windowClass, std::u16string_view title, unsigned style)
    : QtTopLevel(windowClass.procedure), className_(windowClass.className), widget_(new QtMainWidget(this))
{
    widget_->setWindowTitle(ToQString(title));
    widget_->setWindowIcon(IconFromResource(windowClass.instance, windowClass.iconId));
    ClientAreaStyle clientStyle{(style & WS_VSCROLL) != 0, true, true, Qt::white, true};
    auto* client = new QtClientArea(this, widget_, clientStyle);
    Attach(widget_, client);
    widget_->setFocusProxy(client);
    widget_->resize(DEFAULT_CLIENT_WIDTH, DEFAULT_CLIENT_HEIGHT);
    LayOutFrame();
}

QtWindow::~QtWindow() = default;

QWidget* QtWindow::widget() const
{
    return widget_;
}

QImage QtWindow::picture()
{
    return client()->Picture();
}

bool QtWindow::invalid() const
{
    return client()->invalid();
}

void QtWindow::Show(int showCommand)
{
    if (showCommand == SW_HIDE) {
        widget_->hide();
        return;
    }
    if (!widget_->isVisible()) {
        widget_->show();
    }
    if (showCommand == SW_SHOW || showCommand == SW_SHOWNORMAL) {
        widget_->raise();
        widget_->activateWindow();
    }
}

void QtWindow::SetText(std::u16string_view text)
{
    widget_->setWindowTitle(ToQString(text));
}

void QtWindow::BringToForeground()
{
    widget_->show();
    QtTopLevel::BringToForeground();
}

void QtWindow::Destroy()
{
    if (destroyed()) {
        return;
    }
    DeliverDestroy();
    client()->Detach();
    widget_->hide();
    // The widget (which owns this window) stays until the application ends: a message box or
    // dialog that is still running may have it as its parent, and deleting the parent would take
    // that box from under its caller.
}

void QtWindow::SetBar(QWidget* bar, bool onBottom)
{
    bar_ = bar;
    barOnBottom_ = onBottom;
    LayOutFrame();
}

void QtWindow::LayOutFrame()
{
    // The bar lies over the client area, which the reader keeps clear of it.
    client()->setGeometry(0, 0, widget_->width(), widget_->height());
    Rect client = ClientRect();
    if (bar_ != nullptr) {
        int height = bar_->height();
        int top = barOnBottom_ ? client.bottom - height : 0;
        bar_->setGeometry(0, top, client.right, height);
        bar_->raise();
    }
}

QtWindow* AsQtWindow(WindowHandle window)
{
    return dynamic_cast<QtWindow*>(window);
}

WindowHandle CreateWindowEx(unsigned, std::u16string_view className, std::u16string_view title, unsigned style)
{
    const WindowClass* windowClass = FindWindowClass(className);
    if (windowClass == nullptr || qApp == nullptr) {
        return nullptr;
    }
    auto* window = new QtWindow(*windowClass, title, style);
    // Its creation message lays out the menu bar, the first text measured; the frame and its
    // widgets before it measure none, and are made while fontconfig may still read.
    AwaitFontconfig();
    window->Send(MSG_CREATE, 0, 0);
    window->DeliverSize();
    return window;
}

bool RectFitsOnScreen(const Rect& frame)
{
    const QRect wanted(frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top);
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().contains(wanted)) {
            return true;
        }
    }
    return false;
}

void SetWindowMinimumSize(WindowHandle window, int width, int height)
{
    if (QtWindow* own = AsQtWindow(window)) {
        own->widget()->setMinimumSize(width, height);
    }
}
