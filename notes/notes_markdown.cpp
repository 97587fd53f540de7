/*
 * Writes notes as Markdown blocks and reads them back. NotesToMarkdown splits each title and text
 * with SplitLines and escapes each line with EscapeLine. NotesFromMarkdown splits the input the
 * same way and finds blocks by their "# " heading. It then strips a hard-break backslash with
 * WithoutLineBreak and undoes the escaping with Unescape. Both directions use the same constants,
 * so a change on one side needs the matching change on the other.
 */
#include "notes/notes_markdown.h"

#include <string_view>

#include "platform/text_encoding.h"
#include "platform/translation.h"

namespace {

constexpr std::string_view PLACE_HEADING = "# ";
constexpr std::string_view TITLE_HEADING = "## ";
constexpr std::string_view TITLE_LINE_BREAK = "<br>";
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
// Characters that mean something wherever they stand.
constexpr std::string_view ESCAPED_ANYWHERE = "\\`*_[]<>#|~&";
// Characters that start a list, a rule or a setext underline at the start of a line.
constexpr std::string_view ESCAPED_AT_LINE_START = "+-=";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsAsciiPunctuation(char c)
{
    return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
}

std::string EscapeLine(std::string_view line)
{
    std::string out;
    bool digitsOnly = true; // so far the line is a run of digits: "1." would start a list
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        // A '.' or ')' right after a leading run of digits would start an ordered list item, so it
        // is escaped: "12. x" becomes "12\. x". A '.' at the start of the line is left as it is,
        // and so is the '.' in "a1. x".
        bool listNumber = digitsOnly && i > 0 && (c == '.' || c == ')');
        if (ESCAPED_ANYWHERE.find(c) != std::string_view::npos || listNumber ||
            (i == 0 && ESCAPED_AT_LINE_START.find(c) != std::string_view::npos)) {
            out += '\\';
        }
        out += c;
        digitsOnly = digitsOnly && IsDigit(c);
    }
    return out;
}

// Takes away the escaping backslashes; in a title, an unescaped "<br>" is a line break.
std::string Unescape(std::string_view line, bool title = false)
{
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        // A backslash before punctuation is dropped, and the next character is kept and skipped
        // over in the scan. So in a title, an escaped "\<br>" stays text and only an unescaped
        // "<br>" becomes a line break.
        if (line[i] == '\\' && i + 1 < line.size() && IsAsciiPunctuation(line[i + 1])) {
            out += line[++i];
        } else if (title && line.substr(i).starts_with(TITLE_LINE_BREAK)) {
            out += '\n';
            i += TITLE_LINE_BREAK.size() - 1;
        } else {
            out += line[i];
        }
    }
    return out;
}

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    // Splits on '\n' only and always returns at least one line: "" gives one empty line, and "a\n"
    // gives "a" and "".
    for (size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// A line ending in an odd number of backslashes carries a hard line break; an even number are
// escaped backslashes of the text.
std::string_view WithoutLineBreak(std::string_view line)
{
    size_t backslashes = 0;
    while (backslashes < line.size() && line[line.size() - 1 - backslashes] == '\\') {
        ++backslashes;
    }
    // Example: a text line ending in one backslash is written with that backslash escaped plus a
    // hard-break backslash, three in all. Three is odd, so one is dropped, and Unescape turns the
    // remaining two back into one.
    return backslashes % 2 == 1 ? line.substr(0, line.size() - 1) : line;
}

bool IsPlaceHeading(std::string_view line) { return line.starts_with(PLACE_HEADING); }

} // namespace

std::string NotesToMarkdown(std::span<const Note> notes)
{
    std::string out;
    for (const Note& note : notes) {
        out += std::string(PLACE_HEADING) + Utf16ToUtf8(FormatPlace(note.place)) + '\n';
        if (!note.title.empty()) {
            out += TITLE_HEADING;
            std::string title = Utf16ToUtf8(note.title);
            std::vector<std::string_view> titleLines = SplitLines(title);
            for (size_t i = 0; i < titleLines.size(); ++i) {
                out += (i > 0 ? std::string(TITLE_LINE_BREAK) : std::string()) + EscapeLine(titleLines[i]);
            }
            out += '\n';
        }
        out += '\n';
        std::string text = Utf16ToUtf8(note.text);
        std::vector<std::string_view> lines = SplitLines(text);
        for (size_t i = 0; i < lines.size(); ++i) {
            out += EscapeLine(lines[i]);
            // The backslash goes only between two non-empty lines; next to a blank line, the blank
            // line already separates them. On reading, WithoutLineBreak removes exactly this one
            // backslash.
            bool brokenBeforeMore = i + 1 < lines.size() && !lines[i].empty() && !lines[i + 1].empty();
            out += brokenBeforeMore ? "\\\n" : "\n";
        }
        out += '\n';
    }
    return out;
}

bool NotesFromMarkdown(std::string_view markdown, std::vector<Note>* notes, std::string* error,
                       VerseCounter verseCount)
{
    notes->clear();
    if (markdown.starts_with(BYTE_ORDER_MARK)) {
        markdown.remove_prefix(BYTE_ORDER_MARK.size());
    }
    std::vector<std::string_view> lines = SplitLines(markdown);
    // Written output ends in a newline, which SplitLines turns into a final empty line. Dropping
    // it keeps the last note's body from gaining a blank line.
    if (!lines.empty() && lines.back().empty()) {
        lines.pop_back(); // the last line's own end
    }
    for (std::string_view& line : lines) {
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
    }
    auto fail = [&](size_t index, const std::string& why) {
        *error = FormatTextUtf8(u"line %1: %2", {std::to_string(index + 1), why});
        notes->clear();
        return false;
    };

    size_t i = 0;
    while (i < lines.size() && lines[i].empty()) {
        ++i;
    }
    while (i < lines.size()) {
        if (!IsPlaceHeading(lines[i])) {
            return fail(i, FormatTextUtf8(u"a note starts with a heading \"# \" and its place"));
        }
        Note note;
        std::u16string why;
        std::u16string placeText = Utf8ToUtf16(Unescape(lines[i].substr(PLACE_HEADING.size())));
        if (!ParsePlace(placeText, &note.place, &why, verseCount)) {
            return fail(i, Utf16ToUtf8(why));
        }
        if (!IsNotePlace(note.place)) {
            return fail(i, FormatTextUtf8(u"a note belongs to a verse or a run of verses, not a whole chapter"));
        }
        ++i;
        if (i < lines.size() && lines[i].starts_with(TITLE_HEADING)) {
            note.title = Utf8ToUtf16(Unescape(lines[i].substr(TITLE_HEADING.size()), true));
            ++i;
        }
        if (i < lines.size() && lines[i].empty()) {
            ++i;
        }
        size_t end = i;
        while (end < lines.size() && !IsPlaceHeading(lines[end])) {
            ++end;
        }
        // One trailing blank line is the block separator and is not part of the text. Any further
        // blank lines before the next heading stay in the text as empty lines.
        size_t bodyEnd = end > i && lines[end - 1].empty() ? end - 1 : end;
        std::string text;
        for (size_t line = i; line < bodyEnd; ++line) {
            text += (line > i ? "\n" : "") + Unescape(WithoutLineBreak(lines[line]));
        }
        note.text = Utf8ToUtf16(text);
        notes->push_back(std::move(note));
        i = end;
    }
    return true;
}
