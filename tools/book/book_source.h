#pragma once

#include <string>
#include <string_view>
#include <vector>

// The book as its source file states it. Texts are in reading order; every character in them
// has been checked to have a place in the letter code.

struct SourceVerse {
    int number;
    int line;
    std::u16string text;
};

struct SourceChapter {
    int number;
    int line;
    std::vector<SourceVerse> verses;
};

// A run of chapters under one index group. A part (the books of Psalms) also names itself in
// the second heading line of each of its chapters.
struct SourceGroup {
    int firstChapter;
    int lastChapter;
    int line;
    bool isPart;
    std::u16string title; // empty for a plain group
};

struct SourceBook {
    std::u16string name;
    int line;
    std::vector<SourceGroup> groups;
    std::vector<SourceChapter> chapters;
};

struct BookSource {
    std::string fileName; // as given, for messages
    std::vector<SourceBook> books;
};

// Parses the text of a book source file. Returns false with a message naming the place
// (file:line, book, chapter, verse) in `error` when the text is not a well-formed book.
bool ParseBookSource(std::string_view text, const std::string& fileName, BookSource& book, std::string& error);

// "FILE:LINE: BOOK, chapter C, verse V: " with the parts that are known (book empty,
// chapter or verse 0 when not).
std::string FormatPlace(const std::string& fileName, int line, std::u16string_view book, int chapter, int verse);

// The group that holds `chapter` of `book`, or null.
const SourceGroup* FindGroup(const SourceBook& book, int chapter);
