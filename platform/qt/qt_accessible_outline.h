#pragma once

#include <QAccessibleWidget>

#include <vector>

#include "platform/outline.h"

class QtAccessibleOutlineItem;
class QtClientArea;

// A client area as a tree to a screen reader (platform/outline.h): items nested under their
// groups by level, each with its text and state, the focused one announced. The items are asked
// of the owner after every paint (Refresh); between paints queries answer from that copy. Made
// and registered by the area; Qt's accessibility cache owns it and the items.
class QtAccessibleOutline : public QAccessibleWidget {
public:
    explicit QtAccessibleOutline(QtClientArea* area);
    ~QtAccessibleOutline() override;

    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;

    // Asks the owner for the items again; announces a new focused item, and new items.
    void Refresh();

    // For the items: what item `index` is, its children and its parent (null for the tree).
    const OutlineItem* Item(int index) const;
    std::vector<int> ChildrenOf(int index) const;
    QAccessibleInterface* ParentOf(int index) const;
    QAccessibleInterface* ItemInterface(int index) const;

private:
    void Rebuild(std::vector<OutlineItem> items);
    int FocusedIndex() const;

    QtClientArea* area_;
    std::vector<OutlineItem> items_;
    std::vector<int> parents_; // each item's group, -1 at the top
    std::vector<QAccessible::Id> itemIds_;
    int announced_ = -1; // the focused item a screen reader was last told of
};
