/*
 * Checks that PlaceParagraphs turns a place in the embedded book into print paragraphs. It covers
 * which texts come out for a run of verses and for a run of chapters, and the style each heading
 * and verse carries. SetUp points the shared app state at the book module and fills a font; the
 * verse paragraphs are expected to take its size and face over unchanged.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "export/print_document.h"
#include "platform/text_encoding.h"
#include "resources/book_module.h"
#include "state/app_state.h"
#include "store/places.h"
#include "store/records.h"
#include "view/style_fonts.h"

namespace {

constexpr int32_t FONT_SIZE = 20;
constexpr uint16_t PSALMS = 0;

class PrintDocumentTest : public testing::Test {
protected:
    void SetUp() override
    {
        appState.instance = &BOOK_MODULE;
        font.fontSize = FONT_SIZE;
        font.fontAsciiBase = FONT_ASCII_BASE_UNICODE;
        // Copies at most FACE_NAME_CAPACITY - 1 units. Since font starts value-initialised, the
        // unit after the name stays 0, and the later std::u16string comparison of faceName relies
        // on that.
        std::u16string(u"David CLM").copy(font.faceName, FACE_NAME_CAPACITY - 1);
    }

    std::vector<std::string> Texts(const Place& place)
    {
        std::vector<DocumentParagraph> paragraphs;
        // ASSERT cannot be used in a function that returns a value, so a failure is recorded here
        // and the texts gathered so far are still compared by the caller.
        EXPECT_TRUE(PlaceParagraphs(place, font, &paragraphs));
        std::vector<std::string> texts;
        for (const DocumentParagraph& paragraph : paragraphs) {
            texts.push_back(Utf16ToUtf8(paragraph.paragraph.text));
        }
        return texts;
    }

    FontSettings font{};
};

// The text goes in reading order (the book stores it in display order), the verse's number first.
TEST_F(PrintDocumentTest, ARunOfVersesKeepsTheHeadingsAndOnlyItsVerses)
{
    const std::vector<std::string> expected = {
        "פרק כג",
        "תהלים ספר ראשון",
        "ב בנאות דשא ירביצני על-מי מנחות ינהלני:",
        "ג נפשי ישובב ינחני במעגלי-צדק למען שמו:",
    };
    // Chapter 23, verses 2 to 3: both headings still come first although verse 1 is left out, and
    // the chapter heading precedes the book's.
    EXPECT_EQ(Texts(Place{PSALMS, 23, 2, 3}), expected);
}

TEST_F(PrintDocumentTest, ARunOfChaptersHoldsEachChapterWhole)
{
    // Verse bounds of 0 with a fifth value of 134 give chapters 133 through 134 whole, and each
    // chapter repeats its own two headings before its verses.
    const std::vector<std::string> texts = Texts(Place{PSALMS, 133, 0, 0, 134});
    const std::vector<std::string> expected = {
        "פרק קלג",
        "תהלים ספר חמישי",
        "א שיר המעלות לדוד הנה מה-טוב ומה-נעים שבת אחים גם-יחד:",
        "ב כשמן הטוב על-הראש ירד על-הזקן זקן-אהרן שירד על-פי מדותיו:",
        "ג כטל-חרמון שירד על-הררי ציון כי שם צוה יהוה את-הברכה חיים עד-העולם:",
        "פרק קלד",
        "תהלים ספר חמישי",
        "א שיר המעלות הנה ברכו את-יהוה כל-עבדי יהוה העמדים בבית-יהוה בלילות:",
        "ב שאו-ידכם קדש וברכו את-יהוה:",
        "ג יברכך יהוה מציון עשה שמים וארץ:",
    };
    EXPECT_EQ(texts, expected);
}

// Headings as the page shows them: centred, the chapter's in the large bold blue font and kept
// with what follows; verses right-aligned in the plain font, a blank row after each.
TEST_F(PrintDocumentTest, StylesFollowThePage)
{
    std::vector<DocumentParagraph> paragraphs;
    ASSERT_TRUE(PlaceParagraphs(Place{PSALMS, 1, 1, 1}, font, &paragraphs));
    // Psalm 1 verse 1 yields the chapter heading, the book heading and the verse, so indexes 0 and
    // 2 below are the chapter heading and the verse.
    ASSERT_EQ(paragraphs.size(), 3u);
    const DocumentParagraph& heading = paragraphs[0];
    const DocumentParagraph& verse = paragraphs[2];
    EXPECT_EQ(heading.paragraph.style.alignment, PrintAlignment::CENTRE);
    EXPECT_EQ(heading.paragraph.style.color, TEXT_BLUE);
    // The expected height is whatever StyleFontDescription derives from the same settings and the
    // heading's masked flags, so this check follows any change to that derivation.
    EXPECT_EQ(heading.paragraph.style.font.height, StyleFontDescription(font, HEADING_FLAGS & PARA_STYLE_MASK).height);
    EXPECT_GT(heading.paragraph.style.font.height, verse.paragraph.style.font.height);
    EXPECT_EQ(heading.paragraph.style.font.weight, FW_BOLD);
    EXPECT_TRUE(heading.keepWithNext);
    EXPECT_TRUE(paragraphs[1].keepWithNext);
    EXPECT_EQ(verse.paragraph.style.alignment, PrintAlignment::RIGHT);
    EXPECT_EQ(verse.paragraph.style.color, TEXT_BLACK);
    EXPECT_EQ(verse.paragraph.style.font.height, FONT_SIZE);
    EXPECT_EQ(std::u16string(verse.paragraph.style.font.faceName), u"David CLM");
    EXPECT_TRUE(verse.paragraph.style.rightToLeft);
    EXPECT_TRUE(verse.blankRowAfter);
    EXPECT_FALSE(verse.keepWithNext);
}

} // namespace
