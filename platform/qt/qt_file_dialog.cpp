#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QString>

#include "platform/file_dialog.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_window.h"

namespace {

SaveFileNameHook saveFileNameHook = nullptr;

} // namespace

bool AskSaveFileName(WindowHandle owner, std::u16string_view caption, std::u16string_view suggestedName,
                     std::u16string_view filterName, std::u16string_view extension, std::string* path)
{
    if (saveFileNameHook != nullptr) {
        return saveFileNameHook(caption, suggestedName, path);
    }
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    const QString suffix = ToQString(extension);
    QFileDialog dialog(AsQtWindow(owner) != nullptr ? AsQtWindow(owner)->widget() : nullptr, ToQString(caption),
                       QDir(folder).filePath(ToQString(suggestedName)),
                       ToQString(filterName) + QStringLiteral(" (*") + suffix + QStringLiteral(")"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix.mid(1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return false;
    }
    *path = dialog.selectedFiles().first().toStdString();
    return true;
}

SaveFileNameHook SetSaveFileNameHook(SaveFileNameHook hook)
{
    SaveFileNameHook previous = saveFileNameHook;
    saveFileNameHook = hook;
    return previous;
}
