#pragma once

#include <vector>

#include "notes/note_store.h"
#include "notes_folder.h"

// Notes that Markdown would read as something else, or that sit on the edges of the format.
// Books by their index: 0 Psalms, 1 Proverbs, 2 Ecclesiastes, 3 the Song of Songs.
inline std::vector<Note> AwkwardNotes()
{
    return {
        MakeNote({0, 23, 1, 1}, u"", u"plain"),
        MakeNote({0, 23, 1, 6}, u"כותרת *חשובה*", u"שורה אחת\nשורה שנייה"),
        MakeNote({0, 119, 97, 97}, u"# a title like a heading",
                 u"# not a heading\n## nor this\n- not a list\n+ nor this\n* nor this\n1. not numbered\n2) nor this\n> not "
                 u"a quote\n===\n---"),
        MakeNote({1, 3, 5, 5}, u"C:\\path\\", u"ends in a backslash \\\nand two \\\\\n\\"),
        MakeNote({1, 31, 10, 31}, u"", u"\n\nafter two blank lines\n\n\nbefore one\n"),
        MakeNote({2, 1, 2, 2}, u"a title alone", u""),
        MakeNote({3, 2, 1, 1}, u"<br> [link](x) a_b_c `code` | ~s~ &amp;",
                 u"<b>not bold</b> [not](a link) ![nor](an image) &lt; a_b_c `x` | ~x~"),
        MakeNote({0, 1, 1, 1}, u"ערבוב", u"יהוה רעי לא אחסר — The LORD is my shepherd"),
        MakeNote({0, 1, 2, 2}, u"", u"two spaces  \n    four spaces before\n\ttab"),
        MakeNote({0, 1, 3, 3}, u"a title\nin two lines", u"text"),
        MakeNote({0, 1, 3, 3}, u"", u""),
    };
}
