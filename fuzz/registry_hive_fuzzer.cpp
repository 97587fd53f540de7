// The settings file's reader over any bytes a user or another program could leave in it, and the
// writer over what it read: whatever the reader takes in, the writer must put out so that a second
// read gives the same values, of the same types, under the same keys, and writing those gives the
// same bytes again. The settings are rewritten at every exit, so a loss here loses a setting.
#include <cstddef>
#include <cstdint>

#include <QBuffer>
#include <QByteArray>
#include <QSettings>

#include "fuzz/fuzz_support.h"
#include "platform/qt/registry_hive_format.h"

namespace {

QSettings::SettingsMap Read(const QByteArray& bytes)
{
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    QSettings::SettingsMap map;
    RequireFuzz(ReadRegistryHive(device, map), "the reader refused a file");
    return map;
}

QByteArray Write(const QSettings::SettingsMap& map)
{
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    RequireFuzz(WriteRegistryHive(device, map), "the writer refused what the reader made");
    return device.data();
}

bool SameValues(const QSettings::SettingsMap& a, const QSettings::SettingsMap& b)
{
    if (a.keys() != b.keys()) {
        return false;
    }
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        const QVariant& other = b.value(it.key());
        if (it.value().typeId() != other.typeId() || it.value() != other) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QSettings::SettingsMap first = Read(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const QByteArray written = Write(first);
    const QSettings::SettingsMap second = Read(written);
    RequireFuzz(SameValues(first, second), "a value read, written and read again came back otherwise");
    RequireFuzz(Write(second) == written, "the same values were written as other bytes");
    return 0;
}
