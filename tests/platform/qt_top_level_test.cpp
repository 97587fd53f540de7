/*
 * Runs each top-level contract test once on a window made from a registered class and once on a
 * dialog made from an item-less template. Each Kind supplies Make, End and Free. Record serves as
 * the procedure for both kinds and appends every message to the global heard list, which SetUp
 * empties after creation so that creation messages are not counted. Count and Ticks tally that
 * list, and RunUntil pumps the Qt event loop for tests that wait on timers. The tests cover a move
 * while hidden, what follows destruction, UpdateWindow, scroll information and timers.
 */
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "platform/dialog.h"
#include "platform/window_messages.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_window.h"

// What a window of a registered class and a dialog from a template both promise, checked on
// each kind alike, so that the two cannot drift apart again.

namespace {

struct Heard {
    unsigned message;
    uintptr_t wParam;
    intptr_t lParam;
};

// A global because Record is a plain function with no context pointer. It is shared by every test
// and emptied in SetUp.
std::vector<Heard> heard;

// A non-zero result lets a test tell a message the procedure received from one that was dropped,
// which answers 0.
constexpr intptr_t DELIVERED = 7;

intptr_t Record(WindowHandle, unsigned message, uintptr_t wParam, intptr_t lParam)
{
    heard.push_back({message, wParam, lParam});
    return DELIVERED;
}

constexpr std::u16string_view CLASS_NAME = u"TopLevelContract";

struct WindowKind {
    // Registers the class on every call and asks for WS_VSCROLL, so the window has the vertical
    // scroll bar that TheScrollBarKeepsWhatItIsGiven sets.
    static QtTopLevel* Make()
    {
        RegisterWindowClass({0, Record, nullptr, 0, CLASS_NAME});
        return AsQtWindow(CreateWindowEx(0, CLASS_NAME, u"window", WS_VSCROLL));
    }
    static void End(QtTopLevel* window) { window->Destroy(); }
    // The widget owns the window.
    static void Free(QtTopLevel* window) { delete static_cast<QtWindow*>(window)->widget(); }
};

// A dialog without items is a surface its procedure draws, with a scroll bar as asked.
const DialogTemplate SURFACE{0, u"dialog", 0, 0, 100, 80, WS_VSCROLL, 0, u"System", 8, {}};

struct DialogKind {
    static QtTopLevel* Make() { return new QtDialog(SURFACE, nullptr, nullptr, Record); }
    // Destroying a dialog ends its loop, which then runs no more than its start and its end.
    static void End(QtTopLevel* window)
    {
        auto* dialog = static_cast<QtDialog*>(window);
        dialog->Destroy();
        dialog->Run(0);
    }
    // A dialog is deleted directly, while a window goes through its widget.
    static void Free(QtTopLevel* window) { delete window; }
};

// Runs the event loop until `done` holds, or a few seconds went by on a slow machine.
template <typename Done>
bool RunUntil(Done done)
{
    constexpr qint64 WAIT_LIMIT_MS = 5000;
    constexpr int SLICE_MS = 10;
    QElapsedTimer clock;
    clock.start();
    // Each processEvents call runs for at most SLICE_MS, so done() is checked again about every 10
    // ms until 5000 ms have passed.
    while (!done() && clock.elapsed() < WAIT_LIMIT_MS) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, SLICE_MS);
    }
    // Returns done() one last time, so a caller's ASSERT fails only if the condition still does
    // not hold after the limit.
    return done();
}

// gtest's type-name generator. The int is the type's index, which is not needed because the type
// itself decides the suffix, Window or Dialog.
struct KindName {
    template <typename Kind>
    static std::string GetName(int)
    {
        return std::is_same_v<Kind, WindowKind> ? "Window" : "Dialog";
    }
};

template <typename Kind>
class TopLevelContract : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = Kind::Make();
        ASSERT_NE(window, nullptr);
        // Cleared after Make, so what creating the window sent is not counted by Count or Ticks.
        heard.clear();
    }

    void TearDown() override { Kind::Free(window); }

    int Count(unsigned message) const
    {
        int count = 0;
        for (const Heard& h : heard) {
            count += h.message == message ? 1 : 0;
        }
        return count;
    }

    // MSG_TIMER heard with `id` from entry `from` of what was heard on.
    int Ticks(uintptr_t id, size_t from = 0) const
    {
        int count = 0;
        for (size_t i = from; i < heard.size(); ++i) {
            count += heard[i].message == MSG_TIMER && heard[i].wParam == id ? 1 : 0;
        }
        return count;
    }

    QtTopLevel* window = nullptr;
};

using Kinds = ::testing::Types<WindowKind, DialogKind>;
TYPED_TEST_SUITE(TopLevelContract, Kinds, KindName);

TYPED_TEST(TopLevelContract, AMoveWhileHiddenIsHeardAtOnceWithTheClientSize)
{
    struct Case {
        int x, y, width, height;
        int placedWidth, placedHeight;
    };
    // Each case gives the frame MoveWindow should set. For example, {5, 6, -40, 120} gives a frame
    // 0 wide and 120 high, and the client area's right edge must then be 0.
    const Case cases[] = {
        {10, 20, 300, 200, 300, 200},
        {5, 6, -40, 120, 0, 120}, // a negative size counts as none
        {0, 0, 250, -1, 250, 0},
        {7, 8, -3, -9, 0, 0},
    };
    // The move happens while the window is hidden, which is the point of the test: the size
    // message must still come at once.
    ASSERT_FALSE(this->window->IsVisible());
    for (const Case& c : cases) {
        heard.clear();
        MoveWindow(this->window, c.x, c.y, c.width, c.height, false);
        Rect frame = GetWindowRect(this->window);
        EXPECT_EQ(frame.left, c.x) << c.width << "x" << c.height;
        EXPECT_EQ(frame.top, c.y) << c.width << "x" << c.height;
        EXPECT_EQ(frame.right - frame.left, c.placedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(frame.bottom - frame.top, c.placedHeight) << c.width << "x" << c.height;
        Rect client = GetClientRect(this->window);
        EXPECT_GE(client.right, 0);
        // The client area may be narrower than the frame, for instance by the scroll bar, but it
        // must fit inside it, while its height equals the frame's.
        EXPECT_LE(client.right, c.placedWidth);
        EXPECT_EQ(client.bottom, c.placedHeight);
        ASSERT_FALSE(heard.empty()) << c.width << "x" << c.height;
        // The last message heard must be MSG_SIZE, and its lParam must carry the client size.
        EXPECT_EQ(heard.back().message, static_cast<unsigned>(MSG_SIZE));
        PackedSize size = UnpackSize(heard.back().lParam);
        EXPECT_EQ(size.width, client.right) << c.width << "x" << c.height;
        EXPECT_EQ(size.height, client.bottom) << c.width << "x" << c.height;
    }
}

TYPED_TEST(TopLevelContract, DestroyIsTheLastMessageTheProcedureHears)
{
    // A command sent before End reaches the procedure and returns DELIVERED, which shows the
    // window was live.
    EXPECT_EQ(SendMessage(this->window, MSG_COMMAND, PackCommand(IDOK_COMMAND, BN_CLICKED), 0), DELIVERED);
    TypeParam::End(this->window);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().message, static_cast<unsigned>(MSG_DESTROY));
    size_t before = heard.size();
    const unsigned late[] = {MSG_COMMAND, MSG_SIZE, MSG_PAINT, MSG_DESTROY};
    for (unsigned message : late) {
        // After destruction every message answers 0 and reaches no procedure, including a second
        // MSG_DESTROY.
        EXPECT_EQ(SendMessage(this->window, message, 0, 0), 0) << message;
    }
    // A repainting move after destruction must send neither a size nor a paint message.
    MoveWindow(this->window, 0, 0, 123, 45, true);
    EXPECT_EQ(heard.size(), before);
    EXPECT_EQ(this->Count(MSG_DESTROY), 1);
    EXPECT_TRUE(this->window->destroyed());
}

TYPED_TEST(TopLevelContract, UpdatePaintsWhatIsInvalidNowEvenWhileHidden)
{
    // A null rectangle invalidates the whole client area.
    InvalidateRect(this->window, nullptr, false);
    UpdateWindow(this->window);
    EXPECT_EQ(this->Count(MSG_PAINT), 1);
    // Nothing is invalid any more.
    UpdateWindow(this->window);
    EXPECT_EQ(this->Count(MSG_PAINT), 1);
}

TYPED_TEST(TopLevelContract, TheScrollBarKeepsWhatItIsGiven)
{
    // Sets range and position together. A later call that names only SIF_POS must leave the
    // maximum at 50 even though that call carries 0 there, because fields outside the mask are
    // ignored.
    SetVerticalScrollInfo(this->window, {SIF_RANGE | SIF_POS, 0, 50, 0, 12, 0}, true);
    ScrollInfo kept = this->window->GetVerticalScrollInfo();
    EXPECT_EQ(kept.minimum, 0);
    EXPECT_EQ(kept.maximum, 50);
    EXPECT_EQ(kept.position, 12);
    SetVerticalScrollInfo(this->window, {SIF_POS, 0, 0, 0, 30, 0}, true);
    kept = this->window->GetVerticalScrollInfo();
    EXPECT_EQ(kept.maximum, 50);
    EXPECT_EQ(kept.position, 30);
}

TYPED_TEST(TopLevelContract, TimersAreHeardByTheirIdsUntilKilled)
{
    constexpr unsigned FIRST = 3;
    constexpr unsigned SECOND = 4;
    constexpr unsigned WITNESS = 5;
    // Two timers at 1 ms each, each of which must tick at least twice, which shows that a timer
    // repeats.
    SetTimer(this->window, FIRST, 1);
    SetTimer(this->window, SECOND, 1);
    ASSERT_TRUE(RunUntil([this] { return this->Ticks(FIRST) >= 2 && this->Ticks(SECOND) >= 2; }))
        << "a timer repeats";
    KillTimer(this->window, FIRST);
    KillTimer(this->window, SECOND);
    KillTimer(this->window, 99); // never set: nothing happens
    // Marks the end of what was heard before the kills, so Ticks counts only what came after.
    const size_t killed = heard.size();
    // Long enough for the killed ones to have ticked again had they run on.
    SetTimer(this->window, WITNESS, 5);
    ASSERT_TRUE(RunUntil([this, killed] { return this->Ticks(WITNESS, killed) >= 3; }));
    EXPECT_EQ(this->Ticks(FIRST, killed), 0);
    EXPECT_EQ(this->Ticks(SECOND, killed), 0);
    for (size_t i = killed; i < heard.size(); ++i) {
        // Every timer message after the kills carries 0 in lParam.
        EXPECT_EQ(heard[i].lParam, 0);
    }
    // A timer still set when the window goes is heard no more.
    SetTimer(this->window, FIRST, 1);
    TypeParam::End(this->window);
    const size_t ended = heard.size();
    int witnessTicks = 0;
    // A QTimer outside the window measures the wait, because the destroyed window can no longer
    // hear a timer of its own.
    QTimer witness;
    QObject::connect(&witness, &QTimer::timeout, [&witnessTicks] { ++witnessTicks; });
    witness.start(5);
    ASSERT_TRUE(RunUntil([&witnessTicks] { return witnessTicks >= 3; }));
    EXPECT_EQ(heard.size(), ended);
}

} // namespace
