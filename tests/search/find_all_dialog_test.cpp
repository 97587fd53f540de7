// The Find All dialog over the real book, on Qt's offscreen platform: what a pattern lists, the
// count it shows, and what choosing a listed place does.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QListView>
#include <QWidget>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "export/selection_text.h"
#include "index/go_to_place.h"
#include "notes/notes_path.h"
#include "notes/notes_session.h"
#include "platform/dialog.h"
#include "platform/qt/qt_dialog.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "search/find_all_dialog.h"
#include "search/find_all_notes.h"
#include "search/find_all_placement.h"
#include "search/heading_banner.h"
#include "search/search_engine.h"
#include "shell/notes_for_find_all.h"
#include "store/letter_code.h"
#include "tests/notes/notes_folder.h"
#include "tests/shell/dialog_script.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/program_module.h"
#include "tests/support/reader_fixture.h"
#include "tests/support/scoped_environment.h"
#include "view/text_selection.h"

namespace {

constexpr int PSALM_23 = 23;
constexpr int PSALM_119 = 119;
constexpr int PSALM_128 = 128;

// Reading order; the edit holds its text in display order, as typing leaves it there.
const std::u16string IN_PSALMS_119_AND_128 = u"בדרכיו";
// A pattern the book does not contain, used to reach the Not found case.
const std::u16string NOWHERE = u"ץץץ";

// Reverses the code units, so for example "abc" becomes "cba". This holds for patterns of
// single-unit characters such as the letters used here.
std::u16string DisplayOrder(const std::u16string& readingOrder)
{
    return {readingOrder.rbegin(), readingOrder.rend()};
}

class FindAllDialogTest : public ReaderFixture {
protected:
    void SetUp() override
    {
        // Application state is set before Show and OpenFindAllDialog because the dialog reads its
        // options from appState.searchOptions when it opens.
        ReaderFixture::SetUp();
        appState.instance = &ProgramModule();
        appState.font.fontAsciiBase = FONT_ASCII_BASE_UNICODE;
        appState.searchOptions = DEFAULT_SEARCH_OPTIONS;
        appState.findHistory[0] = 0;
        Show(PSALM_23);
        dialog = OpenFindAllDialog(&window);
        ASSERT_NE(dialog, nullptr);
    }
    void TearDown() override
    {
        // The dialog is closed before the fixture tears down the reader window it was opened over.
        CloseFindAllDialog();
        ReaderFixture::TearDown();
    }

    // Types `readingOrder` into the pattern edit and presses Return there.
    void List(const std::u16string& readingOrder)
    {
        // Focus goes to the edit first because, as ChoosingAPlace shows, the same OK command
        // chooses the selected place when the list holds the keyboard, which it does after each
        // listing.
        SetFocus(GetDlgItem(dialog, FIND_PATTERN_EDIT_ID));
        SetDlgItemText(dialog, FIND_PATTERN_EDIT_ID, DisplayOrder(readingOrder));
        SendItemCommand(dialog, IDOK_COMMAND, BN_CLICKED);
    }

    bool BannerDrawn() const
    {
        // Looks at every fill the fixture's device context recorded so far, not only the last
        // paint.
        for (const auto& fill : window.dc.fills) {
            if (fill.brush.color == BANNER_GROUND) {
                return true;
            }
        }
        return false;
    }

    WindowHandle dialog = nullptr;
};

TEST_F(FindAllDialogTest, ListsEveryPlaceInBookOrderWithTheHitMarked)
{
    List(IN_PSALMS_119_AND_128);
    EXPECT_EQ(ItemText(dialog, HIT_COUNT_ID), u"2 places");
    ASSERT_EQ(ListBoxGetCount(dialog, HIT_LIST_ID), 2);
    // rfind with position 0 is a starts-with test. Each entry begins with its place in the book's
    // numbering followed by two spaces.
    EXPECT_EQ(ListEntry(dialog, HIT_LIST_ID, 0).rfind(u"תהלים קיט:ג  ", 0), 0u) << "the place first";
    EXPECT_EQ(ListEntry(dialog, HIT_LIST_ID, 1).rfind(u"תהלים קכח:א  ", 0), 0u);
    EXPECT_NE(ListEntry(dialog, HIT_LIST_ID, 1).find(u"«בדרכיו»"), std::u16string::npos) << "the hit marked";
    EXPECT_EQ(ListBoxGetCurSel(dialog, HIT_LIST_ID), 0) << "the first hit selected";
    EXPECT_TRUE(HasFocus(GetDlgItem(dialog, HIT_LIST_ID))) << "the keyboard on the list";
}

TEST_F(FindAllDialogTest, NothingFoundIsSaidInTheDialogAndClearsTheLastList)
{
    MessageBoxRecorder boxes;
    List(IN_PSALMS_119_AND_128);
    // Listing a pattern with no matches after one that had matches must empty the list, not leave
    // the old entries behind.
    List(NOWHERE);
    EXPECT_EQ(ItemText(dialog, HIT_COUNT_ID), u"Not found");
    EXPECT_EQ(ListBoxGetCount(dialog, HIT_LIST_ID), 0);
    EXPECT_TRUE(boxes.shown().empty()) << "no message box";
    EXPECT_EQ(appState.currentArticle, PSALM_23) << "the page stays";
}

TEST_F(FindAllDialogTest, ChoosingAPlaceShowsItAsSearchAgainWouldAndSearchAgainGoesOnFromIt)
{
    List(IN_PSALMS_119_AND_128);
    ListBoxSetCurSel(dialog, HIT_LIST_ID, 1);
    SendItemCommand(dialog, IDOK_COMMAND, BN_CLICKED);
    EXPECT_EQ(appState.currentArticle, PSALM_128);
    const ArticleView* view = appState.view;
    // The selection covers exactly as many code units as the pattern has.
    EXPECT_EQ(view->selEnd - view->selStart, static_cast<int>(IN_PSALMS_119_AND_128.size())) << "the hit selected";
    EXPECT_TRUE(BannerDrawn());
    EXPECT_TRUE(IsWindowVisible(dialog)) << "the dialog stays open";


    // From the first hit, in Psalm 119, the next one is Psalm 128's, whatever page was shown
    // before.
    ListBoxSetCurSel(dialog, HIT_LIST_ID, 0);
    SendItemCommand(dialog, IDOK_COMMAND, BN_CLICKED);
    ASSERT_EQ(appState.currentArticle, PSALM_119);
    // FindNext returns 1 and continues from the place chosen in Psalm 119, not from the Psalm 23
    // page shown at the start.
    ASSERT_EQ(FindNext(&window), 1);
    EXPECT_EQ(appState.currentArticle, PSALM_128);
}

TEST_F(FindAllDialogTest, ADoubleClickChoosesTheSelectedPlace)
{
    List(IN_PSALMS_119_AND_128);
    // A double click acts on the current selection, which listing set to the first entry, Psalm
    // 119.
    SendItemCommand(dialog, HIT_LIST_ID, LBN_DBLCLK);
    EXPECT_EQ(appState.currentArticle, PSALM_119);
}

TEST_F(FindAllDialogTest, TheOptionsAreTheSearchsOwn)
{
    // The initial ticks follow DEFAULT_SEARCH_OPTIONS, which SetUp stored in appState.
    EXPECT_EQ(IsDlgButtonChecked(dialog, FOLD_FINALS_CHECK_ID), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, WHOLE_WORDS_CHECK_ID), BST_UNCHECKED);
    // After changing each box, the test sends the BN_CLICKED that a real click would bring.
    CheckDlgButton(dialog, WHOLE_WORDS_CHECK_ID, BST_CHECKED);
    SendItemCommand(dialog, WHOLE_WORDS_CHECK_ID, BN_CLICKED);
    CheckDlgButton(dialog, FOLD_FINALS_CHECK_ID, BST_UNCHECKED);
    SendItemCommand(dialog, FOLD_FINALS_CHECK_ID, BN_CLICKED);
    EXPECT_TRUE(appState.searchOptions.wholeWords);
    EXPECT_FALSE(appState.searchOptions.foldFinals);
}

TEST_F(FindAllDialogTest, EscapeHidesTheDialogAndOpeningAgainBringsBackItsList)
{
    List(IN_PSALMS_119_AND_128);
    // Cancel hides the dialog without destroying it, so the same handle, list and count come back
    // on reopening.
    SendItemCommand(dialog, IDCANCEL_COMMAND, BN_CLICKED);
    EXPECT_FALSE(IsWindowVisible(dialog));
    EXPECT_EQ(OpenFindAllDialog(&window), dialog);
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_EQ(ListBoxGetCount(dialog, HIT_LIST_ID), 2);
    EXPECT_EQ(ItemText(dialog, HIT_COUNT_ID), u"2 places");
}

bool Overlap(const Rect& a, const Rect& b)
{
    // The comparisons are strict, so rectangles that only share an edge do not overlap:
    // {0,0,10,10} and {10,0,20,10} give 10 < 10, which is false.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST_F(FindAllDialogTest, ItOpensBesideTheReaderAndComesBackWhereItWasWhileThatIsOnTheScreen)
{
    const Rect area = GetWorkArea(&window);
    Rect placed = GetWindowRect(dialog);
    EXPECT_FALSE(Overlap(placed, GetWindowRect(&window))) << "the page stays in view";
    EXPECT_TRUE(LiesWithin(placed, area));

    const int width = placed.right - placed.left;
    const int height = placed.bottom - placed.top;
    // Moved to one pixel in from the work area's left edge and two from its top, a spot that lies
    // on the screen, so reopening must keep it.
    MoveWindow(dialog, area.left + 1, area.top + 2, width, height, false);
    SendItemCommand(dialog, IDCANCEL_COMMAND, BN_CLICKED);
    OpenFindAllDialog(&window);
    EXPECT_EQ(GetWindowRect(dialog).left, area.left + 1) << "where the user put it";
    EXPECT_EQ(GetWindowRect(dialog).top, area.top + 2);

    // The left edge sits half the dialog's width inside the area's right edge, so half the dialog
    // is off the screen and reopening must place it again.
    MoveWindow(dialog, area.right - width / 2, area.top, width, height, false);
    SendItemCommand(dialog, IDCANCEL_COMMAND, BN_CLICKED);
    OpenFindAllDialog(&window);
    placed = GetWindowRect(dialog);
    EXPECT_TRUE(LiesWithin(placed, area)) << "half off the screen, it is placed again";
    EXPECT_FALSE(Overlap(placed, GetWindowRect(&window)));
}

TEST_F(FindAllDialogTest, UpAndDownOfferTheLastPatternsListed)
{
    const std::u16string older = u"ינחני";
    List(older);
    List(IN_PSALMS_119_AND_128);
    SetFocus(GetDlgItem(dialog, FIND_PATTERN_EDIT_ID));
    // The edit is emptied first, so walking Down past the newest pattern returns to an empty edit.
    SetDlgItemText(dialog, FIND_PATTERN_EDIT_ID, u"");
    struct Step {
        uint16_t key;
        std::u16string shown; // reading order
    };
    const Step steps[] = {
        {EN_UP_KEY, IN_PSALMS_119_AND_128}, {EN_UP_KEY, older}, {EN_UP_KEY, older} /* the oldest stays */,
        {EN_DOWN_KEY, IN_PSALMS_119_AND_128}, {EN_DOWN_KEY, u""}, {EN_DOWN_KEY, u""},
    };
    for (const Step& step : steps) {
        SendItemCommand(dialog, FIND_PATTERN_EDIT_ID, step.key);
        EXPECT_EQ(ItemText(dialog, FIND_PATTERN_EDIT_ID), DisplayOrder(step.shown));
    }
    // What the edit offers lists as typed.
    SendItemCommand(dialog, FIND_PATTERN_EDIT_ID, EN_UP_KEY);
    SendItemCommand(dialog, IDOK_COMMAND, BN_CLICKED);
    EXPECT_EQ(ItemText(dialog, HIT_COUNT_ID), u"2 places");
}

QWidget* ItemWidget(WindowHandle dialog, int id)
{
    QtDialogItem* item = AsQtDialogItem(GetDlgItem(dialog, id));
    // Null when the handle is not a Qt dialog item.
    return item != nullptr ? item->widget() : nullptr;
}

// The columns of a list line's row that show its text: darker than the paper.
struct InkSpan {
    int left;
    int right; // -1: no ink
};

InkSpan InkOfRow(QListView* list, int row)
{
    constexpr int INK_LIGHTNESS = 128;
    const QImage image = list->viewport()->grab().toImage();
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    // left starts at the image width and right at -1, so the first dark pixel sets both. A row
    // with no dark pixel keeps right at -1.
    InkSpan span{image.width(), -1};
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            // A pixel counts as ink when its lightness is below 128 on Qt's 0-255 scale.
            if (image.pixelColor(x, y).lightness() < INK_LIGHTNESS) {
                span.left = std::min(span.left, x);
                span.right = std::max(span.right, x);
            }
        }
    }
    return span;
}

TEST_F(FindAllDialogTest, ListedLinesReadFromTheRightEdge)
{
    // Wide enough that a short line's side is plain to see.
    constexpr int MARGIN = 16;
    List(IN_PSALMS_119_AND_128);
    auto* list = qobject_cast<QListView*>(ItemWidget(dialog, HIT_LIST_ID));
    ASSERT_NE(list, nullptr);
    // Unselected, on the paper: the second line, whose verse ends with the hit and the colon.
    const InkSpan ink = InkOfRow(list, 1);
    ASSERT_GE(ink.right, 0) << "nothing drawn";
    const int width = list->viewport()->width();
    // Ink within 16 pixels of the right edge and none within 16 of the left shows the line is laid
    // out from the right.
    EXPECT_GT(ink.right, width - MARGIN) << "the place starts at the right edge";
    EXPECT_GT(ink.left, MARGIN) << "the line's end, not its start, is on the left";
}

TEST_F(FindAllDialogTest, AScreenReaderNamesEveryControlAndTabVisitsEachOnce)
{
    struct Control {
        int id;
        const char* name;
    };
    const Control controls[] = {
        {FIND_PATTERN_EDIT_ID, "Pattern"},
        {FOLD_FINALS_CHECK_ID, "Final letters match their plain forms"},
        {WHOLE_WORDS_CHECK_ID, "Whole words"},
        {FIND_NOTES_CHECK_ID, "Search notes too"},
        {HIT_LIST_ID, "Places"},
    };
    for (const Control& control : controls) {
        QWidget* widget = ItemWidget(dialog, control.id);
        ASSERT_NE(widget, nullptr) << control.name;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr) << control.name;
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), control.name);
    }
    EXPECT_EQ(ItemWidget(dialog, FIND_PATTERN_EDIT_ID)->window()->windowTitle().toStdString(), "Find All");

    // From the edit, Tab goes through the controls in order and back to the edit.
    QWidget* at = ItemWidget(dialog, FIND_PATTERN_EDIT_ID);
    std::vector<QWidget*> visited;
    do {
        at = at->nextInFocusChain();
        // Only widgets Tab can reach and that are shown in the dialog's window are counted; labels
        // and hidden widgets in the chain are passed over.
        if ((at->focusPolicy() & Qt::TabFocus) != 0 && at->isVisibleTo(at->window())) {
            visited.push_back(at);
        }
    } while (at != ItemWidget(dialog, FIND_PATTERN_EDIT_ID) && visited.size() <= std::size(controls));
    std::vector<QWidget*> expected;
    // The edit is left out of the start of the expected list because the walk begins there, and it
    // goes at the end because the walk returns to it.
    for (size_t i = 1; i < std::size(controls); ++i) {
        expected.push_back(ItemWidget(dialog, controls[i].id));
    }
    expected.push_back(ItemWidget(dialog, FIND_PATTERN_EDIT_ID));
    EXPECT_EQ(visited, expected);
}

// The first field of each Place and note place in these tests, with NOTED_VERSE the verse of Psalm
// 119 that the third note is attached to.
constexpr uint16_t PSALMS = 0;
constexpr uint16_t NOTED_VERSE = 97;

// The same dialog with the reader's notes in a temporary data folder, as the reader hands them
// down.
class FindAllNotesTest : public FindAllDialogTest {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so it is given the string's own buffer.
        std::string pattern = (std::filesystem::temp_directory_path() / "orvanel-find-notes-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // XDG_DATA_HOME is pointed at the new folder before the notes are closed and
        // NotesDatabasePath is read, so the database is created there.
        dataHome.emplace("XDG_DATA_HOME", folder.c_str());
        CloseReaderNotes();
        NoteStore store;
        std::string error;
        ASSERT_EQ(store.Open(NotesDatabasePath(), true, &error), NotesOpenResult::OPENED) << error;
        // One note has an empty title and matches on its second line, in pointed spelling. One
        // matches at the start of its text under the title The Shepherd. One holds only Latin
        // text.
        Note notes[] = {
            MakeNote({PSALMS, 128, 1, 1}, u"", u"first line\nיִרְאֵי ה׳ הַהֹלְכִים בִּדְרָכָיו"),
            MakeNote({PSALMS, 23, 1, 1}, u"The Shepherd", u"בדרכיו הוא הולך"),
            MakeNote({PSALMS, PSALM_119, NOTED_VERSE, NOTED_VERSE}, u"Love", u"all the day long"),
        };
        for (Note& note : notes) {
            ASSERT_TRUE(store.Add(&note, &error)) << error;
        }
        // The store is closed before the dialog opens, so the reader's notes are read back from
        // the file.
        store.Close();
        SetFindAllNoteSource(ReaderNotesForFindAll);
        // The note source is set before the base SetUp opens the dialog.
        FindAllDialogTest::SetUp();
    }
    void TearDown() override
    {
        // Teardown runs in the reverse order of setup: the dialog is closed, the source cleared
        // and the notes closed before the variable is restored and the folder removed.
        FindAllDialogTest::TearDown();
        SetFindAllNoteSource(nullptr);
        CloseReaderNotes();
        dataHome.reset();
        std::filesystem::remove_all(folder);
    }

    void SetNotesBox(bool checked)
    {
        CheckDlgButton(dialog, FIND_NOTES_CHECK_ID, checked ? BST_CHECKED : BST_UNCHECKED);
        SendItemCommand(dialog, FIND_NOTES_CHECK_ID, BN_CLICKED);
    }

    std::vector<std::u16string> Rows() const
    {
        std::vector<std::u16string> rows;
        for (int i = 0; i < ListBoxGetCount(dialog, HIT_LIST_ID); ++i) {
            rows.push_back(ListEntry(dialog, HIT_LIST_ID, i));
        }
        return rows;
    }

    std::filesystem::path folder;
    std::optional<ScopedEnvironmentVariable> dataHome;
};

TEST_F(FindAllNotesTest, TheNotesAreLeftOutUntilTheBoxIsTicked)
{
    EXPECT_EQ(IsDlgButtonChecked(dialog, FIND_NOTES_CHECK_ID), BST_UNCHECKED) << "off by default";
    List(IN_PSALMS_119_AND_128);
    EXPECT_EQ(ItemText(dialog, HIT_COUNT_ID), u"2 places");
    EXPECT_EQ(ListBoxGetCount(dialog, HIT_LIST_ID), 2);
    // "Shepherd" appears only in a note's title, so with the box unticked nothing is found.
    List(u"Shepherd");
    EXPECT_EQ(ItemText(dialog, HIT_COUNT_ID), u"Not found");
}

TEST_F(FindAllNotesTest, TickingTheBoxListsTheMatchingNotesInBookOrderAfterTheBooksPlaces)
{
    List(IN_PSALMS_119_AND_128);
    // Ticking the box lists again at once, without another press of Return.
    SetNotesBox(true);
    EXPECT_TRUE(appState.findAllNotes);
    EXPECT_EQ(ItemText(dialog, HIT_COUNT_ID), u"2 places, 2 notes");
    const std::vector<std::u16string> rows = Rows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].rfind(u"תהלים קיט:ג  ", 0), 0u) << "the book's places first";
    EXPECT_EQ(rows[1].rfind(u"תהלים קכח:א  ", 0), 0u);
    EXPECT_EQ(rows[2], u"Notes");
    // The note's own spelling, points and all, marked where it matched; the line that holds it.
    EXPECT_EQ(rows[3], u"תהלים כג:א  «בדרכיו» הוא הולך");
    // Only the line holding the match is shown, and the pointed word matches the unpointed
    // pattern.
    EXPECT_EQ(rows[4], u"תהלים קכח:א  יִרְאֵי ה׳ הַהֹלְכִים «בִּדְרָכָיו»");
    EXPECT_EQ(ListBoxGetCurSel(dialog, HIT_LIST_ID), 0);

    SetNotesBox(false);
    EXPECT_FALSE(appState.findAllNotes);
    EXPECT_EQ(ItemText(dialog, HIT_COUNT_ID), u"2 places");
    EXPECT_EQ(ListBoxGetCount(dialog, HIT_LIST_ID), 2);
}

TEST_F(FindAllNotesTest, ChoosingANoteGoesToItsPlaceAsGoToDoesAndTheHeadingLeadsNowhere)
{
    SetNotesBox(true);
    // Lower-case Latin letters share their bytes with the book's letter code; capitals do not.
    List(u"DAY");
    EXPECT_EQ(ItemText(dialog, HIT_COUNT_ID), u"1 note") << "nothing in the book";
    EXPECT_EQ(Rows(), (std::vector<std::u16string>{u"Notes", u"תהלים קיט:צז  all the «day» long"}));
    // Listing selects the first note and skips the heading row.
    EXPECT_EQ(ListBoxGetCurSel(dialog, HIT_LIST_ID), 1) << "the note, not the heading";

    ListBoxSetCurSel(dialog, HIT_LIST_ID, 0);
    SendItemCommand(dialog, IDOK_COMMAND, BN_CLICKED);
    EXPECT_EQ(appState.currentArticle, PSALM_23) << "the heading does nothing";

    // Both ways of choosing are tried, each starting from Psalm 23 so that a stale page cannot
    // pass the check.
    for (uint16_t code : {BN_CLICKED, LBN_DBLCLK}) {
        Show(PSALM_23);
        ListBoxSetCurSel(dialog, HIT_LIST_ID, 1);
        SetFocus(GetDlgItem(dialog, HIT_LIST_ID));
        SendItemCommand(dialog, code == BN_CLICKED ? IDOK_COMMAND : HIT_LIST_ID, code);
        ASSERT_EQ(appState.currentArticle, PSALM_119);
        const ArticleView* view = appState.view;
        Place selected{};
        ASSERT_TRUE(SelectionPlace(view->text, appState.currentArticle, TextSelectionStart(view),
                                   TextSelectionEnd(view), &selected));
        EXPECT_EQ(selected, (Place{PSALMS, PSALM_119, NOTED_VERSE, NOTED_VERSE})) << "the note's verse";
        const uint16_t topRow = view->topLine;
        Show(PSALM_23);
        // Going to the same place with Go To must give the same top line, and a top line above 0
        // shows the view really scrolled to the verse.
        ASSERT_EQ(GoToPlace(&window, Place{PSALMS, PSALM_119, NOTED_VERSE, NOTED_VERSE}), PLACE_SHOWN);
        EXPECT_EQ(topRow, appState.view->topLine) << "the verse on top, as Go To puts it";
        EXPECT_GT(topRow, 0);
    }
}

TEST_F(FindAllNotesTest, AnUnusableNotesFileFindsNoNotesAndSaysNothingMore)
{
    // The notes are closed first so the next open reads the overwritten file instead of a
    // connection already open.
    CloseReaderNotes();
    std::ofstream(NotesDatabasePath(), std::ios::binary | std::ios::trunc) << "not a database, not at all";
    MessageBoxRecorder boxes;
    SetNotesBox(true);
    List(IN_PSALMS_119_AND_128);
    EXPECT_EQ(ItemText(dialog, HIT_COUNT_ID), u"2 places");
    EXPECT_EQ(ListBoxGetCount(dialog, HIT_LIST_ID), 2);
    EXPECT_TRUE(boxes.shown().empty());
}

} // namespace
