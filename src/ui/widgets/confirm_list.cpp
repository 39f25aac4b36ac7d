/*
 * Stacks one entry per target in a scrolling page and moves a single current entry through them by
 * keyboard. The keyboard focus stays on the list itself; the entries only show a ring. Keys and
 * incoming focus both end in move_to, which keeps the index, the ring, the scroll position and the
 * screen reader in step.
 */
#include "ui/widgets/confirm_list.h"

#include <QCoreApplication>
#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/widgets/confirm_entry.h"

namespace sorvanta::ui {

namespace {
constexpr int ENTRY_SPACING = 4;
}

ConfirmList::ConfirmList(QWidget* parent, const TargetList& targets) : QScrollArea(parent) {
    setObjectName(QStringLiteral("ConfirmEntries"));
    setAccessibleName(QCoreApplication::translate("ConfirmList", "Targets to be cleaned"));
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Transparent"));
    auto* page_layout = new QVBoxLayout(page);
    page_layout->setContentsMargins(4, 4, 4, 4);
    page_layout->setSpacing(ENTRY_SPACING);
    entries_.reserve(targets.size());
    for (const TargetPtr& target : targets) {
        auto* entry = new ConfirmEntry(page, *target);
        page_layout->addWidget(entry);
        entries_.push_back(entry);
    }
    // Takes the spare height, so a short list stays at the top instead of spreading out.
    page_layout->addStretch(1);

    // The page follows the viewport's width, so long texts are elided and no sideways scrolling is
    // needed.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    // An empty list drops out of the Tab order, and current_ then stays -1.
    setFocusPolicy(entries_.empty() ? Qt::NoFocus : Qt::TabFocus);
    setWidget(page);
    if (!entries_.empty()) {
        current_ = 0;
    }
    register_accessible_widgets();
}

std::vector<QWidget*> ConfirmList::accessible_items() const { return {entries_.begin(), entries_.end()}; }

QWidget* ConfirmList::accessible_current() const {
    return current_ >= 0 ? entries_[static_cast<std::size_t>(current_)] : nullptr;
}

// A view 300 high with entries of 44 and a gap of 4 gives 300 / 48 = 6. At least 1, so the page
// keys still move in a very low view.
int ConfirmList::entries_per_page() const {
    if (entries_.empty()) {
        return 1;
    }
    return std::max(1, viewport()->height() / (entries_.front()->height() + ENTRY_SPACING));
}

void ConfirmList::keyPressEvent(QKeyEvent* event) {
    if (entries_.empty() || event->modifiers() != Qt::NoModifier) {
        QScrollArea::keyPressEvent(event);
        return;
    }
    const int last = static_cast<int>(entries_.size()) - 1;
    switch (event->key()) {
        case Qt::Key_Up:
            move_to(std::max(0, current_ - 1));
            break;
        case Qt::Key_Down:
            move_to(std::min(last, current_ + 1));
            break;
        case Qt::Key_PageUp:
            move_to(std::max(0, current_ - entries_per_page()));
            break;
        case Qt::Key_PageDown:
            // With 10 entries, current 8 and a page of 6, min(9, 14) stops at the last entry.
            move_to(std::min(last, current_ + entries_per_page()));
            break;
        case Qt::Key_Home:
            move_to(0);
            break;
        case Qt::Key_End:
            move_to(last);
            break;
        default:
            QScrollArea::keyPressEvent(event);
            return;
    }
    event->accept();
}

void ConfirmList::focusInEvent(QFocusEvent* event) {
    QScrollArea::focusInEvent(event);
    // Puts the ring back on the entry that had it before the focus left; in an empty list, move_to
    // turns index 0 away.
    move_to(std::max(current_, 0));
}

void ConfirmList::focusOutEvent(QFocusEvent* event) {
    QScrollArea::focusOutEvent(event);
    if (current_ >= 0) {
        entries_[static_cast<std::size_t>(current_)]->set_current(false);
    }
}

void ConfirmList::move_to(int index) {
    if (index < 0 || index >= static_cast<int>(entries_.size())) {
        return;
    }
    if (current_ >= 0) {
        entries_[static_cast<std::size_t>(current_)]->set_current(false);
    }
    current_ = index;
    ConfirmEntry* entry = entries_[static_cast<std::size_t>(index)];
    ensureWidgetVisible(entry, 0, ENTRY_SPACING);
    // Without the focus the entry is current and in view, but gets no ring and is not announced.
    if (!hasFocus()) {
        return;
    }
    entry->set_current(true);
    // Qt's own focus does not move between entries, so the reader has to be told explicitly.
    QAccessibleEvent focus(entry, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

}  // namespace sorvanta::ui
