/*
 * Checks that every text the interface shows has a Hebrew translation, and that the chosen
 * language reaches the menus and dialogs that are built afterwards. InterfaceTexts gathers texts
 * from several sources: the program's resource module (menus, strings, dialog captions, item texts
 * and accessible names), the tool tips, the usage entries, a literal list of run-time messages and
 * MESSAGE_TEMPLATES. Translatable then drops the texts that hold no word. The language is global
 * state set through SetInterfaceLanguage, so TranslationTest's TearDown always sets English again.
 * InterfaceLanguageTest builds a real window and menu bar under one language, then reads the texts
 * back from the Qt widgets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/menu_bar.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_window.h"
#include "platform/resources.h"
#include "platform/text_encoding.h"
#include "platform/translation.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "shell/menu_bar_setup.h"
#include "shell/usage_text.h"
#include "state/app_state.h"
#include "tests/support/app_state_guard.h"
#include "tests/support/program_module.h"

namespace {

// The templates of the messages composed at run time (FormatText), wherever they are composed.
constexpr std::u16string_view MESSAGE_TEMPLATES[] = {
    u"%1 The reader goes on without notes and leaves the file as it is.",
    u"%1 has %2 chapters",
    u"%1 has %2 verses",
    u"%1 is not a date of the form YYYY-MM-DD: \"%2\"",
    u"%1 needs a value",
    u"%1 note added, %2 already there",
    u"%1 notes added, %2 already there",
    u"%1 note written to %2",
    u"%1 notes written to %2",
    u"%1 note written to %2.",
    u"%1 notes written to %2.",
    u"%1 takes one file",
    u"%1: cannot be examined: %2",
    u"%1: cannot be flushed to disk: %2",
    u"%1: cannot be given its permissions: %2",
    u"%1: cannot be opened for writing: %2",
    u"%1: cannot be read",
    u"%1: cannot be replaced: %2",
    u"%1: cannot be resolved: %2",
    u"%1: cannot be written: %2",
    u"%1: no temporary file can be created beside it: %2",
    u"%1: notes are imported from Markdown, a name ending in .md",
    u"%1: the name must end in .md (Markdown) or .html (HTML)",
    u"%1: the picture cannot be encoded as PNG",
    u"%1: the text cannot be read from the book",
    u"--find does not take %1",
    u"--find needs a pattern",
    u"--find takes one pattern; quote one with spaces",
    u"--font needs FACE:SIZE, a face of at most %1 characters and a size other than 0",
    u"--out needs a file name",
    u"--pdf does not take %1",
    u"--pdf needs --out FILE.pdf",
    u"--render needs --out FILE.png",
    u"--render needs an article number from 1 to %1",
    u"--select needs START:END with 0 <= START <= END <= 65535",
    u"--size needs WIDTHxHEIGHT, each from 1 to %1",
    u"--today takes one date at most: --today [YYYY-MM-DD]",
    u"--top needs a row from 0 to 65535",
    u"Delete the note on %1?",
    u"The note could not be deleted: %1.",
    u"The note could not be saved: %1. What you typed is still here.",
    u"The notes cannot be read: %1.",
    u"The notes could not be exported: %1.",
    u"The notes file %1 cannot be read and written%2.",
    u"The notes file %1 could not be created%2.",
    u"The notes file %1 does not exist%2.",
    u"The notes file %1 is in use by another program%2.",
    u"The notes file %1 is not a notes database or is damaged%2.",
    u"The notes file %1 was written by a newer version of the reader%2.",
    u"Notes cannot be kept: neither XDG_DATA_HOME nor HOME is set.",
    u"a note belongs to a verse or a run of verses of one chapter",
    u"a note belongs to a verse or a run of verses, not a whole chapter",
    u"a note starts with a heading \"# \" and its place",
    u"a pattern holds at most %1 characters",
    u"a running reader cannot be reached: %1",
    u"article %1 could not be loaded (code %2)",
    u"cannot read the place: %1",
    u"it holds tables of another program",
    u"line %1: %2",
    u"no folder for the notes: neither XDG_DATA_HOME nor HOME is set",
    u"no installed font covers Hebrew",
    u"no memory for a %1x%2 picture",
    u"no place given",
    u"no reader is running",
    u"not a date of the form YYYY-MM-DD: \"%1\"",
    u"not a file",
    u"schema version %1",
    u"the book holds no such character: %1",
    u"the document could not be finished",
    u"the note is no longer there",
    u"the notes are not open",
    u"the printer did not take the document",
    u"the printer or file took no further page",
    u"the range ends before it starts: %1",
    u"there is no such day: %1",
    u"unknown book: %1",
    u"unknown option %1",
    u"usage: orvanel %1 FILE",
    u"usage: orvanel --find PATTERN [--whole-words] [--exact-finals]",
    u"usage: orvanel --pdf PLACE --out FILE.pdf",
    u"a PDF cannot be set up",
    u"the running reader does not answer",
    u"the printer cannot start the document",
    u"%1: the printer cannot write the document there",
};

// Alef and tav bound the Hebrew letters in Unicode (U+05D0 to U+05EA), final forms included; vowel
// points lie outside the range and do not count.
constexpr char16_t FIRST_HEBREW_LETTER = u'א';
constexpr char16_t LAST_HEBREW_LETTER = u'ת';

// Returns true at the first code unit in the range, so one Hebrew letter is enough. Empty text
// gives false. For example, "1.84a" gives false, and the same text after a Hebrew word gives true.
bool HasHebrew(std::u16string_view text)
{
    for (char16_t unit : text) {
        if (unit >= FIRST_HEBREW_LETTER && unit <= LAST_HEBREW_LETTER) {
            return true;
        }
    }
    return false;
}

// A text is the interface's when it holds a word (two Latin letters in a row); names stay.
bool Translatable(std::u16string_view text)
{
    // The program's name and links stay the same in every language, so no Hebrew is demanded for
    // them.
    if (text == u"Orvanel" || text.starts_with(u"http")) {
        return false;
    }
    // Starting at 1 pairs each unit with the one before it, so an empty or one-unit text never
    // counts. "224", "%1" and "a" give false; "OK" and "Go To..." give true.
    for (size_t i = 1; i < text.size(); ++i) {
        auto letter = [](char16_t unit) { return (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z'); };
        if (letter(text[i - 1]) && letter(text[i])) {
            return true;
        }
    }
    return false;
}

// Cuts the text at the first MENU_LABEL_MARK. With no mark, find returns npos and substr keeps the
// whole text.
std::u16string_view MenuLabel(std::u16string_view text) { return text.substr(0, text.find(MENU_LABEL_MARK)); }

// Every text the interface shows from the resource script, the tool tips, --help, and the
// messages the subsystems show.
std::vector<std::u16string> InterfaceTexts()
{
    const ResourceModule& module = ProgramModule();
    std::vector<std::u16string> texts;
    // Both the popup names and their items' labels are collected, each cut by MenuLabel.
    for (const MenuResource& menu : module.menus) {
        for (const PopupResource& popup : menu.popups) {
            texts.emplace_back(MenuLabel(popup.text));
            for (const MenuItemResource& item : popup.items) {
                texts.emplace_back(MenuLabel(item.text));
            }
        }
    }
    for (const StringResource& string : module.strings) {
        texts.emplace_back(string.text);
    }
    // Empty captions, texts or accessible names are collected too; Translatable drops them,
    // because an empty text gives false.
    for (const DialogTemplate& dialog : module.dialogs) {
        texts.emplace_back(dialog.caption);
        for (const DialogItemTemplate& item : dialog.items) {
            texts.emplace_back(item.text);
            texts.emplace_back(item.accessibleName);
        }
    }
    texts.insert(texts.end(), TOOL_TIPS.begin(), TOOL_TIPS.end());
    texts.insert(texts.end(), std::begin(USAGE_ENTRIES), std::end(USAGE_ENTRIES));
    // Run-time messages that live outside the resources are listed here as literals, each plural
    // form separately, such as "1 place" and "23 places".
    for (std::u16string_view message :
         {u"Not Found!", u"Not found", u"1 place", u"23 places", u"1 note", u"4 notes", u"1 place, 1 note",
          u"1 place, 4 notes", u"23 places, 1 note", u"23 places, 4 notes", u"Notes",
          u"Remove Bookmark?\n\nCancel - Don't ask again", u"Bookmark", u"Resource not found", u"Error", u"OK",
          u"Print", u"Export PDF", u"PDF documents", u"Copy", u"Copy Chapter", u"Append to Clipboard", u"Find All",
          u"Go To...", u"Add Note...", u"Discard the changes to this note?", u"Delete this note?", u"Export Notes",
          u"HTML page",
          u"Printing is not available: the printer module could not be loaded."}) {
        texts.emplace_back(message);
    }
    // The templates still hold their %n marks; the template test below checks that the
    // translations keep them.
    texts.insert(texts.end(), std::begin(MESSAGE_TEMPLATES), std::end(MESSAGE_TEMPLATES));
    return texts;
}

class TranslationTest : public ::testing::Test {
protected:
    // Runs after every test of this fixture and of InterfaceLanguageTest, so no test starts in
    // Hebrew because an earlier one failed midway.
    void TearDown() override { SetInterfaceLanguage(InterfaceLanguage::ENGLISH); }
};

TEST_F(TranslationTest, EveryInterfaceTextHasAHebrewTranslation)
{
    // The count lets the last check fail when InterfaceTexts yields nothing or Translatable
    // filters everything out, which would otherwise pass silently.
    int translatable = 0;
    for (const std::u16string& text : InterfaceTexts()) {
        if (!Translatable(text)) {
            continue;
        }
        ++translatable;
        // Three checks per text: a Hebrew entry exists, the Hebrew translation holds a Hebrew
        // letter, and English gives back the source unchanged. The language is switched back to
        // English before the third check.
        EXPECT_TRUE(HasHebrewTranslation(text)) << "no Hebrew for \"" << Utf16ToUtf8(text) << "\"";
        SetInterfaceLanguage(InterfaceLanguage::HEBREW);
        EXPECT_TRUE(HasHebrew(TranslateText(text))) << Utf16ToUtf8(text);
        SetInterfaceLanguage(InterfaceLanguage::ENGLISH);
        EXPECT_EQ(TranslateText(text), text) << "English shows the source text";
    }
    EXPECT_GT(translatable, 0);
}

TEST_F(TranslationTest, EveryTemplatesTranslationKeepsItsArgumentMarks)
{
    // Set once for the whole loop; TearDown sets English again.
    SetInterfaceLanguage(InterfaceLanguage::HEBREW);
    for (std::u16string_view source : MESSAGE_TEMPLATES) {
        const std::u16string hebrew = TranslateText(source);
        // For each mark %1 to %9, the source and the translation must both hold it or both lack
        // it. Only presence is compared, not count or order, so a translation may move an
        // argument. For example, "line %1: %2" needs %1 and %2 in its translation and no %3.
        for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
            const std::u16string mark{u'%', digit};
            EXPECT_EQ(source.find(mark) != std::u16string_view::npos, hebrew.find(mark) != std::u16string::npos)
                << Utf16ToUtf8(mark) << " in \"" << Utf16ToUtf8(source) << "\" and \"" << Utf16ToUtf8(hebrew) << "\"";
        }
    }
}

TEST_F(TranslationTest, NumbersInATextGoBackIntoItsTranslation)
{
    SetInterfaceLanguage(InterfaceLanguage::HEBREW);
    // The numeric part of a text comes through unchanged: "1.84a" and "23" reappear in the
    // translations. A link and a bare number come back as they are, and a text with no entry has
    // no translation.
    EXPECT_EQ(TranslateText(u"Version 1.84a"), u"גרסה 1.84a");
    EXPECT_EQ(TranslateText(u"23 places"), u"23 מקומות");
    EXPECT_EQ(TranslateText(u"http://www.quillfen.example"), u"http://www.quillfen.example");
    EXPECT_EQ(TranslateText(u"224"), u"224");
    EXPECT_FALSE(HasHebrewTranslation(u"No such text"));
}

// Passes every message to the default handling, so the test window has no behaviour of its own.
intptr_t PlainProcedure(WindowHandle window, unsigned message, uintptr_t wParam, intptr_t lParam)
{
    return DefWindowProc(window, message, wParam, lParam);
}

// Returns 0 for every message, so the dialog built from the resource is read as it was created.
intptr_t PlainDialogProcedure(WindowHandle, unsigned, uintptr_t, intptr_t) { return 0; }

// The main window's menu bar and a dialog, built after the language is chosen.
class InterfaceLanguageTest : public TranslationTest {
protected:
    static void SetUpTestSuite()
    {
        // Registered once per suite; Build creates its windows under this class name.
        RegisterWindowClass({0, PlainProcedure, &ProgramModule(), PROGRAM_ICON_ID, u"InterfaceLanguageTest"});
    }
    void Build(InterfaceLanguage language)
    {
        // The language is set first, because the window, menu bar and dialog are built after it
        // and the tests expect their texts in that language.
        SetInterfaceLanguage(language);
        // Each Build starts from a fresh AppState that points at the program module.
        appState = AppState{};
        appState.instance = &ProgramModule();
        appState.menuBarOnBottom = 0;
        window = CreateWindowEx(0, u"InterfaceLanguageTest", u"Interface language test", WS_VISIBLE);
        ASSERT_NE(window, nullptr);
        // mainWindow is set before CreateMenuBar is called; the check after the call requires it
        // to leave a menu bar in appState.menuBar.
        appState.mainWindow = window;
        CreateMenuBar();
        ASSERT_NE(appState.menuBar, nullptr);
    }
    void TearDown() override
    {
        // Both handles are null-checked. ADialogsCaptionAndControlsFollowTheLanguage destroys and
        // clears them itself, and a failed assertion in Build can stop before they exist. The menu
        // bar is destroyed before the main window.
        if (appState.menuBar != nullptr) {
            DestroyWindow(appState.menuBar);
        }
        if (window != nullptr) {
            DestroyWindow(window);
        }
        TranslationTest::TearDown();
    }

    // The names of the menu bar's menus and the items of its first one, as a screen reader reads
    // them (the text without the shortcut).
    std::vector<std::u16string> MenuNames() const
    {
        std::vector<std::u16string> names;
        // The cast reaches the Qt widget behind the handle, where the real QMenuBar can be found.
        QMenuBar* bar = static_cast<QtWindow*>(window)->widget()->findChild<QMenuBar*>();
        EXPECT_NE(bar, nullptr);
        if (bar == nullptr) {
            return names;
        }
        for (QAction* action : bar->actions()) {
            names.push_back(action->text().toStdU16String());
        }
        // The first menu's items follow the menu names, so the names vector holds the menus first
        // and then the first menu's items.
        QMenu* file = bar->actions().front()->menu();
        for (QAction* action : file->actions()) {
            if (!action->isSeparator()) {
                // Keeps the text before the first tab, dropping the shortcut; "&Print...\tCtrl+P"
                // becomes "&Print...". The & mnemonic stays. Separators are skipped because they
                // carry no text.
                names.push_back(action->text().section(QLatin1Char('\t'), 0, 0).toStdU16String());
            }
        }
        return names;
    }

    WindowHandle window = nullptr;
    AppStateGuard appStateGuard;
};

TEST_F(InterfaceLanguageTest, TheMenuBarSpeaksEnglishUnderAnEnglishLocale)
{
    Build(InterfaceLanguage::ENGLISH);
    const std::vector<std::u16string> names = MenuNames();
    // Indexes 0 to 2 are the menu names; the print item is searched among the rest.
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(names[0], u"&File");
    EXPECT_EQ(names[1], u"&Go");
    EXPECT_EQ(names[2], u"&About");
    EXPECT_NE(std::find(names.begin(), names.end(), u"&Print..."), names.end());
}

TEST_F(InterfaceLanguageTest, TheMenuBarSpeaksHebrewUnderAHebrewLocale)
{
    Build(InterfaceLanguage::HEBREW);
    const std::vector<std::u16string> names = MenuNames();
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(names[0], u"&קובץ");
    EXPECT_EQ(names[1], u"&מעבר");
    // Every name must hold a Hebrew letter, the first menu's items as well as the menu names.
    for (const std::u16string& name : names) {
        EXPECT_TRUE(HasHebrew(name)) << Utf16ToUtf8(name);
    }
}

TEST_F(InterfaceLanguageTest, ADialogsCaptionAndControlsFollowTheLanguage)
{
    // Each case holds the caption, a button's text and a child's accessible name that the dialog
    // shows in that language.
    struct Case {
        InterfaceLanguage language;
        std::u16string caption;
        std::u16string wholeWords;
        std::u16string places;
    };
    for (const Case& c : {Case{InterfaceLanguage::ENGLISH, u"Find All", u"Whole words", u"Places"},
                          Case{InterfaceLanguage::HEBREW, u"מציאת הכול", u"מילים שלמות", u"מקומות"}}) {
        Build(c.language);
        WindowHandle dialog = CreateDialogParam(&ProgramModule(), FIND_ALL_DIALOG_ID, window, PlainDialogProcedure, 0);
        ASSERT_NE(dialog, nullptr);
        QWidget* widget = AsQtDialog(dialog)->widget();
        EXPECT_EQ(widget->windowTitle().toStdU16String(), c.caption);
        std::vector<std::u16string> buttons;
        // Any button may carry the text; only its presence among all of them is checked.
        for (QAbstractButton* button : widget->findChildren<QAbstractButton*>()) {
            buttons.push_back(button->text().toStdU16String());
        }
        EXPECT_NE(std::find(buttons.begin(), buttons.end(), c.wholeWords), buttons.end());
        std::vector<std::u16string> accessible;
        // Accessible names are read from every child widget, so the check does not depend on which
        // control carries the name.
        for (QWidget* child : widget->findChildren<QWidget*>()) {
            accessible.push_back(child->accessibleName().toStdU16String());
        }
        EXPECT_NE(std::find(accessible.begin(), accessible.end(), c.places), accessible.end());
        // Everything is destroyed at the end of each pass so the next Build starts clean. The
        // handles are set to null so the fixture's TearDown does not destroy them a second time.
        DestroyWindow(dialog);
        DestroyWindow(appState.menuBar);
        appState.menuBar = nullptr;
        DestroyWindow(window);
        window = nullptr;
    }
}

} // namespace
