#include "ui/widgets/flow_row.h"

#include <QPair>
#include <QWidget>

#include <algorithm>

namespace sorvanta::ui {

FlowRow::FlowRow(int line_spacing, Lines lines) : line_spacing_(line_spacing), lines_(lines) {
    setContentsMargins(0, 0, 0, 0);
}

FlowRow::~FlowRow() {
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void FlowRow::add_widget(QWidget* widget, int spacing_before, bool stretch) {
    addWidget(widget);
    spacings_[spacings_.size() - 1] = spacing_before;
    stretches_[stretches_.size() - 1] = stretch;
}

void FlowRow::addItem(QLayoutItem* item) {
    items_.append(item);
    spacings_.append(0);
    stretches_.append(false);
}

int FlowRow::spacing_before(int index) const { return spacings_.value(index); }

QSize FlowRow::wanted_size(int index) const {
    const QLayoutItem* item = items_.at(index);
    if (!stretches_.value(index)) {
        return item->sizeHint();
    }
    return {item->minimumSize().width(), item->sizeHint().height()};
}

int FlowRow::count() const { return static_cast<int>(items_.size()); }

QLayoutItem* FlowRow::itemAt(int index) const { return index >= 0 && index < items_.size() ? items_.at(index) : nullptr; }

QLayoutItem* FlowRow::takeAt(int index) {
    if (index < 0 || index >= items_.size()) {
        return nullptr;
    }
    spacings_.removeAt(index);
    stretches_.removeAt(index);
    return items_.takeAt(index);
}

Qt::Orientations FlowRow::expandingDirections() const {
    return std::find(stretches_.begin(), stretches_.end(), true) != stretches_.end() ? Qt::Horizontal
                                                                                   : Qt::Orientations();
}

bool FlowRow::hasHeightForWidth() const { return true; }

int FlowRow::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

// The row is never narrower than its widest item: that item alone on a line still fits whole.
QSize FlowRow::minimumSize() const {
    QSize size;
    for (int index = 0; index < items_.size(); ++index) {
        size = size.expandedTo(wanted_size(index));
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

// Everything on one line.
QSize FlowRow::sizeHint() const {
    int width = 0;
    int height = 0;
    for (int index = 0; index < items_.size(); ++index) {
        const QLayoutItem* item = items_.at(index);
        if (item->isEmpty()) {
            continue;
        }
        width += (width > 0 ? spacing_before(index) : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void FlowRow::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowRow::arrange(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    int top = area.y();
    // The indexes of the current line's items with their left edges relative to the line's start.
    QList<QPair<int, int>> line;
    int line_width = 0;
    int line_height = 0;

    const auto place_line = [&] {
        int room = std::max(0, area.width() - line_width);
        const bool stretching = std::any_of(line.begin(), line.end(),
                                            [this](const auto& placed) { return stretches_.value(placed.first); });
        int shift = !stretching && lines_ == Lines::END_RIGHT ? room : 0;
        for (const auto& [index, x] : line) {
            QLayoutItem* item = items_.at(index);
            QSize size = wanted_size(index);
            const int left = area.x() + x + shift;
            if (stretches_.value(index)) {
                const int grown = std::max(size.width(), std::min(size.width() + room, item->maximumSize().width()));
                room -= grown - size.width();
                shift += grown - size.width();
                size.setWidth(grown);
            }
            if (apply) {
                item->setGeometry(QRect(QPoint(left, top + (line_height - size.height()) / 2), size));
            }
        }
        top += line_height;
    };

    for (int index = 0; index < items_.size(); ++index) {
        if (items_.at(index)->isEmpty()) {
            continue;
        }
        const QSize size = wanted_size(index);
        if (!line.isEmpty() && line_width + spacing_before(index) + size.width() > area.width()) {
            place_line();
            top += line_spacing_;
            line.clear();
            line_width = 0;
            line_height = 0;
        }
        const int x = line.isEmpty() ? 0 : line_width + spacing_before(index);
        line.append({index, x});
        line_width = x + size.width();
        line_height = std::max(line_height, size.height());
    }
    if (!line.isEmpty()) {
        place_line();
    }
    const QMargins margins = contentsMargins();
    return top - rect.y() + margins.bottom();
}

}  // namespace sorvanta::ui
