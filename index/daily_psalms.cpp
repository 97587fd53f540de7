#include "index/daily_psalms.h"

#include <algorithm>

#include "index/navigation.h"
#include "state/app_state.h"
#include "store/verses.h"
#include "view/article_view.h"

namespace {

constexpr int SHORT_MONTH = 29;
constexpr int LONG_MONTH = 30;
constexpr int NOT_SHOWN = 1;

} // namespace

PsalmPortion PortionOfDay(int day, int monthLength)
{
    int length = std::clamp(monthLength, SHORT_MONTH, LONG_MONTH);
    int index = std::clamp(day, 1, length) - 1;
    // The last day of a short month reads on to the end, taking in day 30's portion.
    bool last = index == length - 1;
    return {DAILY_PORTION_STARTS[index], last ? PAST_THE_PSALMS : DAILY_PORTION_STARTS[index + 1]};
}

uint16_t PsalmArticle(uint16_t psalm)
{
    return static_cast<uint16_t>(FIRST_PSALM_ARTICLE + psalm - 1);
}

int ShowPsalmVerse(WindowHandle window, PsalmVerse start)
{
    ArticleView* view = appState.view;
    if (view == nullptr || view->text == nullptr) {
        return NOT_SHOWN;
    }
    if (start.verse <= 1) {
        // A psalm read from its beginning is shown with its heading.
        return 0;
    }
    const uint8_t* record = FindVerseRecord(view->text, start.verse);
    if (record == nullptr || ScrollToOffset(view, ReadingStartOffset(view->text, record)) == 0) {
        return NOT_SHOWN;
    }
    RepaintView(window, PAINT_ALL);
    return 0;
}

int GoToPsalmVerse(WindowHandle window, PsalmVerse start)
{
    if (GoToArticle(window, PsalmArticle(start.psalm)) != 0) {
        return NOT_SHOWN;
    }
    return ShowPsalmVerse(window, start);
}
