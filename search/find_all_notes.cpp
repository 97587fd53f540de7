#include "search/find_all_notes.h"

#include <utility>

#include "search/note_match.h"

namespace {

NoteSource noteSource = nullptr;

constexpr char16_t NEW_LINE = u'\n';
constexpr std::u16string_view ELLIPSIS = u"…";
// Units of a long line kept before and after the match: the row shows the match with its words
// around it rather than a line cut off before it.
constexpr size_t CONTEXT_BEFORE = 30;
constexpr size_t CONTEXT_AFTER = 60;

// The line of `text` holding the match, cut to its context.
ListedNote LineOfMatch(const Place& place, std::u16string_view text, NoteTextMatch match)
{
    size_t begin = text.rfind(NEW_LINE, match.start);
    begin = begin == std::u16string_view::npos ? 0 : begin + 1;
    size_t end = text.find(NEW_LINE, match.start + match.length);
    end = end == std::u16string_view::npos ? text.size() : end;

    const bool cutBefore = match.start - begin > CONTEXT_BEFORE;
    if (cutBefore) {
        begin = match.start - CONTEXT_BEFORE;
    }
    const size_t matchEnd = match.start + match.length;
    const bool cutAfter = end - matchEnd > CONTEXT_AFTER;
    if (cutAfter) {
        end = matchEnd + CONTEXT_AFTER;
    }
    std::u16string line;
    line.reserve(end - begin + 2 * ELLIPSIS.size());
    line.append(cutBefore ? ELLIPSIS : std::u16string_view{});
    const size_t markStart = line.size() + (match.start - begin);
    line.append(text.substr(begin, end - begin));
    line.append(cutAfter ? ELLIPSIS : std::u16string_view{});
    return {place, std::move(line), markStart, match.length};
}

} // namespace

void SetFindAllNoteSource(NoteSource source) { noteSource = source; }

std::vector<ListedNote> FindListedNotes(std::u16string_view pattern, SearchOptions options)
{
    std::vector<ListedNote> listed;
    std::vector<NoteToSearch> notes;
    if (noteSource == nullptr || !noteSource(&notes)) {
        return listed;
    }
    for (const NoteToSearch& note : notes) {
        NoteTextMatch match{};
        if (MatchNoteText(note.title, pattern, options, &match)) {
            listed.push_back(LineOfMatch(note.place, note.title, match));
        } else if (MatchNoteText(note.text, pattern, options, &match)) {
            listed.push_back(LineOfMatch(note.place, note.text, match));
        }
    }
    return listed;
}
