/*
 * Turns an article's paragraph records into UTF-16 text in two walks that must agree:
 * MeasureArticle and AllocateTextBuffer size a buffer, then ArticleToText writes into it through
 * BoundedWriter. Both walks step with NextParagraphRecord until a flags byte of 0. A rule record
 * becomes hyphens; any other record becomes its converted letters and then its indent spaces. One
 * or two CR LF pairs follow each record, and the writer's single overflow flag stops all output at
 * the first write that does not fit.
 */
#include "export/article_text.h"

#include <algorithm>
#include <cstring>

#include "platform/message_box.h"
#include "state/app_state.h"
#include "state/checked_alloc.h"
#include "store/letter_code.h"
#include "store/records.h"

namespace {

constexpr char16_t HYPHEN = u'-';
constexpr char16_t SPACE = u' ';
// LINE_BREAK has no terminating 0; it is always written with LINE_BREAK_UNITS as its count.
constexpr char16_t LINE_BREAK[] = {u'\r', u'\n'};
constexpr size_t LINE_BREAK_UNITS = 2;

size_t TextLength(const uint8_t* text)
{
    return std::strlen(reinterpret_cast<const char*>(text));
}

// Writes units while they fit before `end`; once one does not, nothing more is written.
struct BoundedWriter {
    char16_t* obuf;
    char16_t* end;
    bool overflowed = false;

    bool Room(size_t count)
    {
        // The flag is sticky: with 3 units left, a Put of 5 fails and a later Put of 2 is refused
        // as well, so the output is always a gapless prefix.
        overflowed = overflowed || static_cast<size_t>(end - obuf) < count;
        return !overflowed;
    }
    void Put(const char16_t* units, size_t count)
    {
        if (Room(count)) {
            std::memcpy(obuf, units, count * sizeof(char16_t));
            obuf += count;
        }
    }
    void Repeat(char16_t unit, size_t count)
    {
        if (Room(count)) {
            obuf = std::fill_n(obuf, count, unit);
        }
    }
};

} // namespace

size_t RuleLineLength(uint8_t parameter)
{
    if (parameter <= RULE_PIXELS_MAX) {
        return parameter;
    }
    // Above RULE_PIXELS_MAX the parameter counts percentage steps at two hyphens each, so
    // RULE_PIXELS_MAX + 5 gives 10 hyphens; a parameter of 0 gives none.
    return 2 * static_cast<size_t>(parameter - RULE_PIXELS_MAX);
}

char16_t* WriteRuleLine(const uint8_t* record, char16_t* obuf)
{
    // No bound is checked here; ArticleToText calls Room with the same RuleLineLength before
    // calling this.
    return std::fill_n(obuf, RuleLineLength(record[1]), HYPHEN);
}

int MeasureArticle(const uint8_t* text, size_t* bytesAndHalf, size_t* pixelRuleHyphens, size_t* percentRuleHyphens,
                   size_t* indentSpaces)
{
    int lines = 0;
    *pixelRuleHyphens = 0;
    *percentRuleHyphens = 0;
    *indentSpaces = 0;
    const uint8_t* record = text;
    for (; record[0] != 0; record = NextParagraphRecord(record)) {
        const uint8_t flags = record[0];
        const uint8_t parameter = record[1];
        // A blank row after the record costs a second CR LF, so for sizing it counts as a second
        // line.
        lines += (flags & PARA_BLANK_ROW_AFTER) != 0 ? 2 : 1;
        if (!IsRuleRecord(flags)) {
            *indentSpaces += parameter & PARAM_INDENT_MASK;
        } else if (parameter <= RULE_PIXELS_MAX) {
            *pixelRuleHyphens += parameter;
        } else {
            *percentRuleHyphens += RuleLineLength(parameter);
        }
    }
    // The ending 0 flags byte is not counted. The bytes include each record's flags and parameter
    // bytes, so 1.5 times them is never less than the letter units ArticleToText copies.
    const size_t bytes = static_cast<size_t>(record - text);
    *bytesAndHalf = bytes + bytes / 2;
    return lines;
}

char16_t* AllocateTextBuffer(const uint8_t* text, size_t* size)
{
    size_t bytesAndHalf = 0;
    size_t pixelRuleHyphens = 0;
    size_t percentRuleHyphens = 0;
    size_t indentSpaces = 0;
    const int lines = MeasureArticle(text, &bytesAndHalf, &pixelRuleHyphens, &percentRuleHyphens, &indentSpaces);
    // Each record needs at most its text, its indent, two line breaks or its rule; then the 0.
    const size_t units = bytesAndHalf + LINE_BREAK_UNITS * static_cast<size_t>(lines) + pixelRuleHyphens +
                         percentRuleHyphens + indentSpaces + 1;
    *size = units * sizeof(char16_t);
    return static_cast<char16_t*>(CheckedAlloc(*size));
}

int ArticleToText(const uint8_t* text, char16_t* start, size_t size, LetterMapping mapping)
{
    BoundedWriter out{start, start + size / sizeof(char16_t)};
    for (const uint8_t* record = text; record[0] != 0 && !out.overflowed; record = NextParagraphRecord(record)) {
        const uint8_t flags = record[0];
        if (IsRuleRecord(flags)) {
            // When the rule does not fit, Room sets the overflow flag, so the line breaks below
            // are not written and the loop ends.
            if (out.Room(RuleLineLength(record[1]))) {
                out.obuf = WriteRuleLine(record, out.obuf);
            }
        } else {
            const uint8_t* letters = ParagraphText(record);
            const size_t length = TextLength(letters);
            // The converted letters are copied as `length` units, one for each letter byte, and
            // the indent spaces come after them.
            const char16_t* units =
                LetterCodeToUnicode(letters, &sharedConversionBuffer, static_cast<int32_t>(length), mapping);
            if (units == nullptr) {
                // A conversion failure returns at once, without the message that a full buffer
                // shows.
                return ARTICLE_TEXT_FAILED;
            }
            out.Put(units, length);
            out.Repeat(SPACE, record[1] & PARAM_INDENT_MASK);
        }
        out.Put(LINE_BREAK, LINE_BREAK_UNITS);
        if ((flags & PARA_BLANK_ROW_AFTER) != 0) {
            out.Put(LINE_BREAK, LINE_BREAK_UNITS);
        }
    }
    // The terminating 0 also goes through the writer, so a buffer with no unit left for it counts
    // as overflow.
    out.Repeat(0, 1);
    if (out.overflowed) {
        ShowMessageBox(appState.mainWindow, u"(obuf > (start + size))", nullptr, MB_OK);
        return ARTICLE_TEXT_FAILED;
    }
    return ARTICLE_TEXT_DONE;
}
