/*
 * Reads and writes places in four books, each book a run of consecutive article numbers.
 * ParsePlace trims the text and reads a book name, or takes Psalms when the text starts with a
 * digit. It then reads a chapter followed by either a chapter range or a verse and verse range, in
 * Arabic digits or Hebrew numerals. Chapters are checked against the book table and verses against
 * the count the supplied counter gives for the chapter's article. FormatPlace writes a Place back
 * with Hebrew numerals; PlaceArticle and ChapterOfArticle convert between places and article
 * numbers.
 */
#include "store/places.h"

#include <cstdlib>
#include <optional>

#include "platform/translation.h"
#include "store/article_loader.h"
#include "store/hebrew_numerals.h"
#include "store/verses.h"

namespace {

// Each book's first article follows the previous book's last: 1 + 150 = 151, 151 + 31 = 182 and
// 182 + 12 = 194. The four books therefore cover articles 1 to 201.
constexpr BookInfo BOOKS[] = {
    {u"תהלים", 150, 1},
    {u"משלי", 31, 151},
    {u"קהלת", 12, 182},
    {u"שיר השירים", 8, 194},
};
constexpr uint16_t PSALMS = 0;
constexpr uint16_t PROVERBS = 1;
constexpr uint16_t ECCLESIASTES = 2;
constexpr uint16_t SONG_OF_SONGS = 3;

struct BookAlias {
    std::u16string_view spelling; // Latin letters in lower case; compared ignoring case
    uint16_t book;
};

// Several spellings may name the same book. ReadBook keeps the longest spelling that fits, so the
// order of this table does not change the result.
constexpr BookAlias ALIASES[] = {
    {u"תהלים", PSALMS},
    {u"תהילים", PSALMS},
    {u"משלי", PROVERBS},
    {u"קהלת", ECCLESIASTES},
    {u"שיר השירים", SONG_OF_SONGS},
    {u"psalms", PSALMS},
    {u"psalm", PSALMS},
    {u"psa", PSALMS},
    {u"ps", PSALMS},
    {u"proverbs", PROVERBS},
    {u"prov", PROVERBS},
    {u"ecclesiastes", ECCLESIASTES},
    {u"eccles", ECCLESIASTES},
    {u"eccl", ECCLESIASTES},
    {u"qoheleth", ECCLESIASTES},
    {u"qoh", ECCLESIASTES},
    {u"song of songs", SONG_OF_SONGS},
    {u"song of solomon", SONG_OF_SONGS},
    {u"song", SONG_OF_SONGS},
    {u"canticles", SONG_OF_SONGS},
    {u"cant", SONG_OF_SONGS},
};

constexpr char16_t SPACE = u' ';
constexpr char16_t TAB = u'\t';
constexpr char16_t NO_BREAK_SPACE = u'\u00A0';
constexpr char16_t COLON = u':';
constexpr char16_t FULL_STOP = u'.';
constexpr char16_t HYPHEN_MINUS = u'-';
constexpr char16_t EN_DASH = u'\u2013';
constexpr char16_t MAQAF = u'\u05BE';
constexpr char16_t GERESH = u'\u05F3';
constexpr char16_t GERSHAYIM = u'\u05F4';
constexpr char16_t APOSTROPHE = u'\'';
constexpr char16_t QUOTATION_MARK = u'"';
constexpr char16_t ALEF = u'א';
constexpr char16_t TAV = u'ת';
constexpr int DECIMAL_BASE = 10;
constexpr int FIFTEEN = 15;
constexpr int SIXTEEN = 16;
constexpr int HUNDRED = 100;
constexpr int NO_VERSE = -1;
// Alternative spellings of 15 and 16 that some people write: yod-he and yod-vav.
constexpr std::u16string_view FIFTEEN_PLAIN = u"יה";
constexpr std::u16string_view SIXTEEN_PLAIN = u"יו";

bool IsSpace(char16_t unit) { return unit == SPACE || unit == TAB || unit == NO_BREAK_SPACE; }
bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }
bool IsRangeMark(char16_t unit) { return unit == HYPHEN_MINUS || unit == EN_DASH || unit == MAQAF; }
bool IsNumeralMark(char16_t unit)
{
    return unit == GERESH || unit == GERSHAYIM || unit == APOSTROPHE || unit == QUOTATION_MARK;
}

// Only A–Z are folded, so Hebrew and all other characters compare exactly as written.
char16_t LowerAscii(char16_t unit) { return unit >= u'A' && unit <= u'Z' ? unit - u'A' + u'a' : unit; }

// The value of each Hebrew letter as a numeral; 0 for the final forms, which are not used.
int LetterValue(char16_t letter)
{
    // A letter's position in ORDER indexes VALUES: ל is at 11, which gives 30.
    static constexpr std::u16string_view ORDER = u"אבגדהוזחטיכלמנסעפצקרשת";
    static constexpr int VALUES[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 200, 300, 400};
    size_t at = ORDER.find(letter);
    return at == std::u16string_view::npos ? 0 : VALUES[at];
}

// Walks the text of a place; every reader leaves `at` after what it took.
struct Cursor {
    std::u16string_view text;
    size_t at = 0;

    bool AtEnd() const { return at >= text.size(); }
    // Past the end this returns 0, which no reader accepts, so every reading loop stops there.
    char16_t Peek() const { return AtEnd() ? 0 : text[at]; }
    // True when at least one space was skipped.
    bool SkipSpaces()
    {
        size_t start = at;
        while (!AtEnd() && IsSpace(text[at])) {
            ++at;
        }
        return at > start;
    }
};

// The longest book name the text starts with, followed by the end, a space, a full stop or a
// digit, so that "Psalms" is not read as "Ps" and "שיר השירים" not as a prefix of something else.
std::optional<uint16_t> ReadBook(Cursor* cursor)
{
    std::u16string_view rest = cursor->text.substr(cursor->at);
    const BookAlias* best = nullptr;
    for (const BookAlias& alias : ALIASES) {
        // Skips aliases longer than the remaining text and any alias no longer than the best match
        // so far.
        if (rest.size() < alias.spelling.size() || (best != nullptr && best->spelling.size() >= alias.spelling.size())) {
            continue;
        }
        bool same = true;
        for (size_t i = 0; i < alias.spelling.size() && same; ++i) {
            same = LowerAscii(rest[i]) == alias.spelling[i];
        }
        char16_t next = rest.size() > alias.spelling.size() ? rest[alias.spelling.size()] : 0;
        // The character after the name must end it, so "psx" and "psalmsx" name no book.
        if (same && (next == 0 || IsSpace(next) || next == FULL_STOP || IsDigit(next))) {
            best = &alias;
        }
    }
    if (best == nullptr) {
        return std::nullopt;
    }
    cursor->at += best->spelling.size();
    // A full stop after the name, as in "Ps.", is taken along with it.
    if (cursor->Peek() == FULL_STOP) {
        ++cursor->at;
    }
    return best->book;
}

std::optional<int> ReadDigits(Cursor* cursor)
{
    int value = 0;
    size_t start = cursor->at;
    while (IsDigit(cursor->Peek())) {
        value = value * DECIMAL_BASE + (cursor->Peek() - u'0');
        // Stops as soon as the value passes 999, so a long run of digits cannot overflow int; the
        // whole place then fails to read.
        if (value > HEBREW_NUMERAL_MAX) {
            return std::nullopt;
        }
        ++cursor->at;
    }
    return cursor->at > start ? std::optional<int>(value) : std::nullopt;
}

// A numeral counts only in a spelling people use: the traditional one, or with "יה"/"יו" for
// 15 and 16; "בא" or "יי" are no numbers.
std::optional<int> ReadHebrewNumeral(Cursor* cursor)
{
    std::u16string letters;
    int value = 0;
    while (!cursor->AtEnd()) {
        char16_t unit = cursor->Peek();
        // Numeral marks are skipped only after a letter, so "כ״ו" reads as 26 and a leading mark
        // reads nothing.
        if (IsNumeralMark(unit) && !letters.empty()) {
            ++cursor->at;
            continue;
        }
        int letterValue = unit >= ALEF && unit <= TAV ? LetterValue(unit) : 0;
        if (letterValue == 0) {
            break;
        }
        letters += unit;
        value += letterValue;
        ++cursor->at;
    }
    if (letters.empty() || value > HEBREW_NUMERAL_MAX) {
        return std::nullopt;
    }
    // The letters must equal the canonical spelling of their sum. "כו" sums to 26 and matches;
    // "וכ" also sums to 26 but does not match, so it fails.
    if (letters == HebrewNumeral(value)) {
        return value;
    }
    int lastTwo = value % HUNDRED;
    // Example: "קיה" sums to 115, whose canonical form is "קטו". The hundreds part "ק" plus "יה"
    // matches, so 115 is accepted. For 15 alone the hundreds part is empty, because
    // HebrewNumeral(0) returns an empty string.
    std::u16string_view plain = lastTwo == FIFTEEN ? FIFTEEN_PLAIN : lastTwo == SIXTEEN ? SIXTEEN_PLAIN : u"";
    std::u16string hundreds = HebrewNumeral(value - lastTwo);
    if (!plain.empty() && letters == hundreds + std::u16string(plain)) {
        return value;
    }
    return std::nullopt;
}

std::optional<int> ReadNumber(Cursor* cursor)
{
    // A leading digit selects Arabic digits; anything else is tried as Hebrew letters, and reading
    // no letters fails.
    return IsDigit(cursor->Peek()) ? ReadDigits(cursor) : ReadHebrewNumeral(cursor);
}

std::u16string Trimmed(std::u16string_view text)
{
    size_t first = 0;
    size_t end = text.size();
    while (first < end && IsSpace(text[first])) {
        ++first;
    }
    while (end > first && IsSpace(text[end - 1])) {
        --end;
    }
    return std::u16string(text.substr(first, end - first));
}

// The first word, for naming a book that is not known.
std::u16string FirstWord(std::u16string_view text)
{
    size_t end = 0;
    // Stops at a space, a digit or a colon, so "Genesis 1:1" names "Genesis".
    while (end < text.size() && !IsSpace(text[end]) && !IsDigit(text[end]) && text[end] != COLON) {
        ++end;
    }
    return std::u16string(text.substr(0, end));
}

std::u16string Number(int value)
{
    // Decimal digits are ASCII, so each byte widens to one UTF-16 unit.
    std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

// What a place's numbers say; verses stay NO_VERSE for whole chapters, lastChapter NO_VERSE for
// one chapter.
struct PlaceNumbers {
    // chapter starts at 1, so a bare book name with no numbers means the book's first chapter.
    int chapter = 1;
    int lastChapter = NO_VERSE;
    int first = NO_VERSE;
    int last = NO_VERSE;
};

// Chapter, then either a range mark and the last chapter, or optionally ":" or spaces and a verse
// and optionally a run's end.
bool ReadChapterAndVerses(Cursor* cursor, PlaceNumbers* numbers)
{
    // Accepted forms include "23", "1-3", "23:4", "23 4" and "23:4-6". Without a colon the verse
    // must follow at least one space, so "23x" fails.
    std::optional<int> number = ReadNumber(cursor);
    if (!number) {
        return false;
    }
    numbers->chapter = *number;
    bool spaced = cursor->SkipSpaces();
    if (cursor->AtEnd()) {
        return true;
    }
    // A chapter range takes no verses: any text after the last chapter makes the read fail.
    if (IsRangeMark(cursor->Peek())) {
        ++cursor->at;
        cursor->SkipSpaces();
        if (!(number = ReadNumber(cursor))) {
            return false;
        }
        numbers->lastChapter = *number;
        cursor->SkipSpaces();
        return cursor->AtEnd();
    }
    if (cursor->Peek() == COLON) {
        ++cursor->at;
        cursor->SkipSpaces();
    } else if (!spaced) {
        return false;
    }
    if (!(number = ReadNumber(cursor))) {
        return false;
    }
    numbers->first = numbers->last = *number;
    cursor->SkipSpaces();
    if (cursor->AtEnd()) {
        return true;
    }
    if (!IsRangeMark(cursor->Peek())) {
        return false;
    }
    ++cursor->at;
    cursor->SkipSpaces();
    if (!(number = ReadNumber(cursor))) {
        return false;
    }
    numbers->last = *number;
    cursor->SkipSpaces();
    return cursor->AtEnd();
}

} // namespace

std::span<const BookInfo> Books() { return BOOKS; }

uint16_t PlaceArticle(const Place& place)
{
    // A book's chapter 1 is its firstArticle: Proverbs 3 is 151 + 3 − 1 = 153.
    return static_cast<uint16_t>(BOOKS[place.book].firstArticle + place.chapter - 1);
}

bool ChapterOfArticle(uint16_t article, Place* place)
{
    for (uint16_t book = 0; book < std::size(BOOKS); ++book) {
        const BookInfo& info = BOOKS[book];
        // Articles outside 1..201, the index among them, match no book and give false.
        if (article >= info.firstArticle && article < info.firstArticle + info.chapterCount) {
            *place = {book, static_cast<uint16_t>(article - info.firstArticle + 1), 0, 0};
            return true;
        }
    }
    return false;
}

int ArticleVerseCount(uint16_t article)
{
    // Each call loads the article and frees it after counting; a failed load gives 0.
    uint8_t* text = LoadArticle(article, nullptr);
    if (text == nullptr) {
        return 0;
    }
    int count = CountVerses(text);
    std::free(text);
    return count;
}

std::u16string FormatPlace(const Place& place)
{
    std::u16string text = std::u16string(BOOKS[place.book].name) + SPACE + HebrewNumeral(place.chapter);
    // A chapter range is written without verses, as "תהלים א-ג".
    if (place.lastChapter > place.chapter) {
        return text + HYPHEN_MINUS + HebrewNumeral(place.lastChapter);
    }
    if (place.firstVerse == 0) {
        return text;
    }
    text += COLON + HebrewNumeral(place.firstVerse);
    // A single verse is written once: "כג:ד", not "כג:ד-ד".
    if (place.lastVerse != place.firstVerse) {
        text += HYPHEN_MINUS + HebrewNumeral(place.lastVerse);
    }
    return text;
}

bool ParsePlace(std::u16string_view text, Place* place, std::u16string* error, VerseCounter verseCount)
{
    const std::u16string trimmed = Trimmed(text);
    if (trimmed.empty()) {
        *error = FormatText(u"no place given");
        return false;
    }
    Cursor cursor{trimmed};
    std::optional<uint16_t> book = ReadBook(&cursor);
    // With no known book, text starting with a digit is read as Psalms ("23:1" is Psalms 23:1);
    // any other start is an unknown book.
    if (!book && !IsDigit(trimmed[0])) {
        *error = FormatText(u"unknown book: %1", {FirstWord(trimmed)});
        return false;
    }
    const uint16_t bookIndex = book.value_or(PSALMS);
    const BookInfo& info = BOOKS[bookIndex];
    PlaceNumbers numbers;
    cursor.SkipSpaces();
    // Text that is only a book name skips the number reading and keeps chapter 1.
    if (!cursor.AtEnd() && !ReadChapterAndVerses(&cursor, &numbers)) {
        *error = FormatText(u"cannot read the place: %1", {trimmed});
        return false;
    }
    const int chapter = numbers.chapter;
    const int lastChapter = numbers.lastChapter == NO_VERSE ? chapter : numbers.lastChapter;
    // A chapter range is checked at both ends here; an end below the start is rejected by the next
    // check.
    if (chapter < 1 || chapter > info.chapterCount || lastChapter > info.chapterCount) {
        *error = FormatText(u"%1 has %2 chapters", {info.name, Number(info.chapterCount)});
        return false;
    }
    if (lastChapter < chapter) {
        *error = FormatText(u"the range ends before it starts: %1", {trimmed});
        return false;
    }
    Place parsed{bookIndex, static_cast<uint16_t>(chapter), 0, 0};
    // lastChapter stays 0 for a single chapter; FormatPlace then leaves it out, since it is not
    // above the chapter.
    if (lastChapter > chapter) {
        parsed.lastChapter = static_cast<uint16_t>(lastChapter);
    }
    const int first = numbers.first;
    const int last = numbers.last;
    if (first == NO_VERSE) {
        *place = parsed;
        return true;
    }
    if (last < first) {
        *error = FormatText(u"the range ends before it starts: %1", {trimmed});
        return false;
    }
    // The count comes from the counter passed in for the chapter's article. A count of 0, which
    // ArticleVerseCount gives when loading fails, rejects every verse.
    const int verses = verseCount(PlaceArticle(parsed));
    // Example: for a chapter whose counter gives 6, "23:1-6" passes and "23:1-7" fails.
    if (first < 1 || last > verses) {
        *error = FormatText(u"%1 has %2 verses", {FormatPlace(parsed), Number(verses)});
        return false;
    }
    parsed.firstVerse = static_cast<uint16_t>(first);
    parsed.lastVerse = static_cast<uint16_t>(last);
    *place = parsed;
    return true;
}
