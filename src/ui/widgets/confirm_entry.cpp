#include "ui/widgets/confirm_entry.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "ui/display_text.h"
#include "ui/theme.h"

namespace sorvanta::ui {

namespace {

constexpr int SIDE_PAD = 10;
constexpr int LINE_PAD = 3;
constexpr int RADIUS = 6;

int entry_height() {
    static const int height = [] {
        return LINE_PAD + QFontMetrics(Theme::font(Theme::FONT_BODY)).height() +
               QFontMetrics(Theme::font(Theme::FONT_MUTED)).height() + LINE_PAD + 2;
    }();
    return height;
}

}  // namespace

bool ConfirmEntry::is_marked(const CleanTarget& target) {
    return target.safety_level == SafetyLevel::CAUTION || target.category == CategoryType::APP_LEFTOVERS ||
           target.category == CategoryType::SUSPICIOUS_TEMP;
}

ConfirmEntry::ConfirmEntry(QWidget* parent, const CleanTarget& target)
    : QWidget(parent),
      headline_(QStringLiteral("%1 %2 (%3)")
                    .arg(is_marked(target) ? QStringLiteral("📂") : QStringLiteral("✓"), from_utf8(target.name),
                         from_utf8(target.formatted_size()))),
      path_line_(QStringLiteral("Path: ") + display_path(target.path)),
      headline_color_(is_marked(target) ? Theme::WARNING : Theme::TEXT_MAIN) {
    setFixedHeight(entry_height());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize ConfirmEntry::sizeHint() const { return {400, entry_height()}; }

QSize ConfirmEntry::minimumSizeHint() const { return {160, entry_height()}; }

bool ConfirmEntry::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), path_line_, this);
        return true;
    }
    return QWidget::event(event);
}

void ConfirmEntry::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Theme::CARD_HOVER));
    painter.drawRoundedRect(rect(), RADIUS, RADIUS);

    const QFont body = Theme::font(Theme::FONT_BODY);
    const QFont muted = Theme::font(Theme::FONT_MUTED);
    const QFontMetrics body_metrics(body);
    const QFontMetrics muted_metrics(muted);
    const int text_width = width() - 2 * SIDE_PAD;
    const int top = (height() - body_metrics.height() - muted_metrics.height()) / 2;

    painter.setFont(body);
    painter.setPen(QColor(headline_color_));
    painter.drawText(QRect(SIDE_PAD, top, text_width, body_metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     body_metrics.elidedText(headline_, Qt::ElideRight, text_width));
    painter.setFont(muted);
    painter.setPen(QColor(Theme::TEXT_MUTED));
    painter.drawText(QRect(SIDE_PAD, top + body_metrics.height(), text_width, muted_metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, muted_metrics.elidedText(path_line_, Qt::ElideMiddle, text_width));
}

}  // namespace sorvanta::ui
