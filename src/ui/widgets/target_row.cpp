#include "ui/widgets/target_row.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <utility>

#include "ui/display_text.h"
#include "ui/theme.h"
#include "ui/widgets/two_line_text.h"
#include "ui/widgets/check_box.h"

namespace sorvanta::ui {

namespace {

constexpr int BORDER = 1;
constexpr int CHECK_LEFT = 10;
constexpr int CHECK_WIDGET = 24;
constexpr int CHECK_BOX = 18;
constexpr int CHECK_RIGHT = 5;
constexpr int DETAILS_PAD_X = 5;
constexpr int DETAILS_PAD_Y = 6;
constexpr int META_LEFT = 5;
constexpr int META_RIGHT = 12;
constexpr int META_SPACING = 5;
constexpr int BADGE_PAD_Y = 2;
constexpr int RADIUS = 6;

const CheckBoxColors ROW_CHECK_COLORS{QColor(Theme::PRIMARY), QColor(Theme::PRIMARY_HOVER)};

}  // namespace

TargetRowItem::TargetRowItem(QWidget* parent, TargetPtr target, std::function<void()> on_toggle_callback)
    : QWidget(parent),
      target_(std::move(target)),
      on_toggle_callback_(std::move(on_toggle_callback)),
      checked_(target_->checked),
      name_(from_utf8(target_->name)),
      path_(display_path(target_->path)),
      name_lower_(name_.toLower()),
      path_lower_(path_.toLower()),
      badge_text_(QLatin1Char(' ') + from_utf8(to_string(target_->safety_level)) + QLatin1Char(' ')),
      count_text_(with_thousands(target_->item_count) + QStringLiteral(" items")),
      size_text_(from_utf8(target_->formatted_size())) {
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(row_height());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // What the user sees on the row, in reading order, without the padding of the badge.
    setAccessibleName(QStringLiteral("%1, %2, %3, %4").arg(name_, badge_text_.trimmed(), size_text_, count_text_));
    setAccessibleDescription(path_);
    register_accessible_widgets();
}

void TargetRowItem::set_checked(bool checked) {
    target_->checked = checked;
    if (checked_ != checked) {
        checked_ = checked;
        update();
        announce_check_change(this, false);
    }
}

void TargetRowItem::toggle() {
    checked_ = !checked_;
    update();
    announce_check_change(this, false);
    _on_check_changed();
}

bool TargetRowItem::matches(const QString& query) const {
    return query.isEmpty() || name_lower_.contains(query) || path_lower_.contains(query);
}

int TargetRowItem::row_height() {
    static const int height = [] {
        const QFontMetrics title(Theme::font(Theme::FONT_TITLE));
        const QFontMetrics muted(Theme::font(Theme::FONT_MUTED));
        const int details = DETAILS_PAD_Y + title.height() + muted.height() + DETAILS_PAD_Y;
        return 2 * BORDER + std::max(details, CHECK_WIDGET + 2 * 8);
    }();
    return height;
}

QSize TargetRowItem::sizeHint() const { return {480, row_height()}; }

QSize TargetRowItem::minimumSizeHint() const { return {240, row_height()}; }

void TargetRowItem::_on_check_changed() {
    target_->checked = checked_;
    if (on_toggle_callback_) {
        on_toggle_callback_();
    }
}

bool TargetRowItem::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QString tip = path_;
        if (!target_->description.empty()) {
            tip = from_utf8(target_->description) + QLatin1Char('\n') + path_;
        }
        // What the scan left out because a program may still need it, so a smaller size than
        // expected is explained where the user looks.
        if (!target_->kept_in_use.empty()) {
            tip += QLatin1Char('\n') + from_utf8(target_->kept_in_use);
        }
        QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QWidget::event(event);
}

void TargetRowItem::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void TargetRowItem::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        if (rect().contains(event->position().toPoint())) {
            toggle();
        }
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void TargetRowItem::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
            toggle();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void TargetRowItem::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(Theme::BORDER_COLOR), BORDER));
    painter.setBrush(QColor(Theme::CARD_BG));
    painter.drawRoundedRect(frame, RADIUS, RADIUS);
    if (hasFocus()) {
        const qreal half = Theme::FOCUS_RING_WIDTH / 2.0;
        painter.setPen(QPen(QColor(Theme::FOCUS_RING), Theme::FOCUS_RING_WIDTH));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), RADIUS, RADIUS);
    }

    const qreal check_offset = (CHECK_WIDGET - CHECK_BOX) / 2.0;
    const QRectF box(CHECK_LEFT + check_offset, (height() - CHECK_BOX) / 2.0, CHECK_BOX, CHECK_BOX);
    paint_check_box(painter, box, checked_ ? Qt::Checked : Qt::Unchecked, underMouse(), isEnabled(),
                    ROW_CHECK_COLORS);

    const QFont title_font = Theme::font(Theme::FONT_TITLE);
    const QFont muted_font = Theme::font(Theme::FONT_MUTED);
    const QFontMetrics title_metrics(title_font);
    const QFontMetrics muted_metrics(muted_font);

    // Metadata, right to left: size, item count, badge.
    int right = width() - BORDER - META_RIGHT;
    const int size_width = title_metrics.horizontalAdvance(size_text_);
    const QRect size_rect(right - size_width, 0, size_width, height());
    right = size_rect.left() - 2 * META_SPACING;
    const int count_width = muted_metrics.horizontalAdvance(count_text_);
    const QRect count_rect(right - count_width, 0, count_width, height());
    right = count_rect.left() - 2 * META_SPACING;
    const int badge_width = muted_metrics.horizontalAdvance(badge_text_);
    const int badge_height = muted_metrics.height() + 2 * BADGE_PAD_Y;
    const QRect badge_rect(right - badge_width, (height() - badge_height) / 2, badge_width, badge_height);
    const int meta_left = badge_rect.left() - META_LEFT;

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Theme::safety_color(to_string(target_->safety_level))));
    painter.drawRoundedRect(badge_rect, 4, 4);
    painter.setFont(muted_font);
    painter.setPen(QColor(Theme::BADGE_TEXT));
    painter.drawText(badge_rect, Qt::AlignCenter, badge_text_);
    painter.setPen(QColor(Theme::TEXT_MUTED));
    painter.drawText(count_rect, Qt::AlignVCenter | Qt::AlignRight, count_text_);
    painter.setFont(title_font);
    painter.setPen(QColor(Theme::TEXT_MAIN));
    painter.drawText(size_rect, Qt::AlignVCenter | Qt::AlignRight, size_text_);

    // Details: name over path, cut short with an ellipsis where the row is too narrow.
    const int details_left = CHECK_LEFT + CHECK_WIDGET + CHECK_RIGHT + DETAILS_PAD_X;
    const int details_width = std::max(0, meta_left - DETAILS_PAD_X - details_left);
    paint_two_lines(painter, details_left, details_width, height(),
                    {name_, title_font, QColor(Theme::TEXT_MAIN), Qt::ElideRight},
                    {path_, muted_font, QColor(Theme::TEXT_MUTED), Qt::ElideMiddle});
}

}  // namespace sorvanta::ui
