#include "view/visible_text.h"

#include <cstdint>

#include "store/letter_code.h"
#include "store/records.h"
#include "view/line_labels.h"
#include "view/row_walk.h"

namespace {

// Stored text as read: in stored order, or display order turned back.
void AppendRead(std::u16string& out, const uint8_t* text, int count, bool displayOrder)
{
    int length = 0;
    while (length < count && text[length] != 0) {
        ++length;
    }
    for (int i = 0; i < length; ++i) {
        uint8_t code = displayOrder ? text[length - 1 - i] : text[i];
        char16_t unit = LetterCodeUnit(code, FONT_ASCII_BASE_UNICODE);
        out += displayOrder ? MirrorBracket(unit) : unit;
    }
}

// A line as read: a label first, as a reader meets it at the line's start, then the run.
void AppendLine(std::u16string& out, const uint8_t* text, const LineRecord& line)
{
    const uint8_t* run = text + line.textOffset;
    const bool rightToLeft = (line.flags & PARA_RIGHT_TO_LEFT) != 0;
    if (line.labelWidth != 0 && rightToLeft) {
        const uint8_t* label = RightToLeftLabel(text, line);
        AppendRead(out, label, LabelLength(label), true);
        out += u' ';
    } else if (line.labelWidth != 0) {
        int wordLength = WordLength(run);
        AppendRead(out, run, wordLength, false);
        out += u' ';
        run = RunAfterLabelWord(run, wordLength);
    }
    AppendRead(out, run, line.length, rightToLeft);
}

} // namespace

std::u16string VisibleTextInReadingOrder(const ArticleView* view)
{
    std::u16string out;
    if (view == nullptr || view->text == nullptr || view->lines == nullptr) {
        return out;
    }
    // The page a paint draws, which pulls a top row past the end back to lastTopLine first.
    ArticleView page = *view;
    if (page.topLine > page.rowCount) {
        page.topLine = page.lastTopLine;
    }
    FirstShown shown = FindFirstShown(&page);
    int budget = shown.budget;
    bool first = true;
    for (int index = shown.index; view->lines[index].flags != 0 && budget >= view->lines[index].height; ++index) {
        const LineRecord& line = view->lines[index];
        budget -= line.height * RowsOf(line);
        if (IsRuleRecord(line.flags)) {
            continue;
        }
        if (!first) {
            out += u'\n';
        }
        first = false;
        AppendLine(out, view->text, line);
    }
    return out;
}
