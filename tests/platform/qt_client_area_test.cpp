/*
 * Checks QtClientArea as the bridge between Qt widget events and a window-message owner. A
 * TestWindow records each message the area sends, so mouse, key, context-menu, scroll and paint
 * events are checked by message, wParam and lParam. Drawing is checked through the device contexts
 * the area hands out: on an unshown widget it goes into the area's own image, and on a shown
 * window into the backing store Qt shows. The style decides whether keys, the scroll bar and paint
 * requests are reported, and which colour fills undrawn pixels.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <memory>

#include "platform/device_context.h"
#include "platform/gdi_objects.h"
#include "platform/qt/qt_client_area.h"
#include "platform/window_messages.h"
#include "tests/support/test_window.h"

namespace {

constexpr int AREA_WIDTH = 200;
constexpr int AREA_HEIGHT = 120;
// The grey a dialog-style area fills unpainted pixels with; the drawing test expects it back
// exactly.
const QColor DIALOG_FILL(0xEF, 0xEF, 0xEF);

// A client area on a window of its own, reporting to a recording owner.
struct Area {
    // Members are built in declaration order, so top exists before the area is parented to it.
    // They die in reverse, so deleting top deletes the area while the owner it reports to is still
    // alive.
    explicit Area(const ClientAreaStyle& style)
        : top(std::make_unique<QWidget>()), area(new QtClientArea(&owner, top.get(), style))
    {
        area->setGeometry(0, 0, AREA_WIDTH, AREA_HEIGHT);
    }

    // Sends a left press straight to the area, synchronously, so its message is recorded before
    // the call returns and no window needs to be shown.
    void Tap(int x, int y)
    {
        QPointF at(x, y);
        QMouseEvent press(QEvent::MouseButtonPress, at, area->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(area, &press);
    }

    void Key(int qtKey)
    {
        QKeyEvent key(QEvent::KeyPress, qtKey, Qt::NoModifier);
        QApplication::sendEvent(area, &key);
    }

    TestWindow owner;
    std::unique_ptr<QWidget> top;
    QtClientArea* area;
};

struct StyleCase {
    const char* name;
    ClientAreaStyle style;
};

// The window style turns on every boolean option and fills white; the dialog style turns them all
// off and fills grey.
const StyleCase STYLES[] = {
    {"window", {true, true, true, Qt::white, false}},
    {"dialog", {false, false, false, DIALOG_FILL, false}},
};

TEST(QtClientArea, TapsReachTheOwnerAtTheirPlaceKeysOnlyWhereAsked)
{
    for (const StyleCase& c : STYLES) {
        Area area(c.style);
        area.Tap(30, 40);
        area.Key(Qt::Key_PageDown);
        area.Key(Qt::Key_Pause); // not a key of ours
        // A tap always reports, with its position packed by MakeLong; Page Down reports as VK_NEXT
        // only when the style takes keys, and Pause never reports.
        std::vector<TestWindow::Message> expected{{MSG_LBUTTON_DOWN, 0, MakeLong(30, 40)}};
        if (c.style.keys) {
            expected.push_back({MSG_KEY_DOWN, VK_NEXT, 0});
        }
        ASSERT_EQ(area.owner.messages.size(), expected.size()) << c.name;
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(area.owner.messages[i].message, expected[i].message) << c.name << " " << i;
            EXPECT_EQ(area.owner.messages[i].wParam, expected[i].wParam) << c.name << " " << i;
            EXPECT_EQ(area.owner.messages[i].lParam, expected[i].lParam) << c.name << " " << i;
        }
    }
}

// Sends a mouse event of `type` at (x, y), `timestamp` milliseconds into the run.
void Mouse(QtClientArea* area, QEvent::Type type, int x, int y, quint64 timestamp,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QPointF at(x, y);
    // A release holds no button any more, while a press, move or double click holds the left one.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, area->mapToGlobal(at), Qt::LeftButton, held, modifiers);
    // The timestamp is set by hand so the gaps between presses are exact and repeatable.
    event.setTimestamp(timestamp);
    QApplication::sendEvent(area, &event);
}

TEST(QtClientArea, APagesGesturesReachItsOwnerAsMessages)
{
    // The dialog test below uses a style that differs in fill and in the last flag; unlike there,
    // a double click here reports as such and Escape reaches the owner.
    Area area({false, true, true, Qt::white, true});
    Mouse(area.area, QEvent::MouseButtonPress, 30, 40, 1000, Qt::ShiftModifier);
    Mouse(area.area, QEvent::MouseMove, 35, -5, 1010);
    Mouse(area.area, QEvent::MouseButtonRelease, 35, -5, 1020);
    // About four seconds after the drag ended, this press starts afresh; the double-click event
    // 100 ms later reports as DBLCLK.
    Mouse(area.area, QEvent::MouseButtonPress, 30, 40, 5000);
    Mouse(area.area, QEvent::MouseButtonRelease, 30, 40, 5010);
    Mouse(area.area, QEvent::MouseButtonDblClick, 30, 40, 5100);
    Mouse(area.area, QEvent::MouseButtonRelease, 30, 40, 5110);
    // A press 100 ms after the double click, one pixel aside, counts as a triple click.
    Mouse(area.area, QEvent::MouseButtonPress, 31, 40, 5200);
    Mouse(area.area, QEvent::MouseButtonRelease, 31, 40, 5210);
    // Long after: a press again.
    Mouse(area.area, QEvent::MouseButtonPress, 31, 40, 60000);
    area.Key(Qt::Key_Escape);
    // The Menu key and Shift+F10 each ask for a context menu at the caret, while a mouse
    // context-menu event carries its own area-local point.
    area.Key(Qt::Key_Menu);
    QKeyEvent shiftF10(QEvent::KeyPress, Qt::Key_F10, Qt::ShiftModifier);
    QApplication::sendEvent(area.area, &shiftF10);
    QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(12, 34), area.area->mapToGlobal(QPoint(12, 34)));
    QApplication::sendEvent(area.area, &right);

    const std::vector<TestWindow::Message> expected{
        {MSG_LBUTTON_DOWN, MK_SHIFT, MakeLong(30, 40)},
        {MSG_MOUSE_MOVE, 0, MakeLong(35, 0)}, // above the area: clamped, not wrapped round
        {MSG_LBUTTON_UP, 0, MakeLong(35, 0)},
        {MSG_LBUTTON_DOWN, 0, MakeLong(30, 40)},
        {MSG_LBUTTON_UP, 0, MakeLong(30, 40)},
        {MSG_LBUTTON_DBLCLK, 0, MakeLong(30, 40)},
        {MSG_LBUTTON_UP, 0, MakeLong(30, 40)},
        {MSG_LBUTTON_TRIPLE_CLICK, 0, MakeLong(31, 40)},
        {MSG_LBUTTON_UP, 0, MakeLong(31, 40)},
        {MSG_LBUTTON_DOWN, 0, MakeLong(31, 40)},
        {MSG_KEY_DOWN, VK_ESCAPE, 0},
        {MSG_CONTEXT_MENU, 0, CONTEXT_MENU_AT_CARET},
        {MSG_CONTEXT_MENU, 0, CONTEXT_MENU_AT_CARET},
        {MSG_CONTEXT_MENU, 0, MakeLong(12, 34)},
    };
    ASSERT_EQ(area.owner.messages.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(area.owner.messages[i].message, expected[i].message) << i;
        EXPECT_EQ(area.owner.messages[i].wParam, expected[i].wParam) << i;
        EXPECT_EQ(area.owner.messages[i].lParam, expected[i].lParam) << i;
    }
}

TEST(QtClientArea, ADialogsSecondPressIsAPressAndItsEscapeItsOwn)
{
    Area area({false, true, true, DIALOG_FILL, false});
    Mouse(area.area, QEvent::MouseButtonPress, 30, 40, 1000);
    Mouse(area.area, QEvent::MouseButtonDblClick, 30, 40, 1100);
    area.Key(Qt::Key_Escape);
    // With the last flag off, a double click reports as a second plain press and Escape does not
    // reach the owner, so exactly two messages arrive.
    ASSERT_EQ(area.owner.messages.size(), 2u);
    EXPECT_EQ(area.owner.messages[0].message, MSG_LBUTTON_DOWN);
    EXPECT_EQ(area.owner.messages[1].message, MSG_LBUTTON_DOWN);
}

TEST(QtClientArea, DrawingGoesToAnImageOfTheClientRectangleInTheFillColour)
{
    for (const StyleCase& c : STYLES) {
        Area area(c.style);
        Rect client = area.area->ClientRect();
        // The client rectangle leaves out the vertical scroll bar's width, taken from the bar's
        // size hint, when the style has a bar.
        int barWidth = c.style.verticalScrollBar ? area.area->findChild<QScrollBar*>()->sizeHint().width() : 0;
        EXPECT_EQ(client.right, AREA_WIDTH - barWidth) << c.name;
        EXPECT_EQ(client.bottom, AREA_HEIGHT) << c.name;

        DeviceContextHandle dc = area.area->GetDC();
        Rect square{10, 10, 20, 20};
        FillRect(dc, &square, GetStockObject(BLACK_BRUSH));
        area.area->ReleaseDC(dc);
        // Unshown, the area draws into this client-sized image, so the black square is in it at
        // once and pixels outside the square keep the fill colour.
        QImage* image = area.area->Backing();
        EXPECT_EQ(image->size(), QSize(client.right, client.bottom)) << c.name;
        EXPECT_EQ(QColor(image->pixel(15, 15)), QColor(Qt::black)) << c.name;
        EXPECT_EQ(QColor(image->pixel(30, 30)), c.style.fill) << c.name;
    }
}

// The colour at `at` in the buffer Qt shows `top` from, as it is now.
QColor WindowBufferPixel(QWidget* top, QPoint at)
{
    // Opens a paint over the whole top widget to reach its buffer, reads the pixel scaled by the
    // device pixel ratio, then ends the paint. Without a backing store, or when the buffer is not
    // an image, an invalid colour comes back.
    QBackingStore* store = top->backingStore();
    if (store == nullptr) {
        return {};
    }
    store->beginPaint(QRegion(top->rect()));
    QColor color;
    if (auto* buffer = dynamic_cast<QImage*>(store->paintDevice())) {
        color = QColor(buffer->pixel(at * buffer->devicePixelRatio()));
    }
    store->endPaint();
    return color;
}

// An owner that paints a grey square whenever it is asked to paint.
class SquarePainter : public TestWindow {
public:
    // The square covers IN_SQUARE, and its grey is read back as 0x80 in each channel.
    static constexpr Rect SQUARE{40, 40, 60, 60};
    static constexpr QPoint IN_SQUARE{50, 50};
    static constexpr ColorRef GREY = 0x00808080;

    intptr_t Send(unsigned message, uintptr_t wParam, intptr_t lParam) override
    {
        // Paints are answered only once the area is known, which happens after construction; every
        // message still goes to the base class, so it is recorded.
        if (message == MSG_PAINT && area != nullptr) {
            ++paints;
            DeviceContextHandle dc = area->BeginPaint();
            BrushHandle grey = CreateSolidBrush(GREY);
            FillRect(dc, &SQUARE, grey);
            DeleteObject(grey);
            area->EndPaint();
        }
        return TestWindow::Send(message, wParam, lParam);
    }

    QtClientArea* area = nullptr;
    int paints = 0;
};

// A shown window's area over a square-painting owner.
struct ShownArea {
    // The owner learns its area before the window shows, so the first paint event reaches it and
    // draws the square.
    ShownArea() : top(std::make_unique<QWidget>()), area(new QtClientArea(&owner, top.get(), STYLES[0].style))
    {
        owner.area = area;
        top->resize(AREA_WIDTH, AREA_HEIGHT);
        area->setGeometry(top->rect());
        top->show();
        QApplication::processEvents();
    }

    void Resize(int width, int height)
    {
        top->resize(width, height);
        area->setGeometry(top->rect());
        QApplication::processEvents();
    }

    SquarePainter owner;
    std::unique_ptr<QWidget> top;
    QtClientArea* area;
};

TEST(QtClientArea, AShownWindowsDrawingGoesStraightIntoTheWindowsBuffer)
{
    ShownArea shown;
    ASSERT_GE(shown.owner.paints, 1) << "the first paint asks the owner";
    EXPECT_EQ(WindowBufferPixel(shown.top.get(), SquarePainter::IN_SQUARE), QColor(0x80, 0x80, 0x80));

    // Drawn outside a paint, the square is in the buffer before any paint event could copy it there.
    DeviceContextHandle dc = shown.area->GetDC();
    Rect square{10, 10, 20, 20};
    FillRect(dc, &square, GetStockObject(BLACK_BRUSH));
    shown.area->ReleaseDC(dc);
    EXPECT_EQ(WindowBufferPixel(shown.top.get(), {15, 15}), QColor(Qt::black));
    EXPECT_EQ(WindowBufferPixel(shown.top.get(), {30, 30}), QColor(Qt::white));

    // Pictures of the area are taken from the buffer.
    EXPECT_EQ(QColor(shown.area->Picture().pixel(15, 15)), QColor(Qt::black));
    QImage grabbed = shown.area->grab().toImage();
    EXPECT_EQ(QColor(grabbed.pixel(15, 15)), QColor(Qt::black));
    EXPECT_EQ(QColor(grabbed.pixel(SquarePainter::IN_SQUARE)), QColor(0x80, 0x80, 0x80));
}

TEST(QtClientArea, ANewWindowBufferIsPaintedAllAgainByTheOwner)
{
    ShownArea shown;
    DeviceContextHandle dc = shown.area->GetDC();
    Rect square{10, 10, 20, 20};
    FillRect(dc, &square, GetStockObject(BLACK_BRUSH));
    shown.area->ReleaseDC(dc);
    const int paintsBefore = shown.owner.paints;

    // A new size brings a new buffer, which the owner must fill again; the black square drawn
    // outside a paint is not redrawn, so it is gone.
    shown.Resize(AREA_WIDTH * 2, AREA_HEIGHT * 2);
    EXPECT_GT(shown.owner.paints, paintsBefore);
    QImage picture = shown.area->Picture();
    // The picture's width is the client width, without the scroll bar, while its height is the
    // full doubled height.
    EXPECT_EQ(picture.width(), shown.area->ClientRect().right);
    EXPECT_EQ(picture.height(), AREA_HEIGHT * 2);
    EXPECT_EQ(QColor(picture.pixel(SquarePainter::IN_SQUARE)), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(QColor(picture.pixel(15, 15)), QColor(Qt::white)) << "what the owner's paint leaves out starts white";
    EXPECT_EQ(WindowBufferPixel(shown.top.get(), SquarePainter::IN_SQUARE), QColor(0x80, 0x80, 0x80));
}

TEST(QtClientArea, ScrollBarRequestsReachTheOwnerWhichKeepsThePosition)
{
    Area area(STYLES[0].style);
    area.area->SetVerticalScrollInfo({SIF_RANGE | SIF_POS, 0, 50, 0, 10, 0});
    auto* bar = area.area->findChild<QScrollBar*>();
    ASSERT_NE(bar, nullptr);
    // Moving the bar to a new position also reports it as the thumb's: only the page request counts.
    area.owner.messages.clear();
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    ASSERT_EQ(area.owner.messages.size(), 1u);
    EXPECT_EQ(area.owner.messages[0].message, MSG_VSCROLL);
    EXPECT_EQ(LowWord(area.owner.messages[0].wParam), SB_PAGEDOWN);
    // The area puts the bar back where the owner last set it, since the owner, not the bar, keeps
    // the position.
    EXPECT_EQ(bar->sliderPosition(), 10) << "the owner did not move it";
    ScrollInfo kept = area.area->VerticalScrollInfo();
    EXPECT_EQ(kept.maximum, 50);
    EXPECT_EQ(kept.position, 10);
}

TEST(QtClientArea, PaintRequestsOnlyWhereAskedAndNothingAfterTheOwnerWent)
{
    for (const StyleCase& c : STYLES) {
        Area area(c.style);
        // Invalidating and then delivering reports exactly one paint, and only for styles that ask
        // for paint requests.
        area.area->Invalidate();
        area.area->DeliverPaint();
        size_t paints = 0;
        for (const TestWindow::Message& message : area.owner.messages) {
            paints += message.message == MSG_PAINT ? 1 : 0;
        }
        EXPECT_EQ(paints, c.style.paintRequests ? 1u : 0u) << c.name;

        area.owner.messages.clear();
        // After Detach, taps, keys and paints no longer reach the owner, even in the window style,
        // which reports every kind.
        area.area->Detach();
        area.Tap(5, 5);
        area.Key(Qt::Key_PageDown);
        area.area->Invalidate();
        area.area->DeliverPaint();
        EXPECT_TRUE(area.owner.messages.empty()) << c.name;
    }
}

} // namespace
