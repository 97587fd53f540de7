#include <QByteArray>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>
#include <QStringList>

#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "platform/clipboard.h"
#include "platform/local_memory.h"

namespace {

// Registered names the desktop knows under MIME types of its own; the first type is the one
// read first.
struct NamedFormat {
    const char16_t* name;
    QStringList mimeTypes;
};

const NamedFormat& RichTextFormat()
{
    static const NamedFormat format{u"Rich Text Format",
                                    {QStringLiteral("text/rtf"), QStringLiteral("application/rtf"),
                                     QStringLiteral("text/richtext")}};
    return format;
}

constexpr const char* UTF8_TEXT_TYPE = "text/plain;charset=utf-8";
constexpr const char* TEXT_TYPE = "text/plain";

// The MIME types a registered format travels under: its desktop types, or for any other name
// the type Qt gives a named format of the native clipboard.
QStringList MimeTypesOf(unsigned format)
{
    const char16_t* name = ClipboardFormatName(format);
    if (name == nullptr) {
        return {};
    }
    if (RegisterClipboardFormat(RichTextFormat().name) == format) {
        return RichTextFormat().mimeTypes;
    }
    return {QStringLiteral("application/x-qt-windows-mime;value=\"%1\"").arg(QString::fromUtf16(name))};
}

struct ClipboardSession {
    bool open = false;
    bool emptied = false;
    std::map<unsigned, QByteArray> pending; // set after EmptyClipboard, by format, no terminator
    std::vector<std::unique_ptr<QByteArray>> handedOut; // data from GetClipboardData until the close
    // What another program's clipboard offers, asked once an opening: each question to an owner
    // that does not answer waits for the desktop's clipboard timeout.
    bool asked = false;
    QStringList offered;
    bool unanswered = false; // an offered format came back with nothing: ask no more
};

ClipboardSession session;

QClipboard* SystemClipboard()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr ? QGuiApplication::clipboard()
                                                                                    : nullptr;
}

// The desktop's line breaks are LF; the system's text has CR LF.
QString ToDesktopLines(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString ToSystemLines(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')) {
            result.append(u'\r');
        }
        result.append(text[i]);
    }
    return result;
}

QByteArray UnitsOf(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)));
}

QString TextOfUnits(const QByteArray& units)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(units.constData()),
                              units.size() / qsizetype(sizeof(char16_t)));
}

// The data with the terminator its format ends with: a 0 unit after text, a 0 byte otherwise.
QByteArray Terminated(unsigned format, QByteArray data)
{
    data.append(format == CF_UNICODETEXT ? qsizetype(sizeof(char16_t)) : 1, '\0');
    return data;
}

// Everything a block holds up to its first 0 unit (text) or 0 byte (other formats), without the
// terminator; a block without one ends at its size.
QByteArray TakeBlock(unsigned format, void* block)
{
    const size_t size = LocalSize(block);
    const auto* bytes = static_cast<const char*>(block);
    QByteArray data;
    if (format == CF_UNICODETEXT) {
        size_t units = 0;
        const auto* text = static_cast<const char16_t*>(block);
        while (units < size / sizeof(char16_t) && text[units] != 0) {
            ++units;
        }
        data = QByteArray(bytes, static_cast<qsizetype>(units * sizeof(char16_t)));
    } else {
        const void* end = std::memchr(bytes, 0, size);
        data = QByteArray(bytes, end != nullptr ? static_cast<const char*>(end) - bytes : static_cast<qsizetype>(size));
    }
    LocalFree(block);
    return data;
}

const void* HandOut(QByteArray data)
{
    session.handedOut.push_back(std::make_unique<QByteArray>(std::move(data)));
    return session.handedOut.back()->constData();
}

// The wait cursor while the reader waits for another program's answer.
class BusyCursor {
public:
    explicit BusyCursor(bool waiting) : waiting_(waiting)
    {
        if (waiting_) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        }
    }
    ~BusyCursor()
    {
        if (waiting_) {
            QGuiApplication::restoreOverrideCursor();
        }
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool waiting_;
};

// The one type of the offered ones that `format` is read from, or an empty string.
QString OfferedTypeOf(unsigned format)
{
    const QStringList wanted = format == CF_UNICODETEXT
                                   ? QStringList{QString::fromLatin1(UTF8_TEXT_TYPE), QString::fromLatin1(TEXT_TYPE)}
                                   : MimeTypesOf(format);
    for (const QString& type : wanted) {
        if (session.offered.contains(type)) {
            return type;
        }
    }
    return {};
}

// What the desktop's clipboard holds of `format`, as the system's data without its terminator;
// false when it holds nothing of that format. Of the owner it asks what it offers once an opening,
// then only for the one type wanted, and nothing more once an answer did not come.
bool ReadDesktop(unsigned format, QByteArray* data)
{
    QClipboard* clipboard = SystemClipboard();
    const QMimeData* mime = clipboard != nullptr ? clipboard->mimeData() : nullptr;
    if (mime == nullptr || session.unanswered) {
        return false;
    }
    BusyCursor busy(!clipboard->ownsClipboard());
    if (!session.asked) {
        session.asked = true;
        session.offered = mime->formats();
    }
    const QString type = OfferedTypeOf(format);
    if (type.isEmpty()) {
        return false;
    }
    // Qt hands text over in UTF-8, whatever the encoding the owner gave it in.
    *data = format == CF_UNICODETEXT ? UnitsOf(ToSystemLines(QString::fromUtf8(mime->data(type)))) : mime->data(type);
    session.unanswered = data->isEmpty();
    return !session.unanswered;
}

void PublishPending()
{
    QClipboard* clipboard = SystemClipboard();
    if (session.pending.empty()) {
        clipboard->clear();
        return;
    }
    auto mime = std::make_unique<QMimeData>();
    for (const auto& [format, data] : session.pending) {
        if (format == CF_UNICODETEXT) {
            QString text = ToDesktopLines(TextOfUnits(data));
            mime->setText(text);
            mime->setData(QString::fromLatin1(UTF8_TEXT_TYPE), text.toUtf8());
        } else {
            for (const QString& type : MimeTypesOf(format)) {
                mime->setData(type, data);
            }
        }
    }
    clipboard->setMimeData(mime.release());
}

} // namespace

bool OpenClipboard(WindowHandle)
{
    if (session.open || SystemClipboard() == nullptr) {
        return false;
    }
    session.open = true;
    return true;
}

bool EmptyClipboard()
{
    if (!session.open) {
        return false;
    }
    session.emptied = true;
    session.pending.clear();
    return true;
}

const void* GetClipboardData(unsigned format)
{
    if (!session.open) {
        return nullptr;
    }
    QByteArray data;
    if (session.emptied) {
        auto found = session.pending.find(format);
        if (found == session.pending.end()) {
            return nullptr;
        }
        data = found->second;
    } else if (!ReadDesktop(format, &data)) {
        return nullptr;
    }
    return HandOut(Terminated(format, std::move(data)));
}

bool SetClipboardData(unsigned format, void* block)
{
    if (block == nullptr) {
        return false;
    }
    const bool known = format == CF_UNICODETEXT || ClipboardFormatName(format) != nullptr;
    if (!session.open || !session.emptied || !known) {
        LocalFree(block);
        return false;
    }
    session.pending[format] = TakeBlock(format, block);
    return true;
}

bool CloseClipboard()
{
    if (!session.open) {
        return false;
    }
    if (session.emptied) {
        PublishPending();
    }
    session = ClipboardSession{};
    return true;
}

void OfferSelectionText(std::u16string_view text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard != nullptr && clipboard->supportsSelection()) {
        clipboard->setText(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())), QClipboard::Selection);
    }
}
