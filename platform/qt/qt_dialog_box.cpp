#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>

#include <algorithm>

#include "platform/dialog.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_text.h"
#include "platform/resources.h"
#include "platform/window_messages.h"

// The dialog layer's calls on whole dialogs, and the dialog font with its base units.

namespace {

constexpr std::u16string_view SYSTEM_FONT_NAME = u"System";
constexpr int SYSTEM_FONT_POINT_SIZE = 8;
constexpr const char* LATIN_LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int LATIN_LETTER_PAIRS = 26;

// The template a dialog is built from, or null when there is nothing to build it with: no module,
// no procedure, no application, or no template of that id.
const DialogTemplate* UsableTemplate(ModuleHandle module, int templateId, DialogProcedure procedure)
{
    if (module == nullptr || procedure == nullptr || qApp == nullptr) {
        return nullptr;
    }
    return FindById(module->dialogs, templateId);
}

} // namespace

// The templates ask for "System", which desktops do not have: the dialogs then use the
// application's own family (DejaVu Sans where fontconfig chooses) at the asked size, 8 points
// giving base units of 7 x 13 pixels at 96 pixels per inch.
QFont DialogFont(std::u16string_view name, int pointSize)
{
    QFont font = QApplication::font();
    QString family = ToQString(name);
    if (QFontDatabase::families().contains(family)) {
        font.setFamily(family);
    }
    font.setPointSize(pointSize > 0 ? pointSize : SYSTEM_FONT_POINT_SIZE);
    return font;
}

QSize DialogBaseUnits(const QFont& font)
{
    QFontMetrics metrics(font);
    int width = (metrics.horizontalAdvance(QString::fromLatin1(LATIN_LETTERS)) / LATIN_LETTER_PAIRS + 1) / 2;
    return {std::max(width, 1), std::max(metrics.height(), 1)};
}

intptr_t DialogBoxParam(ModuleHandle module, int templateId, WindowHandle owner, DialogProcedure procedure,
                        intptr_t parameter)
{
    const DialogTemplate* dialogTemplate = UsableTemplate(module, templateId, procedure);
    if (dialogTemplate == nullptr) {
        return DIALOG_FAILED;
    }
    QtDialog dialog(*dialogTemplate, module, owner, procedure);
    return dialog.Run(parameter);
}

WindowHandle CreateDialogParam(ModuleHandle module, int templateId, WindowHandle owner, DialogProcedure procedure,
                               intptr_t parameter)
{
    const DialogTemplate* dialogTemplate = UsableTemplate(module, templateId, procedure);
    if (dialogTemplate == nullptr) {
        return nullptr;
    }
    // Lives until DestroyWindow deletes it.
    auto* dialog = new QtDialog(*dialogTemplate, module, owner, procedure);
    dialog->Open(parameter);
    return dialog;
}

bool EndDialog(WindowHandle dialog, intptr_t result)
{
    QtDialog* qtDialog = AsQtDialog(dialog);
    if (qtDialog == nullptr || qtDialog->modeless()) {
        return false;
    }
    qtDialog->End(result);
    return true;
}

bool DialogEnded(WindowHandle dialog)
{
    QtDialog* qtDialog = AsQtDialog(dialog);
    return qtDialog != nullptr && !qtDialog->modeless() && qtDialog->ended();
}

WindowHandle GetDlgItem(WindowHandle dialog, int id)
{
    QtDialog* qtDialog = AsQtDialog(dialog);
    return qtDialog != nullptr ? qtDialog->Item(id) : nullptr;
}

WindowHandle GetParent(WindowHandle window)
{
    if (QtDialog* dialog = AsQtDialog(window)) {
        return dialog->owner();
    }
    if (QtDialogItem* item = AsQtDialogItem(window)) {
        return item->dialog();
    }
    return nullptr;
}

void SetFocus(WindowHandle item)
{
    QtDialogItem* dialogItem = AsQtDialogItem(item);
    if (dialogItem == nullptr) {
        return;
    }
    QWidget* widget = dialogItem->widget();
    if (widget->hasFocus()) {
        return;
    }
    widget->setFocus(Qt::OtherFocusReason);
    // A window that is not active yet hears of its focus only when it becomes active; the
    // procedure expects to hear of it now.
    if (!widget->hasFocus() && dialogItem->kind() == DialogItemKind::LIST_BOX) {
        dialogItem->Notify(LBN_SETFOCUS);
    }
}

bool HasFocus(WindowHandle item)
{
    QtDialogItem* dialogItem = AsQtDialogItem(item);
    // The dialog's focus item, whether or not the dialog is active just now: keys go there once
    // it is.
    return dialogItem != nullptr && dialogItem->widget()->window()->focusWidget() == dialogItem->widget();
}

intptr_t GetDialogBaseUnits()
{
    QSize units = DialogBaseUnits(DialogFont(SYSTEM_FONT_NAME, SYSTEM_FONT_POINT_SIZE));
    return PackSize(units.width(), units.height());
}

bool SHInitDialog(const ShellInitDialogInfo* info)
{
    if (info == nullptr || (info->mask & SHIDIM_FLAGS) == 0) {
        return false;
    }
    QtDialog* dialog = AsQtDialog(info->dialog);
    if (dialog == nullptr) {
        return false;
    }
    if ((info->flags & SHIDIF_DONEBUTTON) != 0) {
        dialog->ShowCaptionOk();
    }
    if ((info->flags & (SHIDIF_SIZEDLG | SHIDIF_SIZEDLGFULLSCREEN)) != 0 && dialog->owner() != nullptr) {
        Rect frame = GetWindowRect(dialog->owner());
        dialog->Move(frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, false);
    }
    return true;
}
