#include "ui/accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QStringList>
#include <QWidget>

#include <algorithm>

#include "ui/accessible_list.h"

namespace sorvanta::ui {

namespace {

bool is_decoration(char32_t code_point) {
    // Emoji presentation selectors and joiners come with the emoji they belong to.
    if (code_point == 0xFE0E || code_point == 0xFE0F || code_point == 0x200D) {
        return true;
    }
    return QChar::category(code_point) == QChar::Symbol_Other;
}

class CheckInterface final : public QAccessibleWidget {
public:
    CheckInterface(QWidget* widget, AccessibleCheck& check)
        : QAccessibleWidget(widget, QAccessible::CheckBox), check_(check) {}

    // A check box with a text is named by it, as Qt's own are.
    QString text(QAccessible::Text kind) const override {
        QString result = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && result.isEmpty()) {
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget())) {
                result = spoken_name(button->text());
            }
        }
        return result;
    }

    QAccessible::State state() const override {
        QAccessible::State result = QAccessibleWidget::state();
        result.checkable = true;
        const Qt::CheckState check_state = check_.accessible_check_state();
        result.checked = check_state == Qt::Checked;
        result.checkStateMixed = check_state == Qt::PartiallyChecked;
        return result;
    }

    QStringList actionNames() const override {
        return QStringList{toggleAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action_name) override {
        if (!widget()->isEnabled()) {
            return;
        }
        if (action_name == toggleAction() || action_name == pressAction()) {
            check_.toggle_for_reader();
            return;
        }
        QAccessibleWidget::doAction(action_name);
    }

private:
    AccessibleCheck& check_;
};

class TextInterface final : public QAccessibleWidget {
public:
    TextInterface(QWidget* widget, const AccessibleText& text)
        : QAccessibleWidget(widget, text.accessible_role()), text_(text) {}

    QAccessible::State state() const override {
        QAccessible::State result = QAccessibleWidget::state();
        if (text_.accessible_focused()) {
            result.focusable = true;
            result.focused = true;
        }
        return result;
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

private:
    const AccessibleText& text_;
};

class WidgetListInterface final : public QAccessibleWidget {
public:
    WidgetListInterface(QWidget* widget, const AccessibleWidgetList& list)
        : QAccessibleWidget(widget, QAccessible::List), list_(list) {}

    int childCount() const override { return static_cast<int>(list_.accessible_items().size()); }

    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> items = list_.accessible_items();
        if (index < 0 || index >= static_cast<int>(items.size())) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(items[static_cast<std::size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QWidget*> items = list_.accessible_items();
        const auto found = std::find(items.begin(), items.end(), child != nullptr ? child->object() : nullptr);
        return found == items.end() ? -1 : static_cast<int>(found - items.begin());
    }

    QAccessibleInterface* focusChild() const override {
        QWidget* current = widget()->hasFocus() ? list_.accessible_current() : nullptr;
        return current != nullptr ? QAccessible::queryAccessibleInterface(current) : nullptr;
    }

private:
    const AccessibleWidgetList& list_;
};

class EnterClicks final : public QObject {
public:
    explicit EnterClicks(QAbstractButton* button) : QObject(button), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == button_ && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !key->isAutoRepeat() &&
                key->modifiers() == Qt::NoModifier) {
                button_->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractButton* button_;
};

// Qt's accessibility cache owns what a factory returns and deletes it with the widget.
QAccessibleInterface* interface_for(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    if (auto* check = dynamic_cast<AccessibleCheck*>(widget)) {
        return new CheckInterface(widget, *check);
    }
    if (const auto* text = dynamic_cast<const AccessibleText*>(widget)) {
        return new TextInterface(widget, *text);
    }
    if (const auto* list = dynamic_cast<const AccessibleWidgetList*>(widget)) {
        return new WidgetListInterface(widget, *list);
    }
    if (dynamic_cast<const AccessibleCheckList*>(widget) != nullptr) {
        return check_list_interface(widget);
    }
    return nullptr;
}

}  // namespace

QString spoken_name(const QString& shown) {
    QString kept;
    for (const char32_t code_point : shown.toUcs4()) {
        if (!is_decoration(code_point)) {
            kept += QString::fromUcs4(&code_point, 1);
        }
    }
    return kept.simplified();
}

void register_accessible_widgets() {
    static const bool registered = [] {
        QAccessible::installFactory(&interface_for);
        return true;
    }();
    (void)registered;
}

void click_on_enter(QAbstractButton* button) { button->installEventFilter(new EnterClicks(button)); }

void name_after_text(QWidget* widget, const QString& shown) { widget->setAccessibleName(spoken_name(shown)); }

void announce_check_change(QWidget* widget, bool mixed_changed) {
    QAccessible::State changed;
    changed.checked = true;
    changed.checkStateMixed = mixed_changed;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace sorvanta::ui
