#include <QPrintDialog>
#include <QPrinter>

#include "platform/qt/qt_printer_module.h"

namespace {

QPagedPaintDevice* ChoosePrinter(QWidget* parent, const QString& title)
{
    auto* printer = new QPrinter(QPrinter::HighResolution);
    printer->setDocName(title);
    printer->setCreator(QStringLiteral("Orvanel"));
    QPrintDialog dialog(printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialog.exec() != QDialog::Accepted) {
        delete printer;
        return nullptr;
    }
    return printer;
}

bool PrinterFailed(const QPagedPaintDevice* printer)
{
    return static_cast<const QPrinter*>(printer)->printerState() == QPrinter::Error;
}

constexpr PrinterModule MODULE{ChoosePrinter, PrinterFailed};

} // namespace

extern "C" __attribute__((visibility("default"))) const PrinterModule* OrvanelPrinterModule()
{
    return &MODULE;
}
