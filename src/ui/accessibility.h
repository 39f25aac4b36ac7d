#pragma once

#include <QAccessible>
#include <QString>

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

protected:
    AccessibleText() = default;
    AccessibleText(const AccessibleText&) = default;
    AccessibleText& operator=(const AccessibleText&) = default;
    ~AccessibleText() = default;
};

// Lets Qt's accessibility bridge (AT-SPI, UI Automation) build the interfaces of the two kinds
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
