/*
 * Builds and prints the paragraphs of a place. PlaceParagraphs loads each chapter of the place's
 * run, and AppendChapter converts the records it takes to Unicode with a style derived from the
 * font settings. PrintPlace measures every paragraph, passes the heights to PaginatePrintBlocks
 * and prints the resulting slices, with a footer on each page. One block is made per paragraph, in
 * the same order, so a slice's block index is also an index into the paragraph list.
 */
#include "export/print_document.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "export/print_pages.h"
#include "platform/text_encoding.h"
#include "platform/translation.h"
#include "store/article_loader.h"
#include "store/letter_code.h"
#include "store/records.h"
#include "view/style_fonts.h"

namespace {

// The verses of a chapter that a place takes: all of them for whole chapters.
bool TakesVerse(const Place& place, int verse)
{
    // With firstVerse 0 every verse is taken; with firstVerse 3 and lastVerse 5, only verses 3, 4
    // and 5 are taken.
    return place.firstVerse == 0 || (verse >= place.firstVerse && verse <= place.lastVerse);
}

PrintStyle StyleOfRecord(uint8_t flags, const FontSettings& font)
{
    const auto style = static_cast<uint8_t>(flags & PARA_STYLE_MASK);
    // Blue needs every bit of PARA_BLUE; any alignment other than PARA_ALIGN_CENTRE prints
    // right-aligned.
    return PrintStyle{
        StyleFontDescription(font, style),
        (style & PARA_BLUE) == PARA_BLUE ? TEXT_BLUE : TEXT_BLACK,
        (flags & PARA_ALIGN_MASK) == PARA_ALIGN_CENTRE ? PrintAlignment::CENTRE : PrintAlignment::RIGHT,
        (flags & PARA_RIGHT_TO_LEFT) != 0,
    };
}

// Appends the records of one decompressed chapter that the place takes.
bool AppendChapter(const uint8_t* article, const Place& place, const FontSettings& font,
                   std::vector<DocumentParagraph>* paragraphs)
{
    int verse = 0;
    for (const uint8_t* record = article; record[0] != 0; record = NextParagraphRecord(record)) {
        const uint8_t flags = record[0];
        if (IsRuleRecord(flags)) {
            // Rule records print nothing and are not counted as verses.
            continue;
        }
        const bool isVerse = flags == VERSE_FLAGS;
        // Verses are numbered from 1 in record order, and only records whose flags equal
        // VERSE_FLAGS are counted. Other records, headings among them, are always taken and kept
        // with the next.
        if (isVerse && !TakesVerse(place, ++verse)) {
            continue;
        }
        const uint8_t* text = ParagraphText(record);
        // Letters are always converted with the Unicode mapping, in the order set by each record's
        // right-to-left flag.
        const LetterMapping mapping{FONT_ASCII_BASE_UNICODE, (flags & PARA_RIGHT_TO_LEFT) != 0};
        char16_t* units = LetterCodeToUnicode(text, nullptr, static_cast<int32_t>(std::strlen(reinterpret_cast<const char*>(text))), mapping);
        if (units == nullptr) {
            return false;
        }
        paragraphs->push_back(DocumentParagraph{PrintParagraph{units, StyleOfRecord(flags, font)},
                                                (flags & PARA_BLANK_ROW_AFTER) != 0, !isVerse});
        std::free(units);
    }
    return true;
}

} // namespace

bool PlaceParagraphs(const Place& place, const FontSettings& font, std::vector<DocumentParagraph>* paragraphs)
{
    // A lastChapter at or below chapter means the single chapter. The whole place goes to
    // AppendChapter, so the same verse range is applied in every chapter of the run.
    const uint16_t lastChapter = place.lastChapter > place.chapter ? place.lastChapter : place.chapter;
    for (uint16_t chapter = place.chapter; chapter <= lastChapter; ++chapter) {
        Place one = place;
        one.chapter = chapter;
        uint8_t* article = LoadArticle(PlaceArticle(one), nullptr);
        if (article == nullptr) {
            return false;
        }
        const bool appended = AppendChapter(article, place, font, paragraphs);
        std::free(article);
        if (!appended) {
            return false;
        }
    }
    return true;
}

bool PrintPlace(PrintSurface* surface, const Place& place, const FontSettings& font, std::string* error)
{
    std::vector<DocumentParagraph> paragraphs;
    const std::u16string name = FormatPlace(place);
    if (!PlaceParagraphs(place, font, &paragraphs)) {
        *error = FormatTextUtf8(u"%1: the text cannot be read from the book", {Utf16ToUtf8(name)});
        return false;
    }
    SetPrintFooterFont(surface, StyleFontDescription(font, PARA_PLAIN));
    // A paragraph with a blank row after it gets this height as its gap.
    const int blankRow = PrintBlankRowHeight(surface);
    std::vector<PrintBlock> blocks;
    blocks.reserve(paragraphs.size());
    for (const DocumentParagraph& paragraph : paragraphs) {
        const PrintParagraphMetrics metrics = MeasurePrintParagraph(surface, paragraph.paragraph);
        blocks.push_back(PrintBlock{metrics.lineCount, metrics.lineHeight, paragraph.blankRowAfter ? blankRow : 0,
                                    paragraph.keepWithNext});
    }
    const std::vector<PrintPageSlices> pages = PaginatePrintBlocks(blocks, PrintBodyHeight(surface));
    // The first page belongs to the surface from the start, so only later pages call PrintNewPage.
    // With no paragraphs, no page is printed and true is returned.
    for (size_t page = 0; page < pages.size(); ++page) {
        if (page > 0 && !PrintNewPage(surface)) {
            *error = FormatTextUtf8(u"the printer or file took no further page");
            return false;
        }
        for (const PrintSlice& slice : pages[page]) {
            PrintParagraphLines(surface, paragraphs[slice.block].paragraph, slice.firstLine, slice.lineCount, slice.y);
        }
        // Page numbers in the footer start at 1.
        PrintFooter(surface, name, static_cast<int>(page) + 1);
    }
    return true;
}
