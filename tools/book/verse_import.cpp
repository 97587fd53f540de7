/*
 * Converts a tab-separated verse table into book source text in two passes. ImportVerses splits
 * the table into rows, checks the header and each row's fields and numbers, and gathers
 * consecutive rows with the same book name into ImportedBook entries. The string_views in those
 * entries point into the table, so the table must outlive them until writing ends. WriteBook then
 * emits each book's heading, its groups or parts from WriteDivisions, a chapter line whenever the
 * chapter number changes, and one line per verse.
 */
#include "tools/book/verse_import.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <system_error>
#include <vector>

#include "store/hebrew_numerals.h"

namespace {

constexpr std::string_view HEADER = "book\tchapter\tverse\ttext";
constexpr char FIELD_SEPARATOR = '\t';
constexpr size_t FIELD_COUNT = 4;

// A chapter range for the index; a non-empty title makes it a titled part rather than a plain
// group.
struct Division {
    int firstChapter;
    int lastChapter;
    std::string_view title; // empty for a plain group
};

constexpr Division PSALMS_PARTS[] = {
    {1, 41, "ספר ראשון"}, {42, 72, "ספר שני"}, {73, 89, "ספר שלישי"}, {90, 106, "ספר רביעי"}, {107, 150, "ספר חמישי"},
};
// The collections the books name themselves: Solomon's proverbs from 10, the words of the wise
// from 22:17, Hezekiah's men from 25, Agur and Lemuel in 30-31.
constexpr Division PROVERBS_GROUPS[] = {{1, 9, ""}, {10, 15, ""}, {16, 22, ""}, {23, 24, ""}, {25, 29, ""}, {30, 31, ""}};
constexpr Division ECCLESIASTES_GROUPS[] = {{1, 4, ""}, {5, 8, ""}, {9, 12, ""}};
constexpr Division SONG_GROUPS[] = {{1, 4, ""}, {5, 8, ""}};

// Ties a book name, compared byte for byte with the table's book field, to its division table.
struct BookDivisions {
    std::string_view book;
    std::span<const Division> divisions;
};

constexpr BookDivisions KNOWN_DIVISIONS[] = {
    {"תהלים", PSALMS_PARTS},
    {"משלי", PROVERBS_GROUPS},
    {"קהלת", ECCLESIASTES_GROUPS},
    {"שיר השירים", SONG_GROUPS},
};

struct ImportedVerse {
    int chapter;
    int verse;
    std::string_view text;
};

struct ImportedBook {
    std::string_view name;
    std::vector<ImportedVerse> verses;
};

std::vector<std::string_view> SplitFields(std::string_view row)
{
    std::vector<std::string_view> fields;
    size_t start = 0;
    // Each tab ends a field and the text after the last tab is the final field, so three tabs
    // yield four fields and a row without tabs yields one.
    for (size_t tab = row.find(FIELD_SEPARATOR); tab != std::string_view::npos; tab = row.find(FIELD_SEPARATOR, start)) {
        fields.push_back(row.substr(start, tab - start));
        start = tab + 1;
    }
    fields.push_back(row.substr(start));
    return fields;
}

bool ParseDecimal(std::string_view digits, int& value)
{
    auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole field must be a positive int: "12a", "", "0" and values that overflow int are
    // refused.
    return failure == std::errc() && end == digits.data() + digits.size() && value > 0;
}

void WriteDivisions(const ImportedBook& book, std::string& source)
{
    // Taken from the last verse, which relies on rows coming in chapter order; a book without
    // verses gets no divisions.
    const int lastChapter = book.verses.empty() ? 0 : book.verses.back().chapter;
    std::vector<Division> divisions;
    // No break, so if a name were listed twice the later table would win.
    for (const BookDivisions& known : KNOWN_DIVISIONS) {
        if (known.book == book.name) {
            divisions.assign(known.divisions.begin(), known.divisions.end());
        }
    }
    if (divisions.empty()) {
        // Without a known table, runs of IMPORT_GROUP_RUN chapters: 25 chapters give 1-10, 11-20
        // and 21-30, the last clipped to 21-25 below.
        for (int first = 1; first <= lastChapter; first += IMPORT_GROUP_RUN) {
            divisions.push_back({first, first + IMPORT_GROUP_RUN - 1, ""});
        }
    }
    // A table that holds only the start of a book gets only the divisions that it reaches.
    for (const Division& division : divisions) {
        // Psalms imported only through chapter 50 writes 1-41 and 42-50, then stops at the part
        // starting at 73.
        if (division.firstChapter > lastChapter) {
            break;
        }
        const std::string range =
            std::to_string(division.firstChapter) + "-" + std::to_string(std::min(division.lastChapter, lastChapter));
        if (division.title.empty()) {
            source += "group " + range + "\n";
        } else {
            source += "part " + range + " " + std::string(division.title) + "\n";
        }
    }
}

void WriteBook(const ImportedBook& book, std::string& source)
{
    source += "\nbook " + std::string(book.name) + "\n";
    WriteDivisions(book, source);
    // ParseDecimal never yields 0, so the first verse always opens a chapter.
    int chapter = 0;
    for (const ImportedVerse& verse : book.verses) {
        if (verse.chapter != chapter) {
            chapter = verse.chapter;
            source += "\nchapter " + std::to_string(chapter) + "\n";
        }
        source += std::to_string(verse.verse) + " " + std::string(verse.text) + "\n";
    }
}

} // namespace

bool ImportVerses(std::string_view table, const std::string& fileName, std::string& source, std::string& error)
{
    std::vector<ImportedBook> books;
    int line = 0;
    size_t start = 0;
    while (start < table.size()) {
        // find gives npos for a last row without a newline; min makes that row end at the table's
        // end.
        size_t end = std::min(table.find('\n', start), table.size());
        std::string_view row = table.substr(start, end - start);
        // After the last row this passes the table's size and ends the loop.
        start = end + 1;
        ++line;
        // Drops the CR of a CRLF line ending before any comparison.
        if (!row.empty() && row.back() == '\r') {
            row.remove_suffix(1);
        }
        const std::string place = fileName + ":" + std::to_string(line) + ": ";
        // The first row must match the header exactly; it is never read as a verse.
        if (line == 1) {
            if (row != HEADER) {
                error = place + "the header must name the columns book, chapter, verse and text";
                return false;
            }
            continue;
        }
        // Blank rows are skipped but still counted, so later messages name the right line.
        if (row.empty()) {
            continue;
        }
        std::vector<std::string_view> fields = SplitFields(row);
        int chapter = 0;
        int verse = 0;
        if (fields.size() != FIELD_COUNT || !ParseDecimal(fields[1], chapter) || !ParseDecimal(fields[2], verse)) {
            error = place + "a row needs a book, a chapter number, a verse number and a text, separated by tabs";
            return false;
        }
        // The compiler takes no number it cannot write as a Hebrew numeral; refusing them here
        // also keeps the divisions written for a chapter number to a few.
        if (chapter > HEBREW_NUMERAL_MAX || verse > HEBREW_NUMERAL_MAX) {
            error = place + "chapter and verse numbers go up to " + std::to_string(HEBREW_NUMERAL_MAX) +
                    ", the last one the reader can show";
            return false;
        }
        // Only consecutive rows share a book; a name seen again after another book starts a new
        // entry.
        if (books.empty() || books.back().name != fields[0]) {
            books.push_back(ImportedBook{fields[0], {}});
        }
        books.back().verses.push_back(ImportedVerse{chapter, verse, fields[3]});
    }
    if (books.empty()) {
        error = fileName + ": the table holds no verse";
        return false;
    }
    // Replaces whatever `source` held, and only after every row has passed its checks.
    source = "# The book's source, compiled into the reader by orvanel-book.\n"
             "# README.md beside this file describes the format and where the text comes from.\n";
    for (const ImportedBook& book : books) {
        WriteBook(book, source);
    }
    return true;
}
