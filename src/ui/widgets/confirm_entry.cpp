#include "ui/widgets/confirm_entry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "core/target_marks.h"
#include "ui/display_text.h"
#include "ui/language_text.h"
#include "ui/theme.h"
#include "ui/widgets/two_line_text.h"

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

ConfirmEntry::ConfirmEntry(QWidget* parent, const CleanTarget& target)
    : QWidget(parent),
      headline_(QStringLiteral("%1 %2 (%3)")
                    .arg(wants_a_look(target) ? QStringLiteral("📂") : QStringLiteral("✓"), target_name(target),
                         size_text(target.size_bytes))),
      path_line_(QCoreApplication::translate("ConfirmEntry", "Path: %1").arg(display_path(target.path))),
      headline_color_(wants_a_look(target) ? Theme::WARNING : Theme::TEXT_MAIN) {
    setFixedHeight(entry_height());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The folder symbol's warning, said in words.
    setAccessibleName(QStringLiteral("%1 (%2)%3")
                          .arg(target_name(target), size_text(target.size_bytes),
                               wants_a_look(target) ? QCoreApplication::translate("ConfirmEntry", ", check before cleaning") : QString()));
    setAccessibleDescription(path_line_);
    register_accessible_widgets();
}

void ConfirmEntry::set_current(bool current) {
    if (current_ != current) {
        current_ = current;
        update();
    }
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
    if (current_) {
        // Inside the entry's edge, in the padding beside the text.
        const qreal inset = Theme::FOCUS_RING_WIDTH / 2.0;
        painter.setPen(QPen(QColor(Theme::FOCUS_RING), Theme::FOCUS_RING_WIDTH));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), RADIUS, RADIUS);
    }

    paint_two_lines(painter, SIDE_PAD, width() - 2 * SIDE_PAD, height(),
                    {headline_, Theme::font(Theme::FONT_BODY), QColor(headline_color_), Qt::ElideRight},
                    {path_line_, Theme::font(Theme::FONT_MUTED), QColor(Theme::TEXT_MUTED), Qt::ElideMiddle});
}

}  // namespace sorvanta::ui
