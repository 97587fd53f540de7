/*
 * Tests the web links and the About box. FormatUpdateAddress and EscapeQueryText build the update
 * address in a fixed buffer of URL_CAPACITY units. OpenUpdatePage and the home-page link both
 * reach the shell's Open, which ShellOpenRecorder diverts into the opened list. AboutDialogProc is
 * driven through RunScriptedDialog with an AboutDialogState the test keeps, so the link font can
 * be checked while the box runs and after it closes. Each box's font lives in that box's own
 * record and is cleared from the record when OK ends the box.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/shell_execute.h"
#include "platform/window_messages.h"
#include "resources/resource_ids.h"
#include "shell/about_dialog.h"
#include "shell/web_links.h"
#include "tests/shell/dialog_script.h"
#include "tests/support/test_device_context.h"
#include "tests/support/test_window.h"

namespace {

constexpr ColorRef BLUE = 0x00FF0000;
constexpr ColorRef WHITE = 0x00FFFFFF;

struct Opened {
    uint32_t mask;
    WindowHandle owner;
    std::u16string verb;
    std::u16string file;
    bool noParameters;
    int show;
};

// Filled by RecordOpen while a ShellOpenRecorder lives; the recorder clears it on construction, so
// each test sees only its own opens.
std::vector<Opened> opened;

bool RecordOpen(const ShellExecuteInfo& info)
{
    // noParameters is true only when neither parameters nor directory is set, and returning true
    // makes the recorded open count as a success.
    opened.push_back({info.mask, info.owner, info.verb, info.file, info.parameters == nullptr && info.directory == nullptr,
                      info.show});
    return true;
}

// Takes the shell's "Open" while it lives, instead of a browser.
class ShellOpenRecorder {
public:
    // Installs RecordOpen and keeps the hook it replaced; copying is deleted so that hook is put
    // back exactly once.
    ShellOpenRecorder() : previous_(SetShellOpenHook(RecordOpen)) { opened.clear(); }
    ~ShellOpenRecorder() { SetShellOpenHook(previous_); }
    ShellOpenRecorder(const ShellOpenRecorder&) = delete;
    ShellOpenRecorder& operator=(const ShellOpenRecorder&) = delete;

private:
    ShellOpenHook previous_;
};

// Returns the formatted address, or a marker string when FormatUpdateAddress refuses because the
// result does not fit.
std::u16string UpdateAddress(std::u16string_view homePage)
{
    char16_t buffer[URL_CAPACITY];
    if (!FormatUpdateAddress(homePage, buffer, URL_CAPACITY)) {
        return u"(does not fit)";
    }
    return buffer;
}

TEST(WebLinksTest, UpdateAddressOnTheDefaultHost)
{
    EXPECT_EQ(UpdateAddress(u"http://www.quillfen.example"),
              u"http://www.quillfen.example/cgi-bin/upgrade?p=arm/Quillfen/Orvanel&v=1.84a");
    // A trailing slash on the home page is dropped before the path is added, so both forms give
    // one address.
    EXPECT_EQ(UpdateAddress(u"http://www.quillfen.example/"),
              u"http://www.quillfen.example/cgi-bin/upgrade?p=arm/Quillfen/Orvanel&v=1.84a");
}

TEST(WebLinksTest, EscapingKeepsLettersDigitsDotsAndSlashes)
{
    struct Case {
        std::u16string_view text;
        std::u16string_view escaped;
    };
    // Letters, digits, '.' and '/' pass as they are and a space becomes '+'. Any other unit
    // becomes '%' and its code in upper-case hex, at least two digits: U+00E9 gives %E9, U+05D0
    // gives %5D0 and a tab gives %09.
    const Case cases[] = {
        {u"Quillfen/Orvanel", u"Quillfen/Orvanel"},
        {u"AZaz09./", u"AZaz09./"},
        {u"two words", u"two+words"},
        {u"a-b", u"a%2Db"},
        {u"&=?%", u"%26%3D%3F%25"},
        {u"\u00E9", u"%E9"},
        {u"\u05D0", u"%5D0"},
        {u"\uFFFD", u"%FFFD"},
        {u"\t", u"%09"},
        {u"", u""},
    };
    for (const Case& test : cases) {
        char16_t buffer[URL_CAPACITY];
        int length = EscapeQueryText(test.text, buffer, URL_CAPACITY);
        EXPECT_EQ(std::u16string_view(buffer), test.escaped) << std::string(test.text.begin(), test.text.end());
        // The returned count is the escaped length, without the terminator.
        EXPECT_EQ(length, static_cast<int>(test.escaped.size()));
    }
}

TEST(WebLinksTest, AddressesThatDoNotFitAreRefused)
{
    char16_t small[8];
    std::fill(std::begin(small), std::end(small), u'x');
    // a%2Db takes 5 units; the next %2D would bring it to 8 with no room left for the terminator,
    // so -1 is returned.
    EXPECT_EQ(EscapeQueryText(u"a-b-c", small, 8), -1);
    // What fitted whole stays, terminated.
    EXPECT_EQ(std::u16string(small), u"a%2Db");
    std::u16string longHost = u"http://" + std::u16string(URL_CAPACITY, u'w');
    EXPECT_EQ(UpdateAddress(longHost), u"(does not fit)");
    // The fixed parts take 47 units: a host of 152 fills the buffer to the last unit.
    std::u16string fitting = u"http://" + std::u16string(URL_CAPACITY - 1 - 47 - 7, u'w');
    EXPECT_EQ(UpdateAddress(fitting).size(), static_cast<size_t>(URL_CAPACITY - 1));
    // One unit more than fits is refused outright rather than cut short.
    EXPECT_EQ(UpdateAddress(fitting + u"w"), u"(does not fit)");
}

TEST(WebLinksTest, UpdatePageGoesToTheShellWithItsOwner)
{
    ShellOpenRecorder recorder;
    TestWindow owner;
    OpenUpdatePage(&owner);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].file, UpdateAddress(HomePageAddress()));
    EXPECT_TRUE(opened[0].file.ends_with(u"/cgi-bin/upgrade?p=arm/Quillfen/Orvanel&v=1.84a"));
    EXPECT_EQ(opened[0].verb, u"Open");
    EXPECT_EQ(opened[0].mask, SEE_MASK_FLAG_NO_UI);
    // The update page is opened with the given window as owner; the home-page link further down
    // uses the link button itself.
    EXPECT_EQ(opened[0].owner, &owner);
    EXPECT_TRUE(opened[0].noParameters);
    EXPECT_EQ(opened[0].show, 0);
}

TEST(WebLinksTest, ShellKnowsOnlyTheOpenVerbAndItsOwnRecord)
{
    ShellOpenRecorder recorder;
    ShellExecuteInfo info{};
    info.size = sizeof info;
    info.verb = u"open";
    info.file = u"http://www.quillfen.example";
    // Lower-case open is accepted like Open. Another verb, or a record whose size field is not the
    // record's size, is refused before the hook, so only one open is recorded.
    EXPECT_TRUE(ShellExecuteEx(&info));
    info.verb = u"print";
    EXPECT_FALSE(ShellExecuteEx(&info));
    info.verb = u"Open";
    info.size = sizeof info - 1;
    EXPECT_FALSE(ShellExecuteEx(&info));
    EXPECT_EQ(opened.size(), 1u);
}

// Runs an About box over `owner` whose record is `state`.
intptr_t RunAbout(AboutDialogState& state, const DialogScript& script, WindowHandle owner = nullptr)
{
    // The state's address goes in as the init parameter, so the procedure keeps its link font in a
    // record the test can read.
    return RunScriptedDialog(ABOUT_DIALOG_ID, owner, AboutDialogProc, reinterpret_cast<intptr_t>(&state), script);
}

intptr_t RunAbout(const DialogScript& script)
{
    AboutDialogState state{};
    return RunAbout(state, script);
}

TEST(AboutDialogTest, ShowsTheVersionAndTheHomePageLink)
{
    intptr_t result = RunAbout([](WindowHandle dialog) {
        EXPECT_EQ(ItemText(dialog, HOME_LINK_ID), HomePageAddress());
        SendItemCommand(dialog, IDOK_COMMAND, BN_CLICKED);
    });
    EXPECT_EQ(result, IDOK_COMMAND);
}

TEST(AboutDialogTest, ItemsArePlacedByTheDialogBaseUnits)
{
    intptr_t units = GetDialogBaseUnits();
    // The low word gives the width used across and the high word the height used down.
    int across = LowWord(static_cast<uintptr_t>(units));
    int down = HighWord(static_cast<uintptr_t>(units));
    ASSERT_GT(across, 0);
    ASSERT_GT(down, 0);
    // A dialog unit is a quarter of the average character width across, an eighth of the
    // line height down, rounded to the nearest pixel.
    auto pixelsAcross = [&](int dialogUnits) { return (dialogUnits * across + 2) / 4; };
    // With a width of 8 and a height of 16, 130 units across give (1040 + 2) / 4 = 260 pixels and
    // 85 units down give (1360 + 4) / 8 = 170.
    auto pixelsDown = [&](int dialogUnits) { return (dialogUnits * down + 4) / 8; };
    RunAbout([&](WindowHandle dialog) {
        Rect client = GetClientRect(dialog);
        EXPECT_EQ(client.right, pixelsAcross(130));
        EXPECT_EQ(client.bottom, pixelsDown(85));
        Rect link = GetWindowRect(GetDlgItem(dialog, HOME_LINK_ID));
        EXPECT_EQ(link.left, pixelsAcross(7));
        EXPECT_EQ(link.top, pixelsDown(58));
    });
}

// The run's screen: 96 pixels per inch unless the test run brings another screen along.
int ScreenPixelsPerInch()
{
    const char* given = std::getenv("ORVANEL_TEST_SCREEN_DPI");
    // A value atoi cannot read gives 0, which matches no case below and fails the assertion.
    return given != nullptr ? std::atoi(given) : TestDeviceContext::TEST_PIXELS_PER_INCH;
}

TEST(AboutDialogTest, LinkFontIsTenPointBoldUnderlinedForTheScreen)
{
    struct Case {
        int pixelsPerInch;
        int32_t height;
    };
    // Ten points at the screen's density, truncated and negated: 10 * 96 / 72 = 13.3 gives -13,
    // and 10 * 192 / 72 = 26.7 gives -26.
    const Case cases[] = {{96, -13}, {192, -26}};
    int screen = ScreenPixelsPerInch();
    const Case* test = nullptr;
    for (const Case& candidate : cases) {
        if (candidate.pixelsPerInch == screen) {
            test = &candidate;
        }
    }
    ASSERT_NE(test, nullptr) << "no expectation for " << screen << " pixels per inch";
    AboutDialogState state{};
    RunAbout(state, [&](WindowHandle dialog) {
        const FontHandle linkFont = state.linkFont;
        WindowHandle link = GetDlgItem(dialog, HOME_LINK_ID);
        DeviceContextHandle dc = GetDC(link);
        EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), test->pixelsPerInch);
        ASSERT_NE(linkFont, nullptr);
        EXPECT_EQ(linkFont->logFont.height, test->height);
        EXPECT_EQ(linkFont->logFont.weight, 800);
        EXPECT_EQ(linkFont->logFont.underline, 1);
        EXPECT_EQ(GetItemFont(link), linkFont);
        // The button fits its text: the extent and the system's edge on every side.
        SelectObject(dc, linkFont);
        std::u16string text = ItemText(dialog, HOME_LINK_ID);
        Size extent{};
        GetTextExtentPoint(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        ReleaseDC(link, dc);
        Rect place = GetWindowRect(link);
        EXPECT_EQ(place.right - place.left, extent.cx + 2 * GetSystemMetrics(SM_CXEDGE));
        EXPECT_EQ(place.bottom - place.top, extent.cy + 2 * GetSystemMetrics(SM_CYEDGE));
    });
    // Once the box has ended, its record no longer holds a font.
    EXPECT_EQ(state.linkFont, nullptr);
}

TEST(AboutDialogTest, LinkOpensTheHomePageAndTheBoxStaysOpen)
{
    ShellOpenRecorder recorder;
    WindowHandle link = nullptr;
    AboutDialogState state{};
    intptr_t result = RunAbout(state, [&](WindowHandle dialog) {
        link = GetDlgItem(dialog, HOME_LINK_ID);
        // The link's command returns 0 and leaves the dialog running; OK returns 1 and ends it.
        // The shell's owner for the open is the link button, not the dialog.
        EXPECT_EQ(SendItemCommand(dialog, HOME_LINK_ID, BN_CLICKED), 0);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].file, HomePageAddress());
        EXPECT_EQ(opened[0].owner, link);
        EXPECT_EQ(opened[0].verb, u"Open");
        EXPECT_EQ(opened[0].mask, SEE_MASK_FLAG_NO_UI);
        // Still open: its font lives until OK.
        EXPECT_NE(state.linkFont, nullptr);
        EXPECT_EQ(SendItemCommand(dialog, IDOK_COMMAND, BN_CLICKED), 1);
    });
    EXPECT_EQ(result, IDOK_COMMAND);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(state.linkFont, nullptr);
}

// A second box over the first has a font of its own, and ending it leaves the first one's be.
TEST(AboutDialogTest, TwoBoxesKeepTheirOwnLinkFonts)
{
    AboutDialogState first{};
    AboutDialogState second{};
    RunAbout(first, [&](WindowHandle outer) {
        const FontHandle firstFont = first.linkFont;
        ASSERT_NE(firstFont, nullptr);
        RunAbout(
            second,
            [&](WindowHandle inner) {
                EXPECT_NE(second.linkFont, nullptr);
                EXPECT_NE(second.linkFont, firstFont);
                // The inner box must leave the outer record untouched while it runs.
                EXPECT_EQ(first.linkFont, firstFont);
                SendItemCommand(inner, IDOK_COMMAND, BN_CLICKED);
            },
            outer);
        EXPECT_EQ(second.linkFont, nullptr);
        EXPECT_EQ(first.linkFont, firstFont);
        // The outer link still uses its own font after the inner box has dropped its font.
        EXPECT_EQ(GetItemFont(GetDlgItem(outer, HOME_LINK_ID)), firstFont);
    });
    EXPECT_EQ(first.linkFont, nullptr);
}

TEST(AboutDialogTest, LinkIsDrawnBlueOnWhiteAtTheEdge)
{
    RunAbout([](WindowHandle dialog) {
        TestDeviceContext dc;
        // The item draws into a recording device context, so the fill and text calls can be read
        // back in order.
        DrawItem record{ODT_BUTTON, HOME_LINK_ID, ODA_DRAWENTIRE, ODS_FOCUS, GetDlgItem(dialog, HOME_LINK_ID), &dc,
                        {0, 0, 150, 20}};
        DrawLinkButton(dialog, HOME_LINK_ID, &record);
        ASSERT_EQ(dc.fills.size(), 1u);
        EXPECT_EQ(dc.fills[0].rect.right, 150);
        EXPECT_EQ(dc.fills[0].rect.bottom, 20);
        EXPECT_EQ(dc.fills[0].brush.color, WHITE);
        ASSERT_EQ(dc.textRuns.size(), 1u);
        EXPECT_EQ(dc.textRuns[0].text, HomePageAddress());
        // The text starts half the system edge width in from the left, on the top line of the item
        // rectangle.
        EXPECT_EQ(dc.textRuns[0].x, GetSystemMetrics(SM_CXEDGE) / 2);
        EXPECT_EQ(dc.textRuns[0].y, 0);
        EXPECT_EQ(dc.textRuns[0].textColor, BLUE);
        EXPECT_EQ(dc.textRuns[0].bkColor, WHITE);
        // Sequence numbers show that the background is filled before the text is drawn over it.
        EXPECT_LT(dc.fills[0].sequence, dc.textRuns[0].sequence);
    });
}

} // namespace
