#include "ui/widgets/two_line_text.h"

#include <QFontMetrics>
#include <QRect>

#include <algorithm>

namespace sorvanta::ui {

void paint_two_lines(QPainter& painter, int left, int width, int height, const TextLine& upper, const TextLine& lower) {
    const QFontMetrics upper_metrics(upper.font);
    const QFontMetrics lower_metrics(lower.font);
    const int text_width = std::max(0, width);
    const int top = (height - upper_metrics.height() - lower_metrics.height()) / 2;
    const auto draw = [&](const TextLine& line, const QFontMetrics& metrics, int line_top) {
        painter.setFont(line.font);
        painter.setPen(line.color);
        painter.drawText(QRect(left, line_top, text_width, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(line.text, line.elide, text_width));
    };
    draw(upper, upper_metrics, top);
    draw(lower, lower_metrics, top + upper_metrics.height());
}

}  // namespace sorvanta::ui
