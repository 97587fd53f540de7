#pragma once

#include <QListView>

class QtDialogItem;
class QtRowTextModel;

// An LBS_NODATA list box: a list view over a model that holds only a row count and asks the
// dialog's procedure for a row's text (MSG_GET_ITEM_TEXT) when Qt draws or hands out that row.
// Rows are one line each, of one height, so Qt measures one row, not all of them; each is drawn
// as one line cut at the list's edge.
class QtDataList : public QListView {
public:
    QtDataList(QtDialogItem* item, QWidget* parent);

    // `count` rows (negative counts as none), none selected.
    void SetRowCount(int count);

protected:
    void focusInEvent(QFocusEvent* event) override;
    // Reports the user's moves (LBS_NOTIFY); moves made while the list's signals are blocked,
    // as the typed calls make them, stay unreported.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    QtDialogItem* item_;
    QtRowTextModel* rows_; // owned by the view
};
