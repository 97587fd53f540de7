#include <QFontDatabase>
#include <QFontMetrics>
#include <QList>
#include <QStringList>

#include <algorithm>

#include "platform/fonts.h"
#include "platform/qt/qt_font.h"

// Families come from the system's font database, not from the device context: every context
// of ours draws with the same fonts.
int EnumFontFamilies(DeviceContextHandle, FontFamilyProcedure procedure, intptr_t data)
{
    if (procedure == nullptr) {
        return 0;
    }
    int result = 1;
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family)) {
            continue;
        }
        LogFont description{};
        int length = std::min(static_cast<int>(family.size()), LF_FACESIZE - 1);
        std::copy_n(family.utf16(), length, description.faceName);
        QFontMetrics fontMetrics(FontFromDescription(description));
        FontFamilyMetrics metrics{};
        metrics.metrics.height = fontMetrics.height();
        metrics.metrics.ascent = fontMetrics.ascent();
        metrics.metrics.descent = fontMetrics.descent();
        metrics.metrics.aveCharWidth = fontMetrics.averageCharWidth();
        metrics.metrics.maxCharWidth = fontMetrics.maxWidth();
        metrics.charset = QFontDatabase::writingSystems(family).contains(QFontDatabase::Hebrew) ? HEBREW_CHARSET
                                                                                                 : ANSI_CHARSET;
        unsigned type = QFontDatabase::isScalable(family) ? TRUETYPE_FONTTYPE : RASTER_FONTTYPE;
        result = procedure(&description, &metrics, type, data);
        if (result == 0) {
            break;
        }
    }
    return result;
}
