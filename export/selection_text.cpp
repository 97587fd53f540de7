#include "export/selection_text.h"

#include <algorithm>
#include <cstring>

#include "export/article_text.h"
#include "store/records.h"

namespace {

constexpr char16_t SPACE = u' ';
constexpr char16_t HYPHEN = u'-';
constexpr const char16_t* LINE_BREAK = u"\r\n";
constexpr char16_t HEBREW_ALEF = u'\u05D0';
constexpr char16_t HEBREW_TAV = u'\u05EA';

// One paragraph record of the article, with its text's reading positions.
struct Paragraph {
    const uint8_t* record;
    int start;  // stored offset of its text, its first reading position
    int length; // characters of its text
    bool rightToLeft;
};

Paragraph ParagraphOf(const uint8_t* text, const uint8_t* record)
{
    const uint8_t* letters = ParagraphText(record);
    return Paragraph{record, static_cast<int>(letters - text),
                     static_cast<int>(std::strlen(reinterpret_cast<const char*>(letters))),
                     !IsRuleRecord(record[0]) && (record[0] & PARA_RIGHT_TO_LEFT) != 0};
}

// The stored character read at reading index i.
uint8_t ReadAt(const uint8_t* text, const Paragraph& p, int i)
{
    return text[p.rightToLeft ? p.start + p.length - 1 - i : p.start + i];
}

// Reading positions a verse's label takes: its number and the spaces after it.
int LabelLength(const uint8_t* text, const Paragraph& p)
{
    int i = 0;
    while (i < p.length && ReadAt(text, p, i) != ' ') {
        ++i;
    }
    while (i < p.length && ReadAt(text, p, i) == ' ') {
        ++i;
    }
    return i;
}

// The part of a paragraph a selection copies, in reading positions; empty when none. A verse's
// label stays only when the selection starts at or before it; a verse with nothing selected
// beyond its label is left out.
struct Part {
    int from;
    int to;
    bool empty() const { return from >= to; }
};

Part SelectedPart(const uint8_t* text, const Paragraph& p, int start, int end)
{
    Part part{std::max(start, p.start), std::min(end, p.start + p.length)};
    if (p.record[0] == VERSE_FLAGS && !part.empty()) {
        const int labelEnd = p.start + LabelLength(text, p);
        if (part.to <= labelEnd) {
            return Part{0, 0};
        }
        if (start > p.start) {
            part.from = std::max(part.from, labelEnd);
        }
    }
    return part;
}

// A rule is selected when its place lies inside the selection.
bool RuleSelected(const Paragraph& p, int start, int end) { return p.start >= start && p.start < end; }

void AppendPart(std::u16string& out, const uint8_t* text, const Paragraph& p, const Part& part, LetterMapping mapping)
{
    const int storedBegin = p.rightToLeft ? 2 * p.start + p.length - part.to : part.from;
    const int count = part.to - part.from;
    const char16_t* units = LetterCodeToUnicode(text + storedBegin, &sharedConversionBuffer, count, mapping);
    if (units != nullptr) {
        out += units;
    }
    if (part.to == p.start + p.length) {
        out.append(p.record[1] & PARAM_INDENT_MASK, SPACE);
    }
}

// The citation in the letters and order of `mapping`, as the copied text around it is written.
std::u16string CitationInMapping(const Place& place, LetterMapping mapping)
{
    std::u16string line = u"(" + FormatPlace(place) + u")";
    if (mapping.base != FONT_ASCII_BASE_UNICODE) {
        for (char16_t& unit : line) {
            if (unit >= HEBREW_ALEF && unit <= HEBREW_TAV) {
                unit = static_cast<char16_t>(mapping.base + (unit - HEBREW_ALEF));
            }
        }
    }
    if (!mapping.readingOrder && mapping.base != FONT_ASCII_BASE_LATIN) {
        std::reverse(line.begin(), line.end());
        for (char16_t& unit : line) {
            unit = MirrorBracket(unit);
        }
    }
    return line;
}

} // namespace

bool SelectionPlace(const uint8_t* text, uint16_t article, uint16_t start, uint16_t end, Place* place)
{
    if (!ChapterOfArticle(article, place)) {
        return false;
    }
    int verse = 0;
    for (const uint8_t* record = text; record[0] != 0; record = NextParagraphRecord(record)) {
        if (record[0] != VERSE_FLAGS) {
            continue;
        }
        ++verse;
        if (!SelectedPart(text, ParagraphOf(text, record), start, end).empty()) {
            if (place->firstVerse == 0) {
                place->firstVerse = static_cast<uint16_t>(verse);
            }
            place->lastVerse = static_cast<uint16_t>(verse);
        }
    }
    return true;
}

std::u16string SelectionToText(const uint8_t* text, uint16_t article, uint16_t start, uint16_t end,
                               LetterMapping mapping, CitationPlace citation)
{
    std::u16string out;
    for (const uint8_t* record = text; record[0] != 0; record = NextParagraphRecord(record)) {
        const Paragraph p = ParagraphOf(text, record);
        if (IsRuleRecord(record[0])) {
            if (!RuleSelected(p, start, end)) {
                continue;
            }
            out.append(RuleLineLength(record[1]), HYPHEN);
        } else {
            const Part part = SelectedPart(text, p, start, end);
            if (part.empty()) {
                continue;
            }
            AppendPart(out, text, p, part, mapping);
        }
        out += LINE_BREAK;
        if ((record[0] & PARA_BLANK_ROW_AFTER) != 0) {
            out += LINE_BREAK;
        }
    }
    Place place{};
    if (citation == CitationPlace::NONE || !SelectionPlace(text, article, start, end, &place)) {
        return out;
    }
    const std::u16string line = CitationInMapping(place, mapping);
    if (citation == CitationPlace::BEFORE) {
        return line + LINE_BREAK + LINE_BREAK + out;
    }
    return out + line + LINE_BREAK;
}
