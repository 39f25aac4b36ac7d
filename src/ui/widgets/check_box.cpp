#include "ui/widgets/check_box.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <utility>

#include "ui/theme.h"

namespace sorvanta::ui {

namespace {
constexpr int TEXT_GAP = 8;
// Room after the text for the focus ring that surrounds it.
constexpr int RING_ROOM = 4;
}

void paint_check_box(QPainter& painter, const QRectF& box, Qt::CheckState state, bool hovered, bool enabled,
                     const CheckBoxColors& colors) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = box.width() / 4.0;
    const QColor accent = !enabled ? QColor(Theme::BORDER_COLOR) : hovered ? colors.hover : colors.fill;
    if (state != Qt::Unchecked) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawRoundedRect(box, radius, radius);
        QPainterPath mark;
        if (state == Qt::Checked) {
            mark.moveTo(box.left() + box.width() * 0.24, box.top() + box.height() * 0.52);
            mark.lineTo(box.left() + box.width() * 0.43, box.top() + box.height() * 0.70);
            mark.lineTo(box.left() + box.width() * 0.77, box.top() + box.height() * 0.32);
        } else {
            mark.moveTo(box.left() + box.width() * 0.27, box.center().y());
            mark.lineTo(box.left() + box.width() * 0.73, box.center().y());
        }
        QPen pen(QColor(Theme::CHECK_MARK), box.width() / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(mark);
    } else {
        const qreal pen_width = 2.0;
        painter.setPen(QPen(hovered && enabled ? colors.hover : QColor(Theme::TEXT_MUTED), pen_width));
        painter.setBrush(Qt::NoBrush);
        const qreal inset = pen_width / 2.0;
        painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), radius, radius);
    }
    painter.restore();
}

ThemedCheckBox::ThemedCheckBox(int widget_size, int box_size, CheckBoxColors colors, QWidget* parent)
    : QAbstractButton(parent), widget_size_(widget_size), box_size_(box_size), colors_(std::move(colors)) {
    setCheckable(true);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches it; a mouse click does not leave a focus ring behind.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    register_accessible_widgets();
}

void ThemedCheckBox::set_check_state(Qt::CheckState state) {
    setChecked(state == Qt::Checked);
    if (state == Qt::PartiallyChecked) {
        partial_ = true;
        announce_check_change(this, true);
        update();
    }
}

Qt::CheckState ThemedCheckBox::check_state() const {
    return partial_ ? Qt::PartiallyChecked : isChecked() ? Qt::Checked : Qt::Unchecked;
}

// A setChecked from the program ends here, and leaves the box fully ticked or not.
void ThemedCheckBox::checkStateSet() { clear_partial(); }

// A click does not pass through checkStateSet; from partly checked it ticks the box.
void ThemedCheckBox::nextCheckState() {
    clear_partial();
    QAbstractButton::nextCheckState();
}

void ThemedCheckBox::clear_partial() {
    if (partial_) {
        partial_ = false;
        announce_check_change(this, true);
        update();
    }
}

QSize ThemedCheckBox::sizeHint() const {
    if (text().isEmpty()) {
        return {widget_size_, widget_size_};
    }
    const int text_width = fontMetrics().horizontalAdvance(text());
    return {widget_size_ + TEXT_GAP + text_width + RING_ROOM, std::max(widget_size_, fontMetrics().height())};
}

QSize ThemedCheckBox::minimumSizeHint() const { return sizeHint(); }

bool ThemedCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void ThemedCheckBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal offset = (widget_size_ - box_size_) / 2.0;
    const qreal top = (height() - widget_size_) / 2.0 + offset;
    const QRectF box(offset, top, box_size_, box_size_);
    paint_check_box(painter, box, check_state(), underMouse(), isEnabled(), colors_);
    const QRect text_rect(widget_size_ + TEXT_GAP, 0, width() - widget_size_ - TEXT_GAP, height());
    if (!text().isEmpty()) {
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.setFont(font());
        painter.drawText(text_rect, Qt::AlignLeft | Qt::AlignVCenter, text());
    }
    if (hasFocus()) {
        // Around the text where there is one, as Windows draws it; else in the margin about the box.
        const qreal half = Theme::FOCUS_RING_WIDTH / 2.0;
        const QRectF ring = text().isEmpty()
                                ? QRectF(rect()).adjusted(half, half, -half, -half)
                                : QRectF(painter.boundingRect(text_rect, Qt::AlignLeft | Qt::AlignVCenter, text()))
                                      .adjusted(-RING_ROOM + 1, -1, RING_ROOM - 1, 1)
                                      .intersected(QRectF(rect()).adjusted(half, half, -half, -half));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(Theme::FOCUS_RING), Theme::FOCUS_RING_WIDTH));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(ring, 4, 4);
    }
}

}  // namespace sorvanta::ui
