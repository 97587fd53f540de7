/*
 * Builds the table that the printer module exports. Each printer is a high-resolution QPrinter
 * carrying the job's title, and it is either set up in the desktop's print dialog or pointed at a
 * PDF file. The loader reaches the table only through the C-named entry point.
 */
#include <QPrintDialog>
#include <QPrinter>

#include "platform/qt/qt_printer_module.h"

namespace {

QPrinter* NewPrinter(const QString& title)
{
    auto* printer = new QPrinter(QPrinter::HighResolution);
    printer->setDocName(title);
    printer->setCreator(QStringLiteral("Orvanel"));
    return printer;
}

QPagedPaintDevice* ChoosePrinter(QWidget* parent, const QString& title)
{
    QPrinter* printer = NewPrinter(title);
    QPrintDialog dialog(printer, parent);
    // The dialog offers no choice to print only a selection.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialog.exec() != QDialog::Accepted) {
        // A cancelled dialog deletes its printer here, so the caller gets null and owns nothing.
        delete printer;
        return nullptr;
    }
    return printer;
}

QPagedPaintDevice* FilePrinter(const QString& title, const QString& path)
{
    QPrinter* printer = NewPrinter(title);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}

bool PrinterFailed(const QPagedPaintDevice* printer)
{
    // The cast holds only for devices this module made, all of which are QPrinters from
    // NewPrinter.
    return static_cast<const QPrinter*>(printer)->printerState() == QPrinter::Error;
}

constexpr PrinterModule MODULE{ChoosePrinter, FilePrinter, PrinterFailed};

} // namespace

// C linkage and default visibility keep this name unmangled and exported, so dlsym finds it under
// PRINTER_MODULE_ENTRY.
extern "C" __attribute__((visibility("default"))) const PrinterModule* OrvanelPrinterModule()
{
    return &MODULE;
}
