#include "platform/registry.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <QBuffer>
#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QLatin1String>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

#include "platform/file_replace.h"
#include "platform/qt/registry_hive_format.h"

struct RegistryKey {
    QString group; // the key's path in the hive map, names joined with "/"
    bool writable = false;
};

namespace {

constexpr QLatin1String HIVE_FILE("/Quillfen/Orvanel.ini");
constexpr uint32_t DWORD_SIZE = 4;
constexpr char16_t KEY_SEPARATOR = u'\\';
constexpr char16_t MAP_SEPARATOR = u'/';
constexpr int BITS_PER_BYTE = 8;
constexpr uint32_t BYTE_MASK = 0xFF;

QString HiveFilePath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty()) {
        return {};
    }
    return folder + HIVE_FILE;
}

// What the file was when it was last read or written; a change by someone else shows here.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const QString& file)
{
    QFileInfo info(file);
    return info.exists() ? FileStamp{true, info.size(), info.lastModified()} : FileStamp{};
}

// The whole hive, read from its file once and written back only by RegistryFlush, so that a run
// reads its settings once and writes them once however many values it reads and sets.
struct Hive {
    QString file;
    FileStamp stamp;
    QSettings::SettingsMap values; // "Software/Quillfen/Orvanel/Flags" -> value
    bool dirty = false;
};

Hive hive;

std::string LocalPath(const QString& file)
{
    return QFile::encodeName(file).toStdString();
}

void ReadHive(const QString& file)
{
    // A run killed while it wrote the hive left its temporary file behind; a run writing now keeps its own.
    RemoveStaleTemporaries(LocalPath(file));
    hive = Hive{file, StampOf(file), {}, false};
    QFile device(file);
    if (device.open(QIODevice::ReadOnly)) {
        ReadRegistryHive(device, hive.values);
    }
}

// The hive of the current config folder; read again when that folder changed, or when the file
// was changed by someone else while nothing of ours waits to be written.
Hive* CurrentHive()
{
    QString file = HiveFilePath();
    if (file.isEmpty()) {
        return nullptr;
    }
    if (file != hive.file || (!hive.dirty && StampOf(file) != hive.stamp)) {
        ReadHive(file);
    }
    return &hive;
}

QString Child(const QString& group, const QString& name)
{
    return group.isEmpty() ? name : group + MAP_SEPARATOR + name;
}

// The names one level below the group: keys (values there) or groups (with something below).
// The map is sorted, so the walk starts at the group and leaps over each child group's subtree:
// a hive with a huge foreign key costs its size once, at reading, not at every lookup.
QStringList NamesBelow(const Hive& from, const QString& group, bool groups)
{
    const QString prefix = group.isEmpty() ? QString() : group + MAP_SEPARATOR;
    QStringList names;
    auto it = from.values.lowerBound(prefix);
    while (it != from.values.cend() && it.key().startsWith(prefix)) {
        QStringView rest = QStringView(it.key()).mid(prefix.size());
        qsizetype slash = rest.indexOf(MAP_SEPARATOR);
        if (slash < 0) {
            if (!groups) {
                names.append(rest.toString());
            }
            ++it;
            continue;
        }
        QString child = rest.left(slash).toString();
        if (groups) {
            names.append(child);
        }
        // Every key of the child's subtree starts with "child/"; "child" and the character after
        // the separator is the first key past them.
        it = from.values.lowerBound(prefix + child + QChar(MAP_SEPARATOR + 1));
    }
    return names;
}

// Names with "/" or "\" inside would read as more than one level; empty names are not stored.
bool IsPlainName(const QString& name)
{
    return !name.isEmpty() && !name.contains(MAP_SEPARATOR) && !name.contains(KEY_SEPARATOR);
}

// The stored spelling of a name that equals the given one without regard to case; empty if none.
QString FindIgnoringCase(const QStringList& stored, const QString& name)
{
    for (const QString& candidate : stored) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0) {
            return candidate;
        }
    }
    return {};
}

RegistryKeyHandle OpenKey(const char16_t* path, uint32_t access, bool create)
{
    Hive* current = CurrentHive();
    if (current == nullptr || path == nullptr) {
        return nullptr;
    }
    QString group;
    const QStringList names = QString::fromUtf16(path).split(KEY_SEPARATOR, Qt::SkipEmptyParts);
    for (const QString& name : names) {
        QString stored = FindIgnoringCase(NamesBelow(*current, group, true), name);
        if (stored.isEmpty()) {
            if (!create || !IsPlainName(name)) {
                return nullptr;
            }
            stored = name;
        }
        group = Child(group, stored);
    }
    return new RegistryKey{group, (access & KEY_SET_VALUE) != 0};
}

void AppendLittleEndian(QByteArray& bytes, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i) {
        bytes.append(static_cast<char>((value >> (i * BITS_PER_BYTE)) & BYTE_MASK));
    }
}

// The value's type and bytes as the registry hands them out; false for a missing value or one
// that holds something the hive format does not make.
bool StoredValue(RegistryKeyHandle key, const char16_t* name, uint32_t* type, QByteArray* bytes)
{
    Hive* current = CurrentHive();
    if (key == nullptr || name == nullptr || current == nullptr) {
        return false;
    }
    QString stored = FindIgnoringCase(NamesBelow(*current, key->group, false), QString::fromUtf16(name));
    if (stored.isEmpty()) {
        return false;
    }
    QVariant value = current->values.value(Child(key->group, stored));
    if (value.typeId() == QMetaType::QByteArray) {
        *type = REG_BINARY;
        *bytes = value.toByteArray();
        return true;
    }
    if (value.typeId() == QMetaType::UInt) {
        *type = REG_DWORD;
        AppendLittleEndian(*bytes, value.toUInt(), DWORD_SIZE);
        return true;
    }
    if (value.typeId() != QMetaType::QString) {
        return false;
    }
    QString text = value.toString();
    *type = REG_SZ;
    for (QChar unit : text) {
        AppendLittleEndian(*bytes, unit.unicode(), sizeof(char16_t));
    }
    AppendLittleEndian(*bytes, 0, sizeof(char16_t));
    return true;
}

uint32_t ReadLittleEndian(const uint8_t* data, int size)
{
    uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        value |= static_cast<uint32_t>(data[i]) << (i * BITS_PER_BYTE);
    }
    return value;
}

bool ValueToStore(uint32_t type, const uint8_t* data, uint32_t size, QVariant* value)
{
    if (data == nullptr && size != 0) {
        return false;
    }
    switch (type) {
    case REG_SZ: {
        QString text;
        for (uint32_t i = 0; i + 1 < size; i += sizeof(char16_t)) {
            text.append(QChar(static_cast<char16_t>(ReadLittleEndian(data + i, sizeof(char16_t)))));
        }
        if (text.endsWith(QChar(u'\0'))) {
            text.chop(1);
        }
        *value = text;
        return true;
    }
    case REG_DWORD:
        if (size != DWORD_SIZE) {
            return false;
        }
        *value = static_cast<uint>(ReadLittleEndian(data, DWORD_SIZE));
        return true;
    case REG_BINARY:
        *value = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
        return true;
    default:
        return false;
    }
}

} // namespace

RegistryKeyHandle RegistryOpenKey(const char16_t* path, uint32_t access)
{
    return OpenKey(path, access, false);
}

RegistryKeyHandle RegistryCreateKey(const char16_t* path, uint32_t access)
{
    return OpenKey(path, access, true);
}

void RegistryCloseKey(RegistryKeyHandle key)
{
    delete key;
}

bool RegistryQueryValue(RegistryKeyHandle key, const char16_t* name, uint32_t* type, uint8_t* data,
                        uint32_t* size)
{
    uint32_t storedType = 0;
    QByteArray bytes;
    if (!StoredValue(key, name, &storedType, &bytes)) {
        return false;
    }
    auto storedSize = static_cast<uint32_t>(bytes.size());
    if (data != nullptr) {
        if (size == nullptr || *size < storedSize) {
            if (size != nullptr) {
                *size = storedSize;
            }
            return false;
        }
        std::copy(bytes.cbegin(), bytes.cend(), reinterpret_cast<char*>(data));
    }
    if (type != nullptr) {
        *type = storedType;
    }
    if (size != nullptr) {
        *size = storedSize;
    }
    return true;
}

bool RegistrySetValue(RegistryKeyHandle key, const char16_t* name, uint32_t type, const uint8_t* data,
                      uint32_t size)
{
    Hive* current = CurrentHive();
    if (key == nullptr || !key->writable || name == nullptr || current == nullptr) {
        return false;
    }
    QString given = QString::fromUtf16(name);
    QVariant value;
    if (!IsPlainName(given) || !ValueToStore(type, data, size, &value)) {
        return false;
    }
    QString stored = FindIgnoringCase(NamesBelow(*current, key->group, false), given);
    QString path = Child(key->group, stored.isEmpty() ? given : stored);
    auto previous = current->values.constFind(path);
    // Setting what is there changes nothing, so nothing is to be written for it.
    if (previous != current->values.cend() && previous->typeId() == value.typeId() && *previous == value) {
        return true;
    }
    current->values.insert(path, value);
    current->dirty = true;
    return true;
}

bool RegistryFlush()
{
    if (!hive.dirty || hive.file.isEmpty()) {
        return true;
    }
    QDir().mkpath(QFileInfo(hive.file).absolutePath());
    // Written beside the old file and renamed over it: a failure leaves the old file whole.
    QBuffer content;
    std::string error;
    if (!content.open(QIODevice::WriteOnly) || !WriteRegistryHive(content, hive.values) ||
        !ReplaceFileContent(LocalPath(hive.file),
                            std::string_view(content.data().constData(), static_cast<size_t>(content.data().size())),
                            error)) {
        return false;
    }
    hive.dirty = false;
    hive.stamp = StampOf(hive.file);
    return true;
}
