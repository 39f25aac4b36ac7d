#pragma once

#include <QScrollArea>

#include <vector>

#include "core/records/models.h"
#include "ui/accessibility.h"

namespace sorvanta::ui {

class ConfirmEntry;

// The confirmation's list of what will be cleaned: one Tab stop. While it has the focus, one entry
// is current, ringed and told to a screen reader; the arrows, Page Up and Page Down, Home and End
// move through the entries and scroll the current one into view, so the last entry is as reachable
// from the keyboard as the first.
class ConfirmList final : public QScrollArea, public AccessibleWidgetList {
    Q_OBJECT

public:
    ConfirmList(QWidget* parent, const TargetList& targets);

    const std::vector<ConfirmEntry*>& entries() const { return entries_; }
    // The entry the keyboard is on; -1 when there is none.
    int current() const { return current_; }

    std::vector<QWidget*> accessible_items() const override;
    QWidget* accessible_current() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void move_to(int index);
    // How many entries one view of the list shows.
    int entries_per_page() const;

    std::vector<ConfirmEntry*> entries_;
    int current_ = -1;
};

}  // namespace sorvanta::ui
