#pragma once

#include <QAccessible>
#include <QModelIndex>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

class QAbstractButton;
class QWidget;

namespace sorvanta::ui {

// The text a screen reader says for a text shown on screen: the decorative glyphs ("🔍", "⚡",
// "↗", "✓") are read aloud by their Unicode names, which says nothing about what the control does.
QString spoken_name(const QString& shown);

// Widgets that paint their own check box: a screen reader learns from them that they are a check
// box, whether it is ticked, and toggles them through its Toggle action.
class AccessibleCheck {
public:
    virtual Qt::CheckState accessible_check_state() const = 0;
    virtual void toggle_for_reader() = 0;

protected:
    AccessibleCheck() = default;
    AccessibleCheck(const AccessibleCheck&) = default;
    AccessibleCheck& operator=(const AccessibleCheck&) = default;
    ~AccessibleCheck() = default;
};

// Widgets that read as one text (a stat card, a confirmation entry): their own labels would make
// a reader say the parts in painting order, value before caption.
class AccessibleText {
public:
    virtual QAccessible::Role accessible_role() const = 0;
    // Whether the reader should hear it as where the keyboard is (an entry of a list that has the
    // focus and moves through its entries itself).
    virtual bool accessible_focused() const { return false; }

protected:
    AccessibleText() = default;
    AccessibleText(const AccessibleText&) = default;
    AccessibleText& operator=(const AccessibleText&) = default;
    ~AccessibleText() = default;
};

// Widgets that hold a list of widgets (the confirmation's entries): to a screen reader a list
// whose items are those widgets, the one the keyboard is on its focused child.
class AccessibleWidgetList {
public:
    virtual std::vector<QWidget*> accessible_items() const = 0;
    virtual QWidget* accessible_current() const = 0;

protected:
    AccessibleWidgetList() = default;
    AccessibleWidgetList(const AccessibleWidgetList&) = default;
    AccessibleWidgetList& operator=(const AccessibleWidgetList&) = default;
    ~AccessibleWidgetList() = default;
};

// Widgets that paint a list of items, each a check box to a screen reader: named and described
// by the item's Qt::AccessibleTextRole and Qt::AccessibleDescriptionRole, ticked, partly ticked
// or not by its Qt::CheckStateRole.
class AccessibleCheckList {
public:
    // The items shown, in reading order.
    virtual int accessible_item_count() const = 0;
    virtual QModelIndex accessible_item(int position) const = 0;
    // The item's place in reading order; -1 when it is not shown.
    virtual int accessible_position(const QModelIndex& item) const = 0;
    virtual QRect accessible_screen_rect(const QModelIndex& item) const = 0;
    // The item painted at a point of the screen; invalid where there is none.
    virtual QModelIndex accessible_item_at(const QPoint& screen_point) const = 0;
    // The item that has the keyboard focus while the list has it.
    virtual QModelIndex accessible_focus() const = 0;
    // Changes whenever the items are counted anew (a search, a load): positions and indexes of
    // before then mean nothing.
    virtual std::uint64_t accessible_generation() const = 0;
    virtual void toggle_for_reader(const QModelIndex& item) = 0;
    virtual void focus_for_reader(const QModelIndex& item) = 0;

protected:
    AccessibleCheckList() = default;
    AccessibleCheckList(const AccessibleCheckList&) = default;
    AccessibleCheckList& operator=(const AccessibleCheckList&) = default;
    ~AccessibleCheckList() = default;
};

// Lets Qt's accessibility bridge (AT-SPI, UI Automation) build the interfaces of the four kinds
// above. Idempotent; every such widget calls it before it can be queried.
void register_accessible_widgets();

// Enter clicks the button while it has the focus, as on Windows; Qt's buttons take only Space
// outside a dialog.
void click_on_enter(QAbstractButton* button);

// Names the widget after the text it shows, without the glyphs.
void name_after_text(QWidget* widget, const QString& shown);

// Tells the reader that a check box changed: its ticked state, and whether it is partly ticked.
void announce_check_change(QWidget* widget, bool mixed_changed);

}  // namespace sorvanta::ui
