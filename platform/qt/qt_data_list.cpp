#include "platform/qt/qt_data_list.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>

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

// Draws a row as one line of text cut at the row's edge, read from the side the list's layout
// direction gives. The style's own drawing lays a row's text out three times (to place it, to
// measure it and to elide it), which a list of long verses pays on every paint.
class QtRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem row = option;
        initStyleOption(&row, index);
        const QWidget* widget = row.widget;
        const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &row, painter, widget);
        // The margin the style leaves on either side of an item's text.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const bool selected = (row.state & QStyle::State_Selected) != 0;
        const QPalette::ColorGroup group =
            (row.state & QStyle::State_Active) != 0 ? QPalette::Active : QPalette::Inactive;
        painter->save();
        painter->setFont(row.font);
        painter->setPen(row.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(row.rect.adjusted(margin, 0, -margin, 0),
                          static_cast<int>(QStyle::visualAlignment(row.direction, Qt::AlignLeft | Qt::AlignVCenter)) |
                              Qt::TextSingleLine,
                          row.text);
        painter->restore();
    }
};

QtDataList::QtDataList(QtDialogItem* item, QWidget* parent)
    : QListView(parent), item_(item), rows_(new QtRowTextModel(item, this))
{
    setModel(rows_);
    setItemDelegate(new QtRowDelegate(this));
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
