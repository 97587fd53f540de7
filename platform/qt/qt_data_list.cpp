#include "platform/qt/qt_data_list.h"

#include <QAbstractListModel>

#include <algorithm>

#include "platform/dialog.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_text.h"

class QtRowTextModel : public QAbstractListModel {
public:
    QtRowTextModel(QtDialogItem* item, QObject* parent) : QAbstractListModel(parent), item_(item) {}

    void SetRowCount(int count)
    {
        beginResetModel();
        count_ = std::max(count, 0);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : count_; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count_) {
            return {};
        }
        ItemText request{index.row(), {}};
        item_->dialog()->Send(MSG_GET_ITEM_TEXT, static_cast<uintptr_t>(item_->id()),
                              reinterpret_cast<intptr_t>(&request));
        return ToQString(request.text);
    }

private:
    QtDialogItem* item_;
    int count_ = 0;
};

QtDataList::QtDataList(QtDialogItem* item, QWidget* parent)
    : QListView(parent), item_(item), rows_(new QtRowTextModel(item, this))
{
    setModel(rows_);
    if ((item->style() & LBS_NOTIFY) != 0) {
        QObject::connect(this, &QAbstractItemView::doubleClicked, this,
                         [item](const QModelIndex&) { item->Notify(LBN_DBLCLK); });
    }
}

void QtDataList::SetRowCount(int count)
{
    rows_->SetRowCount(count);
    // Laid out now rather than on the next turn of the loop, so that UpdateWindow right after
    // draws the rows.
    executeDelayedItemsLayout();
}

void QtDataList::focusInEvent(QFocusEvent* event)
{
    QListView::focusInEvent(event);
    item_->Notify(LBN_SETFOCUS);
}

void QtDataList::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QListView::currentChanged(current, previous);
    if ((item_->style() & LBS_NOTIFY) != 0 && !signalsBlocked()) {
        item_->Notify(LBN_SELCHANGE);
    }
}
