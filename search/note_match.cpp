#include "search/note_match.h"

#include <algorithm>
#include <vector>

#include "search/search_engine.h"
#include "store/letter_code.h"

namespace {

constexpr char16_t NEW_LINE = u'\n';
constexpr char16_t SPACE = u' ';
constexpr char16_t HYPHEN = u'-';
constexpr char16_t ANY_RUN = PATTERN_ANY_RUN;
constexpr char16_t ANY_ONE = PATTERN_ANY_BYTE;

constexpr char16_t ALEF = u'\u05D0';
// Cantillation marks and points share one block with four punctuation marks, which count.
constexpr char16_t HEBREW_MARKS_FIRST = u'\u0591';
constexpr char16_t HEBREW_MARKS_LAST = u'\u05C7';
constexpr char16_t MAQAF = u'\u05BE';
constexpr char16_t PASEQ = u'\u05C0';
constexpr char16_t SOF_PASUQ = u'\u05C3';
constexpr char16_t NUN_HAFUKHA = u'\u05C6';
constexpr char16_t LEFT_TO_RIGHT_MARK = u'\u200E';
constexpr char16_t RIGHT_TO_LEFT_MARK = u'\u200F';
// In Unicode, as in the letter code, each final letter comes right before its plain form.
constexpr char16_t FINAL_LETTERS[] = {u'\u05DA', u'\u05DD', u'\u05DF', u'\u05E3', u'\u05E5'};

constexpr char16_t LATIN_CASE_DISTANCE = u'a' - u'A';
constexpr char16_t LATIN_1_CAPITALS_FIRST = u'\u00C0';
constexpr char16_t LATIN_1_CAPITALS_LAST = u'\u00DE';
constexpr char16_t MULTIPLICATION_SIGN = u'\u00D7';
constexpr char16_t DIVISION_SIGN = u'\u00F7';
constexpr char16_t LATIN_1_SYMBOLS_FIRST = u'\u0080';
constexpr char16_t LATIN_1_SYMBOLS_LAST = u'\u00BF';
constexpr char16_t GENERAL_PUNCTUATION_FIRST = u'\u2000';
constexpr char16_t GENERAL_PUNCTUATION_LAST = u'\u206F';
constexpr char16_t ASCII_END = u'\u0080';

bool IsPassedOver(char16_t unit)
{
    if (unit == LEFT_TO_RIGHT_MARK || unit == RIGHT_TO_LEFT_MARK) {
        return true;
    }
    return unit >= HEBREW_MARKS_FIRST && unit <= HEBREW_MARKS_LAST && unit != MAQAF && unit != PASEQ &&
           unit != SOF_PASUQ && unit != NUN_HAFUKHA;
}

char16_t Folded(char16_t unit, bool foldFinals)
{
    if ((unit >= u'A' && unit <= u'Z') ||
        (unit >= LATIN_1_CAPITALS_FIRST && unit <= LATIN_1_CAPITALS_LAST && unit != MULTIPLICATION_SIGN)) {
        return static_cast<char16_t>(unit + LATIN_CASE_DISTANCE);
    }
    if (unit == MAQAF) {
        return HYPHEN;
    }
    if (foldFinals && std::find(std::begin(FINAL_LETTERS), std::end(FINAL_LETTERS), unit) != std::end(FINAL_LETTERS)) {
        return static_cast<char16_t>(unit + 1);
    }
    return unit;
}

// Letters, digits and whatever else is not a space or a mark of punctuation.
bool IsWordUnit(char16_t unit)
{
    if (unit < ASCII_END) {
        return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') || (unit >= u'0' && unit <= u'9');
    }
    if ((unit >= LATIN_1_SYMBOLS_FIRST && unit <= LATIN_1_SYMBOLS_LAST) || unit == MULTIPLICATION_SIGN ||
        unit == DIVISION_SIGN) {
        return false;
    }
    if (unit == PASEQ || unit == SOF_PASUQ || unit == NUN_HAFUKHA) {
        return false;
    }
    return unit < GENERAL_PUNCTUATION_FIRST || unit > GENERAL_PUNCTUATION_LAST;
}

// One line as it is compared, with where each of its units stands in the note's text.
struct ComparedLine {
    std::u16string units;
    std::vector<size_t> at;
    size_t end; // the line's end in the note's text
};

ComparedLine CompareForm(std::u16string_view text, size_t begin, size_t end, bool foldFinals)
{
    ComparedLine line;
    line.end = end;
    for (size_t i = begin; i < end; ++i) {
        if (!IsPassedOver(text[i])) {
            line.units += Folded(text[i], foldFinals);
            line.at.push_back(i);
        }
    }
    return line;
}

std::u16string ComparedPattern(std::u16string_view pattern, bool foldFinals)
{
    std::u16string compared;
    for (char16_t unit : pattern) {
        // A leading star's shortest run is empty: the match starts where the rest does.
        if ((unit == ANY_RUN && compared.empty()) || IsPassedOver(unit)) {
            continue;
        }
        compared += unit == ANY_RUN || unit == ANY_ONE ? unit : Folded(unit, foldFinals);
    }
    return compared;
}

// Whether `pattern` matches from `start` of `line`; `end` gets where the match ends. A star takes
// the shortest run after which the rest matches; a failed rest lengthens the last star's run,
// which covers every longer choice of the stars before it.
bool MatchFrom(const std::u16string& line, size_t start, const std::u16string& pattern, size_t* end)
{
    size_t p = 0;
    size_t t = start;
    size_t star = std::u16string::npos;
    size_t starRunEnd = 0;
    while (p < pattern.size()) {
        if (pattern[p] == ANY_RUN) {
            star = p++;
            starRunEnd = t;
        } else if (t < line.size() && (pattern[p] == ANY_ONE || pattern[p] == line[t])) {
            ++p;
            ++t;
        } else if (star != std::u16string::npos && starRunEnd < line.size()) {
            p = star + 1;
            t = ++starRunEnd;
        } else {
            return false;
        }
    }
    *end = t;
    return true;
}

bool WordAlone(const std::u16string& line, size_t start, size_t end)
{
    return (start == 0 || !IsWordUnit(line[start - 1])) && (end == line.size() || !IsWordUnit(line[end]));
}

bool MatchLine(const ComparedLine& line, const std::u16string& pattern, bool wholeWords, NoteTextMatch* match)
{
    for (size_t start = 0; start < line.units.size(); ++start) {
        size_t end = 0;
        if (!MatchFrom(line.units, start, pattern, &end) || (wholeWords && !WordAlone(line.units, start, end))) {
            continue;
        }
        const size_t first = line.at[start];
        // The marks on the last letter matched belong to the match.
        const size_t past = end < line.at.size() ? line.at[end] : line.end;
        *match = {first, past - first};
        return true;
    }
    return false;
}

} // namespace

std::u16string NotePattern(std::u16string_view displayOrder, int32_t base)
{
    const size_t limit = std::min(displayOrder.size(), static_cast<size_t>(SEARCH_PATTERN_LIMIT));
    std::u16string pattern;
    for (size_t i = 0; i < limit; ++i) {
        const char16_t unit = displayOrder[i];
        if (unit == SPACE && i + 1 < limit && displayOrder[i + 1] == SPACE) {
            continue;
        }
        const bool letter = unit >= base && unit < base + HEBREW_LETTER_COUNT;
        pattern += letter ? static_cast<char16_t>(ALEF + (unit - base)) : unit;
    }
    std::reverse(pattern.begin(), pattern.end());
    return pattern;
}

bool MatchNoteText(std::u16string_view text, std::u16string_view pattern, SearchOptions options,
                   NoteTextMatch* match)
{
    const std::u16string compared = ComparedPattern(pattern, options.foldFinals);
    if (compared.find_first_not_of(ANY_RUN) == std::u16string::npos) {
        return false;
    }
    for (size_t begin = 0; begin <= text.size();) {
        size_t end = text.find(NEW_LINE, begin);
        if (end == std::u16string_view::npos) {
            end = text.size();
        }
        if (MatchLine(CompareForm(text, begin, end, options.foldFinals), compared, options.wholeWords, match)) {
            return true;
        }
        begin = end + 1;
    }
    return false;
}
