#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <vector>

#include "platform/menu.h"
#include "platform/qt/qt_latin_keys.h"
#include "platform/window_messages.h"

namespace {

// XKB keycodes of the US layout's keys, as an X server with evdev numbering reports them.
constexpr uint32_t KEYCODE_1 = 10;
constexpr uint32_t KEYCODE_0 = 19;
constexpr uint32_t KEYCODE_MINUS = 20;
constexpr uint32_t KEYCODE_Q = 24;
constexpr uint32_t KEYCODE_P = 33;
constexpr uint32_t KEYCODE_A = 38;
constexpr uint32_t KEYCODE_L = 46;
constexpr uint32_t KEYCODE_SEMICOLON = 47;
constexpr uint32_t KEYCODE_Z = 52;
constexpr uint32_t KEYCODE_C = 54;
constexpr uint32_t KEYCODE_M = 58;
constexpr uint32_t KEYCODE_COMMA = 59;
constexpr uint32_t KEYCODE_E = 26;
constexpr uint32_t KEYCODE_Q_SLASH = KEYCODE_Q; // the Hebrew layout types "/" there

// What the Hebrew layout types on the keys C and E, as Qt numbers them (their code points).
constexpr int HEBREW_BET = 0x05D1;
constexpr int HEBREW_QOF = 0x05E7;

constexpr unsigned CMD_ONE = 101;
constexpr unsigned CMD_TWO = 102;
constexpr unsigned CMD_THREE = 103;
constexpr unsigned CMD_FOUR = 104;

TEST(LatinKeys, KeycodesNameTheUsLayoutsLettersAndDigits)
{
    struct Case {
        uint32_t keycode;
        unsigned virtualKey;
    };
    const Case cases[] = {
        {KEYCODE_1, '1'}, {KEYCODE_0, '0'}, {KEYCODE_Q, 'Q'}, {KEYCODE_P, 'P'},         {KEYCODE_A, 'A'},
        {KEYCODE_L, 'L'}, {KEYCODE_Z, 'Z'}, {KEYCODE_C, 'C'}, {KEYCODE_M, 'M'},         {KEYCODE_E, 'E'},
        {KEYCODE_MINUS, 0}, {KEYCODE_SEMICOLON, 0}, {KEYCODE_COMMA, 0}, {0, 0}, {9, 0}, {255, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LatinVirtualKeyOfKeycode(c.keycode), c.virtualKey) << "keycode " << c.keycode;
    }
}

constexpr AcceleratorEntry TABLE[] = {
    {ACCEL_CONTROL, 'C', CMD_ONE},
    {ACCEL_CONTROL | ACCEL_SHIFT, 'C', CMD_TWO},
    {ACCEL_ALT, 'E', CMD_THREE},
    {ACCEL_CONTROL, 'Q', CMD_FOUR},
};

TEST(LatinKeys, AnEntryMatchesOnlyWithItsOwnModifiers)
{
    EXPECT_EQ(MatchAccelerator(TABLE, ACCEL_CONTROL, 'C'), &TABLE[0]);
    EXPECT_EQ(MatchAccelerator(TABLE, ACCEL_CONTROL | ACCEL_SHIFT, 'C'), &TABLE[1]);
    EXPECT_EQ(MatchAccelerator(TABLE, ACCEL_ALT, 'E'), &TABLE[2]);
    EXPECT_EQ(MatchAccelerator(TABLE, ACCEL_ALT, 'C'), nullptr);
    EXPECT_EQ(MatchAccelerator(TABLE, ACCEL_CONTROL, 'E'), nullptr);
}

// A window with an edit holding the focus, the filter on the application, the commands it ran.
class LatinAcceleratorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        edit_ = new QLineEdit(&top_);
        auto* filter = new QtLatinAccelerators(&top_, TABLE, [this](unsigned command) { ran_.push_back(command); });
        qApp->installEventFilter(filter);
    }

    // Sends a key press to the edit, or to `to`; true when a command ran for it.
    bool Press(int key, Qt::KeyboardModifiers modifiers, uint32_t keycode, QWidget* to = nullptr)
    {
        size_t before = ran_.size();
        QKeyEvent event(QEvent::KeyPress, key, modifiers, keycode, 0, 0);
        QApplication::sendEvent(to != nullptr ? to : edit_, &event);
        return ran_.size() > before;
    }

    QWidget top_;
    QLineEdit* edit_ = nullptr;
    std::vector<unsigned> ran_;
};

TEST_F(LatinAcceleratorsTest, AHebrewKeyRunsTheCommandOfItsLatinPlace)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        uint32_t keycode;
        unsigned command; // 0: nothing runs
    };
    const Case cases[] = {
        {HEBREW_BET, Qt::ControlModifier, KEYCODE_C, CMD_ONE},
        {HEBREW_BET, Qt::ControlModifier | Qt::ShiftModifier, KEYCODE_C, CMD_TWO},
        {HEBREW_QOF, Qt::AltModifier, KEYCODE_E, CMD_THREE},
        {Qt::Key_Slash, Qt::ControlModifier, KEYCODE_Q_SLASH, CMD_FOUR},
        {HEBREW_BET, Qt::NoModifier, KEYCODE_C, 0},      // typing a letter
        {HEBREW_BET, Qt::ShiftModifier, KEYCODE_C, 0},   // typing a letter
        {HEBREW_QOF, Qt::ControlModifier, KEYCODE_E, 0}, // no such entry
        {Qt::Key_J, Qt::ControlModifier, KEYCODE_C, 0},  // a Latin layout's own letter wins
        {Qt::Key_F3, Qt::ControlModifier, KEYCODE_C, 0}, // never a function key
    };
    for (const Case& c : cases) {
        ran_.clear();
        bool taken = Press(c.key, c.modifiers, c.keycode);
        EXPECT_EQ(taken, c.command != 0) << "key " << c.key << " keycode " << c.keycode;
        EXPECT_EQ(ran_, c.command != 0 ? std::vector<unsigned>{c.command} : std::vector<unsigned>{})
            << "key " << c.key;
    }
}

TEST_F(LatinAcceleratorsTest, AnotherWindowsKeysAreLeftAlone)
{
    QWidget other;
    auto* otherEdit = new QLineEdit(&other);
    EXPECT_FALSE(Press(HEBREW_BET, Qt::ControlModifier, KEYCODE_C, otherEdit));
    EXPECT_TRUE(ran_.empty());
}

} // namespace
