/*
 * Builds article views for the view tests over the fixture's recording device context, and reads
 * laid-out lines back as bytes of the stored text.
 */
#include "tests/view/view_fixture.h"

#include "store/letter_code.h"

void ViewTest::SetUp()
{
    // Resets the shared application state and sets Latin letters, so stored bytes read back as
    // they were given.
    appState = AppState{};
    appState.font.fontAsciiBase = FONT_ASCII_BASE_LATIN;
}

void ViewTest::TearDown()
{
    FreeArticleView(view, true);
}

ArticleView* ViewTest::MakeView(int pageWidth, int pageHeight, int fontSize)
{
    FontSettings settings{};
    settings.fontSize = fontSize;
    settings.fontAsciiBase = FONT_ASCII_BASE_LATIN;
    Rect page{PAGE_LEFT, PAGE_TOP, PAGE_LEFT + pageWidth, PAGE_TOP + pageHeight};
    view = CreateArticleView(&dc, &page, &settings, INITIAL_LINE_CAPACITY);
    return view;
}

ArticleView* ViewTest::LayOut(const std::vector<ParagraphSpec>& paragraphs, int pageWidth, int pageHeight, int* result)
{
    MakeView(pageWidth, pageHeight);
    // The false flag lays the article out without clearing a selection; the text selection tests
    // show that passing true clears it.
    int code = LayoutArticle(view, BuildArticle(paragraphs), false);
    if (result != nullptr) {
        *result = code;
    }
    return view;
}

std::string ViewTest::RunText(const LineRecord& line) const
{
    // A line's run is the `length` bytes that start at its textOffset in the view's stored text.
    return std::string(reinterpret_cast<const char*>(view->text) + line.textOffset, line.length);
}

std::vector<std::string> ViewTest::RunTexts() const
{
    std::vector<std::string> texts;
    for (int i = 0; i < view->lineCount; ++i) {
        texts.push_back(RunText(view->lines[i]));
    }
    return texts;
}

std::string Narrow(const std::u16string& text)
{
    // Keeps only the low byte of each UTF-16 unit, so text drawn with Latin letters can be
    // compared with plain strings.
    return std::string(text.begin(), text.end());
}
