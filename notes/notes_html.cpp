/*
 * Turns the notes into one right-to-left HTML page. NotesToHtml puts a block per note between
 * PAGE_START and PAGE_END. Escape converts each piece of note text from UTF-16 to UTF-8 and
 * replaces markup characters with entities before it goes into an element.
 */
#include "notes/notes_html.h"

#include "platform/text_encoding.h"
#include "store/places.h"

namespace {

constexpr const char* PAGE_START = "<!DOCTYPE html>\n"
                                   "<html lang=\"he\" dir=\"rtl\">\n"
                                   "<head>\n"
                                   "<meta charset=\"utf-8\">\n"
                                   "<title>Orvanel notes</title>\n"
                                   "</head>\n"
                                   "<body>\n";
constexpr const char* PAGE_END = "</body>\n</html>\n";

// The text escaped for an element's content; a line break becomes <br>.
std::string Escape(std::u16string_view text)
{
    std::string out;
    // This works byte by byte on the UTF-8 form. Every byte of a multi-byte character is 0x80 or
    // above, so none matches a case and all pass through unchanged.
    for (char c : Utf16ToUtf8(text)) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        case '\n':
            out += "<br>\n";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

std::string NotesToHtml(std::span<const Note> notes)
{
    std::string out = PAGE_START;
    for (const Note& note : notes) {
        out += "<h2>" + Escape(FormatPlace(note.place)) + "</h2>\n";
        // An empty title writes no heading, so such a note gives only the place heading and the
        // paragraph.
        if (!note.title.empty()) {
            out += "<h3>" + Escape(note.title) + "</h3>\n";
        }
        out += "<p>" + Escape(note.text) + "</p>\n";
    }
    return out + PAGE_END;
}
