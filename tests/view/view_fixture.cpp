#include "tests/view/view_fixture.h"

#include <cstdlib>
#include <cstring>

#include "store/letter_code.h"

uint8_t* BuildArticle(const std::vector<ParagraphSpec>& paragraphs)
{
    std::vector<uint8_t> bytes;
    for (const ParagraphSpec& paragraph : paragraphs) {
        bytes.push_back(paragraph.flags);
        bytes.push_back(paragraph.parameter);
        bytes.insert(bytes.end(), paragraph.text.begin(), paragraph.text.end());
        bytes.push_back(0);
    }
    bytes.insert(bytes.end(), {0, 0, 0, 0});
    auto* buffer = static_cast<uint8_t*>(std::malloc(bytes.size()));
    std::memcpy(buffer, bytes.data(), bytes.size());
    return buffer;
}

uint16_t TextOffsetOf(const std::vector<ParagraphSpec>& paragraphs, size_t index)
{
    size_t offset = 0;
    for (size_t i = 0; i < index; ++i) {
        offset += 2 + paragraphs[i].text.size() + 1;
    }
    return static_cast<uint16_t>(offset + 2);
}

void ViewTest::SetUp()
{
    savedState_ = appState;
    appState = AppState{};
    appState.font.fontAsciiBase = FONT_ASCII_BASE_LATIN;
}

void ViewTest::TearDown()
{
    FreeArticleView(view, true);
    appState = savedState_;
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
    int code = LayoutArticle(view, BuildArticle(paragraphs), false);
    if (result != nullptr) {
        *result = code;
    }
    return view;
}

std::string ViewTest::RunText(const LineRecord& line) const
{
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
    return std::string(text.begin(), text.end());
}
