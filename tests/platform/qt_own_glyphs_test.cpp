#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/device_context.h"
#include "platform/gdi_objects.h"
#include "platform/qt/own_glyphs.h"
#include "platform/qt/qt_device_context.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_text.h"
#include "store/letter_code.h"

namespace {

constexpr int RUN_LENGTH = 12;
constexpr int IMAGE_WIDTH = 480;
constexpr int IMAGE_HEIGHT = 64;
constexpr int BASELINE = 44;

struct TextSize {
    int pixels;
    bool bold;
};
// The page's text and its bold heading.
constexpr TextSize SIZES[] = {{16, false}, {21, true}};

const std::u16string HEBREW_LETTERS = u"\u05D0\u05D1\u05D2\u05D3\u05D4\u05D5\u05D6\u05D7\u05D8\u05D9\u05DA\u05DB\u05DC"
                                      u"\u05DD\u05DE\u05DF\u05E0\u05E1\u05E2\u05E3\u05E4\u05E5\u05E6\u05E7\u05E8\u05E9\u05EA";

// Runs as the page draws them: every unit of the letter code a few at a time, and words with the
// punctuation and brackets around them.
std::vector<std::u16string> Runs()
{
    std::u16string units;
    for (int code = 1; code <= UINT8_MAX; ++code) {
        units.push_back(LetterCodeUnit(static_cast<uint8_t>(code), FONT_ASCII_BASE_UNICODE));
    }
    std::vector<std::u16string> runs;
    for (size_t at = 0; at < units.size(); at += RUN_LENGTH) {
        runs.push_back(units.substr(at, RUN_LENGTH));
    }
    runs.push_back(HEBREW_LETTERS);
    runs.push_back(u":\u05D4\u05DC\u05DC\u05D5\u05D9\u05D4 (\u05D0) [\u05D1] {\u05D2}, \u05D4-\u05D5; 12");
    runs.push_back(u"\u05E7\u05D9\u05D8 \u05E4\u05E8\u05E7");
    return runs;
}

QFont FontOf(const QString& family, const TextSize& size)
{
    QFont font(family);
    font.setPixelSize(size.pixels);
    font.setBold(size.bold);
    return font;
}

QImage Drawn(const QFont& font, const QString& text)
{
    QImage image(IMAGE_WIDTH, IMAGE_HEIGHT, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.drawText(QPointF(1, BASELINE), text);
    painter.end();
    return image;
}

// In every face, one without Hebrew and one not installed among them, at the page's sizes: a run
// whose every unit the face has measures and draws the same pixels on the face alone as in the
// merged font, whose metrics it shares. A Hebrew face has all the letters.
TEST(OwnGlyphs, FaceAloneMeasuresAndDrawsAsTheMergedFont)
{
    const QStringList hebrew = QFontDatabase::families(QFontDatabase::Hebrew);
    ASSERT_FALSE(hebrew.isEmpty());
    QStringList families = QFontDatabase::families();
    families.append(QStringLiteral("No Such Face Here"));
    const std::vector<std::u16string> runs = Runs();
    for (const QString& family : families) {
        for (const TextSize& size : SIZES) {
            const QFont merged = FontOf(family, size);
            OwnGlyphs own(merged);
            const std::string where = family.toStdString() + " at " + std::to_string(size.pixels);
            if (hebrew.contains(family)) {
                EXPECT_TRUE(own.Has(HEBREW_LETTERS.data(), static_cast<int>(HEBREW_LETTERS.size()))) << where;
            }

            const QFontMetrics alone(own.Font());
            const QFontMetrics together(merged);
            EXPECT_EQ(alone.height(), together.height()) << where;
            EXPECT_EQ(alone.ascent(), together.ascent()) << where;
            EXPECT_EQ(alone.descent(), together.descent()) << where;
            EXPECT_EQ(alone.averageCharWidth(), together.averageCharWidth()) << where;
            EXPECT_EQ(alone.maxWidth(), together.maxWidth()) << where;

            for (const std::u16string& run : runs) {
                if (!own.Has(run.data(), static_cast<int>(run.size()))) {
                    continue;
                }
                const QString wrapped = InGivenOrder(run);
                EXPECT_EQ(own.Metrics().horizontalAdvance(wrapped), QFontMetricsF(merged).horizontalAdvance(wrapped))
                    << where << ": " << wrapped.toStdString();
                EXPECT_TRUE(Drawn(own.Font(), wrapped) == Drawn(merged, wrapped)) << where << ": " << wrapped.toStdString();
            }
        }
    }
}

// A unit beyond those asked about, or one the face lacks, keeps the run in the merged font.
TEST(OwnGlyphs, RunsWithUnitsTheFaceLacks)
{
    const QStringList hebrew = QFontDatabase::families(QFontDatabase::Hebrew);
    ASSERT_FALSE(hebrew.isEmpty());
    QFont font(hebrew.first());
    font.setPixelSize(SIZES[0].pixels);
    OwnGlyphs own(font);
    const std::u16string beyond = u"\u05D0\u4E2D";
    const std::u16string surrogates = u"\u05D0\U0001F600";
    EXPECT_FALSE(own.Has(beyond.data(), static_cast<int>(beyond.size())));
    EXPECT_FALSE(own.Has(surrogates.data(), static_cast<int>(surrogates.size())));

    const QFontMetricsF merged(font);
    char16_t lacked = 0;
    for (char16_t unit = u' '; unit < 0x800 && lacked == 0; ++unit) {
        if (!merged.inFont(QChar(unit)) && QChar(unit).isPrint()) {
            lacked = unit;
        }
    }
    if (lacked == 0) {
        GTEST_SKIP() << "the face has every unit asked about";
    }
    const std::u16string run{u'\u05D0', lacked, u'\u05D1'};
    EXPECT_FALSE(own.Has(run.data(), static_cast<int>(run.size())));
    EXPECT_TRUE(own.Has(run.data(), 1)) << "the letter alone";
}

// A device context draws a run with a unit beyond those asked about, which its face lacks, in the
// merged font, which takes that unit's glyph from another face.
TEST(OwnGlyphs, DeviceContextDrawsLackedUnitsFromAnotherFace)
{
    const QStringList hebrew = QFontDatabase::families(QFontDatabase::Hebrew);
    ASSERT_FALSE(hebrew.isEmpty());
    LogFont description{};
    description.height = -SIZES[0].pixels;
    hebrew.first().toStdU16String().copy(description.faceName, LF_FACESIZE - 1);
    const auto face = FontFaceFor(description);
    // A snowman: DejaVu Sans, which the set-up installs, has one; a Hebrew face seldom does.
    const char16_t lacked = u'\u2603';
    if (face->own.Metrics().inFont(QChar(lacked))) {
        GTEST_SKIP() << "the face has a snowman";
    }
    const std::u16string run{u'\u05D0', lacked, u'\u05D1'};

    QImage image(IMAGE_WIDTH, IMAGE_HEIGHT, QImage::Format_RGB32);
    image.fill(Qt::white);
    QtDeviceContext dc(&image);
    FontHandle font = CreateFontIndirect(&description);
    FontHandle previous = SelectObject(&dc, font);
    Rect rect{0, 0, IMAGE_WIDTH, IMAGE_HEIGHT};
    DrawText(&dc, run.data(), static_cast<int>(run.size()), &rect, DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(&dc, previous);
    DeleteObject(font);

    QImage expected(IMAGE_WIDTH, IMAGE_HEIGHT, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.setFont(face->font);
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.drawText(QPointF(0, face->textMetrics.ascent), InGivenOrder(run));
    painter.end();
    EXPECT_TRUE(image == expected);
    EXPECT_FALSE(Drawn(face->own.Font(), InGivenOrder(run)) == Drawn(face->font, InGivenOrder(run)))
        << "the face alone would not draw the lacked unit as the merged font does";
}

} // namespace
