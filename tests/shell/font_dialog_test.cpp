/*
 * Tests the font dialog by running FontDialogProc with the FONT_DIALOG_ID template through the
 * scripted runner. A FontDialogState whose `settings` points at a FontSettings record is passed as
 * the dialog's parameter. Scripts act as the user would: they select list entries and check
 * radios, then send the matching item commands. The record is checked after OK or Cancel. Further
 * tests cover the face list's block-allocated nodes and the platform's font family enumeration,
 * which the family lookups here also rely on.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <cstring>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/fonts.h"
#include "platform/qt/qt_dialog.h"
#include "platform/window_messages.h"
#include "resources/resource_ids.h"
#include "shell/font_dialog.h"
#include "state/app_state.h"
#include "tests/shell/dialog_script.h"
#include "tests/support/test_device_context.h"
#include "tests/support/test_window.h"

namespace {

// A mapping matching none of the named ones; the dialog's start replaces it with
// FONT_ASCII_BASE_UNICODE.
constexpr int32_t NO_BASE = 0;

FontSettings Settings(std::u16string_view face, int32_t size, int32_t base)
{
    // Zero-initialised, so copying at most FACE_NAME_CAPACITY - 1 characters leaves the face name
    // terminated.
    FontSettings settings{};
    face.copy(settings.faceName, FACE_NAME_CAPACITY - 1);
    settings.fontSize = size;
    settings.fontAsciiBase = base;
    return settings;
}

// The preview's text for a mapping: its last letter first.
std::u16string Letters(int32_t base)
{
    // Counts down from base + PREVIEW_LETTER_COUNT - 1 to base; with 27 letters from U+05D0, the
    // text runs from U+05EA down to U+05D0.
    std::u16string letters;
    for (int i = PREVIEW_LETTER_COUNT - 1; i >= 0; --i) {
        letters += static_cast<char16_t>(base + i);
    }
    return letters;
}

struct Family {
    std::u16string name;
    uint8_t charset;
};

int CollectFamily(const LogFont* description, const FontFamilyMetrics* metrics, unsigned, intptr_t data)
{
    // Returning 1 lets the enumeration go on; StopAtFirst below shows that 0 ends it.
    reinterpret_cast<std::vector<Family>*>(data)->push_back({description->faceName, metrics->charset});
    return 1;
}

std::vector<Family> Families()
{
    TestDeviceContext dc;
    std::vector<Family> families;
    EnumFontFamilies(&dc, CollectFamily, reinterpret_cast<intptr_t>(&families));
    return families;
}

// A family of that character set; the set-up installs Hebrew (Culmus) and Latin-only faces.
std::u16string FamilyWithCharset(uint8_t charset)
{
    // The first family in enumeration order with that character set; an empty name means none was
    // found.
    for (const Family& family : Families()) {
        if (family.charset == charset) {
            return family.name;
        }
    }
    return {};
}

bool Checked(WindowHandle dialog, int id)
{
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

// What the user's pick in a list tells the dialog.
void Pick(WindowHandle dialog, int listId, std::u16string_view entry)
{
    // Selecting through the layer tells the procedure nothing, so the LBN_SELCHANGE command
    // follows. A failed ASSERT here returns only from Pick, not from the calling script.
    ASSERT_NE(ListBoxSelectString(dialog, listId, entry), LB_ERR) << std::string(entry.begin(), entry.end());
    SendItemCommand(dialog, listId, LBN_SELCHANGE);
}

void Click(WindowHandle dialog, int radioId)
{
    // The range MAPPING_61_ID..MAPPING_5D0_ID covers all three mapping radios, so the others are
    // cleared before the click is reported.
    CheckRadioButton(dialog, MAPPING_61_ID, MAPPING_5D0_ID, radioId);
    SendItemCommand(dialog, radioId, BN_CLICKED);
}

class FontDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Reset before each test, so no value left in the global by an earlier test carries over.
        fullScreen = 0;
    }

    // Runs the dialog for `settings` with `state` as its record.
    intptr_t Run(FontSettings* settings, const DialogScript& script)
    {
        // A fresh record each run. Its address is the dialog parameter, and because it is a
        // member, scripts can read `state.head` while the dialog is open.
        state = FontDialogState{};
        state.settings = settings;
        return RunScriptedDialog(FONT_DIALOG_ID, &owner, FontDialogProc, reinterpret_cast<intptr_t>(&state), script);
    }

    // Serves as the dialogs' owner and counts the device contexts it hands out and gets back.
    TestWindow owner;
    FontDialogState state{};
};

TEST_F(FontDialogTest, FirstStartSelectsNothingAndPreviewsTheUnicodeLetters)
{
    FontSettings settings = Settings(u"", 0, NO_BASE);
    std::vector<std::u16string> sizes;
    intptr_t result = Run(&settings, [&](WindowHandle dialog) {
        EXPECT_GT(ListBoxGetCount(dialog, FACE_LIST_ID), 0);
        EXPECT_EQ(ListBoxGetCurSel(dialog, FACE_LIST_ID), LB_ERR);
        EXPECT_EQ(ListBoxGetCurSel(dialog, SIZE_LIST_ID), LB_ERR);
        // On first start the Unicode mapping radio alone is checked, and the preview shows its
        // letters.
        EXPECT_TRUE(Checked(dialog, MAPPING_5D0_ID));
        EXPECT_FALSE(Checked(dialog, MAPPING_224_ID));
        EXPECT_FALSE(Checked(dialog, MAPPING_61_ID));
        std::u16string preview = ItemText(dialog, PREVIEW_ID);
        ASSERT_EQ(preview.size(), 27u);
        EXPECT_EQ(preview.front(), u'\u05EA');
        EXPECT_EQ(preview.back(), u'\u05D0');
        EXPECT_EQ(preview, Letters(FONT_ASCII_BASE_UNICODE));
        for (int i = 0; i < ListBoxGetCount(dialog, SIZE_LIST_ID); ++i) {
            sizes.push_back(ListEntry(dialog, SIZE_LIST_ID, i));
        }
    });
    // The script leaves the dialog open, so the runner's Cancel ends it.
    EXPECT_EQ(result, IDCANCEL_COMMAND);
    EXPECT_EQ(sizes, (std::vector<std::u16string>{u"10", u"11", u"12", u"14", u"16", u"18", u"20", u"22", u"24",
                                                  u"26", u"28", u"32", u"52", u"72"}));
    // Cancelled, the record keeps everything but the mapping that the start made 1488.
    EXPECT_EQ(settings.faceName[0], 0);
    EXPECT_EQ(settings.fontSize, 0);
    EXPECT_EQ(settings.fontAsciiBase, FONT_ASCII_BASE_UNICODE);
    EXPECT_GT(owner.dcsHandedOut, 0);
    // Every device context taken during the run was given back.
    EXPECT_EQ(owner.dcsReleased, owner.dcsHandedOut);
}

TEST_F(FontDialogTest, SizeListOffersAndSelectsTheStoredSize)
{
    struct Case {
        int32_t size;
        int count;
        std::u16string first;
        std::u16string selected; // empty: nothing selected
    };
    // The three cases: 8 lies below the standard list's first size of 10 and is added at the top
    // and selected, giving 15 entries. 13 falls between standard sizes; it is not added and
    // nothing is selected. 20 is a standard size and is selected.
    const Case cases[] = {
        {8, 15, u"8", u"8"},
        {13, 14, u"10", u""},
        {20, 14, u"10", u"20"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.size);
        FontSettings settings = Settings(u"", test.size, FONT_ASCII_BASE_UNICODE);
        Run(&settings, [&](WindowHandle dialog) {
            EXPECT_EQ(ListBoxGetCount(dialog, SIZE_LIST_ID), test.count);
            EXPECT_EQ(ListEntry(dialog, SIZE_LIST_ID, 0), test.first);
            EXPECT_EQ(SelectedEntry(dialog, SIZE_LIST_ID), test.selected);
        });
    }
}

TEST_F(FontDialogTest, HebrewFaceForcesTheUnicodeMapping)
{
    struct Case {
        std::u16string face;
        int32_t base;
    };
    std::u16string hebrew = FamilyWithCharset(HEBREW_CHARSET);
    std::u16string latin = FamilyWithCharset(ANSI_CHARSET);
    // Both a Hebrew and a Latin-only family must exist, or the two cases below would not differ.
    ASSERT_FALSE(hebrew.empty()) << "no font family covers Hebrew";
    ASSERT_FALSE(latin.empty()) << "every font family covers Hebrew";
    // Picking a Hebrew face switches the stored 8-bit mapping to Unicode, while a Latin face keeps
    // 8-bit; the preview follows the mapping in both cases.
    const Case cases[] = {{hebrew, FONT_ASCII_BASE_UNICODE}, {latin, FONT_ASCII_BASE_8BIT}};
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.face.begin(), test.face.end()));
        FontSettings settings = Settings(u"", 20, FONT_ASCII_BASE_8BIT);
        intptr_t result = Run(&settings, [&](WindowHandle dialog) {
            EXPECT_TRUE(Checked(dialog, MAPPING_224_ID));
            Pick(dialog, FACE_LIST_ID, test.face);
            EXPECT_EQ(Checked(dialog, MAPPING_5D0_ID), test.base == FONT_ASCII_BASE_UNICODE);
            EXPECT_EQ(Checked(dialog, MAPPING_224_ID), test.base == FONT_ASCII_BASE_8BIT);
            EXPECT_EQ(ItemText(dialog, PREVIEW_ID), Letters(test.base));
            SendItemCommand(dialog, IDOK_COMMAND, BN_CLICKED);
        });
        EXPECT_EQ(result, IDOK_COMMAND);
        EXPECT_EQ(std::u16string(settings.faceName), test.face);
        EXPECT_EQ(settings.fontSize, 20);
        EXPECT_EQ(settings.fontAsciiBase, test.base);
    }
}

TEST_F(FontDialogTest, OkStoresFaceSizeAndMappingAndThePreviewFollows)
{
    std::u16string face = FamilyWithCharset(HEBREW_CHARSET);
    ASSERT_FALSE(face.empty());
    FontSettings settings = Settings(u"", 0, FONT_ASCII_BASE_UNICODE);
    intptr_t result = Run(&settings, [&](WindowHandle dialog) {
        Pick(dialog, FACE_LIST_ID, face);
        Pick(dialog, SIZE_LIST_ID, u"14");
        Click(dialog, MAPPING_224_ID);
        EXPECT_EQ(ItemText(dialog, PREVIEW_ID), Letters(FONT_ASCII_BASE_8BIT));
        // The preview item's font has to follow the picked face and size as well as its text.
        FontHandle preview = GetItemFont(GetDlgItem(dialog, PREVIEW_ID));
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(std::u16string(preview->logFont.faceName), face);
        EXPECT_EQ(preview->logFont.height, 14);
        SendItemCommand(dialog, IDOK_COMMAND, BN_CLICKED);
    });
    EXPECT_EQ(result, IDOK_COMMAND);
    EXPECT_EQ(std::u16string(settings.faceName), face);
    EXPECT_EQ(settings.fontSize, 14);
    EXPECT_EQ(settings.fontAsciiBase, FONT_ASCII_BASE_8BIT);
}

TEST_F(FontDialogTest, CancelLeavesTheSettingsAsTheyWere)
{
    std::u16string face = FamilyWithCharset(HEBREW_CHARSET);
    FontSettings settings = Settings(FamilyWithCharset(ANSI_CHARSET), 20, FONT_ASCII_BASE_8BIT);
    const FontSettings before = settings;
    intptr_t result = Run(&settings, [&](WindowHandle dialog) {
        Pick(dialog, FACE_LIST_ID, face);
        Pick(dialog, SIZE_LIST_ID, u"32");
        Click(dialog, MAPPING_61_ID);
        SendItemCommand(dialog, IDCANCEL_COMMAND, BN_CLICKED);
    });
    EXPECT_EQ(result, IDCANCEL_COMMAND);
    // The whole record is compared byte for byte, including the unused tail of the face name.
    EXPECT_EQ(std::memcmp(&settings, &before, sizeof settings), 0);
}

// Enter and Escape as the user presses them, with the keyboard focus on each control.
TEST_F(FontDialogTest, EnterPressesOkWhereverTheFocusIsAndEscapeCancels)
{
    struct Case {
        int focus;
        int key;
        intptr_t result;
    };
    // Enter from the preview and from both lists ends the dialog with OK, and Escape ends it with
    // Cancel.
    const Case cases[] = {
        {PREVIEW_ID, Qt::Key_Return, IDOK_COMMAND},
        {PREVIEW_ID, Qt::Key_Enter, IDOK_COMMAND},
        {FACE_LIST_ID, Qt::Key_Return, IDOK_COMMAND},
        {SIZE_LIST_ID, Qt::Key_Return, IDOK_COMMAND},
        {PREVIEW_ID, Qt::Key_Escape, IDCANCEL_COMMAND},
    };
    std::u16string face = FamilyWithCharset(HEBREW_CHARSET);
    ASSERT_FALSE(face.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "control " << c.focus << ", key " << std::hex << c.key);
        FontSettings settings = Settings(u"", 0, FONT_ASCII_BASE_UNICODE);
        std::u16string previewAfter;
        intptr_t result = Run(&settings, [&](WindowHandle dialog) {
            Pick(dialog, FACE_LIST_ID, face);
            Pick(dialog, SIZE_LIST_ID, u"14");
            QWidget* control = AsQtDialogItem(GetDlgItem(dialog, c.focus))->widget();
            control->setFocus();
            QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
            QApplication::sendEvent(control, &press);
            // The preview text is read while the dialog is still open, to show the key press did
            // not change it.
            if (c.focus == PREVIEW_ID) {
                previewAfter = ItemText(dialog, PREVIEW_ID);
            }
        });
        EXPECT_EQ(result, c.result);
        const bool ok = c.result == IDOK_COMMAND;
        // After Cancel the record keeps its starting empty face and size 0.
        EXPECT_EQ(std::u16string(settings.faceName), ok ? face : u"");
        EXPECT_EQ(settings.fontSize, ok ? 14 : 0);
        if (c.focus == PREVIEW_ID) {
            EXPECT_EQ(previewAfter, Letters(FONT_ASCII_BASE_UNICODE)) << "the key went into the preview";
        }
    }
}

TEST_F(FontDialogTest, AsciiMappingHasItsOwnButton)
{
    FontSettings settings = Settings(u"", 0, FONT_ASCII_BASE_LATIN);
    intptr_t result = Run(&settings, [&](WindowHandle dialog) {
        EXPECT_TRUE(Checked(dialog, MAPPING_61_ID));
        EXPECT_FALSE(Checked(dialog, MAPPING_224_ID));
        EXPECT_FALSE(Checked(dialog, MAPPING_5D0_ID));
        // The Latin mapping has its own radio and its own preview letters, and switching away from
        // it and back again stores it.
        EXPECT_EQ(ItemText(dialog, PREVIEW_ID), Letters(FONT_ASCII_BASE_LATIN));
        Click(dialog, MAPPING_5D0_ID);
        EXPECT_EQ(ItemText(dialog, PREVIEW_ID), Letters(FONT_ASCII_BASE_UNICODE));
        Click(dialog, MAPPING_61_ID);
        SendItemCommand(dialog, IDOK_COMMAND, BN_CLICKED);
    });
    EXPECT_EQ(result, IDOK_COMMAND);
    EXPECT_EQ(settings.fontAsciiBase, FONT_ASCII_BASE_LATIN);
    EXPECT_EQ(settings.faceName[0], 0);
}

TEST_F(FontDialogTest, SizeMessageLaysTheItemsOut)
{
    struct Place {
        int id;
        Rect rect;
    };
    // Positions for a 240 by 270 client area. The preview spans 7 to 233 and ends at 256, leaving
    // 7 at each side and 14 below. The face list ends where the preview starts, at 170. The radios
    // sit at 7, 24 and 41, each 17 below the last, and the size list starts at 59.
    const Place places[] = {
        {FACE_LIST_ID, {7, 7, 7 + 143, 7 + 163}},
        {SIZE_LIST_ID, {157, 59, 157 + 76, 59 + 111}},
        {PREVIEW_ID, {7, 170, 7 + 226, 170 + 86}},
        {MAPPING_61_ID, {157, 7, 157 + 76, 7 + 10}},
        {MAPPING_224_ID, {157, 24, 157 + 76, 24 + 10}},
        {MAPPING_5D0_ID, {157, 41, 157 + 76, 41 + 10}},
    };
    FontSettings settings = Settings(u"", 0, FONT_ASCII_BASE_UNICODE);
    Run(&settings, [&](WindowHandle dialog) {
        // The width goes in the low word and the height in the high word.
        SendMessage(dialog, MSG_SIZE, 0, MakeLong(240, 270));
        for (const Place& place : places) {
            SCOPED_TRACE(place.id);
            Rect rect = GetWindowRect(GetDlgItem(dialog, place.id));
            EXPECT_EQ(rect.left, place.rect.left);
            EXPECT_EQ(rect.top, place.rect.top);
            EXPECT_EQ(rect.right, place.rect.right);
            EXPECT_EQ(rect.bottom, place.rect.bottom);
        }
    });
}

// A second dialog over the first has its own face list and record: its OK frees only its own
// list and stores only into its own settings.
TEST_F(FontDialogTest, TwoDialogsKeepTheirOwnState)
{
    FontSettings outerSettings = Settings(u"", 20, FONT_ASCII_BASE_UNICODE);
    FontSettings innerSettings = Settings(u"", 12, FONT_ASCII_BASE_UNICODE);
    intptr_t result = Run(&outerSettings, [&](WindowHandle outer) {
        // The outer dialog's face list, taken before the inner dialog opens.
        const FaceNode* outerFaces = state.head;
        ASSERT_NE(outerFaces, nullptr);
        FontDialogState inner{};
        inner.settings = &innerSettings;
        RunScriptedDialog(FONT_DIALOG_ID, outer, FontDialogProc, reinterpret_cast<intptr_t>(&inner),
                          [&](WindowHandle dialog) {
                              EXPECT_NE(inner.head, nullptr);
                              // The inner dialog builds its own list instead of sharing the outer
                              // one.
                              EXPECT_NE(inner.head, outerFaces);
                              Pick(dialog, SIZE_LIST_ID, u"52");
                              SendItemCommand(dialog, IDOK_COMMAND, BN_CLICKED);
                          });
        // After the inner OK, its list is freed, and the outer dialog's list, record and face
        // entries are still usable for its own OK.
        EXPECT_EQ(inner.head, nullptr) << "freed with its dialog";
        EXPECT_EQ(state.head, outerFaces) << "the first dialog's list outlives the second";
        EXPECT_EQ(state.settings, &outerSettings);
        EXPECT_GT(ListBoxGetCount(outer, FACE_LIST_ID), 0);
        Pick(outer, SIZE_LIST_ID, u"72");
        SendItemCommand(outer, IDOK_COMMAND, BN_CLICKED);
    });
    EXPECT_EQ(result, IDOK_COMMAND);
    EXPECT_EQ(innerSettings.fontSize, 52);
    EXPECT_EQ(outerSettings.fontSize, 72);
}

TEST(FaceListTest, NodesComeFromBlocksInOrderAndAllAreFreed)
{
    // Two full blocks plus 10 nodes, so the list runs into a third, partly used block.
    constexpr int FAMILY_COUNT = 2 * FACE_POOL_BLOCK + 10;
    FontDialogState state{};
    // Puts the record into its empty state before any node is added.
    ResetFaceList(state);
    for (int i = 0; i < FAMILY_COUNT; ++i) {
        LogFont description{};
        // Names are "Face " followed by a letter and a digit, so faceName[5] holds the letter for
        // i % 26.
        std::u16string name = u"Face " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) +
                              static_cast<char16_t>(u'0' + i / 26);
        name.copy(description.faceName, LF_FACESIZE - 1);
        FontFamilyMetrics metrics{};
        metrics.charset = i % 2 == 0 ? HEBREW_CHARSET : ANSI_CHARSET;
        ASSERT_EQ(AddFaceNode(&description, &metrics, TRUETYPE_FONTTYPE, reinterpret_cast<intptr_t>(&state)), 1);
    }
    int index = 0;
    const FaceNode* previous = nullptr;
    for (const FaceNode* node = state.head; node != nullptr; node = node->next, ++index) {
        // Every FACE_POOL_BLOCK-th node starts a new block. Inside a block, nodes lie next to each
        // other in memory and come in the order they were added.
        EXPECT_EQ(node->blockStart, index % FACE_POOL_BLOCK == 0 ? 1 : 0) << index;
        EXPECT_EQ(node->charset, index % 2 == 0 ? HEBREW_CHARSET : ANSI_CHARSET) << index;
        EXPECT_EQ(node->faceName[5], static_cast<char16_t>(u'A' + index % 26)) << index;
        if (previous != nullptr && node->blockStart == 0) {
            EXPECT_EQ(node, previous + 1) << index;
        }
        previous = node;
    }
    EXPECT_EQ(index, FAMILY_COUNT);
    // After freeing, the record is back in its empty state: no head, the tail pointing at `head`,
    // and no pool space left.
    FreeFaceList(state);
    EXPECT_EQ(state.head, nullptr);
    EXPECT_EQ(state.tail, &state.head);
    EXPECT_EQ(state.poolLeft, 0);
}

int StopAtFirst(const LogFont*, const FontFamilyMetrics*, unsigned, intptr_t data)
{
    // Counts its calls and returns 0, asking the enumeration to stop.
    ++*reinterpret_cast<int*>(data);
    return 0;
}

TEST(FontFamiliesTest, HebrewFamiliesReportTheHebrewCharset)
{
    std::vector<Family> families = Families();
    auto david = std::find_if(families.begin(), families.end(), [](const Family& f) { return f.name == u"David CLM"; });
    // The Culmus family must be present and reported with the Hebrew character set.
    ASSERT_NE(david, families.end()) << "the Culmus fonts are missing";
    EXPECT_EQ(david->charset, HEBREW_CHARSET);
    // Each family once, by its name alone, whichever foundries make it.
    for (size_t i = 0; i < families.size(); ++i) {
        const std::u16string& name = families[i].name;
        EXPECT_FALSE(name.empty());
        // Names must fit a LogFont face name with its terminator.
        EXPECT_LT(name.size(), static_cast<size_t>(LF_FACESIZE));
        EXPECT_FALSE(name.ends_with(u']')) << std::string(name.begin(), name.end());
        for (size_t j = 0; j < i; ++j) {
            EXPECT_NE(families[j].name, name);
        }
    }
    TestDeviceContext dc;
    int calls = 0;
    // The enumeration stops after the first callback returns 0, and then returns 0 itself.
    EXPECT_EQ(EnumFontFamilies(&dc, StopAtFirst, reinterpret_cast<intptr_t>(&calls)), 0);
    EXPECT_EQ(calls, 1);
}

} // namespace
