/*
 * Runs Qt headless for drawing off screen. StartOffscreenGraphics must come first: it creates a
 * QGuiApplication on the offscreen platform, and fonts and images need that application. Each
 * image surface pairs a white RGB32 QImage with a device context that draws into it. Callers
 * create a surface, draw through ImageSurfaceDC, save it as PNG, then delete it.
 * FindFirstHebrewFace asks Qt's font database for a face that supports Hebrew.
 */
#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <new>
#include <string_view>

#include "platform/device_context.h"
#include "platform/file_replace.h"
#include "platform/offscreen.h"
#include "platform/qt/qt_device_context.h"
#include "platform/translation.h"

// dc is declared after image, so it is built after it and can take image's address in the
// constructor.
struct ImageSurface {
    QImage image;
    QtDeviceContext dc;

    ImageSurface(int width, int height) : image(width, height, QImage::Format_RGB32), dc(&image) {}
};

void StartOffscreenGraphics(int& argc, char** argv)
{
    // A second call, or a process that already has a Qt application, keeps the existing
    // application.
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    // The variable must be set before the application is constructed, because Qt chooses its
    // platform plugin at that point.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives until the process ends: fonts and images need it to the last call.
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    (void)application;
}

ImageSurface* CreateImageSurface(int width, int height)
{
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    // With nothrow, a failed allocation returns null instead of throwing.
    auto* surface = new (std::nothrow) ImageSurface(width, height);
    if (surface == nullptr) {
        return nullptr;
    }
    // QImage gives a null image when it cannot allocate its pixels, e.g. for very large sizes.
    if (surface->image.isNull()) {
        delete surface;
        return nullptr;
    }
    // A new QImage's pixels are not initialised, so the surface starts out white.
    surface->image.fill(Qt::white);
    return surface;
}

void DeleteImageSurface(ImageSurface* surface) { delete surface; }

// The handle points into the surface and is valid only until DeleteImageSurface.
DeviceContextHandle ImageSurfaceDC(ImageSurface* surface) { return &surface->dc; }

bool SaveImageSurfacePng(ImageSurface* surface, const std::string& path, std::string& error)
{
    // The PNG is encoded in memory first, so the file is written only once encoding has succeeded.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !surface->image.save(&buffer, "PNG")) {
        error = FormatTextUtf8(u"%1: the picture cannot be encoded as PNG", {path});
        return false;
    }
    return ReplaceFileContent(path, std::string_view(png.constData(), static_cast<size_t>(png.size())), error);
}

bool FindFirstHebrewFace(char16_t* faceName, int capacity)
{
    const QStringList families = QFontDatabase::families(QFontDatabase::Hebrew);
    if (families.isEmpty() || capacity <= 0) {
        return false;
    }
    const QString& face = families.first();
    // The copy is cut to capacity - 1 to leave room for the terminating zero: a 40-unit name with
    // capacity 32 gives 31 units and a 0.
    int length = std::min(static_cast<int>(face.size()), capacity - 1);
    for (int i = 0; i < length; ++i) {
        faceName[i] = face[i].unicode();
    }
    faceName[length] = 0;
    return true;
}
