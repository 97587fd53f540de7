/*
 * Composes each error through the layer that reports it: place parsing, file replacement, notes
 * export, notes opening and Markdown import. Each message is then checked in English and in
 * Hebrew. SetUp points appState.instance at the program module and installs TranslateText as the
 * text lookup. TearDown restores the previous lookup and English, and each case switches language
 * with SetInterfaceLanguage before composing. Typed text and paths pass through unchanged in both
 * languages.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "notes/note_store.h"
#include "notes/notes_markdown.h"
#include "notes/notes_transfer.h"
#include "platform/file_replace.h"
#include "platform/text_encoding.h"
#include "platform/translation.h"
#include "state/app_state.h"
#include "store/places.h"
#include "tests/support/app_state_guard.h"
#include "tests/support/program_module.h"

// Messages with a variable part, composed by the layers that find the fault, read under each
// interface language: the words follow the language, what the user typed and the paths go in as
// they were, and English stays as it always read.

namespace {

// The parse must fail; the error comes back as UTF-8 so it compares against the narrow
// expectations.
std::string PlaceError(std::u16string_view typed)
{
    Place place{};
    std::u16string error;
    EXPECT_FALSE(ParsePlace(typed, &place, &error)) << Utf16ToUtf8(typed);
    return Utf16ToUtf8(error);
}

std::string UnwritableFileError()
{
    std::string error;
    // The folder does not exist, so no temporary file can be created beside the target and the
    // message ends with the system's ENOENT text.
    EXPECT_FALSE(ReplaceFileContent("/nonexistent-folder/out.pdf", "%PDF", error));
    return error;
}

std::string BadExportNameError()
{
    NoteStore store;
    int written = 0;
    std::string error;
    // An empty store is enough, since the .txt name is refused before anything is written.
    EXPECT_FALSE(ExportNotes(store, "/tmp/notes.txt", &written, &error));
    return error;
}

std::string MarkdownError()
{
    std::vector<Note> notes;
    std::string error;
    EXPECT_FALSE(NotesFromMarkdown("# תהלים כג:ז\n\ntext\n", &notes, &error));
    return error;
}

class ComposedMessagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        appState.instance = &ProgramModule();
        // The previous lookup is kept so TearDown can put it back for the tests that follow.
        previousLookup = SetTextLookup(TranslateText);
    }
    void TearDown() override
    {
        SetTextLookup(previousLookup);
        SetInterfaceLanguage(InterfaceLanguage::ENGLISH);
    }

    TextLookup previousLookup = nullptr;
    AppStateGuard appStateGuard;
};

TEST_F(ComposedMessagesTest, ErrorsSpeakTheInterfacesLanguage)
{
    // strerror follows the C library's locale, not the interface language, so both expectations
    // end with the same text.
    const std::string noSuchFile = std::strerror(ENOENT);
    struct Case {
        const char* label;
        std::function<std::string()> compose;
        std::string english;
        std::string hebrew;
    };
    const Case cases[] = {
        {"no place", [] { return PlaceError(u"  "); }, "no place given", "לא ניתן מקום"},
        {"unknown book", [] { return PlaceError(u"Gen 1:1"); }, "unknown book: Gen", "ספר לא ידוע: Gen"},
        {"unreadable place", [] { return PlaceError(u"תהלים כג:ב:ג"); }, "cannot read the place: תהלים כג:ב:ג",
         "אי אפשר לקרוא את המקום: תהלים כג:ב:ג"},
        {"chapters", [] { return PlaceError(u"Prov 32"); }, "משלי has 31 chapters", "ב־משלי יש 31 פרקים"},
        {"verses", [] { return PlaceError(u"Ps 23:7"); }, "תהלים כג has 6 verses", "ב־תהלים כג יש 6 פסוקים"},
        {"backward range", [] { return PlaceError(u"Ps 23:3-2"); }, "the range ends before it starts: Ps 23:3-2",
         "הטווח מסתיים לפני שהוא מתחיל: Ps 23:3-2"},
        {"unwritable file", UnwritableFileError,
         "/nonexistent-folder/out.pdf: no temporary file can be created beside it: " + noSuchFile,
         "/nonexistent-folder/out.pdf: אי אפשר ליצור קובץ זמני לצדו: " + noSuchFile},
        {"notes file", [] { return NotesOpenMessage(NotesOpenResult::LOCKED, "/data/notes.sqlite", "busy"); },
         "The notes file /data/notes.sqlite is in use by another program (busy).",
         "קובץ ההערות /data/notes.sqlite בשימוש של תוכנה אחרת (busy)."},
        {"notes file without detail", [] { return NotesOpenMessage(NotesOpenResult::NEWER, "/n.sqlite", ""); },
         "The notes file /n.sqlite was written by a newer version of the reader.",
         "קובץ ההערות /n.sqlite נכתב בגרסה חדשה יותר של הקורא."},
        {"export name", BadExportNameError, "/tmp/notes.txt: the name must end in .md (Markdown) or .html (HTML)",
         "/tmp/notes.txt: השם צריך להסתיים ב־.md (Markdown) או ב־.html (HTML)"},
        // The place parser's message inside the import's, each in the language.
        {"imported place", MarkdownError, "line 1: תהלים כג has 6 verses", "שורה 1: ב־תהלים כג יש 6 פסוקים"},
    };
    for (const Case& c : cases) {
        SetInterfaceLanguage(InterfaceLanguage::ENGLISH);
        EXPECT_EQ(c.compose(), c.english) << c.label;
        SetInterfaceLanguage(InterfaceLanguage::HEBREW);
        EXPECT_EQ(c.compose(), c.hebrew) << c.label;
    }
}

TEST_F(ComposedMessagesTest, WithoutTheHostsLookupEveryLanguageReadsTheTemplate)
{
    SetTextLookup(nullptr);
    SetInterfaceLanguage(InterfaceLanguage::HEBREW);
    // With no lookup installed the English template is returned even when Hebrew is chosen.
    EXPECT_EQ(PlaceError(u"Gen 1:1"), "unknown book: Gen");
}

} // namespace
