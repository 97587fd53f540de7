#include <QFontDatabase>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

#include "platform/fonts.h"

namespace {

struct FamilyEntry {
    QString name;
    bool hebrew;
    bool scalable;
};

// Qt names a family that several foundries make "Name [Foundry]", once for each; the system
// lists such a family once, by its name.
QString WithoutFoundry(const QString& family)
{
    qsizetype open = family.lastIndexOf(QStringLiteral(" ["));
    if (open > 0 && family.endsWith(u']')) {
        return family.left(open);
    }
    return family;
}

std::vector<FamilyEntry> InstalledFamilies()
{
    std::vector<FamilyEntry> entries;
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family)) {
            continue;
        }
        QString name = WithoutFoundry(family);
        bool hebrew = QFontDatabase::writingSystems(family).contains(QFontDatabase::Hebrew);
        bool scalable = QFontDatabase::isScalable(family);
        auto known = std::find_if(entries.begin(), entries.end(),
                                  [&](const FamilyEntry& entry) { return entry.name == name; });
        if (known != entries.end()) {
            known->hebrew = known->hebrew || hebrew;
            known->scalable = known->scalable || scalable;
        } else {
            entries.push_back({name, hebrew, scalable});
        }
    }
    return entries;
}

} // namespace

// Families come from the system's font database, not from the device context: every context
// of ours draws with the same fonts.
int EnumFontFamilies(DeviceContextHandle, FontFamilyProcedure procedure, intptr_t data)
{
    if (procedure == nullptr) {
        return 0;
    }
    int result = 1;
    for (const FamilyEntry& family : InstalledFamilies()) {
        LogFont description{};
        int length = std::min(static_cast<int>(family.name.size()), LF_FACESIZE - 1);
        std::copy_n(family.name.utf16(), length, description.faceName);
        FontFamilyMetrics metrics{family.hebrew ? HEBREW_CHARSET : ANSI_CHARSET};
        unsigned type = family.scalable ? TRUETYPE_FONTTYPE : RASTER_FONTTYPE;
        result = procedure(&description, &metrics, type, data);
        if (result == 0) {
            break;
        }
    }
    return result;
}
