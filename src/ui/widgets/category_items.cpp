#include "ui/widgets/category_items.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "ui/theme.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/two_line_text.h"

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

// The header bar: a 24 px square holding a 20 px box, 6 px before the name, 12 px margins.
constexpr int HEADER_MARGIN = 12;
constexpr int HEADER_CHECK_WIDGET = 24;
constexpr int HEADER_CHECK_BOX = 20;
constexpr int HEADER_NAME_GAP = 6;
constexpr int HEADER_RADIUS = 8;
constexpr int HEADER_RING_RADIUS = 4;

const CheckBoxColors CHECK_COLORS{QColor(Theme::PRIMARY), QColor(Theme::PRIMARY_HOVER)};

void paint_focus_ring(QPainter& painter, const QRectF& area, qreal radius) {
    const qreal half = Theme::FOCUS_RING_WIDTH / 2.0;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(Theme::FOCUS_RING), Theme::FOCUS_RING_WIDTH));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(area.adjusted(half, half, -half, -half), radius, radius);
}

// As wide as a label showing the text would be.
int label_width(const QFontMetrics& metrics, const QString& text) {
    return metrics.boundingRect(0, 0, 2000, 2000, Qt::AlignLeft, text).width();
}

}  // namespace

int target_row_height() {
    static const int height = [] {
        const QFontMetrics title(Theme::font(Theme::FONT_TITLE));
        const QFontMetrics muted(Theme::font(Theme::FONT_MUTED));
        const int details = DETAILS_PAD_Y + title.height() + muted.height() + DETAILS_PAD_Y;
        return 2 * BORDER + std::max(details, CHECK_WIDGET + 2 * 8);
    }();
    return height;
}

// Right to left (Arabic), what a row shows at its left stands at its right: part, laid out left
// to right in a row of the given width, where it is drawn. Texts keep their own direction.
QRect mirrored(const QRect& part, int width) {
    return QGuiApplication::isRightToLeft() ? QRect(width - part.left() - part.width(), part.top(), part.width(), part.height())
                                            : part;
}

QRect section_check_rect(const QRect& header) {
    const QRect box(HEADER_MARGIN, header.top() + (header.height() - HEADER_CHECK_WIDGET) / 2, HEADER_CHECK_WIDGET,
                    HEADER_CHECK_WIDGET);
    return mirrored(box, header.width()).translated(header.left(), 0);
}

void paint_target_row(QPainter& painter, const QRect& rect, const TargetRowTexts& texts, const ItemLook& look) {
    painter.save();
    painter.translate(rect.topLeft());
    const int width = rect.width();
    const int height = rect.height();
    const QRect local(0, 0, width, height);

    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(local).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor(Theme::BORDER_COLOR), BORDER));
    painter.setBrush(QColor(Theme::CARD_BG));
    painter.drawRoundedRect(frame, RADIUS, RADIUS);
    if (look.focused) {
        paint_focus_ring(painter, QRectF(local), RADIUS);
    }

    const qreal check_offset = (CHECK_WIDGET - CHECK_BOX) / 2.0;
    const QRectF box = QRectF(mirrored(QRect(CHECK_LEFT, 0, CHECK_WIDGET, height), width))
                           .adjusted(check_offset, (height - CHECK_BOX) / 2.0, -check_offset, -(height - CHECK_BOX) / 2.0);
    paint_check_box(painter, box, look.check, look.hovered, look.enabled, CHECK_COLORS);

    const QFont title_font = Theme::font(Theme::FONT_TITLE);
    const QFont muted_font = Theme::font(Theme::FONT_MUTED);
    const QFontMetrics title_metrics(title_font);
    const QFontMetrics muted_metrics(muted_font);

    // Metadata, right to left: size, item count, badge.
    int right = width - BORDER - META_RIGHT;
    const int size_width = title_metrics.horizontalAdvance(texts.size);
    const QRect size_rect(right - size_width, 0, size_width, height);
    right = size_rect.left() - 2 * META_SPACING;
    const int count_width = muted_metrics.horizontalAdvance(texts.count);
    const QRect count_rect(right - count_width, 0, count_width, height);
    right = count_rect.left() - 2 * META_SPACING;
    const int badge_width = muted_metrics.horizontalAdvance(texts.badge);
    const int badge_height = muted_metrics.height() + 2 * BADGE_PAD_Y;
    const QRect badge_rect(right - badge_width, (height - badge_height) / 2, badge_width, badge_height);
    const int meta_left = badge_rect.left() - META_LEFT;

    painter.setPen(Qt::NoPen);
    painter.setBrush(texts.badge_color);
    painter.drawRoundedRect(mirrored(badge_rect, width), 4, 4);
    painter.setFont(muted_font);
    painter.setPen(QColor(Theme::BADGE_TEXT));
    painter.drawText(mirrored(badge_rect, width), Qt::AlignCenter, texts.badge);
    painter.setPen(QColor(Theme::TEXT_MUTED));
    painter.drawText(mirrored(count_rect, width), Qt::AlignVCenter | Qt::AlignRight, texts.count);
    painter.setFont(title_font);
    painter.setPen(QColor(Theme::TEXT_MAIN));
    painter.drawText(mirrored(size_rect, width), Qt::AlignVCenter | Qt::AlignRight, texts.size);

    const int details_left = CHECK_LEFT + CHECK_WIDGET + CHECK_RIGHT + DETAILS_PAD_X;
    const int details_width = std::max(0, meta_left - DETAILS_PAD_X - details_left);
    paint_two_lines(painter, mirrored(QRect(details_left, 0, details_width, height), width).left(), details_width, height,
                    {texts.name, title_font, QColor(Theme::TEXT_MAIN), Qt::ElideRight},
                    {texts.path, muted_font, QColor(Theme::TEXT_MUTED), Qt::ElideMiddle});
    painter.restore();
}

void paint_section_header(QPainter& painter, const QRect& rect, const QString& name, const QString& totals,
                          const ItemLook& look) {
    painter.save();
    painter.translate(rect.topLeft());
    const QRect local(0, 0, rect.width(), rect.height());

    // Filled rather than clipped, as the style sheet fills a rounded background.
    QPainterPath bar;
    bar.addRoundedRect(QRectF(local), HEADER_RADIUS, HEADER_RADIUS);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(bar, QColor(Theme::BORDER_COLOR));
    painter.setRenderHint(QPainter::Antialiasing, false);

    const QRect check = section_check_rect(local);
    const qreal inset = (HEADER_CHECK_WIDGET - HEADER_CHECK_BOX) / 2.0;
    paint_check_box(painter, QRectF(check).adjusted(inset, inset, -inset, -inset), look.check, look.hovered,
                    look.enabled, CHECK_COLORS);

    // The totals keep their whole width; the name has what is left between the box and them.
    const QFont totals_font = Theme::font(Theme::FONT_TITLE);
    const int totals_width = label_width(QFontMetrics(totals_font), totals);
    const QRect totals_rect(local.right() + 1 - HEADER_MARGIN - totals_width, 0, totals_width, local.height());
    const int name_left = HEADER_MARGIN + HEADER_CHECK_WIDGET + HEADER_NAME_GAP;
    const QRect name_rect = mirrored(QRect(name_left, 0, std::max(0, totals_rect.left() - name_left), local.height()),
                                     local.width());
    painter.setFont(Theme::font(Theme::FONT_SUBHEADER));
    painter.setPen(QColor(Theme::TEXT_MAIN));
    painter.drawText(name_rect, Qt::AlignLeft | Qt::AlignVCenter, name);
    painter.setFont(totals_font);
    painter.setPen(QColor(Theme::ACCENT_TEXT));
    painter.drawText(mirrored(totals_rect, local.width()), Qt::AlignLeft | Qt::AlignVCenter, totals);

    if (look.focused) {
        paint_focus_ring(painter, QRectF(check), HEADER_RING_RADIUS);
    }
    painter.restore();
}

}  // namespace sorvanta::ui
