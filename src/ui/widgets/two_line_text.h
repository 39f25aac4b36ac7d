#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>

namespace sorvanta::ui {

struct TextLine {
    QString text;
    QFont font;
    QColor color;
    Qt::TextElideMode elide = Qt::ElideRight;
};

// Paints one line over the other, the pair centred in the given height and each line cut short
// with an ellipsis where it does not fit the width: the name-over-path of rows and list entries.
void paint_two_lines(QPainter& painter, int left, int width, int height, const TextLine& upper, const TextLine& lower);

}  // namespace sorvanta::ui
