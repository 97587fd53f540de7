/*
 * Shows a save dialog built from the given file kinds: each kind becomes a filter "Name (*.ext)",
 * and the first one is preselected. The dialog opens in the documents folder with the suggested
 * name. A cancelled dialog returns false and leaves path untouched. Otherwise the chosen path gets
 * the chosen kind's extension if it has no suffix, and is stored as UTF-8.
 */
#include "platform/qt/qt_file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_text.h"

namespace {

// "Markdown (*.md)", the name in the interface's language.
QString FilterOf(const SaveFileKind& kind)
{
    return Translated(kind.name) + QStringLiteral(" (*.") + ToQString(kind.extension) + QStringLiteral(")");
}

// The user's documents folder, or the home folder where there is none.
QString StartFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() || !QDir(folder).exists() ? QDir::homePath() : folder;
}

} // namespace

bool ShowQtSaveFileDialog(WindowHandle owner, std::u16string_view title, std::u16string_view suggestedName,
                          const SaveFileKind* kinds, int kindCount, std::string* path)
{
    QStringList filters;
    for (int i = 0; i < kindCount; ++i) {
        filters << FilterOf(kinds[i]);
    }
    // With no kinds there is no filter and nothing preselected.
    QString chosenFilter = filters.isEmpty() ? QString() : filters.first();
    QString chosen = QFileDialog::getSaveFileName(StandardDialogParent(owner), Translated(title),
                                                  QDir(StartFolder()).filePath(ToQString(suggestedName)),
                                                  filters.join(QStringLiteral(";;")), &chosenFilter);
    if (chosen.isEmpty()) {
        return false;
    }
    // indexOf gives -1 when the returned filter is not in the list, and then no extension is
    // added.
    int kind = static_cast<int>(filters.indexOf(chosenFilter));
    // For example, "notes" saved under "Markdown (*.md)" becomes "notes.md", while "notes.txt"
    // stays as typed.
    if (QFileInfo(chosen).suffix().isEmpty() && kind >= 0) {
        chosen += QStringLiteral(".") + ToQString(kinds[kind].extension);
    }
    *path = chosen.toStdString();
    return true;
}
