/*
 * Carries out the dialog layer's typed calls on list boxes, edits, check boxes, radio buttons and
 * item fonts. Each call first finds its item through the dialog's Item lookup and checks the
 * item's kind. It then works on the Qt widget that qt_dialog_item.cpp made for that kind. Calls
 * that change a list hold the widget's signals with a QSignalBlocker, so the selection-change
 * connections made for LBS_NOTIFY lists stay silent. Texts go out through CopyOut, which always
 * leaves a terminated string when there is room for one.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>

#include <algorithm>
#include <cstring>

#include "platform/dialog.h"
#include "platform/qt/qt_data_list.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_display_order_edit.h"
#include "platform/qt/qt_text.h"

// The typed calls on dialog items. Changes made through them send no notifications: only the
// user's own actions do.

namespace {

// Copies at most capacity - 1 UTF-16 units and a terminating zero, and returns the units copied
// rather than the full length: "Hello" with capacity 4 writes "Hel" and 0 and returns 3.
int CopyOut(const QString& text, char16_t* buffer, int capacity)
{
    if (buffer == nullptr || capacity <= 0) {
        return 0;
    }
    int length = std::min(static_cast<int>(text.size()), capacity - 1);
    std::memcpy(buffer, text.utf16(), static_cast<size_t>(length) * sizeof(char16_t));
    buffer[length] = 0;
    return length;
}

// Gives null unless the dialog has an item of that id and the item is of the asked kind, so the
// casts in the helpers below only ever see widgets made for that kind.
QtDialogItem* ItemOf(WindowHandle dialog, int id, DialogItemKind kind)
{
    QtDialog* qtDialog = AsQtDialog(dialog);
    QtDialogItem* item = qtDialog != nullptr ? qtDialog->Item(id) : nullptr;
    return item != nullptr && item->kind() == kind ? item : nullptr;
}

// Any list box: one that holds its texts or an LBS_NODATA one.
QListView* ListViewOf(WindowHandle dialog, int id)
{
    // Every list box widget is a QListView, either a QtDataList or a QtListBox, so the static cast
    // holds for both.
    QtDialogItem* item = ItemOf(dialog, id, DialogItemKind::LIST_BOX);
    return item != nullptr ? static_cast<QListView*>(item->widget()) : nullptr;
}

// A list box that holds its texts; null for an LBS_NODATA one.
QListWidget* ListOf(WindowHandle dialog, int id)
{
    return qobject_cast<QListWidget*>(ListViewOf(dialog, id));
}

QtDataList* DataListOf(WindowHandle dialog, int id)
{
    QtDialogItem* item = ItemOf(dialog, id, DialogItemKind::LIST_BOX);
    // LBS_NODATA is the style that makes MakeListBox create a QtDataList, which is why the cast
    // follows the style bit.
    return item != nullptr && (item->style() & LBS_NODATA) != 0 ? static_cast<QtDataList*>(item->widget()) : nullptr;
}

QString RowText(const QListView& list, int row)
{
    // Reads the display role through the model, so it works for texts held in the list and for
    // rows an LBS_NODATA list supplies alike.
    return list.model()->data(list.model()->index(row, 0), Qt::DisplayRole).toString();
}

QLineEdit* LineEditOf(WindowHandle dialog, int id)
{
    QtDialogItem* item = ItemOf(dialog, id, DialogItemKind::EDIT);
    return item != nullptr ? qobject_cast<QLineEdit*>(item->widget()) : nullptr;
}

QtDisplayOrderEdit* DisplayOrderEditOf(WindowHandle dialog, int id)
{
    QtDialogItem* item = ItemOf(dialog, id, DialogItemKind::DISPLAY_ORDER_EDIT);
    return item != nullptr ? static_cast<QtDisplayOrderEdit*>(item->widget()) : nullptr;
}

QRadioButton* RadioOf(WindowHandle dialog, int id)
{
    QtDialogItem* item = ItemOf(dialog, id, DialogItemKind::RADIO_BUTTON);
    return item != nullptr ? static_cast<QRadioButton*>(item->widget()) : nullptr;
}

QCheckBox* CheckBoxOf(WindowHandle dialog, int id)
{
    QtDialogItem* item = ItemOf(dialog, id, DialogItemKind::CHECK_BOX);
    return item != nullptr ? static_cast<QCheckBox*>(item->widget()) : nullptr;
}

QString TextOf(const QtDialogItem& item)
{
    QWidget* widget = item.widget();
    // The display-order edit is tried before the Qt widget types, so its own text() is the one
    // read.
    if (auto* displayOrder = dynamic_cast<QtDisplayOrderEdit*>(widget)) {
        return displayOrder->text();
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        // Text from any plain-text edit passes through WithoutOrderMarks, whatever the edit's
        // style.
        return WithoutOrderMarks(plain->toPlainText());
    }
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        return line->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return button->text();
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    // List boxes and any other widget read as an empty string.
    return {};
}

} // namespace

int ListBoxAddString(WindowHandle dialog, int id, std::u16string_view text)
{
    QListWidget* list = ListOf(dialog, id);
    if (list == nullptr) {
        return LB_ERR;
    }
    QString entry = ToQString(text);
    int index = list->count();
    // ListOf has already found the item, so the lookup through AsQtDialog cannot come back null
    // here.
    if ((AsQtDialog(dialog)->Item(id)->style() & LBS_SORT) != 0) {
        index = 0;
        // Case-insensitive, and an equal entry is passed over, so a new text goes after its
        // equals. With "apple", "Banana" and "cherry", adding "banana" passes "apple" and "Banana"
        // and stops at "cherry", giving index 2.
        while (index < list->count() && QString::compare(list->item(index)->text(), entry, Qt::CaseInsensitive) <= 0) {
            ++index;
        }
    }
    // The insert may move the current row; blocking keeps LBN_SELCHANGE from reaching the
    // procedure.
    QSignalBlocker quiet(list);
    list->insertItem(index, entry);
    return index;
}

int ListBoxAddStrings(WindowHandle dialog, int id, std::span<const std::u16string> texts)
{
    QListWidget* list = ListOf(dialog, id);
    if (list == nullptr) {
        return LB_ERR;
    }
    if ((AsQtDialog(dialog)->Item(id)->style() & LBS_SORT) != 0) {
        for (const std::u16string& text : texts) {
            // A sorted list takes each text through the single insert so that every one lands in
            // order; the result is the number of texts, not an index.
            ListBoxAddString(dialog, id, text);
        }
        return static_cast<int>(texts.size());
    }
    QStringList entries;
    entries.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::u16string& text : texts) {
        entries.append(ToQString(text));
    }
    QSignalBlocker quiet(list);
    // Unsorted texts go in at the end in one call, in the order given.
    list->addItems(entries);
    return static_cast<int>(texts.size());
}

void ListBoxResetContent(WindowHandle dialog, int id)
{
    // A list holding its texts is emptied; an LBS_NODATA one is set to zero rows.
    if (QListWidget* list = ListOf(dialog, id)) {
        QSignalBlocker quiet(list);
        list->clear();
    } else if (QtDataList* rows = DataListOf(dialog, id)) {
        QSignalBlocker quiet(rows);
        rows->SetRowCount(0);
    }
}

int ListBoxSetCount(WindowHandle dialog, int id, int count)
{
    QtDataList* rows = DataListOf(dialog, id);
    // Only LBS_NODATA lists take a count. A negative count fails, and success returns 0.
    if (rows == nullptr || count < 0) {
        return LB_ERR;
    }
    QSignalBlocker quiet(rows);
    rows->SetRowCount(count);
    return 0;
}

int ListBoxSelectString(WindowHandle dialog, int id, std::u16string_view prefix)
{
    QListView* list = ListViewOf(dialog, id);
    // An empty prefix fails rather than matching the first row.
    if (list == nullptr || prefix.empty()) {
        return LB_ERR;
    }
    QString start = ToQString(prefix);
    const int count = list->model()->rowCount();
    for (int index = 0; index < count; ++index) {
        // The first row from the top whose text starts with the prefix, ignoring case, is
        // selected: with rows "Apple" and "apricot", "AP" selects row 0.
        if (RowText(*list, index).startsWith(start, Qt::CaseInsensitive)) {
            ListBoxSetCurSel(dialog, id, index);
            return index;
        }
    }
    return LB_ERR;
}

int ListBoxGetCurSel(WindowHandle dialog, int id)
{
    QListView* list = ListViewOf(dialog, id);
    if (list == nullptr) {
        return LB_ERR;
    }
    const QModelIndex current = list->currentIndex();
    // A current row that is not selected, such as one left after the selection was cleared,
    // reports no selection.
    if (!current.isValid() || !list->selectionModel()->isSelected(current)) {
        return LB_ERR;
    }
    return current.row();
}

void ListBoxSetCurSel(WindowHandle dialog, int id, int index)
{
    QListView* list = ListViewOf(dialog, id);
    if (list == nullptr) {
        return;
    }
    // Setting the selection must not notify the procedure, as with the other calls here.
    QSignalBlocker quiet(list);
    // Out of range, the index is invalid, which clears the selection.
    const QModelIndex row = list->model()->index(index, 0);
    list->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
    if (row.isValid()) {
        list->scrollTo(row);
    }
}

int ListBoxGetCount(WindowHandle dialog, int id)
{
    QListView* list = ListViewOf(dialog, id);
    return list != nullptr ? list->model()->rowCount() : LB_ERR;
}

int ListBoxGetText(WindowHandle dialog, int id, int index, char16_t* buffer, int capacity)
{
    QListView* list = ListViewOf(dialog, id);
    if (list == nullptr || index < 0 || index >= list->model()->rowCount()) {
        return LB_ERR;
    }
    // The index is checked against the model's row count first, so CopyOut only ever sees an
    // existing row.
    return CopyOut(RowText(*list, index), buffer, capacity);
}

int ListBoxGetSelectedText(WindowHandle dialog, int id, char16_t* buffer, int capacity)
{
    // With nothing selected this fails before any text is copied.
    int selected = ListBoxGetCurSel(dialog, id);
    if (selected == LB_ERR) {
        return LB_ERR;
    }
    return ListBoxGetText(dialog, id, selected, buffer, capacity);
}

bool SetDlgItemText(WindowHandle dialog, int id, std::u16string_view text)
{
    QtDialog* qtDialog = AsQtDialog(dialog);
    QtDialogItem* item = qtDialog != nullptr ? qtDialog->Item(id) : nullptr;
    if (item == nullptr) {
        return false;
    }
    QWidget* widget = item->widget();
    if (auto* displayOrder = dynamic_cast<QtDisplayOrderEdit*>(widget)) {
        displayOrder->setText(ToQString(text));
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        // A reading-order edit stores the text as given; every other plain-text edit stores it
        // through InGivenOrder.
        plain->setPlainText((item->style() & ES_READING_ORDER) != 0 ? ToQString(text) : InGivenOrder(text));
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        line->setText(ToQString(text));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // Buttons and labels show the translated text, which is also what GetDlgItemText then
        // reads back.
        button->setText(Translated(text));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(Translated(text));
    } else {
        // List boxes and other widgets take no text.
        return false;
    }
    return true;
}

int GetDlgItemText(WindowHandle dialog, int id, char16_t* buffer, int capacity)
{
    QtDialog* qtDialog = AsQtDialog(dialog);
    QtDialogItem* item = qtDialog != nullptr ? qtDialog->Item(id) : nullptr;
    if (item == nullptr) {
        // A missing item still writes an empty terminated string into the buffer and returns 0.
        return CopyOut({}, buffer, capacity);
    }
    return CopyOut(TextOf(*item), buffer, capacity);
}

void EditSetLimit(WindowHandle dialog, int id, int limit)
{
    if (QLineEdit* line = LineEditOf(dialog, id)) {
        // A negative limit is clamped to 0.
        line->setMaxLength(std::max(limit, 0));
    } else if (QtDisplayOrderEdit* edit = DisplayOrderEditOf(dialog, id)) {
        edit->setMaxLength(std::max(limit, 0));
    }
}

void EditSetSelection(WindowHandle dialog, int id, int start, int end)
{
    if (QtDisplayOrderEdit* edit = DisplayOrderEditOf(dialog, id)) {
        // The display-order edit takes start and end exactly as given, under its own rules.
        edit->setSelection(start, end);
        return;
    }
    QLineEdit* line = LineEditOf(dialog, id);
    if (line == nullptr) {
        return;
    }
    int length = static_cast<int>(line->text().size());
    // A start of -1 removes the selection; an end of -1 reaches the end of the text.
    if (start < 0) {
        line->deselect();
        return;
    }
    // With "hello" (length 5), start 2 and end -1 select 2 to 5. Start 4 and end 1 clamp the end
    // up to 4, leaving an empty selection. Start 9 is cut to 5.
    start = std::min(start, length);
    end = end < 0 ? length : std::clamp(end, start, length);
    // QLineEdit takes a start and a length, not an end.
    line->setSelection(start, end - start);
}

void EditGetSelection(WindowHandle dialog, int id, int* start, int* end)
{
    int first = 0;
    int last = 0;
    if (QtDisplayOrderEdit* edit = DisplayOrderEditOf(dialog, id)) {
        first = edit->selectionStart();
        last = edit->selectionEnd();
    } else if (QLineEdit* line = LineEditOf(dialog, id)) {
        // Without a selection both ends report the cursor position. An id that is neither kind of
        // edit reports 0 and 0, and either out-pointer may be null.
        first = line->hasSelectedText() ? static_cast<int>(line->selectionStart()) : line->cursorPosition();
        last = line->hasSelectedText() ? static_cast<int>(line->selectionEnd()) : first;
    }
    if (start != nullptr) {
        *start = first;
    }
    if (end != nullptr) {
        *end = last;
    }
}

void EditReplaceSelection(WindowHandle dialog, int id, std::u16string_view text)
{
    if (QLineEdit* line = LineEditOf(dialog, id)) {
        // QLineEdit::insert replaces the selected text, or inserts at the cursor when nothing is
        // selected.
        line->insert(ToQString(text));
    } else if (QtDisplayOrderEdit* edit = DisplayOrderEditOf(dialog, id)) {
        edit->replaceSelection(ToQString(text));
    }
}

void CheckRadioButton(WindowHandle dialog, int firstId, int lastId, int checkId)
{
    // Every id from firstId to lastId inclusive goes through CheckDlgButton, so a check box inside
    // the range is set as well. Ids with no item are skipped, and firstId above lastId does
    // nothing.
    for (int id = firstId; id <= lastId; ++id) {
        CheckDlgButton(dialog, id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
    }
}

void CheckDlgButton(WindowHandle dialog, int id, unsigned state)
{
    if (QCheckBox* box = CheckBoxOf(dialog, id)) {
        // Any state other than BST_CHECKED clears the box. setChecked emits no clicked signal, so
        // no BN_CLICKED goes to the procedure.
        box->setChecked(state == BST_CHECKED);
        return;
    }
    QRadioButton* radio = RadioOf(dialog, id);
    if (radio == nullptr) {
        return;
    }
    if (state == BST_CHECKED) {
        radio->setChecked(true);
        return;
    }
    // Qt keeps one of a group of exclusive buttons checked; the system lets all be clear.
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
}

unsigned IsDlgButtonChecked(WindowHandle dialog, int id)
{
    if (QCheckBox* box = CheckBoxOf(dialog, id)) {
        return box->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    }
    QRadioButton* radio = RadioOf(dialog, id);
    // Ids that are not check boxes or radio buttons read as BST_UNCHECKED rather than as an error.
    return radio != nullptr && radio->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

FontHandle GetItemFont(WindowHandle item)
{
    QtDialogItem* dialogItem = AsQtDialogItem(item);
    // The handle last given to SetFont; null when the item uses the dialog font or the window is
    // not a dialog item.
    return dialogItem != nullptr ? dialogItem->font() : nullptr;
}

void SetItemFont(WindowHandle item, FontHandle font, bool redraw)
{
    if (QtDialogItem* dialogItem = AsQtDialogItem(item)) {
        // Windows that are not dialog items are ignored.
        dialogItem->SetFont(font, redraw);
    }
}
