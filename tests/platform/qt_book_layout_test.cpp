#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>

#include <cstdint>

#include "platform/qt/qt_device_context.h"
#include "resources/book_module.h"
#include "state/app_state.h"
#include "store/article_loader.h"
#include "store/records.h"
#include "tests/support/app_state_guard.h"
#include "view/article_view.h"

namespace {

constexpr int32_t FONT_SIZE = 16;

class BookLayout : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        appState = AppState{};
        appState.instance = &BOOK_MODULE;
        appState.flags = DEFAULT_FLAGS;
        appState.font.fontAsciiBase = DEFAULT_FONT_ASCII_BASE;
        appState.font.fontSize = FONT_SIZE;
        const QStringList hebrew = QFontDatabase::families(QFontDatabase::Hebrew);
        ASSERT_FALSE(hebrew.isEmpty());
        hebrew.first().toStdU16String().copy(appState.font.faceName, FACE_NAME_CAPACITY - 1);
    }

private:
    AppStateGuard appStateGuard_;
};

// Every line of every article, measured by Qt, lies inside the page, and the text of every
// record is laid out to its end.
TEST_P(BookLayout, EveryLineInsideThePage)
{
    const int width = GetParam();
    QImage image(width, 100, QImage::Format_RGB32);
    QtDeviceContext dc(&image);
    Rect page{0, 0, width, 100};
    ArticleView* view = CreateArticleView(&dc, &page, &appState.font, INITIAL_LINE_CAPACITY);
    for (int number = 1; number <= ARTICLE_COUNT; ++number) {
        ASSERT_EQ(LayoutArticle(view, LoadArticle(number, nullptr), true), LAYOUT_DONE) << "article " << number;
        ASSERT_GT(view->lineCount, 2);
        for (int i = 0; i < view->lineCount; ++i) {
            const LineRecord& line = view->lines[i];
            EXPECT_LE(line.x + line.width, width) << "article " << number << " line " << i;
            EXPECT_GT(line.length, 0) << "article " << number << " line " << i;
        }
        // Right-to-left text is stored back to front: the article's last line in reading order
        // is the start of its last record's stored text.
        const uint8_t* lastRecord = view->text;
        while (NextParagraphRecord(lastRecord)[0] != 0) {
            lastRecord = NextParagraphRecord(lastRecord);
        }
        EXPECT_EQ(view->lines[view->lineCount - 1].textOffset, ParagraphText(lastRecord) - view->text)
            << "article " << number;
    }
    FreeArticleView(view, true);
}

INSTANTIATE_TEST_SUITE_P(Qt, BookLayout, ::testing::Values(240, 1000));

} // namespace
