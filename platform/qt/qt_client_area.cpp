#include "platform/qt/qt_client_area.h"

#include <QAccessible>
#include <QBackingStore>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/qt/first_frame_exit.h"
#include "platform/qt/qt_accessible_outline.h"
#include "platform/qt/qt_accessible_page.h"
#include "platform/qt/qt_bitmap_image.h"
#include "platform/qt/qt_device_context.h"
#include "platform/qt/qt_key_map.h"
#include "platform/window_messages.h"

namespace {

constexpr intptr_t NO_SCROLL_REQUEST = -1;
// The window's buffer is drawn on only in a format of one 32-bit word a pixel.
constexpr int WINDOW_BUFFER_DEPTH = 32;
constexpr int WINDOW_BUFFER_BYTES_PER_PIXEL = 4;

// Set in the environment, the process ends once the first frame with the page is painted:
// start-up is timed to that point (bench/startup).
bool ExitAtFirstPaint()
{
    static const bool exit = std::getenv("ORVANEL_EXIT_AT_FIRST_PAINT") != nullptr;
    return exit;
}

// Platforms whose window buffer stays one image between paints, until Qt makes it anew. Others
// (Wayland's) may hand out another buffer for every frame, which would have the owner paint every
// frame in full: their areas keep images of their own.
bool WindowBufferStays()
{
    static const bool stays = QGuiApplication::platformName() == QStringLiteral("xcb") ||
                              QGuiApplication::platformName() == QStringLiteral("offscreen");
    return stays;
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
    default: return NO_SCROLL_REQUEST;
    }
}

} // namespace

QtClientArea::QtClientArea(PlatformWindow* owner, QWidget* parent, const ClientAreaStyle& style)
    : QWidget(parent), owner_(owner), style_(style), invalid_(style.paintRequests)
{
    if (style_.paintRequests) {
        // The owner's drawing covers the whole client rectangle, in the window's buffer itself:
        // Qt must paint nothing of the parent beneath it.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // A window's page is text to a screen reader, not the bare widget Qt would offer.
        QAccessible::registerAccessibleInterface(new QtAccessiblePage(this));
        if (ExitAtFirstPaint()) {
            FirstFrameExit::Instance();
        }
    }
    if (style_.keys) {
        setFocusPolicy(Qt::StrongFocus);
    }
    if (style_.verticalScrollBar) {
        scrollBar_ = new QScrollBar(Qt::Vertical, this);
        scrollBar_->setRange(0, 0);
        QObject::connect(scrollBar_, &QAbstractSlider::actionTriggered, this,
                         [this](int action) { ScrollRequested(action); });
        QObject::connect(scrollBar_, &QAbstractSlider::sliderReleased, this, [this] { ThumbReleased(); });
    }
    // Activation belongs to the whole window, so it is heard where the window hears it.
    window()->installEventFilter(this);
}

void QtClientArea::ScrollRequested(int action)
{
    intptr_t request = ScrollRequestOfAction(action);
    if (request == NO_SCROLL_REQUEST || detached_) {
        return;
    }
    owner_->Send(MSG_VSCROLL, PackScroll(static_cast<unsigned>(request), scrollBar_->sliderPosition()), 0);
    // The owner keeps the position: the bar goes back to what it was last told.
    if (!detached_) {
        scrollBar_->setSliderPosition(scrollInfo_.position);
    }
}

void QtClientArea::ThumbReleased()
{
    if (detached_) {
        return;
    }
    owner_->Send(MSG_VSCROLL, PackScroll(SB_THUMBPOSITION, scrollBar_->sliderPosition()), 0);
    if (!detached_) {
        owner_->Send(MSG_VSCROLL, SB_ENDSCROLL, 0);
    }
}

DeviceContextHandle QtClientArea::GetDC()
{
    return CreateSurfaceDeviceContext(this);
}

void QtClientArea::ReleaseDC(DeviceContextHandle dc)
{
    delete dc;
    if (!inWindowPaint_) {
        update();
    }
}

DeviceContextHandle QtClientArea::BeginPaint()
{
    invalid_ = false;
    delete paintDc_;
    paintDc_ = CreateSurfaceDeviceContext(this);
    return paintDc_;
}

void QtClientArea::EndPaint()
{
    delete paintDc_;
    paintDc_ = nullptr;
    if (!inWindowPaint_) {
        update();
    }
}

QImage* QtClientArea::TakeImage()
{
    ++takes_;
    QImage* buffer = WindowBuffer();
    return buffer != nullptr ? buffer : Backing();
}

void QtClientArea::GiveBack(bool drawn)
{
    drawnWhileTaken_ = drawnWhileTaken_ || drawn;
    if (--takes_ > 0) {
        return;
    }
    if (openedWindow_) {
        window()->backingStore()->endPaint();
        openedWindow_ = false;
    }
    // Qt shows what was drawn in its own paint when it ends; anything else is shown by a paint to come.
    if (drawnWhileTaken_ && !inWindowPaint_) {
        update();
    }
    drawnWhileTaken_ = false;
}

QImage* QtClientArea::WindowBuffer()
{
    if (!style_.paintRequests || !isVisible() || !WindowBufferStays()) {
        return nullptr;
    }
    QBackingStore* store = window()->backingStore();
    const Rect client = ClientRect();
    const QRect place(mapTo(window(), QPoint(0, 0)), QSize(client.right, client.bottom));
    if (store == nullptr || place.isEmpty()) {
        return nullptr;
    }
    // Qt makes the buffer when it first paints the window, all of it; drawing before that makes it
    // now, rather than into an image of the area's own that would be dropped at once. Later sizes
    // are left to Qt, which paints the whole window again when it makes the buffer anew.
    if (store->size().isEmpty()) {
        store->resize(window()->size());
    }
    if (!QRect(QPoint(0, 0), store->size()).contains(place)) {
        return nullptr;
    }
    if (!inWindowPaint_ && !openedWindow_) {
        store->beginPaint(QRegion(place));
        openedWindow_ = true;
    }
    auto* buffer = dynamic_cast<QImage*>(store->paintDevice());
    if (buffer == nullptr || buffer->depth() != WINDOW_BUFFER_DEPTH) {
        return nullptr;
    }
    const qreal ratio = buffer->devicePixelRatio();
    const QRect pixels(QPoint(static_cast<int>(std::floor(place.x() * ratio)), static_cast<int>(std::floor(place.y() * ratio))),
                       QSize(static_cast<int>(std::ceil(place.width() * ratio)),
                             static_cast<int>(std::ceil(place.height() * ratio))));
    if (!buffer->rect().contains(pixels)) {
        return nullptr;
    }
    // Drawing goes to the buffer's own memory, which painting on Qt's image of it would also change.
    auto* first = const_cast<uchar*>(buffer->constBits()) + pixels.y() * buffer->bytesPerLine() +
                  pixels.x() * WINDOW_BUFFER_BYTES_PER_PIXEL;
    if (onWindow_.constBits() != first || onWindow_.size() != pixels.size() ||
        onWindow_.bytesPerLine() != buffer->bytesPerLine() || onWindow_.format() != buffer->format() ||
        onWindow_.devicePixelRatio() != ratio) {
        // A buffer new to this area holds nothing of the owner's: the owner paints all of it.
        onWindow_ = QImage(first, pixels.width(), pixels.height(), buffer->bytesPerLine(), buffer->format());
        onWindow_.setDevicePixelRatio(ratio);
        onWindow_.fill(style_.fill);
        backing_ = QImage();
        Invalidate();
    }
    return &onWindow_;
}

bool QtClientArea::PaintingWindowBuffer()
{
    QBackingStore* store = window()->backingStore();
    QPoint offset;
    return store != nullptr && redirected(&offset) == store->paintDevice();
}

void QtClientArea::SetVerticalScrollInfo(const ScrollInfo& info)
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

Rect QtClientArea::ClientRect() const
{
    // An area narrower than its scroll bar has no room left, rather than a negative width.
    int width = std::max(QWidget::width() - (scrollBar_ != nullptr ? scrollBar_->sizeHint().width() : 0), 0);
    return {0, 0, width, height()};
}

QImage* QtClientArea::Backing()
{
    Rect client = ClientRect();
    // On a screen of another pixel ratio the owner draws again, at that screen's pixels.
    if (FitSurfaceImage(backing_, QSize(std::max(client.right, 1), std::max(client.bottom, 1)), devicePixelRatioF(),
                        style_.fill) &&
        style_.paintRequests) {
        Invalidate();
    }
    return &backing_;
}

QImage QtClientArea::Picture()
{
    QImage copy = TakeImage()->copy();
    GiveBack(false);
    return copy;
}

void QtClientArea::Invalidate()
{
    invalid_ = true;
    if (!inWindowPaint_) {
        update();
    }
}

void QtClientArea::DeliverPaint()
{
    if (!style_.paintRequests || detached_) {
        return;
    }
    owner_->Send(MSG_PAINT, 0, 0);
    invalid_ = false;
}

void QtClientArea::Detach()
{
    detached_ = true;
    delete paintDc_;
    paintDc_ = nullptr;
}

std::u16string QtClientArea::VisibleText() const
{
    std::u16string text;
    if (detached_ || owner_->Send(MSG_GET_VISIBLE_TEXT, 0, reinterpret_cast<intptr_t>(&text)) != VISIBLE_TEXT_GIVEN) {
        return {};
    }
    return text;
}

bool QtClientArea::VisibleSelection(int* start, int* end) const
{
    VisibleTextSpan span{};
    if (detached_ || owner_->Send(MSG_GET_VISIBLE_SELECTION, 0, reinterpret_cast<intptr_t>(&span)) != VISIBLE_TEXT_GIVEN) {
        return false;
    }
    *start = span.start;
    *end = span.end;
    return true;
}

std::vector<OutlineItem> QtClientArea::Outline() const
{
    std::vector<OutlineItem> items;
    if (detached_ || owner_->Send(MSG_GET_OUTLINE, 0, reinterpret_cast<intptr_t>(&items)) != OUTLINE_GIVEN) {
        return {};
    }
    return items;
}

void QtClientArea::UseOutline()
{
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(this)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
    QAccessible::registerAccessibleInterface(new QtAccessibleOutline(this));
}

void QtClientArea::paintEvent(QPaintEvent* event)
{
    inWindowPaint_ = style_.paintRequests && PaintingWindowBuffer();
    QImage* image = TakeImage();
    if (image != &onWindow_) {
        inWindowPaint_ = false;
    }
    if (invalid_) {
        DeliverPaint();
        // The owner painted all of the area, into the buffer, but Qt shows only what it repaints.
        if (inWindowPaint_ && !(QRegion(rect()) - event->region()).isEmpty()) {
            update();
        }
    }
    if (!inWindowPaint_) {
        QPainter painter(this);
        painter.drawImage(0, 0, *image);
    }
    GiveBack(false);
    inWindowPaint_ = false;
    if (style_.paintRequests && ExitAtFirstPaint()) {
        FirstFrameExit::Instance().PageDrawn();
    }
    // What the user now sees is what a screen reader hears of, while one listens.
    if (style_.paintRequests && QAccessible::isActive()) {
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(this);
        if (auto* page = dynamic_cast<QtAccessiblePage*>(shown)) {
            page->PageShown();
        } else if (auto* outline = dynamic_cast<QtAccessibleOutline*>(shown)) {
            outline->Refresh();
        }
    }
}

void QtClientArea::resizeEvent(QResizeEvent*)
{
    if (scrollBar_ != nullptr) {
        Rect client = ClientRect();
        scrollBar_->setGeometry(client.right, 0, width() - client.right, height());
    }
    if (resized) {
        resized();
    }
}

void QtClientArea::keyPressEvent(QKeyEvent* event)
{
    // The keyboard's ways to the context menu: the menu key, and Shift+F10.
    const bool menuKey =
        event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (style_.pageGestures && !detached_ && menuKey) {
        owner_->Send(MSG_CONTEXT_MENU, 0, CONTEXT_MENU_AT_CARET);
        return;
    }
    unsigned key = style_.keys ? VirtualKeyFromQtKey(event->key()) : 0;
    if (key == VK_ESCAPE && !style_.pageGestures) {
        key = 0; // a dialog's Escape is its Cancel, which Qt's dialog gives it
    }
    if (key == 0 || detached_) {
        QWidget::keyPressEvent(event);
        return;
    }
    owner_->Send(MSG_KEY_DOWN, key, 0);
    // F1 is also the user's request for help, whatever the procedure made of the key.
    if (key == VK_F1 && !detached_) {
        owner_->Send(MSG_HELP, 0, 0);
    }
}

namespace {

// The keys a mouse message carries in wParam.
uintptr_t MouseKeys(const QMouseEvent* event)
{
    uintptr_t keys = 0;
    if ((event->modifiers() & Qt::ShiftModifier) != 0) {
        keys |= MK_SHIFT;
    }
    if ((event->modifiers() & Qt::ControlModifier) != 0) {
        keys |= MK_CONTROL;
    }
    return keys;
}

// A point in client pixels as the messages carry it: a drag may go past the area's edges, and
// what lies above or left of it would wrap round to the far side.
intptr_t MousePoint(const QMouseEvent* event)
{
    constexpr int LARGEST = 0xFFFF;
    QPoint at = event->position().toPoint();
    return PackPoint(std::clamp(at.x(), 0, LARGEST), std::clamp(at.y(), 0, LARGEST));
}

} // namespace

void QtClientArea::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || detached_) {
        return;
    }
    const bool third = doubleClicked_ && event->timestamp() - doubleClickTime_ <= static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval()) &&
                       (event->position().toPoint() - doubleClickAt_).manhattanLength() <= QGuiApplication::styleHints()->startDragDistance();
    doubleClicked_ = false;
    if (style_.pageGestures && third) {
        owner_->Send(MSG_LBUTTON_TRIPLE_CLICK, MouseKeys(event), MousePoint(event));
        return;
    }
    owner_->Send(MSG_LBUTTON_DOWN, MouseKeys(event), MousePoint(event));
}

void QtClientArea::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) == 0 || detached_) {
        return;
    }
    owner_->Send(MSG_MOUSE_MOVE, MouseKeys(event), MousePoint(event));
}

void QtClientArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || detached_) {
        return;
    }
    owner_->Send(MSG_LBUTTON_UP, MouseKeys(event), MousePoint(event));
}

void QtClientArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!style_.pageGestures) {
        mousePressEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton || detached_) {
        return;
    }
    doubleClicked_ = true;
    doubleClickTime_ = event->timestamp();
    doubleClickAt_ = event->position().toPoint();
    owner_->Send(MSG_LBUTTON_DBLCLK, MouseKeys(event), MousePoint(event));
}

void QtClientArea::contextMenuEvent(QContextMenuEvent* event)
{
    if (!style_.pageGestures || detached_) {
        QWidget::contextMenuEvent(event);
        return;
    }
    event->accept();
    if (event->reason() == QContextMenuEvent::Mouse) {
        owner_->Send(MSG_CONTEXT_MENU, 0, PackPoint(std::max(event->pos().x(), 0), std::max(event->pos().y(), 0)));
    } else {
        owner_->Send(MSG_CONTEXT_MENU, 0, CONTEXT_MENU_AT_CARET);
    }
}

void QtClientArea::wheelEvent(QWheelEvent* event)
{
    if (!style_.paintRequests || detached_) {
        QWidget::wheelEvent(event);
        return;
    }
    event->accept();
    // Whole notches only, so that a touchpad's small steps add up to the rows a wheel moves.
    wheelTurn_ += event->angleDelta().y();
    int notches = wheelTurn_ / WHEEL_DELTA;
    if (notches == 0) {
        return;
    }
    wheelTurn_ -= notches * WHEEL_DELTA;
    uint16_t keys = (event->modifiers() & Qt::ControlModifier) != 0 ? MK_CONTROL : 0;
    owner_->Send(MSG_MOUSE_WHEEL, PackWheel(notches * WHEEL_DELTA, keys), 0);
}

bool QtClientArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window() && event->type() == QEvent::ActivationChange && !detached_) {
        owner_->Send(MSG_ACTIVATE, window()->isActiveWindow() ? WA_ACTIVE : WA_INACTIVE, 0);
    }
    return QWidget::eventFilter(watched, event);
}
