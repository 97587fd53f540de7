/*
 * Shows the real main window and drives its page widget with Qt mouse events, as Qt delivers them.
 * It checks how a drag, a tap, a double click and Escape act on the text selection and the page
 * position. The page is the focus proxy of the window's widget, found after showing the window and
 * processing events. The single test runs in order, each step starting from the state the last one
 * left: the tap pages from topLine 0, and the double click is checked against the paged view.
 * Alongside the view, the screen reader's text interface and the clipboard are checked.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/qt/qt_window.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "resources/resource_ids.h"
#include "shell/main_window.h"
#include "state/app_state.h"
#include "tests/shell/real_main_window_fixture.h"
#include "tests/support/first_verse_line.h"
#include "view/article_view.h"
#include "view/selected_text.h"
#include "view/text_selection.h"

namespace {

constexpr std::u16string_view CLASS_NAME = u"PageSelectionWindowTest";

// The real main window, shown, with the mouse used on its page as Qt delivers it.
class PageSelectionWindowTest : public RealMainWindowTest {
protected:
    static void SetUpTestSuite() { RegisterClass(CLASS_NAME); }

    void SetUp() override
    {
        RealMainWindowTest::SetUp();
        Create(CLASS_NAME, 0);
        ShowWindow(window, SW_SHOWNORMAL);
        UpdateWindow(window);
        QApplication::processEvents();
        // Mouse events go to the focus proxy, the widget that stands for the page inside the
        // window.
        page = AsQtWindow(window)->widget()->focusProxy();
        ASSERT_NE(page, nullptr);
    }

    void Mouse(QEvent::Type type, QPoint at)
    {
        // Left is held while pressing, moving and double-clicking; after a release no button is
        // held.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        // The global position comes from mapToGlobal, so it agrees with the local one as a real
        // pointer's would.
        QMouseEvent event(type, QPointF(at), page->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(page, &event);
    }

    QPoint VerseLine(bool atRightEnd) const
    {
        // false and true give the first verse line's middle and its right end, the two ends of the
        // drag.
        const PagePoint point = FirstVerseLinePoint(appState.view, atRightEnd);
        return QPoint(point.x, point.y);
    }

    QWidget* page = nullptr;
};

TEST_F(PageSelectionWindowTest, ADragSelectsATapPagesAndTheScreenReaderHearsOfTheSelection)
{
    ArticleView* view = appState.view;
    const QPoint from = VerseLine(false);
    const QPoint to = VerseLine(true);
    Mouse(QEvent::MouseButtonPress, from);
    // Two moves, halfway and then to the end, so the selection grows during the drag before the
    // release.
    Mouse(QEvent::MouseMove, (from + to) / 2);
    Mouse(QEvent::MouseMove, to);
    Mouse(QEvent::MouseButtonRelease, to);
    ASSERT_TRUE(HasTextSelection(view));
    EXPECT_EQ(view->topLine, 0) << "a drag does not page";

    // The screen reader's text holds the selection, as the page shows it.
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(page);
    ASSERT_NE(access, nullptr);
    QAccessibleTextInterface* text = access->textInterface();
    ASSERT_NE(text, nullptr);
    // Exactly one range is reported, and its text equals the view's selection in reading order.
    ASSERT_EQ(text->selectionCount(), 1);
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    const QString selected = text->text(start, end);
    EXPECT_TRUE(selected.startsWith(QStringLiteral("א אשרי"))) << selected.toStdString();
    EXPECT_EQ(selected, QString::fromStdU16String(SelectedTextInReadingOrder(view)));

    // Ctrl+C takes the selection with its place.
    SendMessage(window, MSG_COMMAND, CMD_COPY, 0);
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.endsWith(QStringLiteral("(תהלים קיט:א)\n"))) << copied.toStdString();

    // A click in the lower half, without a drag, pages and takes the selection away.
    const QPoint low(from.x(), view->pageTop + view->pageHeight - 10);
    Mouse(QEvent::MouseButtonPress, low);
    Mouse(QEvent::MouseButtonRelease, low);
    EXPECT_GT(view->topLine, 0);
    EXPECT_FALSE(HasTextSelection(view));
    EXPECT_EQ(text->selectionCount(), 0);

    // Escape after a double click takes the word away again.
    Mouse(QEvent::MouseButtonPress, from);
    Mouse(QEvent::MouseButtonRelease, from);
    Mouse(QEvent::MouseButtonDblClick, from);
    Mouse(QEvent::MouseButtonRelease, from);
    EXPECT_GT(view->topLine, 0) << "the double click undid the page turn of its first click";
    ASSERT_TRUE(HasTextSelection(view));
    SendMessage(window, MSG_KEY_DOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(HasTextSelection(view));
}

} // namespace
