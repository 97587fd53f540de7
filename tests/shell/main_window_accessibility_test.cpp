#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QWidget>

#include <sstream>
#include <string>
#include <vector>

#include "platform/qt/qt_window.h"
#include "platform/window.h"
#include "platform/window_messages.h"
#include "tests/shell/real_main_window_fixture.h"
#include "tools/book/commands.h"
#include "view/article_view.h"

namespace {

constexpr std::u16string_view CLASS_NAME = u"AccessibilityTest";

std::vector<QString> Lines(const QString& text)
{
    std::vector<QString> lines;
    for (const QString& line : text.split(u'\n')) {
        lines.push_back(line);
    }
    return lines;
}

// The article's paragraphs in reading order, as the book compiler prints them from the source.
std::vector<QString> ParagraphsOfTheSource(uint16_t article)
{
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunShow(std::to_string(article), ORVANEL_BOOK_SOURCE, out, err), EXIT_OK) << err.str();
    std::vector<QString> paragraphs;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        // "FLAGS PARAMETER TEXT"
        size_t text = line.find(' ', line.find(' ') + 1);
        paragraphs.push_back(QString::fromStdString(line.substr(text + 1)));
    }
    return paragraphs;
}

// Every line of the page stands, as read, inside a paragraph of the source: a line turned the
// wrong way round, or made of pieces out of order, would not be found.
::testing::AssertionResult ReadsAsTheSource(const QString& page, const std::vector<QString>& paragraphs)
{
    for (const QString& line : Lines(page)) {
        bool found = false;
        for (const QString& paragraph : paragraphs) {
            found = found || paragraph.contains(line);
        }
        if (!found) {
            return ::testing::AssertionFailure() << "not in the article as read: " << line.toStdString();
        }
    }
    return ::testing::AssertionSuccess();
}

// The first element below `from` that offers text, depth first.
QAccessibleInterface* FindText(QAccessibleInterface* from)
{
    if (from == nullptr) {
        return nullptr;
    }
    if (from->textInterface() != nullptr) {
        return from;
    }
    for (int i = 0; i < from->childCount(); ++i) {
        if (QAccessibleInterface* found = FindText(from->child(i))) {
            return found;
        }
    }
    return nullptr;
}

// The names of the buttons below `from`.
void CollectButtonNames(QAccessibleInterface* from, std::vector<QString>& names)
{
    if (from == nullptr) {
        return;
    }
    if (from->role() == QAccessible::Button) {
        names.push_back(from->text(QAccessible::Name));
    }
    for (int i = 0; i < from->childCount(); ++i) {
        CollectButtonNames(from->child(i), names);
    }
}

QString AllText(QAccessibleInterface* element)
{
    return element->textInterface()->text(0, element->textInterface()->characterCount());
}

// The real main window, shown.
class MainWindowAccessibilityTest : public RealMainWindowTest {
protected:
    static void SetUpTestSuite() { RegisterClass(CLASS_NAME); }

    void SetUp() override
    {
        RealMainWindowTest::SetUp();
        Create(CLASS_NAME, 0);
        ShowWindow(window, SW_SHOWNORMAL);
        UpdateWindow(window);
        QApplication::processEvents();
        top = AsQtWindow(window)->widget();
    }

    // Page Down as the user presses it, on the widget that has the keyboard.
    void PressPageDown()
    {
        QWidget* target = top->focusWidget() != nullptr ? top->focusWidget() : top;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QApplication::processEvents();
    }

    QWidget* top = nullptr;
};

TEST_F(MainWindowAccessibilityTest, ThePageIsReadInReadingOrderAndFollowsPaging)
{
    QAccessibleInterface* page = FindText(QAccessible::queryAccessibleInterface(top));
    ASSERT_NE(page, nullptr) << "no element with text under the main window";
    EXPECT_EQ(page->role(), QAccessible::EditableText);
    EXPECT_TRUE(page->state().readOnly);
    EXPECT_TRUE(page->state().multiLine);

    const std::vector<QString> paragraphs = ParagraphsOfTheSource(LONG_ARTICLE);
    const QString first = AllText(page);
    // The heading, the subheading, then the first verse with its number first, as printed in the
    // book's source.
    EXPECT_TRUE(first.startsWith(QStringLiteral(u"פרק קיט\nתהלים ספר חמישי\nא אשרי "))) << first.toStdString();
    EXPECT_TRUE(ReadsAsTheSource(first, paragraphs));
    EXPECT_GT(Lines(first).size(), 5u);

    PressPageDown();
    ASSERT_GT(appState.view->topLine, 0) << "Page Down did not page";
    const QString second = AllText(page);
    EXPECT_NE(second, first);
    EXPECT_FALSE(second.startsWith(QStringLiteral(u"פרק קיט")));
    EXPECT_TRUE(ReadsAsTheSource(second, paragraphs));
    // The pages overlap by the row kept from the first; the second goes on past the first's end.
    EXPECT_FALSE(first.contains(Lines(second).back())) << second.toStdString();
}

TEST_F(MainWindowAccessibilityTest, ToolButtonsAreCalledWhatTheirTipsSay)
{
    std::vector<QString> names;
    CollectButtonNames(QAccessible::queryAccessibleInterface(top), names);
    const std::vector<QString> tips{QStringLiteral("Previous Article"), QStringLiteral("Choose Article"),
                                    QStringLiteral("Next Article"),     QStringLiteral("Choose Font"),
                                    QStringLiteral("Search"),           QStringLiteral("Search Again")};
    EXPECT_EQ(names, tips);
}

TEST_F(MainWindowAccessibilityTest, TheDesktopKnowsTheWindowByOurEntryAndIcon)
{
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(ORVANEL_APP_ID));
    const QList<QSize> sizes = top->windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16))) << sizes.size();
    EXPECT_TRUE(sizes.contains(QSize(32, 32))) << sizes.size();
}

} // namespace
