/*
 * Prints through a PrintSurface, which holds a QPainter on a paged device: either a QPdfWriter
 * writing into an in-memory buffer, or a printer from the dynamically loaded printer module. The
 * order of calls is create, then optionally SetPrintFooterFont, then measure and print paragraphs,
 * footers and new pages, then finish, then delete. Measuring and printing each lay the paragraph
 * out afresh with the same font, width and fixed line spacing. That keeps the line count from
 * MeasurePrintParagraph matching the line numbers that PrintParagraphLines draws.
 */
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>
#include <string_view>

#include "platform/file_replace.h"
#include "platform/message_box.h"
#include "platform/paper.h"
#include "platform/print.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_print_surface.h"
#include "platform/qt/qt_printer_module.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window.h"
#include "platform/translation.h"

namespace {

// The margin is applied to all four sides through the page layout.
constexpr double PAGE_MARGIN_MM = 20.0;
// The page's fonts are described in pixels of a screen of this many per inch; paper takes points.
constexpr double SCREEN_PIXELS_PER_INCH = 96.0;
// Example: a 16-pixel screen font becomes 16 × 72 / 96 = 12 points.
constexpr double POINTS_PER_INCH = 72.0;
// The footer's text, relative to the plain text it is described as, and the body's distance above
// it in footer lines.
constexpr double FOOTER_SCALE = 0.8;
constexpr int FOOTER_GAP_LINES = 1;
// Used when neither the description nor Qt gives a pixel size.
constexpr double DEFAULT_POINT_SIZE = 12.0;
constexpr const char16_t* PRINTING_CAPTION = u"Print";
constexpr std::u16string_view PRINTING_UNAVAILABLE = u"Printing is not available: the printer module could not be loaded.";

// Null means the real print dialog is shown.
PrintDialogTestHook printDialogTestHook = nullptr;

// ColorRef holds red in the low byte, then green, then blue: 0x00FF8000 gives red 0, green 0x80,
// blue 0xFF.
QColor ColorOf(ColorRef color)
{
    constexpr int GREEN_SHIFT = 8;
    constexpr int BLUE_SHIFT = 16;
    constexpr ColorRef CHANNEL = 0xFF;
    return QColor(static_cast<int>(color & CHANNEL), static_cast<int>((color >> GREEN_SHIFT) & CHANNEL),
                  static_cast<int>((color >> BLUE_SHIFT) & CHANNEL));
}

// The screen font of a description, in points for paper.
QFont PaperFont(const LogFont& description)
{
    QFont font = FontFromDescription(description);
    // A font described in points has no pixel size of its own, so the pixel size Qt resolved for
    // it is used instead.
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    font.setPointSizeF(pixels > 0 ? pixels * POINTS_PER_INCH / SCREEN_PIXELS_PER_INCH : DEFAULT_POINT_SIZE);
    return font;
}

QTextOption OptionOf(PrintAlignment alignment, bool rightToLeft)
{
    // Absolute: under a right-to-left direction a plain AlignRight would mean the left.
    QTextOption option(alignment == PrintAlignment::CENTRE ? Qt::AlignHCenter : Qt::AlignRight | Qt::AlignAbsolute);
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::WordWrap);
    return option;
}

// Rounding up keeps lines from overlapping: a height of 14.2 becomes 15. Metrics are taken against
// the device so its resolution counts.
int LineHeightOf(const QFont& font, QPaintDevice* device) { return static_cast<int>(std::ceil(QFontMetricsF(font, device).height())); }

// Lays the paragraph out in lines as wide as the body, each lineHeight below the one before.
void LayOut(QTextLayout* layout, const PrintParagraph& paragraph, double width, int lineHeight)
{
    layout->setTextOption(OptionOf(paragraph.style.alignment, paragraph.style.rightToLeft));
    layout->beginLayout();
    int row = 0;
    // createLine returns an invalid line once the text is used up. Each line sits at row ×
    // lineHeight, so with lineHeight 15 the third line is at 30.
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine(), ++row) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, static_cast<double>(row) * lineHeight));
    }
    layout->endLayout();
}

} // namespace

bool PrintSurface::Begin(QPagedPaintDevice* target)
{
    // device is set before painting begins because SetFooterFont reads its metrics.
    device = target;
    if (!painter.begin(device)) {
        return false;
    }
    width = device->width();
    SetFooterFont(LogFont{});
    return bodyHeight > 0;
}

void PrintSurface::SetFooterFont(const LogFont& description)
{
    footerFont = PaperFont(description);
    // A blank row below a paragraph is a row of the plain text, as on the page.
    blankRowHeight = LineHeightOf(footerFont, device);
    footerFont.setPointSizeF(footerFont.pointSizeF() * FOOTER_SCALE);
    const int footerHeight = LineHeightOf(footerFont, device);
    footerTop = device->height() - footerHeight;
    // Example: device height 1000 and footer height 20 give footerTop 980 and bodyHeight 960. The
    // floor of 1 keeps the body positive on a tiny page.
    bodyHeight = std::max(footerTop - FOOTER_GAP_LINES * footerHeight, 1);
}

PrintSurface::~PrintSurface()
{
    // Ends painting when FinishPrintSurface was not called, e.g. after a failed Begin.
    if (painter.isActive()) {
        painter.end();
    }
}

PrintSurface* CreatePdfSurface(std::u16string_view title)
{
    // The writer and fonts need a Qt GUI application to already exist.
    if (QGuiApplication::instance() == nullptr) {
        return nullptr;
    }
    auto surface = std::make_unique<PrintSurface>();
    // The writer fills surface->pdf in memory; FinishPrintSurface copies it to the file.
    surface->buffer = std::make_unique<QBuffer>(&surface->pdf);
    surface->buffer->open(QIODevice::WriteOnly);
    surface->writer = std::make_unique<QPdfWriter>(surface->buffer.get());
    QPdfWriter& writer = *surface->writer;
    writer.setTitle(ToQString(title));
    writer.setCreator(QStringLiteral("Orvanel"));
    // Letter is used only when the environment asks for it; A4 otherwise.
    const QPageSize size(PaperOfEnvironment() == Paper::LETTER ? QPageSize::Letter : QPageSize::A4);
    writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait,
                                     QMarginsF(PAGE_MARGIN_MM, PAGE_MARGIN_MM, PAGE_MARGIN_MM, PAGE_MARGIN_MM),
                                     QPageLayout::Millimeter));
    // On failure the unique_ptr frees the half-built surface.
    if (!surface->Begin(&writer)) {
        return nullptr;
    }
    // The caller owns the surface from here and frees it with DeletePrintSurface.
    return surface.release();
}

namespace {

// The printer the user sets up in the print dialog over `owner`, or the one the test hook in the
// user's place asks for (its pages to the PDF file it names, kept in `pdfPath`); null on cancel.
QPagedPaintDevice* ChosenPrinter(const PrinterModule& module, WindowHandle owner, std::u16string_view title,
                                 std::string* pdfPath)
{
    if (printDialogTestHook != nullptr) {
        // A hook returning false acts as a cancel. Returning true prints to the PDF file the hook
        // wrote into pdfPath.
        return printDialogTestHook(title, pdfPath)
                   ? module.filePrinter(ToQString(title), QString::fromStdString(*pdfPath))
                   : nullptr;
    }
    QtWindow* window = AsQtWindow(owner);
    // If the owner is not a Qt window, the dialog has no parent.
    return module.choosePrinter(window != nullptr ? window->widget() : nullptr, ToQString(title));
}

} // namespace

PrintSurface* CreatePrinterSurface(WindowHandle owner, std::u16string_view title, std::string* error)
{
    std::string why;
    const PrinterModule* module = LoadPrinterModule(&why);
    // The error is reported on stderr and in a message box here, so *error is left untouched, as
    // it is on cancel.
    if (module == nullptr) {
        std::fprintf(stderr, "orvanel: the printer module: %s\n", why.c_str());
        ShowMessageBox(owner, PRINTING_UNAVAILABLE, PRINTING_CAPTION, MB_OK | MB_ICONEXCLAMATION);
        return nullptr;
    }
    auto surface = std::make_unique<PrintSurface>();
    std::string pdfPath;
    surface->printer.reset(ChosenPrinter(*module, owner, title, &pdfPath));
    // A cancelled dialog also returns null without setting *error.
    if (surface->printer == nullptr) {
        return nullptr;
    }
    if (!surface->Begin(surface->printer.get())) {
        *error = pdfPath.empty() ? FormatTextUtf8(u"the printer cannot start the document")
                                 : FormatTextUtf8(u"%1: the printer cannot write the document there", {pdfPath});
        return nullptr;
    }
    // Kept for FinishPrintSurface, which asks the module whether the printer took the job.
    surface->printerFailed = module->printerFailed;
    return surface.release();
}

PrintDialogTestHook SetPrintDialogTestHook(PrintDialogTestHook hook)
{
    // The previous hook is returned so a test can restore it.
    PrintDialogTestHook previous = printDialogTestHook;
    printDialogTestHook = hook;
    return previous;
}

void DeletePrintSurface(PrintSurface* surface) { delete surface; }

void SetPrintFooterFont(PrintSurface* surface, const LogFont& font) { surface->SetFooterFont(font); }

int PrintBodyHeight(PrintSurface* surface) { return surface->bodyHeight; }

int PrintBlankRowHeight(PrintSurface* surface) { return surface->blankRowHeight; }

PrintParagraphMetrics MeasurePrintParagraph(PrintSurface* surface, const PrintParagraph& paragraph)
{
    const QFont font = PaperFont(paragraph.style.font);
    const int lineHeight = LineHeightOf(font, surface->device);
    // The layout is built against the device so line breaks use its metrics, at the body width.
    QTextLayout layout(ToQString(paragraph.text), font, surface->device);
    LayOut(&layout, paragraph, surface->width, lineHeight);
    return PrintParagraphMetrics{layout.lineCount(), lineHeight};
}

bool PrintNewPage(PrintSurface* surface) { return surface->device->newPage(); }

void PrintParagraphLines(PrintSurface* surface, const PrintParagraph& paragraph, int firstLine, int lineCount, int y)
{
    const QFont font = PaperFont(paragraph.style.font);
    const int lineHeight = LineHeightOf(font, surface->device);
    QTextLayout layout(ToQString(paragraph.text), font, surface->device);
    // This is the same layout as in MeasurePrintParagraph, so line indices agree with the measured
    // count.
    LayOut(&layout, paragraph, surface->width, lineHeight);
    QPainter& painter = surface->painter;
    painter.setPen(ColorOf(paragraph.style.color));
    const QPointF origin(0, static_cast<double>(y) - static_cast<double>(firstLine) * lineHeight);
    // The range is capped at the layout's own line count, so a lineCount beyond the end draws only
    // what exists.
    for (int line = firstLine; line < firstLine + lineCount && line < layout.lineCount(); ++line) {
        layout.lineAt(line).draw(&painter, origin);
    }
}

void PrintFooter(PrintSurface* surface, std::u16string_view place, int pageNumber)
{
    QPainter& painter = surface->painter;
    painter.setFont(surface->footerFont);
    painter.setPen(Qt::black);
    // The footer box runs from footerTop to the bottom of the device, across the full width.
    const QRectF line(0, surface->footerTop, surface->width, surface->device->height() - surface->footerTop);
    // The place goes at the right edge, laid out right to left; the page number is drawn at the
    // left edge of the same box.
    painter.drawText(line, ToQString(place), OptionOf(PrintAlignment::RIGHT, true));
    QTextOption left(Qt::AlignLeft | Qt::AlignAbsolute);
    painter.drawText(line, QString::number(pageNumber), left);
}

bool FinishPrintSurface(PrintSurface* surface, const std::string& path, std::string& error)
{
    // Ending the painter completes the document, which must happen before the PDF bytes are read.
    if (!surface->painter.end()) {
        error = FormatTextUtf8(u"the document could not be finished");
        return false;
    }
    // Without a writer this is a printer job, so path is not used.
    if (surface->writer == nullptr) {
        if (surface->printerFailed(surface->printer.get())) {
            error = FormatTextUtf8(u"the printer did not take the document");
            return false;
        }
        return true;
    }
    // The buffer is closed so the complete PDF is in surface->pdf before it is written to the
    // file.
    surface->buffer->close();
    return ReplaceFileContent(path, std::string_view(surface->pdf.constData(), static_cast<size_t>(surface->pdf.size())),
                              error);
}
