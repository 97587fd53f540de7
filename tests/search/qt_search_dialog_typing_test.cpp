// The search dialog's pattern edit under the computer's own keyboard and mouse, through Qt's
// events on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <string>

#include "platform/dialog.h"
#include "platform/qt/qt_dialog.h"
#include "resources/resource_ids.h"
#include "resources/keyboard_layout.h"
#include "search/search_dialog.h"
#include "search/search_engine.h"
#include "store/letter_code.h"
#include "tests/search/search_dialog_fixture.h"
#include "tests/shell/dialog_script.h"
#include "tests/support/message_box_recorder.h"

namespace {

// כעץ in reading order: the letter code's "l", "s" and "v".
const char WORD[] = "lsv";
// The word in reading order, as a keyboard sends it; WORD_STORED is the same three letters
// reversed, in the display order the edit holds.
const QString WORD_TYPED = QStringLiteral(u"\u05DB\u05E2\u05E5");
const std::u16string WORD_STORED = u"\u05E5\u05E2\u05DB";

QWidget* EditWidget(WindowHandle dialog)
{
    // The Qt widget behind the dialog's pattern edit item.
    return AsQtDialogItem(GetDlgItem(dialog, PATTERN_EDIT_ID))->widget();
}

QLabel* Picture(WindowHandle dialog)
{
    // The keyboard picture is taken to be the first label beside the edit that carries a pixmap;
    // nullptr if there is none.
    for (QLabel* label : EditWidget(dialog)->parentWidget()->findChildren<QLabel*>()) {
        if (!label->pixmap().isNull()) {
            return label;
        }
    }
    return nullptr;
}

void Press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text = {})
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    // sendEvent delivers synchronously, so the edit's text can be checked right after each call.
    QApplication::sendEvent(widget, &event);
}

void Type(QWidget* widget, const QString& text)
{
    for (QChar unit : text) {
        // Each unit goes as its own key press with key code 0, so only the event's text carries
        // the character.
        Press(widget, 0, Qt::NoModifier, QString(unit));
    }
}

void Click(QWidget* widget, QPoint at)
{
    // Only a press is sent, with no release; the tests expect the letter to be inserted on the
    // press.
    QMouseEvent event(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The middle of key `key` in the picture's own pixels.
QPoint KeyInPicture(int key)
{
    // Keys count from 1, right to left and then down. Key 1 lands in the last column of row 0, and
    // key KEYBOARD_KEYS_PER_ROW + 1 starts row 1 at its right end.
    int column = KEYBOARD_KEYS_PER_ROW - 1 - (key - 1) % KEYBOARD_KEYS_PER_ROW;
    int row = (key - 1) / KEYBOARD_KEYS_PER_ROW;
    return {column * KEYBOARD_KEY_WIDTH + KEYBOARD_KEY_WIDTH / 2, row * KEYBOARD_KEY_HEIGHT + KEYBOARD_KEY_HEIGHT / 2};
}

class SearchDialogTypingTest : public SearchDialogFixture {
protected:
    // A failed search shows a message box, and this recorder takes it.
    MessageBoxRecorder boxes;
};

// Clicking the picture and typing both give the display-order text, with the caret left at 0. OK
// then stores the letter codes in display order, "vsl" for "lsv", and the search moves the reader
// to Psalm 1.
TEST_F(SearchDialogTypingTest, ClicksOnThePictureAndTypedKeysGiveTheSamePattern)
{
    std::u16string clicked;
    std::u16string typed;
    Run([&](WindowHandle dialog) {
        QLabel* picture = Picture(dialog);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->pixmap().size(), QSize(KEYBOARD_PICTURE_WIDTH, KEYBOARD_PICTURE_HEIGHT));
        for (const char* letter = WORD; *letter != 0; ++letter) {
            Click(picture, KeyInPicture(KeyOf(*letter)));
        }
        clicked = ItemText(dialog, PATTERN_EDIT_ID);
        EXPECT_EQ(PatternSelection(dialog), std::make_pair(0, 0));

        // The edit is emptied so the typed pass is compared on its own.
        SetDlgItemText(dialog, PATTERN_EDIT_ID, u"");
        Type(EditWidget(dialog), WORD_TYPED);
        typed = ItemText(dialog, PATTERN_EDIT_ID);
        EXPECT_EQ(PatternSelection(dialog), std::make_pair(0, 0)) << "a typed character goes in before the caret";
        SendItemCommand(dialog, IDOK_COMMAND, BN_CLICKED);
    });
    EXPECT_EQ(clicked, WORD_STORED);
    EXPECT_EQ(typed, WORD_STORED);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(appState.searchString)), "vsl");
    EXPECT_EQ(appState.currentArticle, 1) << "found in Psalm 1";
}

TEST_F(SearchDialogTypingTest, PastedTextGoesInInDisplayOrderAndCopiesBackInReadingOrder)
{
    Run([&](WindowHandle dialog) {
        QWidget* edit = EditWidget(dialog);
        SetDlgItemText(dialog, PATTERN_EDIT_ID, u"\u05D0");
        EditSetSelection(dialog, PATTERN_EDIT_ID, 0, 0);
        // The clipboard holds reading order with a trailing line feed. Pasting inserts the letters
        // before the caret, reversed into display order, and drops the line feed.
        QApplication::clipboard()->setText(WORD_TYPED + QStringLiteral("\n"));
        Press(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(ItemText(dialog, PATTERN_EDIT_ID), WORD_STORED + u"\u05D0") << "before the caret, no line break";
        EXPECT_EQ(PatternSelection(dialog), std::make_pair(0, 0));

        // Units 0 to 3 are the pasted word; copying them gives reading order back, without the
        // line feed.
        EditSetSelection(dialog, PATTERN_EDIT_ID, 0, 3);
        Press(edit, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), WORD_TYPED);
        SendItemCommand(dialog, IDCANCEL_COMMAND, BN_CLICKED);
    });
}

TEST_F(SearchDialogTypingTest, EditingKeysWorkRightToLeft)
{
    Run([&](WindowHandle dialog) {
        QWidget* edit = EditWidget(dialog);
        SetDlgItemText(dialog, PATTERN_EDIT_ID, u"");
        Type(edit, WORD_TYPED);
        // Backspace takes back the letter entered last, on the caret's right.
        Press(edit, Qt::Key_Backspace, Qt::NoModifier);
        EXPECT_EQ(ItemText(dialog, PATTERN_EDIT_ID), u"\u05E2\u05DB");
        // Ctrl+Z brings back the letter Backspace took.
        Press(edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(ItemText(dialog, PATTERN_EDIT_ID), WORD_STORED) << "undone";
        // Home goes to the right end, where reading starts; typing there adds before the word.
        Press(edit, Qt::Key_Home, Qt::NoModifier);
        EXPECT_EQ(PatternSelection(dialog), std::make_pair(3, 3));
        Type(edit, QStringLiteral(u"\u05D5"));
        EXPECT_EQ(ItemText(dialog, PATTERN_EDIT_ID), WORD_STORED + u"\u05D5");
        // The caret is still at 3 with the new letter on its right, so Delete removes unit 2, the
        // kaf.
        Press(edit, Qt::Key_Delete, Qt::NoModifier);
        EXPECT_EQ(ItemText(dialog, PATTERN_EDIT_ID), u"\u05E5\u05E2\u05D5") << "Delete takes the caret's left";
        // Select all, then a typed letter replaces everything.
        Press(edit, Qt::Key_A, Qt::ControlModifier);
        Type(edit, QStringLiteral(u"\u05D0"));
        EXPECT_EQ(ItemText(dialog, PATTERN_EDIT_ID), u"\u05D0");
        SendItemCommand(dialog, IDCANCEL_COMMAND, BN_CLICKED);
    });
}

} // namespace
