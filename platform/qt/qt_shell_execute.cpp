/*
 * Opens a file or address only for the verb "open", in any case. An installed hook handles the
 * request when one is set; otherwise the desktop's URL handler does.
 */
#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "platform/shell_execute.h"

namespace {

ShellOpenHook shellOpenHook = nullptr;

bool IsOpenVerb(const char16_t* verb)
{
    return verb != nullptr && QString::fromUtf16(verb).compare(QStringLiteral("open"), Qt::CaseInsensitive) == 0;
}

} // namespace

ShellOpenHook SetShellOpenHook(ShellOpenHook hook)
{
    // The replaced hook is returned so a caller can put it back later.
    ShellOpenHook previous = shellOpenHook;
    shellOpenHook = hook;
    return previous;
}

bool ShellExecuteEx(ShellExecuteInfo* info)
{
    // A record whose size field differs from this build's ShellExecuteInfo is refused.
    if (info == nullptr || info->size != sizeof(ShellExecuteInfo) || !IsOpenVerb(info->verb) ||
        info->file == nullptr) {
        return false;
    }
    if (shellOpenHook != nullptr) {
        // The hook stands in for the desktop entirely, and its answer is the result.
        return shellOpenHook(*info);
    }
    // Addresses arrive escaped already; strict parsing keeps their escapes as they are.
    QUrl url(QString::fromUtf16(info->file), QUrl::StrictMode);
    if (!url.isValid()) {
        return false;
    }
    return QDesktopServices::openUrl(url);
}
