#include <cstring>

#include <gtest/gtest.h>

#include "export/selection_text.h"
#include "index/go_to_place.h"
#include "index/navigation.h"
#include "store/records.h"
#include "store/verses.h"
#include "tests/support/reader_fixture.h"
#include "view/text_selection.h"

namespace {

using GoToPlaceTest = ReaderFixture;

constexpr uint16_t PSALMS = 0;

// Where verse `verse`'s text starts and ends in the article the view holds.
uint16_t VerseStart(int verse)
{
    return static_cast<uint16_t>(ParagraphText(FindVerseRecord(appState.view->text, verse)) - appState.view->text);
}
uint16_t VerseEnd(int verse)
{
    const uint8_t* text = ParagraphText(FindVerseRecord(appState.view->text, verse));
    return static_cast<uint16_t>(text + std::strlen(reinterpret_cast<const char*>(text)) - appState.view->text);
}

TEST_F(GoToPlaceTest, ARangeSelectsItsVersesWholeBeyondTheNextKey)
{
    Show(1);
    ASSERT_EQ(GoToPlace(&window, Place{PSALMS, 23, 1, 3}), PLACE_SHOWN);
    ArticleView* view = appState.view;
    ASSERT_TRUE(HasTextSelection(view));
    EXPECT_EQ(TextSelectionStart(view), VerseStart(1));
    EXPECT_EQ(TextSelectionEnd(view), VerseEnd(3));
    Place cited{};
    ASSERT_TRUE(SelectionPlace(view->text, appState.currentArticle, TextSelectionStart(view), TextSelectionEnd(view),
                               &cited));
    EXPECT_EQ(cited, (Place{PSALMS, 23, 1, 3}));

    // The next key takes the place's highlight away; the selection stays to be copied.
    DropPlaceHighlight(&window);
    EXPECT_EQ(view->selStart, 0);
    EXPECT_TRUE(HasTextSelection(view));

    // A whole chapter selects nothing; another chapter takes the selection away.
    ASSERT_EQ(GoToPlace(&window, Place{PSALMS, 24, 0, 0}), PLACE_SHOWN);
    EXPECT_FALSE(HasTextSelection(view));
    ASSERT_EQ(GoToPlace(&window, Place{PSALMS, 24, 2, 2}), PLACE_SHOWN);
    EXPECT_EQ(TextSelectionStart(view), VerseStart(2));
    EXPECT_EQ(TextSelectionEnd(view), VerseEnd(2));
}

} // namespace
