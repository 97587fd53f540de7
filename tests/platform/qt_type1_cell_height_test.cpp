/*
 * Tests reading a Type 1 font's clear-text header and the cell height derived from a family's Type
 * 1 files. ParseType1Header must take the bottom and top of FontBBox and an em size from
 * FontMatrix, and must refuse anything it cannot read whole. FamilyType1CellHeight is checked
 * against QFontMetricsF for every installed family it answers for, at several sizes and weights.
 * It must give no answer for an unknown family or a TrueType one.
 */
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>

#include "platform/qt/type1_cell_height.h"

namespace {

using namespace std::string_view_literals;

// An empty expected value means the parse must fail.
struct HeaderCase {
    const char* name;
    std::string_view text;
    std::optional<Type1Header> expected;
};

// Bottom and top are the box's second and fourth numbers, so {-300 -250 1000 900} gives -250 and
// 900. The em is one over the matrix's scale: 0.001 gives 1000, and 0.000917431 gives 1090.
const HeaderCase HEADER_CASES[] = {
    {"usual matrix",
     "%!PS-AdobeFont-1.0: Test 001\n/FontMatrix [0.001 0 0 0.001 0 0]readonly def\n"
     "/FontBBox{-300 -250 1000 900}readonly def\ncurrentfile eexec\n",
     Type1Header{-250, 900, 1000}},
    {"matrix of another em", "/FontBBox {0 -300 1000 900} def /FontMatrix [0.000917431 0 0 0.000917431 0 0] def",
     Type1Header{-300, 900, 1090}},
    {"fractions round away from zero", "/FontBBox [-3 -250.5 1000 899.5] /FontMatrix [0.001 0 0 +0.001 0 0]",
     Type1Header{-251, 900, 1000}},
    {"binary segment header first", "\x80\x01\x40\x00\x00\x00/FontMatrix[.001 0 0 .001 0 0]/FontBBox{-1 -2 3 4}"sv,
     Type1Header{-2, 4, 1000}},
    {"box only in the encrypted part", "/FontMatrix [0.001 0 0 0.001 0 0] currentfile eexec /FontBBox{0 0 1 1}",
     std::nullopt},
    {"no matrix", "/FontBBox{-300 -250 1000 900}", std::nullopt},
    {"box not of numbers", "/FontBBox{a b c d} /FontMatrix [0.001 0 0 0.001 0 0]", std::nullopt},
    {"box cut short", "/FontMatrix [0.001 0 0 0.001 0 0] /FontBBox{-300 -250 1000", std::nullopt},
    {"flat matrix", "/FontBBox{-300 -250 1000 900} /FontMatrix [0.001 0 0 0 0 0]", std::nullopt},
    {"box beyond 16 bits", "/FontBBox{0 -1e300 1000 900} /FontMatrix [0.001 0 0 0.001 0 0]", std::nullopt},
    {"matrix beyond any em", "/FontBBox{0 -250 1000 900} /FontMatrix [0.001 0 0 1e30 0 0]", std::nullopt},
};

TEST(Type1Header, ReadsTheBoxAndTheEmFromTheClearText)
{
    for (const HeaderCase& c : HEADER_CASES) {
        std::optional<Type1Header> header = ParseType1Header(c.text);
        // This is an ASSERT, so a mismatch ends the loop before expected is dereferenced when it
        // holds nothing.
        ASSERT_EQ(header.has_value(), c.expected.has_value()) << c.name;
        if (header) {
            EXPECT_EQ(header->bottom, c.expected->bottom) << c.name;
            EXPECT_EQ(header->top, c.expected->top) << c.name;
            EXPECT_EQ(header->unitsPerEm, c.expected->unitsPerEm) << c.name;
        }
    }
}

// Wherever the files answer, at every size and weight, they answer what Qt measures with the
// face loaded.
TEST(FamilyType1CellHeight, EqualsTheLoadedFacesHeight)
{
    // The heights compared come from QFontMetricsF, so each must be a whole number to equal the
    // int from the files.
    const int sizes[] = {256, 9, 13, 16, 20, 33, 100};
    const QFont::Weight weights[] = {QFont::Light, QFont::Normal, QFont::DemiBold, QFont::Bold};
    int answered = 0;
    for (const QString& family : QFontDatabase::families()) {
        for (QFont::Weight weight : weights) {
            for (int pixels : sizes) {
                std::optional<int> fromFiles = FamilyType1CellHeight(family, pixels);
                if (!fromFiles) {
                    continue;
                }
                ++answered;
                QFont font(family);
                font.setWeight(weight);
                font.setPixelSize(pixels);
                EXPECT_EQ(*fromFiles, QFontMetricsF(font).height())
                    << family.toStdString() << " weight " << weight << " at " << pixels << " px";
            }
        }
    }
    // On a machine with no family built only from Type 1 files, nothing was compared, so the test
    // reports a skip rather than a pass.
    if (answered == 0) {
        GTEST_SKIP() << "no family here made only of Type 1 files";
    }
}

// A family of other files, or none, is left to the loaded face.
TEST(FamilyType1CellHeight, NoAnswerForOtherFamilies)
{
    // A family that does not exist gets no answer, and neither does a TrueType family such as
    // DejaVu Sans.
    EXPECT_FALSE(FamilyType1CellHeight(QStringLiteral("No Such Family Anywhere"), 256));
    const QString trueType = QStringLiteral("DejaVu Sans");
    if (!QFontDatabase::families().contains(trueType)) {
        GTEST_SKIP() << "no DejaVu Sans here";
    }
    EXPECT_FALSE(FamilyType1CellHeight(trueType, 256));
}

} // namespace
