/*
 * Exposes the client area's outline to accessibility as a tree. QtAccessibleOutline keeps a copy
 * of the items, a parent index for each item derived from the levels, and the id of one registered
 * QtAccessibleOutlineItem per item. An item interface holds only an index and asks the outline for
 * everything, so it reads whichever copy is current. Refresh compares a fresh outline with the
 * copy. A change in texts or levels rebuilds every item and sends a reorder; otherwise the new
 * states are taken over and expansion changes are sent. In either case a newly focused item is
 * announced once.
 */
#include "platform/qt/qt_accessible_outline.h"

#include <QWidget>

#include <utility>

#include "platform/qt/qt_client_area.h"

// One item of the outline, by its place in the outline's copy; made again when the items change.
class QtAccessibleOutlineItem : public QAccessibleInterface {
public:
    QtAccessibleOutlineItem(const QtAccessibleOutline* outline, int index) : outline_(outline), index_(index) {}

    // Valid while its index lies within the outline's current copy.
    bool isValid() const override { return outline_->Item(index_) != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return outline_->window(); }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return outline_->ParentOf(index_); }
    // Children are found by scanning every parent index on each call.
    QAccessibleInterface* child(int index) const override
    {
        std::vector<int> children = outline_->ChildrenOf(index_);
        return index >= 0 && index < static_cast<int>(children.size()) ? outline_->ItemInterface(children[index])
                                                                        : nullptr;
    }
    int childCount() const override { return static_cast<int>(outline_->ChildrenOf(index_).size()); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        std::vector<int> children = outline_->ChildrenOf(index_);
        for (size_t i = 0; i < children.size(); ++i) {
            if (outline_->ItemInterface(children[i]) == child) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    QString text(QAccessible::Text t) const override
    {
        const OutlineItem* item = outline_->Item(index_);
        if (item == nullptr) {
            return {};
        }
        switch (t) {
        case QAccessible::Name: return QString::fromStdU16String(item->text);
        // Screen readers without the tree's nesting still hear how deep the item stands.
        case QAccessible::Description: return QStringLiteral("level %1").arg(item->level);
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::TreeItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const OutlineItem* item = outline_->Item(index_);
        if (item == nullptr) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.selectable = true;
        // The focused item is also reported as selected; there is no other selection.
        state.focused = item->focused;
        state.selected = item->focused;
        // Only groups are expandable; a leaf reports neither expanded nor collapsed.
        state.expandable = item->group;
        state.expanded = item->group && item->expanded;
        state.collapsed = item->group && !item->expanded;
        return state;
    }

private:
    const QtAccessibleOutline* outline_;
    int index_;
};

QtAccessibleOutline::QtAccessibleOutline(QtClientArea* area) : QAccessibleWidget(area, QAccessible::Tree), area_(area)
{
    Rebuild(area_->Outline());
}

// Item interfaces live in Qt's accessibility cache under their ids, so they are deleted through
// it, here and on each rebuild.
QtAccessibleOutline::~QtAccessibleOutline()
{
    for (QAccessible::Id id : itemIds_) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

QAccessible::State QtAccessibleOutline::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.focusable = true;
    return state;
}

const OutlineItem* QtAccessibleOutline::Item(int index) const
{
    // -1 and indices out of range give null, which callers take to mean that there is no such
    // item.
    return index >= 0 && index < static_cast<int>(items_.size()) ? &items_[index] : nullptr;
}

std::vector<int> QtAccessibleOutline::ChildrenOf(int index) const
{
    std::vector<int> children;
    // Index -1 lists the top-level items, those with no group above them.
    for (size_t i = 0; i < parents_.size(); ++i) {
        if (parents_[i] == index) {
            children.push_back(static_cast<int>(i));
        }
    }
    return children;
}

QAccessibleInterface* QtAccessibleOutline::ParentOf(int index) const
{
    if (index < 0 || index >= static_cast<int>(parents_.size())) {
        return nullptr;
    }
    int parent = parents_[index];
    // A top-level item's parent is the tree itself.
    return parent < 0 ? const_cast<QtAccessibleOutline*>(this) : ItemInterface(parent);
}

QAccessibleInterface* QtAccessibleOutline::ItemInterface(int index) const
{
    return index >= 0 && index < static_cast<int>(itemIds_.size()) ? QAccessible::accessibleInterface(itemIds_[index])
                                                                    : nullptr;
}

int QtAccessibleOutline::childCount() const
{
    return static_cast<int>(ChildrenOf(-1).size());
}

QAccessibleInterface* QtAccessibleOutline::child(int index) const
{
    std::vector<int> top = ChildrenOf(-1);
    return index >= 0 && index < static_cast<int>(top.size()) ? ItemInterface(top[index]) : nullptr;
}

int QtAccessibleOutline::indexOfChild(const QAccessibleInterface* child) const
{
    std::vector<int> top = ChildrenOf(-1);
    for (size_t i = 0; i < top.size(); ++i) {
        if (ItemInterface(top[i]) == child) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The first focused item, or -1; focusChild then gets null from ItemInterface's range check.
int QtAccessibleOutline::FocusedIndex() const
{
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].focused) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QAccessibleInterface* QtAccessibleOutline::focusChild() const
{
    return ItemInterface(FocusedIndex());
}

// The items nest by level: an item's group is the nearest item above it that stands higher.
void QtAccessibleOutline::Rebuild(std::vector<OutlineItem> items)
{
    for (QAccessible::Id id : itemIds_) {
        QAccessible::deleteAccessibleInterface(id);
    }
    itemIds_.clear();
    items_ = std::move(items);
    // Levels 1, 2, 3, 2, 1 give parents -1, 0, 1, 0, -1. The fourth item closes items 2 and 1 and
    // falls under item 0; the last item closes everything.
    parents_.assign(items_.size(), -1);
    std::vector<int> open; // the chain of groups above the item being placed
    for (size_t i = 0; i < items_.size(); ++i) {
        // An item at the same level or deeper cannot hold this one, so it is closed.
        while (!open.empty() && items_[open.back()].level >= items_[i].level) {
            open.pop_back();
        }
        parents_[i] = open.empty() ? -1 : open.back();
        open.push_back(static_cast<int>(i));
        // The cache takes the new interface; its id is kept to reach and delete it.
        itemIds_.push_back(QAccessible::registerAccessibleInterface(new QtAccessibleOutlineItem(this, static_cast<int>(i))));
    }
}

namespace {

// Compares only text and level, the fields that decide the tree; expansion and focus may differ.
bool SameShape(const std::vector<OutlineItem>& a, const std::vector<OutlineItem>& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].text != b[i].text || a[i].level != b[i].level) {
            return false;
        }
    }
    return true;
}

} // namespace

void QtAccessibleOutline::Refresh()
{
    std::vector<OutlineItem> items = area_->Outline();
    if (!SameShape(items, items_)) {
        Rebuild(std::move(items));
        // Indices may now name other items, so the focus is announced again even if its index is
        // unchanged.
        announced_ = -1;
        QAccessibleEvent reorder(area_, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    } else {
        for (size_t i = 0; i < items.size(); ++i) {
            bool changed = items[i].expanded != items_[i].expanded;
            // The copy takes the new expansion and focus whether or not they changed.
            items_[i] = items[i];
            if (changed) {
                QAccessible::State expansion;
                // The event names which states changed, not their values, so both flags are set.
                expansion.expanded = true;
                expansion.collapsed = true;
                QAccessibleStateChangeEvent event(ItemInterface(static_cast<int>(i)), expansion);
                QAccessible::updateAccessibility(&event);
            }
        }
    }
    int focused = FocusedIndex();
    // Focus is announced only when it moves to an item. Losing focus sends nothing and leaves
    // announced_ as it was.
    if (focused != announced_ && focused >= 0) {
        QAccessibleEvent event(ItemInterface(focused), QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
        announced_ = focused;
    }
}
