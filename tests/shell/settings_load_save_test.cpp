/*
 * Tests how the program's settings are loaded from and saved to the registry. LoadSettings is
 * checked on an empty hive, where the defaults stay and the program path is written. It is also
 * checked on stored values that are too long, of the wrong type or out of range, and on the
 * separate values for search options, find-all notes, citation, chosen font size and find history.
 * SaveSettingsAndQuit is checked for what it writes and what it leaves stored when the state is
 * empty or zero. It must write LastPosition only when a view exists, leave the maker key alone,
 * and write nothing when settings were never loaded or were already saved. MakeView gives the
 * state a view whose top line is saved.
 */
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/message_loop.h"
#include "platform/program_path.h"
#include "platform/registry.h"
#include "shell/settings_load_save.h"
#include "shell/settings_store.h"
#include "tests/shell/settings_fixture.h"
#include "tests/support/test_device_context.h"
#include "view/article_view.h"

namespace {

class SettingsLoadSaveTest : public SettingsTest {
protected:
    // Builds a view over the test device context with the state's font, so that saving has a top
    // line to store as LastPosition.
    void MakeView(uint16_t topLine)
    {
        appState.view = CreateArticleView(&dc, nullptr, &appState.font, 0);
        ASSERT_NE(appState.view, nullptr);
        appState.view->topLine = topLine;
    }

    TestDeviceContext dc;
};

TEST_F(SettingsLoadSaveTest, FirstRunKeepsTheDefaultsAndWritesTheProgramPath)
{
    LoadSettings();
    // An empty hive leaves an empty face and size 0. The expected base and flags are the defaults
    // the program starts with.
    EXPECT_EQ(appState.font.faceName[0], 0);
    EXPECT_EQ(appState.font.fontSize, 0);
    EXPECT_EQ(appState.font.fontAsciiBase, 1488);
    EXPECT_EQ(appState.flags, 0xD1140040u);
    EXPECT_EQ(appState.lastPosition, 0);
    EXPECT_EQ(appState.currentArticle, 0);
    EXPECT_EQ(appState.searchString[0], 0);
    EXPECT_EQ(appState.bookmarks, nullptr);
    EXPECT_EQ(appState.bookmarkCount, 0);

    std::u16string path = ProgramPath();
    ASSERT_FALSE(path.empty());
    // Loading also writes the program path, stored as the TextBytes of ProgramPath.
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"Program Path"), (StoredValue{REG_SZ, TextBytes(path)}));
}

TEST_F(SettingsLoadSaveTest, StoredValuesAreReadAsStored)
{
    // Each value is too long, of another type or out of range, to see how loading bounds it.
    SetStoredText(PRODUCT_KEY, u"FontName", std::u16string(40, u'F'));
    SetStoredValue(PRODUCT_KEY, u"SearchString", REG_BINARY, std::vector<uint8_t>(50, 'q'));
    SetStoredDword(PRODUCT_KEY, u"FontSize", 0xFFFFFFEE);
    SetStoredText(PRODUCT_KEY, u"FontAsciiBase", u"");
    SetStoredDword(PRODUCT_KEY, u"LastPosition", 0x12345);
    SetStoredText(PRODUCT_KEY, u"Flags", u"2048");
    SetStoredDword(PRODUCT_KEY, u"Lesson", 0x7000A);
    SetStoredValue(PRODUCT_KEY, u"Bookmarks", REG_BINARY, {5, 0, 2, 0, 9, 0, 0, 0});

    LoadSettings();
    // The 40-unit name comes back as 31 units and the 50-byte search string as 33 bytes. Both
    // compare as terminated strings.
    EXPECT_EQ(std::u16string(appState.font.faceName), std::u16string(31, u'F'));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(appState.searchString)), std::string(33, 'q'));
    // 0xFFFFFFEE read as a signed 32-bit number is -18.
    EXPECT_EQ(appState.font.fontSize, -18);
    // Stored as empty text instead of a DWORD, the base reads as 0.
    EXPECT_EQ(appState.font.fontAsciiBase, 0);
    // Only the low 16 bits are kept: 0x12345 becomes 0x2345, and Lesson's 0x7000A becomes 10.
    EXPECT_EQ(appState.lastPosition, 0x2345);
    // The text 2048 is read as a number, giving 0x800.
    EXPECT_EQ(appState.flags, 0x800u);
    EXPECT_EQ(appState.currentArticle, 10);
    ASSERT_NE(appState.bookmarks, nullptr);
    EXPECT_EQ(appState.bookmarkCount, 3);
    // Bookmarks are 16-bit entries ending at 0. The entries 5, 2 and 9 give a count of 3, and the
    // closing 0 is kept in the array.
    EXPECT_EQ(std::vector<uint16_t>(appState.bookmarks, appState.bookmarks + 4), (std::vector<uint16_t>{5, 2, 9, 0}));
}

TEST_F(SettingsLoadSaveTest, ExitWritesWhatItHolds)
{
    SetStoredText(PRODUCT_KEY, u"Flags", u"2048");
    LoadSettings();
    // Five units are copied with no terminator. The rest of faceName is still zero from the state
    // that SetUp zeroed, since nothing loaded a face.
    std::u16string(u"David").copy(appState.font.faceName, 5);
    appState.font.fontSize = 22;
    appState.font.fontAsciiBase = 224;
    appState.currentArticle = 17;
    // Copying four bytes takes abc with its NUL, which is why the stored binary is four bytes.
    std::memcpy(appState.searchString, "abc", 4);
    // Allocated with malloc. After saving, the test expects bookmarks to be null.
    appState.bookmarks = static_cast<uint16_t*>(std::malloc(4 * sizeof(uint16_t)));
    appState.bookmarks[0] = 5;
    appState.bookmarks[1] = 2;
    appState.bookmarks[2] = 9;
    appState.bookmarks[3] = 0;
    appState.bookmarkCount = 3;
    MakeView(44);

    SaveSettingsAndQuit();
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"FontName"), (StoredValue{REG_SZ, TextBytes(u"David")}));
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"FontSize"), (StoredValue{REG_DWORD, DwordBytes(22)}));
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"FontAsciiBase"), (StoredValue{REG_DWORD, DwordBytes(224)}));
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"LastPosition"), (StoredValue{REG_DWORD, DwordBytes(44)}));
    // Stored as text before, written back as a number even though it did not change.
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"Flags"), (StoredValue{REG_DWORD, DwordBytes(0x800)}));
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"Lesson"), (StoredValue{REG_DWORD, DwordBytes(17)}));
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"SearchString"), (StoredValue{REG_BINARY, {'a', 'b', 'c', 0}}));
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"Bookmarks"), (StoredValue{REG_BINARY, {5, 0, 2, 0, 9, 0, 0, 0}}));

    // The exit sequence also leaves the view and the bookmarks null and posts a quit with code 0.
    EXPECT_EQ(appState.view, nullptr);
    EXPECT_EQ(appState.bookmarks, nullptr);
    EXPECT_TRUE(QuitRequested());
    EXPECT_EQ(TakeQuitRequest(), 0);
}

TEST_F(SettingsLoadSaveTest, SearchOptionsKeepTheirOwnValues)
{
    LoadSettings();
    EXPECT_TRUE(appState.searchOptions.foldFinals) << "finals match plain letters unless told otherwise";
    EXPECT_FALSE(appState.searchOptions.wholeWords);

    SetStoredDword(PRODUCT_KEY, u"SearchFinalsMatchPlain", 0);
    SetStoredDword(PRODUCT_KEY, u"SearchWholeWords", 1);
    SetStoredText(PRODUCT_KEY, u"Flags", u"2048");
    LoadSettings();
    EXPECT_FALSE(appState.searchOptions.foldFinals);
    EXPECT_TRUE(appState.searchOptions.wholeWords);
    EXPECT_EQ(appState.flags, 0x800u) << "the option word is not where the options live";

    // In field order, foldFinals then wholeWords: the reverse of what was just loaded.
    appState.searchOptions = {true, false};
    SaveSettingsAndQuit();
    TakeQuitRequest();
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"SearchFinalsMatchPlain"), (StoredValue{REG_DWORD, DwordBytes(1)}));
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"SearchWholeWords"), (StoredValue{REG_DWORD, DwordBytes(0)}));
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"Flags"), (StoredValue{REG_DWORD, DwordBytes(0x800)}));
}

TEST_F(SettingsLoadSaveTest, FindAllSearchesTheNotesOnlyWhenTheSettingSaysSo)
{
    LoadSettings();
    EXPECT_FALSE(appState.findAllNotes) << "a settings file without it means off";

    struct Case {
        uint32_t stored;
        bool read;
    };
    // 7 reads as true, like any nonzero value in these cases.
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{7, true}}) {
        SetStoredDword(PRODUCT_KEY, u"FindAllNotes", c.stored);
        LoadSettings();
        EXPECT_EQ(appState.findAllNotes, c.read) << c.stored;
    }

    for (bool kept : {true, false}) {
        appState.findAllNotes = kept;
        SaveSettingsAndQuit();
        // The quit request is taken each round, before the next save.
        TakeQuitRequest();
        EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"FindAllNotes"), (StoredValue{REG_DWORD, DwordBytes(kept ? 1 : 0)}));
        // Flipped before loading, so the value that is read must come from the store.
        appState.findAllNotes = !kept;
        LoadSettings();
        EXPECT_EQ(appState.findAllNotes, kept) << "read back as written";
    }
}

TEST_F(SettingsLoadSaveTest, CitationIsKeptAndAnUnknownValueMeansAfter)
{
    LoadSettings();
    EXPECT_EQ(appState.citation, CitationPlace::AFTER) << "the default";
    struct Case {
        int32_t stored;
        CitationPlace read;
    };
    // The out-of-range values 3 and -1 fall back to AFTER, as 0 does.
    const Case cases[] = {{0, CitationPlace::AFTER}, {1, CitationPlace::BEFORE}, {2, CitationPlace::NONE},
                          {3, CitationPlace::AFTER}, {-1, CitationPlace::AFTER}};
    for (const Case& c : cases) {
        // The cast stores -1 as 0xFFFFFFFF.
        SetStoredDword(PRODUCT_KEY, u"Citation", static_cast<uint32_t>(c.stored));
        LoadSettings();
        EXPECT_EQ(appState.citation, c.read) << c.stored;
    }
    appState.citation = CitationPlace::NONE;
    SaveSettingsAndQuit();
    TakeQuitRequest();
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"Citation"), (StoredValue{REG_DWORD, DwordBytes(2)}));
}

// The size chosen in the font dialog, where zoom's reset returns: settings from before zooming
// hold only FontSize, which is that size.
TEST_F(SettingsLoadSaveTest, ChosenFontSizeFallsBackToFontSizeAndIsWrittenBack)
{
    // With no ChosenFontSize stored, loading takes the FontSize of 20.
    SetStoredDword(PRODUCT_KEY, u"FontSize", 20);
    LoadSettings();
    EXPECT_EQ(appState.chosenFontSize, 20);
    // Only the live size changes, so the saved ChosenFontSize stays 20.
    appState.font.fontSize = 26;
    SaveSettingsAndQuit();
    TakeQuitRequest();
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"FontSize"), (StoredValue{REG_DWORD, DwordBytes(26)}));
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"ChosenFontSize"), (StoredValue{REG_DWORD, DwordBytes(20)}));

    LoadSettings();
    EXPECT_EQ(appState.font.fontSize, 26);
    EXPECT_EQ(appState.chosenFontSize, 20);
}

TEST_F(SettingsLoadSaveTest, FindAllPatternsKeepTheirOwnValueAndStayInBounds)
{
    const std::vector<uint8_t> kept{'a', 'b', '\n', 'c', '\n', 0};
    // Patterns separated by newlines, with a closing NUL.
    SetStoredValue(PRODUCT_KEY, u"FindAllPatterns", REG_BINARY, kept);
    LoadSettings();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(appState.findHistory)), "ab\nc\n");
    EXPECT_EQ(appState.searchString[0], 0) << "the search's own pattern is apart";

    SaveSettingsAndQuit();
    TakeQuitRequest();
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"FindAllPatterns"), (StoredValue{REG_BINARY, kept}));

    // A value longer than the room left for it is cut, never read past.
    SetStoredValue(PRODUCT_KEY, u"FindAllPatterns", REG_BINARY, std::vector<uint8_t>(FIND_HISTORY_CAPACITY + 50, 'q'));
    LoadSettings();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(appState.findHistory)).size(),
              static_cast<size_t>(FIND_HISTORY_CAPACITY - 1));
}

TEST_F(SettingsLoadSaveTest, ExitLeavesEmptyAndZeroValuesAsStored)
{
    SetStoredText(PRODUCT_KEY, u"FontName", u"Keep");
    SetStoredValue(PRODUCT_KEY, u"SearchString", REG_BINARY, {'k', 0});
    SetStoredDword(PRODUCT_KEY, u"FontSize", 12);
    SetStoredDword(PRODUCT_KEY, u"FontAsciiBase", 97);
    SetStoredDword(PRODUCT_KEY, u"LastPosition", 30);
    SetStoredDword(PRODUCT_KEY, u"Lesson", 8);
    LoadSettings();
    // For these fields, empty or zero means nothing to write, so the stored values must survive.
    appState.font.faceName[0] = 0;
    appState.searchString[0] = 0;
    appState.font.fontSize = 0;
    appState.font.fontAsciiBase = 0;
    appState.currentArticle = 0;
    appState.flags = 0;

    SaveSettingsAndQuit(); // no view: LastPosition stays too
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"FontName"), (StoredValue{REG_SZ, TextBytes(u"Keep")}));
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"SearchString"), (StoredValue{REG_BINARY, {'k', 0}}));
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"FontSize"), (StoredValue{REG_DWORD, DwordBytes(12)}));
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"FontAsciiBase"), (StoredValue{REG_DWORD, DwordBytes(97)}));
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"LastPosition"), (StoredValue{REG_DWORD, DwordBytes(30)}));
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"Lesson"), (StoredValue{REG_DWORD, DwordBytes(8)}));
    // Unlike the others, Flags is written even when it is 0.
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"Flags"), (StoredValue{REG_DWORD, DwordBytes(0)}));
}

TEST_F(SettingsLoadSaveTest, ExitBeforeAViewExistsWritesNoLastPosition)
{
    LoadSettings();
    SaveSettingsAndQuit();
    // With no view, LastPosition is not written. Flags and Bookmarks are, with the default flags
    // and an empty list stored as one zero entry.
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"LastPosition"), std::nullopt);
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"Flags"), (StoredValue{REG_DWORD, DwordBytes(0xD1140040)}));
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"Bookmarks"), (StoredValue{REG_BINARY, {0, 0}}));
    EXPECT_TRUE(QuitRequested());
}

TEST_F(SettingsLoadSaveTest, MakerKeyIsNeverWritten)
{
    // Maker values, one stored as text and one as a DWORD, that saving must leave exactly as they
    // are.
    SetStoredText(MAKER_KEY, u"FullScreen", u"1");
    SetStoredDword(MAKER_KEY, u"SurroundingGutter", 4);
    LoadSettings();
    appState.font.fontSize = 10;
    appState.currentArticle = 3;
    MakeView(1);
    SaveSettingsAndQuit();

    EXPECT_EQ(GetStoredValue(MAKER_KEY, u"FullScreen"), (StoredValue{REG_SZ, TextBytes(u"1")}));
    EXPECT_EQ(GetStoredValue(MAKER_KEY, u"SurroundingGutter"), (StoredValue{REG_DWORD, DwordBytes(4)}));
    // Each of these names is written under the product key and none under the maker key.
    for (const char16_t* name : {PROGRAM_PATH_VALUE, FONT_SIZE_VALUE, LAST_POSITION_VALUE, FLAGS_VALUE, LESSON_VALUE,
                                 BOOKMARKS_VALUE}) {
        EXPECT_EQ(GetStoredValue(MAKER_KEY, name), std::nullopt);
        EXPECT_NE(GetStoredValue(PRODUCT_KEY, name), std::nullopt);
    }
}

// The exit sequence also runs when an allocation fails, and may run again when the window goes;
// neither may overwrite the stored settings with state that was never loaded or already freed.
TEST_F(SettingsLoadSaveTest, ExitWithoutLoadedSettingsWritesNothing)
{
    SetStoredDword(PRODUCT_KEY, u"Flags", 0x40);
    SetStoredValue(PRODUCT_KEY, u"Bookmarks", REG_BINARY, {5, 0, 0, 0});

    // No LoadSettings came first. The exit sequence still quits, but it leaves the stored Flags
    // and Bookmarks as they were.
    SaveSettingsAndQuit();
    EXPECT_TRUE(QuitRequested());
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"Flags"), (StoredValue{REG_DWORD, DwordBytes(0x40)}));
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"Bookmarks"), (StoredValue{REG_BINARY, {5, 0, 0, 0}}));

    LoadSettings();
    appState.flags = 0x80;
    // The first save after a load writes 0x80. The second finds settings already saved and writes
    // nothing, so the 0 never reaches the store and the loaded bookmarks are kept.
    SaveSettingsAndQuit();
    appState.flags = 0;
    SaveSettingsAndQuit();
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"Flags"), (StoredValue{REG_DWORD, DwordBytes(0x80)}));
    EXPECT_EQ(GetStoredValue(PRODUCT_KEY, u"Bookmarks"), (StoredValue{REG_BINARY, {5, 0, 0, 0}}));
}

} // namespace
