#pragma once

#include <QPagedPaintDevice>
#include <QString>
#include <QWidget>

#include <string>

// The desktop's printers (Qt Print Support) live in a module of their own, loaded at the first
// print: the reader starts without the library, its relocations and its static set-up, and only
// a print pays for them. The module sits beside the program in the build tree and in the
// installed library folder ORVANEL_MODULE_DIR (relative to the program's folder) in a package.

// What the module does: the one table it exports, under PRINTER_MODULE_ENTRY.
struct PrinterModule {
    // A printer at high resolution, set up in the desktop's print dialog over `parent`, its job
    // named `title`; null when the user cancels. The caller deletes it.
    QPagedPaintDevice* (*choosePrinter)(QWidget* parent, const QString& title);
    // The same printer as set up to send its pages to the PDF file `path`, without the dialog: for
    // tests standing in for the user.
    QPagedPaintDevice* (*filePrinter)(const QString& title, const QString& path);
    // Whether the printer refused the job (after its painter ended).
    bool (*printerFailed)(const QPagedPaintDevice* printer);
};

inline constexpr const char* PRINTER_MODULE_FILE = "liborvanel_printer.so";
inline constexpr const char* PRINTER_MODULE_ENTRY = "OrvanelPrinterModule";

// The module's table, loaded once and kept for the process; null with the reason in `error`
// when no module could be loaded.
const PrinterModule* LoadPrinterModule(std::string* error);
