#include "platform/qt/qt_window.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalBlocker>

#include "platform/bitmaps.h"
#include "platform/qt/qt_bitmap_image.h"
#include "platform/qt/qt_device_context.h"
#include "platform/qt/qt_main_widget.h"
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

intptr_t ScrollRequestOfAction(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum: return SB_TOP;
    case QAbstractSlider::SliderToMaximum: return SB_BOTTOM;
    case QAbstractSlider::SliderMove: return SB_THUMBTRACK;
    default: return -1;
    }
}

} // namespace

QtWindow::QtWindow(const WindowClass& windowClass, std::u16string_view title, unsigned style)
    : procedure_(windowClass.procedure), widget_(new QtMainWidget(this))
{
    widget_->setWindowTitle(QString::fromUtf16(title.data(), static_cast<qsizetype>(title.size())));
    widget_->setWindowIcon(IconFromResource(windowClass.instance, windowClass.iconId));
    if ((style & WS_VSCROLL) != 0) {
        scrollBar_ = new QScrollBar(Qt::Vertical, widget_);
        scrollBar_->setRange(0, 0);
        // The window owns the position: the reader sets it back after each request.
        QObject::connect(scrollBar_, &QAbstractSlider::actionTriggered, widget_, [this](int action) {
            intptr_t request = ScrollRequestOfAction(action);
            if (request < 0) {
                return;
            }
            auto position = static_cast<uint16_t>(scrollBar_->sliderPosition());
            Send(MSG_VSCROLL, static_cast<uintptr_t>(MakeLong(static_cast<uint16_t>(request), position)), 0);
            if (!destroyed_) {
                scrollBar_->setSliderPosition(scrollInfo_.position);
            }
        });
        QObject::connect(scrollBar_, &QAbstractSlider::sliderReleased, widget_, [this] {
            auto position = static_cast<uint16_t>(scrollBar_->sliderPosition());
            Send(MSG_VSCROLL, static_cast<uintptr_t>(MakeLong(SB_THUMBPOSITION, position)), 0);
            if (!destroyed_) {
                Send(MSG_VSCROLL, SB_ENDSCROLL, 0);
            }
        });
    }
    widget_->resize(DEFAULT_CLIENT_WIDTH, DEFAULT_CLIENT_HEIGHT);
    LayOutChildren();
}

QtWindow::~QtWindow() = default;

QWidget* QtWindow::widget() const
{
    return widget_;
}

QImage* QtWindow::backing()
{
    return &widget_->backing;
}

DeviceContextHandle QtWindow::GetDC()
{
    // Drawing through the window's context shows at once.
    QWidget* shown = widget_;
    return new QtDeviceContext(&widget_->backing, [shown] { shown->update(); });
}

void QtWindow::ReleaseDC(DeviceContextHandle dc)
{
    delete dc;
    widget_->update();
}

DeviceContextHandle QtWindow::BeginPaint()
{
    invalid_ = false;
    paintDc_ = new QtDeviceContext(&widget_->backing);
    return paintDc_;
}

void QtWindow::EndPaint()
{
    delete paintDc_;
    paintDc_ = nullptr;
    widget_->update();
}

void QtWindow::SetVerticalScrollInfo(const ScrollInfo& info, bool)
{
    if (scrollBar_ == nullptr) {
        return;
    }
    // The bar clamps a position beyond its range, and Qt reports that as a thumb move: showing
    // the view's state must not become a request that changes it.
    const QSignalBlocker quiet(scrollBar_);
    if ((info.mask & SIF_RANGE) != 0) {
        scrollInfo_.minimum = info.minimum;
        scrollInfo_.maximum = info.maximum;
        scrollBar_->setRange(info.minimum, info.maximum);
    }
    if ((info.mask & SIF_PAGE) != 0) {
        scrollInfo_.page = info.page;
        scrollBar_->setPageStep(static_cast<int>(info.page));
    }
    if ((info.mask & SIF_POS) != 0) {
        scrollInfo_.position = info.position;
        scrollBar_->setSliderPosition(info.position);
    }
    scrollInfo_.mask |= info.mask;
}

ScrollInfo QtWindow::GetVerticalScrollInfo() const
{
    return scrollInfo_;
}

intptr_t QtWindow::Send(unsigned message, uintptr_t wParam, intptr_t lParam)
{
    if (destroyed_ && message != MSG_DESTROY) {
        return 0;
    }
    return procedure_(this, message, wParam, lParam);
}

Rect QtWindow::ClientRect() const
{
    int width = widget_->width() - (scrollBar_ != nullptr ? scrollBar_->sizeHint().width() : 0);
    return {0, 0, width, widget_->height()};
}

Rect QtWindow::WindowRect() const
{
    QRect frame = widget_->geometry();
    return {frame.left(), frame.top(), frame.right() + 1, frame.bottom() + 1};
}

void QtWindow::Move(int x, int y, int width, int height, bool repaint)
{
    widget_->setGeometry(x, y, width, height);
    if (repaint) {
        Invalidate();
    }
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

bool QtWindow::IsVisible() const
{
    return widget_->isVisible();
}

void QtWindow::Update()
{
    if (invalid_) {
        DeliverPaint();
    }
    widget_->repaint();
}

void QtWindow::BringToForeground()
{
    widget_->show();
    widget_->raise();
    widget_->activateWindow();
}

void QtWindow::Destroy()
{
    if (destroyed_) {
        return;
    }
    Send(MSG_DESTROY, 0, 0);
    destroyed_ = true;
    widget_->hide();
    // The widget owns this window; both go once the current event is done with them.
    widget_->deleteLater();
}

void QtWindow::SetBar(QWidget* bar, bool onBottom)
{
    bar_ = bar;
    barOnBottom_ = onBottom;
    LayOutChildren();
}

void QtWindow::LayOutChildren()
{
    Rect client = ClientRect();
    if (scrollBar_ != nullptr) {
        scrollBar_->setGeometry(client.right, 0, widget_->width() - client.right, widget_->height());
    }
    if (bar_ != nullptr) {
        int height = bar_->height();
        int top = barOnBottom_ ? client.bottom - height : 0;
        bar_->setGeometry(0, top, client.right, height);
        bar_->raise();
    }
    QSize size(std::max(client.right, 1), std::max(client.bottom, 1));
    if (widget_->backing.size() != size) {
        QImage resized(size, QImage::Format_RGB32);
        resized.fill(Qt::white);
        widget_->backing.swap(resized);
    }
}

void QtWindow::DeliverPaint()
{
    Send(MSG_PAINT, 0, 0);
    invalid_ = false;
}

void QtWindow::Invalidate()
{
    invalid_ = true;
    widget_->update();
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
    window->Send(MSG_CREATE, 0, 0);
    Rect client = window->ClientRect();
    window->Send(MSG_SIZE, 0, MakeLong(static_cast<uint16_t>(client.right), static_cast<uint16_t>(client.bottom)));
    return window;
}
