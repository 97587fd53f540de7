#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "state/app_state.h"
#include "tests/support/app_state_guard.h"
#include "tests/support/article_builder.h"
#include "tests/support/test_device_context.h"
#include "view/article_view.h"

// Text drawn with Latin letters, as bytes.
std::string Narrow(const std::u16string& text);

// A view over the recording device context. Letters stay Latin (fontAsciiBase 97), so stored
// text reads back as given. With font size 10 every plain character is 5 pixels wide and every
// plain row 10 pixels high.
class ViewTest : public ::testing::Test {
protected:
    static constexpr int PAGE_LEFT = 10;
    static constexpr int PAGE_TOP = 20;
    static constexpr int FONT_SIZE = 10;

    void SetUp() override;
    void TearDown() override;

    ArticleView* MakeView(int pageWidth, int pageHeight, int fontSize = FONT_SIZE);
    // Creates the view and lays the paragraphs out; the layout's result goes to `result`.
    ArticleView* LayOut(const std::vector<ParagraphSpec>& paragraphs, int pageWidth, int pageHeight = 1000,
                        int* result = nullptr);

    std::string RunText(const LineRecord& line) const;
    std::vector<std::string> RunTexts() const;

    TestDeviceContext dc;
    ArticleView* view = nullptr;

private:
    AppStateGuard appStateGuard_;
};
