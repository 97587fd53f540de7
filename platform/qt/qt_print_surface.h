#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <memory>

#include "platform/print.h"

// A print surface: a painter on a paged device (a PDF writer into memory, or a printer), with the
// page's body above a footer. Units are the device's.
struct PrintSurface {
    ~PrintSurface();

    // Starts painting on `target` and measures the page; false when painting cannot start or the
    // page leaves no room for a body.
    bool Begin(QPagedPaintDevice* target);
    // The footer's font, and the body's height that it leaves.
    void SetFooterFont(const LogFont& description);

    QByteArray pdf;
    std::unique_ptr<QBuffer> buffer; // pdf's device
    std::unique_ptr<QPdfWriter> writer; // null for a printer
    std::unique_ptr<QPagedPaintDevice> printer; // null for a PDF; made by the printer module
    bool (*printerFailed)(const QPagedPaintDevice* printer) = nullptr; // the module's, for a printer
    QPagedPaintDevice* device = nullptr;
    QPainter painter;
    QFont footerFont;
    int width = 0;
    int footerTop = 0;
    int bodyHeight = 0;
    int blankRowHeight = 0;
};
