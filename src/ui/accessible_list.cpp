/*
 * Presents one self-painted widget to a screen reader as a list whose check boxes exist only as
 * interface objects, each made when its position is first asked for. The list interface keeps
 * their Qt ids by position and drops them all once the widget reports another generation. An item
 * answers from its model index only while its own generation is still the current one, so an
 * outdated item falls silent instead of naming another row. The free functions at the end carry
 * changes from the widget to the reader, in events sent on the list that name the item by its
 * position.
 */
#include "ui/accessible_list.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <unordered_map>

#include "ui/accessibility.h"

namespace sorvanta::ui {

namespace {

// Null once the list is gone, and while it is being destroyed.
AccessibleCheckList* items_of(QWidget* list) { return dynamic_cast<AccessibleCheckList*>(list); }

// An invalid index, or one without a check state, yields an empty QVariant, whose toInt() is 0,
// that is Qt::Unchecked.
Qt::CheckState check_state_of(const QModelIndex& item) {
    return static_cast<Qt::CheckState>(item.data(Qt::CheckStateRole).toInt());
}

// One item of the list. It lives as long as the count of items it was made in; the list's
// interface deletes it when the items are counted anew.
class CheckItemInterface final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CheckItemInterface(QWidget* list, const QModelIndex& item, std::uint64_t generation)
        : list_(list), item_(item), generation_(generation), announced_(check_state_of(item)) {}

    const QModelIndex& item() const { return item_; }
    // Reads the index without asking isValid(), so the caller has to know the item is current:
    // state() checks first, and announce_checks() has just dropped the items of other generations.
    Qt::CheckState check_state() const { return check_state_of(item_); }
    // The check mark the reader was last told of, or found when it first asked.
    Qt::CheckState announced() const { return announced_; }
    void set_announced(Qt::CheckState state) { announced_ = state; }

    // A plain QModelIndex does not follow changes in its model, so the generation stands in for
    // its validity. Whatever reaches item_ for the reader asks here first.
    bool isValid() const override {
        const AccessibleCheckList* items = items_of(list_);
        return items != nullptr && items->accessible_generation() == generation_;
    }
    // An item has no QObject of its own, which is why its events are sent on the list widget with
    // a child number.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return list_ ? QAccessible::queryAccessibleInterface(list_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        if (!isValid()) {
            return {};
        }
        switch (kind) {
            case QAccessible::Name:
                return item_.data(Qt::AccessibleTextRole).toString();
            case QAccessible::Description:
                return item_.data(Qt::AccessibleDescriptionRole).toString();
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return isValid() ? items_of(list_)->accessible_screen_rect(item_) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::CheckBox; }

    QAccessible::State state() const override {
        QAccessible::State result;
        if (!isValid()) {
            result.invalid = true;
            return result;
        }
        result.disabled = !list_->isEnabled();
        result.invisible = !list_->isVisible();
        // Both rectangles are in screen coordinates. With the list at y 200 and 300 high it covers
        // y 200 to 499, so a row starting at 520 is offscreen. An empty rectangle intersects
        // nothing and counts as offscreen too.
        result.offscreen = !QRect(list_->mapToGlobal(QPoint(0, 0)), list_->size()).intersects(rect());
        result.focusable = true;
        result.focused = list_->hasFocus() && items_of(list_)->accessible_focus() == item_;
        result.checkable = true;
        const Qt::CheckState check = check_state();
        // A partly ticked item reports checked as false and checkStateMixed as true; the two are
        // never set together.
        result.checked = check == Qt::Checked;
        result.checkStateMixed = check == Qt::PartiallyChecked;
        return result;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast has to come before the conversion to void*: with two base classes the action
        // part lies at another address than the object itself, and Qt casts the bare pointer
        // straight back to the action interface.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {toggleAction(), pressAction(), setFocusAction()}; }

    void doAction(const QString& action_name) override {
        if (!isValid() || !list_->isEnabled()) {
            return;
        }
        if (action_name == toggleAction() || action_name == pressAction()) {
            items_of(list_)->toggle_for_reader(item_);
        } else if (action_name == setFocusAction()) {
            items_of(list_)->focus_for_reader(item_);
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QWidget> list_;
    QModelIndex item_;
    std::uint64_t generation_;
    Qt::CheckState announced_;
};

class CheckListInterface final : public QAccessibleWidget {
public:
    explicit CheckListInterface(QWidget* list) : QAccessibleWidget(list, QAccessible::List) {}
    // The items have no QObject whose destruction would take them out of Qt's cache, so the list
    // has to delete them itself.
    ~CheckListInterface() override { forget(); }
    CheckListInterface(const CheckListInterface&) = delete;
    CheckListInterface& operator=(const CheckListInterface&) = delete;

    int childCount() const override {
        const AccessibleCheckList* items = items_of(widget());
        return items != nullptr ? items->accessible_item_count() : 0;
    }

    QAccessibleInterface* child(int position) const override {
        AccessibleCheckList* items = items_of(widget());
        if (items == nullptr || position < 0 || position >= items->accessible_item_count()) {
            return nullptr;
        }
        // Has to run before the lookup, or a position could return the item that stood there
        // before the recount.
        catch_up(*items);
        if (const auto found = items_.find(position); found != items_.end()) {
            return QAccessible::accessibleInterface(found->second);
        }
        // Registered, the cache owns it; forget() hands it back.
        auto* item = new CheckItemInterface(widget(), items->accessible_item(position), generation_);
        // Later calls for this position return the same object until the next recount, which also
        // keeps the check mark it last announced.
        items_.emplace(position, QAccessible::registerAccessibleInterface(item));
        return item;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* item = dynamic_cast<const CheckItemInterface*>(child);
        const AccessibleCheckList* items = items_of(widget());
        if (item == nullptr || items == nullptr || !item->isValid()) {
            return -1;
        }
        return items->accessible_position(item->item());
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        const AccessibleCheckList* items = items_of(widget());
        if (items == nullptr) {
            return nullptr;
        }
        // A point with no item gives an invalid index, which has no position, so the answer is
        // null.
        const int position = items->accessible_position(items->accessible_item_at(QPoint(x, y)));
        return position < 0 ? nullptr : child(position);
    }

    QAccessibleInterface* focusChild() const override {
        const AccessibleCheckList* items = items_of(widget());
        if (items == nullptr || !widget()->hasFocus()) {
            return nullptr;
        }
        const int position = items->accessible_position(items->accessible_focus());
        return position < 0 ? nullptr : child(position);
    }

    void announce_checks() {
        AccessibleCheckList* items = items_of(widget());
        if (items == nullptr) {
            return;
        }
        catch_up(*items);
        for (const auto& [position, id] : items_) {
            auto* item = static_cast<CheckItemInterface*>(QAccessible::accessibleInterface(id));
            if (item == nullptr) {
                continue;
            }
            const Qt::CheckState before = item->announced();
            const Qt::CheckState now = item->check_state();
            if (now == before) {
                continue;
            }
            // Recorded so that a second call with no change in between sends nothing.
            item->set_announced(now);
            QAccessible::State changed;
            // These flags say which parts of the state changed, not their new values. Unticked to
            // ticked sets only checked, unticked to partly ticked only checkStateMixed, and ticked
            // to partly ticked both.
            changed.checked = (now == Qt::Checked) != (before == Qt::Checked);
            changed.checkStateMixed = (now == Qt::PartiallyChecked) != (before == Qt::PartiallyChecked);
            QAccessibleStateChangeEvent event(widget(), changed);
            event.setChild(position);
            QAccessible::updateAccessibility(&event);
        }
    }

private:
    // Items made before the list counted its items anew name other items now, or none.
    void catch_up(const AccessibleCheckList& items) const {
        if (items.accessible_generation() != generation_) {
            forget();
            generation_ = items.accessible_generation();
        }
    }

    void forget() const {
        for (const auto& [position, id] : items_) {
            // Deletes the object as well as its cache entry, so a pointer obtained earlier from
            // child() must not be used after this.
            QAccessible::deleteAccessibleInterface(id);
        }
        items_.clear();
    }

    // Mutable, like the map below, because Qt declares child() const although it fills and clears
    // them. If the widget's first generation is not 0, the first catch_up() merely clears an empty
    // map.
    mutable std::uint64_t generation_ = 0;
    // Every item a reader has asked for, by position.
    mutable std::unordered_map<int, QAccessible::Id> items_;
};

}  // namespace

// Qt's accessibility cache owns what a factory returns and deletes it with the widget.
QAccessibleInterface* check_list_interface(QWidget* list) { return new CheckListInterface(list); }

void announce_item_checks(QWidget* list) {
    // Asked first because the query below would create the list's interface even when nobody is
    // listening.
    if (!QAccessible::isActive()) {
        return;
    }
    if (auto* iface = dynamic_cast<CheckListInterface*>(QAccessible::queryAccessibleInterface(list))) {
        iface->announce_checks();
    }
}

void announce_item_focus(QWidget* list, const QModelIndex& item) {
    const AccessibleCheckList* items = items_of(list);
    if (!QAccessible::isActive() || items == nullptr) {
        return;
    }
    const int position = items->accessible_position(item);
    if (position < 0) {
        return;
    }
    QAccessibleEvent event(list, QAccessible::Focus);
    // Only the position is handed over; Qt gets the item from the list's child() when the event's
    // interface is needed.
    event.setChild(position);
    QAccessible::updateAccessibility(&event);
}

}  // namespace sorvanta::ui
