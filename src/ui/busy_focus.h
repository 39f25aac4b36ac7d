#pragma once

#include <QPointer>
#include <QWidget>

namespace sorvanta::ui {

// Turns controls off while the work they started runs, and on again, without losing the user's
// place: Qt hands the focus of a control it disables to the next one in the Tab chain (Scan's to
// Dry Run, the age box's to Select All). The control gets it back when it is turned on again,
// unless the user has moved it elsewhere in the meantime.
class BusyFocus {
public:
    void set_enabled(QWidget* control, bool enabled);

private:
    QPointer<QWidget> owner_;
    QPointer<QWidget> moved_to_;
};

}  // namespace sorvanta::ui
