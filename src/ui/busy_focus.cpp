#include "ui/busy_focus.h"

#include <QApplication>

namespace sorvanta::ui {

void BusyFocus::set_enabled(QWidget* control, bool enabled) {
    if (!enabled) {
        const bool had_focus = control->isEnabled() && control->hasFocus();
        control->setEnabled(false);
        if (had_focus) {
            owner_ = control;
            moved_to_ = QApplication::focusWidget();
        }
        return;
    }
    control->setEnabled(true);
    if (owner_ != control) {
        return;
    }
    owner_ = nullptr;
    QWidget* now = QApplication::focusWidget();
    if (now == nullptr || now == moved_to_) {
        control->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace sorvanta::ui
