/*
 * Reads a book source line by line into a BookSource, checking as it goes. Each line is blank, a
 * '#' comment, a verse (it starts with a digit) or a keyword line for a book, part, group or
 * chapter. The Parser sends each line to its handler, which appends to the last book or the last
 * chapter it holds. A chapter's verses are checked when the next chapter, book or end of text
 * closes it. A book's groups are checked against its chapters when it is closed, so
 * ParseBookSource must call FinishBook after the last line. Each failure writes one message,
 * prefixed by FormatPlace, and stops the parse.
 */
#include "tools/book/book_source.h"

#include <cstdio>
#include <utility>

#include "platform/text_encoding.h"
#include "store/hebrew_numerals.h"
#include "tools/book/letter_code_encoding.h"

namespace {

constexpr std::string_view BOOK_KEYWORD = "book";
constexpr std::string_view PART_KEYWORD = "part";
constexpr std::string_view GROUP_KEYWORD = "group";
constexpr std::string_view CHAPTER_KEYWORD = "chapter";
constexpr char COMMENT_MARK = '#';
constexpr char RANGE_MARK = '-';
constexpr int DECIMAL_BASE = 10;
constexpr size_t MAX_NUMBER_DIGITS = 3;
constexpr char16_t FIRST_PRINTABLE = 0x20;
constexpr char16_t DELETE_CHARACTER = 0x7F;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A chapter or verse number: decimal digits only, within the numerals the reader can show.
bool ParseNumber(std::string_view digits, int& value)
{
    // The digit count is checked before any digit is read, so "1000" is refused at once and the
    // value cannot overflow.
    if (digits.empty() || digits.size() > MAX_NUMBER_DIGITS) {
        return false;
    }
    value = 0;
    for (char c : digits) {
        if (!IsDigit(c)) {
            return false;
        }
        value = value * DECIMAL_BASE + (c - '0');
    }
    // Leading zeros pass, so "007" gives 7; the range of numerals the reader can show then
    // decides.
    return value >= HEBREW_NUMERAL_MIN && value <= HEBREW_NUMERAL_MAX;
}

// Splits "WORD REST" at the first space; REST is empty when there is none.
void SplitFirstWord(std::string_view text, std::string_view& word, std::string_view& rest)
{
    // Only the first space splits: "part 1-41 Book One" gives "part" and "1-41 Book One", and
    // "chapter" alone gives an empty rest.
    size_t space = text.find(' ');
    word = text.substr(0, space);
    rest = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
}

std::string DescribeUnit(char16_t unit)
{
    // Sized for the longest code, "U+FFFF", plus its terminator.
    char code[sizeof "U+FFFF"];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(unit));
    // Control units and DEL would garble the message, so they appear only as their code, e.g. a
    // tab as U+0009. Any other unit is shown quoted, followed by its code.
    if (unit < FIRST_PRINTABLE || unit == DELETE_CHARACTER) {
        return code;
    }
    return "\"" + Utf16ToUtf8(std::u16string_view(&unit, 1)) + "\" (" + code + ")";
}

// Holds references to the caller's outputs and the number of the line being read, 1 for the first.
// The books, groups and chapters it appends to the source are the state every Take method works
// on.
struct Parser {
    const std::string& fileName;
    BookSource& source;
    std::string& error;
    int line = 0;

    SourceBook* CurrentBook() { return source.books.empty() ? nullptr : &source.books.back(); }

    SourceChapter* CurrentChapter()
    {
        SourceBook* book = CurrentBook();
        return book == nullptr || book->chapters.empty() ? nullptr : &book->chapters.back();
    }

    // Reports at a given line, chapter and verse and takes the book name from the last book. A
    // message about a closed chapter or group can therefore point at that item's own line.
    bool FailAt(int atLine, int chapter, int verse, const std::string& message)
    {
        SourceBook* book = CurrentBook();
        error = FormatPlace(fileName, atLine, book != nullptr ? book->name : std::u16string(), chapter, verse) + message;
        return false;
    }

    // Blames the current line and the current chapter, with no verse.
    bool Fail(const std::string& message)
    {
        SourceChapter* chapter = CurrentChapter();
        return FailAt(line, chapter != nullptr ? chapter->number : 0, 0, message);
    }

    // Converts and checks a text that goes into the book. `what` names it in a message.
    bool TakeText(std::string_view utf8, int chapter, int verse, const char* what, std::u16string& text)
    {
        text = Utf8ToUtf16(utf8);
        if (text.empty()) {
            return FailAt(line, chapter, verse, std::string(what) + " is empty");
        }
        // The first unit with no letter-code byte is the one named, by its index in the converted
        // text.
        int bad = FindUnencodable(text);
        if (bad >= 0) {
            return FailAt(line, chapter, verse,
                          "the character " + DescribeUnit(text[bad]) + " has no place in the letter code");
        }
        return true;
    }

    // Closes the last chapter: a chapter without verses fails at its own line, and having no
    // chapter to close passes.
    bool FinishChapter()
    {
        SourceChapter* chapter = CurrentChapter();
        if (chapter != nullptr && chapter->verses.empty()) {
            return FailAt(chapter->line, chapter->number, 0, "the chapter has no verses");
        }
        return true;
    }

    bool FinishBook()
    {
        SourceBook* book = CurrentBook();
        if (book == nullptr) {
            return true;
        }
        if (!FinishChapter()) {
            return false;
        }
        if (book->chapters.empty()) {
            return FailAt(book->line, 0, 0, "the book has no chapters");
        }
        // Groups must cover chapters 1 to the last without gap or overlap, in the order they were
        // written. For a last chapter of 150 with groups 1-41 and 42-72, `next` ends at 73 and the
        // message is "chapters 73-150 are in no group". A book with no groups fails the same way,
        // from chapter 1.
        const int lastChapter = book->chapters.back().number;
        int next = 1;
        for (const SourceGroup& group : book->groups) {
            // A group that starts later than `next` leaves a gap, and one that starts earlier
            // overlaps the group before it.
            if (group.firstChapter != next) {
                return FailAt(group.line, 0, 0,
                              "the group starts at chapter " + std::to_string(group.firstChapter) + " where chapter " +
                                  std::to_string(next) + " comes next");
            }
            if (group.lastChapter > lastChapter) {
                return FailAt(group.line, 0, 0,
                              "the group reaches chapter " + std::to_string(group.lastChapter) +
                                  " but the book ends at chapter " + std::to_string(lastChapter));
            }
            next = group.lastChapter + 1;
        }
        if (next <= lastChapter) {
            return FailAt(book->line, 0, 0,
                          "chapters " + std::to_string(next) + "-" + std::to_string(lastChapter) + " are in no group");
        }
        return true;
    }

    bool TakeBook(std::string_view rest)
    {
        // The previous book is checked before the new one takes its place as the current book.
        if (!FinishBook()) {
            return false;
        }
        source.books.push_back(SourceBook{{}, line, {}, {}});
        return TakeText(rest, 0, 0, "the book's name", source.books.back().name);
    }

    bool TakeGroup(std::string_view rest, bool isPart)
    {
        SourceBook* book = CurrentBook();
        if (book == nullptr) {
            return Fail("a group before the first book");
        }
        std::string_view range;
        std::string_view title;
        SplitFirstWord(rest, range, title);
        size_t mark = range.find(RANGE_MARK);
        // A group may appear anywhere after its book line, even among chapters; order and coverage
        // are checked only when the book closes.
        SourceGroup group{0, 0, line, isPart, {}};
        // The range must be one word with a dash. "1-41" passes, while "1 - 41" (no dash in the
        // first word), "1-" and "41-1" fail.
        if (mark == std::string_view::npos || !ParseNumber(range.substr(0, mark), group.firstChapter) ||
            !ParseNumber(range.substr(mark + 1), group.lastChapter) || group.firstChapter > group.lastChapter) {
            return Fail("a group needs a run of chapters such as 1-41");
        }
        // A part must have a title and a plain group must not; the title is all the text after the
        // range, spaces included.
        if (isPart && !TakeText(title, 0, 0, "the part's title", group.title)) {
            return false;
        }
        if (!isPart && !title.empty()) {
            return Fail("a plain group has no title; use a part for a named one");
        }
        book->groups.push_back(group);
        return true;
    }

    bool TakeChapter(std::string_view rest)
    {
        SourceBook* book = CurrentBook();
        if (book == nullptr) {
            return Fail("a chapter before the first book");
        }
        // Closing the previous chapter first lets an empty chapter be reported before this one.
        if (!FinishChapter()) {
            return false;
        }
        int number = 0;
        // The rest must be the number alone: "1 a" fails on the space and "12 a" on its length.
        if (!ParseNumber(rest, number)) {
            return Fail("a chapter needs its number");
        }
        // Chapters run 1, 2, 3 with no gap. After chapter 4, chapter 6 reports chapter 5 as
        // missing, and chapter 4 or lower reports out of order.
        const int expected = book->chapters.empty() ? 1 : book->chapters.back().number + 1;
        if (number > expected) {
            return FailAt(line, number, 0, "chapter " + std::to_string(expected) + " is missing");
        }
        if (number < expected) {
            return FailAt(line, number, 0, "chapter " + std::to_string(number) + " comes out of order");
        }
        book->chapters.push_back(SourceChapter{number, line, {}});
        return true;
    }

    bool TakeVerse(std::string_view text)
    {
        SourceChapter* chapter = CurrentChapter();
        if (chapter == nullptr) {
            return Fail("a verse before the first chapter");
        }
        std::string_view digits;
        std::string_view words;
        SplitFirstWord(text, digits, words);
        int number = 0;
        if (!ParseNumber(digits, number)) {
            return Fail("a verse needs its number");
        }
        // Verses restart at 1 in each chapter and follow one by one; the message tells a gap apart
        // from a step back.
        const int expected = chapter->verses.empty() ? 1 : chapter->verses.back().number + 1;
        if (number != expected) {
            return FailAt(line, chapter->number, number,
                          number > expected ? "verse " + std::to_string(expected) + " is missing"
                                            : "the verse comes out of order");
        }
        SourceVerse verse{number, line, {}};
        if (!TakeText(words, chapter->number, number, "the verse", verse.text)) {
            return false;
        }
        chapter->verses.push_back(std::move(verse));
        return true;
    }

    bool TakeLine(std::string_view text)
    {
        // A trailing carriage return is dropped, so files with CRLF line ends read the same as
        // files with LF.
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);
        }
        // Only a '#' at the start makes a comment; a '#' later in a line stays in the text.
        if (text.empty() || text.front() == COMMENT_MARK) {
            return true;
        }
        // A leading digit always means a verse, so no keyword line can start with one.
        if (IsDigit(text.front())) {
            return TakeVerse(text);
        }
        std::string_view keyword;
        std::string_view rest;
        SplitFirstWord(text, keyword, rest);
        // Keywords match exactly and are case-sensitive, so "Book" falls through to the final
        // failure.
        if (keyword == BOOK_KEYWORD) {
            return TakeBook(rest);
        }
        if (keyword == PART_KEYWORD || keyword == GROUP_KEYWORD) {
            return TakeGroup(rest, keyword == PART_KEYWORD);
        }
        if (keyword == CHAPTER_KEYWORD) {
            return TakeChapter(rest);
        }
        return Fail("a line that is neither a verse nor book, part, group or chapter");
    }
};

} // namespace

// For example, ("a.txt", 7, "B", 2, 3) gives "a.txt:7: B, chapter 2, verse 3: ". With chapter 0 it
// gives "a.txt:7: B: ", and with no book "a.txt:7: chapter 2: ". A verse without a chapter is left
// out.
std::string FormatPlace(const std::string& fileName, int line, std::u16string_view book, int chapter, int verse)
{
    std::string place = fileName + ":" + std::to_string(line) + ": ";
    if (!book.empty()) {
        place += Utf16ToUtf8(book);
        place += chapter > 0 ? ", " : ": ";
    }
    if (chapter > 0) {
        place += "chapter " + std::to_string(chapter);
        place += verse > 0 ? ", verse " + std::to_string(verse) + ": " : ": ";
    }
    return place;
}

// A linear search that returns the first group holding the chapter. Once FinishBook has passed,
// the groups do not overlap, so that group is the only one.
const SourceGroup* FindGroup(const SourceBook& book, int chapter)
{
    for (const SourceGroup& group : book.groups) {
        if (chapter >= group.firstChapter && chapter <= group.lastChapter) {
            return &group;
        }
    }
    return nullptr;
}

bool ParseBookSource(std::string_view text, const std::string& fileName, BookSource& source, std::string& error)
{
    // The output is reset, so a reused BookSource holds only this text's books.
    source.fileName = fileName;
    source.books.clear();
    Parser parser{fileName, source, error};
    size_t start = 0;
    // Splits on '\n'. A final newline adds no empty line, and the counter is raised before each
    // line so that the first line is 1.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        ++parser.line;
        if (!parser.TakeLine(text.substr(start, end - start))) {
            return false;
        }
        start = end + 1;
    }
    // A text of only comments and blank lines fails here, with only the file name as its place.
    if (source.books.empty()) {
        error = fileName + ": the source holds no book";
        return false;
    }
    // The last book is closed here, since no later book line does it.
    return parser.FinishBook();
}
