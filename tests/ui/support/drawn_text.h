#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace sorvanta::ui::test {

// One run of text as a widget painted it, in the font it was painted with. A text mixing faces
// (an emoji before a word) comes as one run per face.
struct DrawnText {
    QString text;
    QFont font;
};

// Every run of text the widget and its visible children paint, in painting order. They paint into
// a device that keeps the text and draws nothing, at the widget's own dots per inch.
QList<DrawnText> texts_drawn_by(QWidget* widget);

// What is wrong with the way the font engine draws one user-perceived character, or an empty
// text when nothing is: no font has it, its advance is far from the font's size, it leaves no
// ink, or (outline_only) it is a bitmap glyph, which the Windows font engines cannot draw.
// device_pixel_ratio is the scale the window paints at.
QString glyph_problem(const QString& grapheme, const QFont& font, qreal device_pixel_ratio, bool outline_only);

// The user-perceived characters of a text, spaces left out.
QStringList graphemes(const QString& text);

// What is cut short in a widget tree: a push button, tab or label whose text is wider than the
// room it has, a tab bar that scrolls, a placeholder drawn shorter than it is. One line each.
QStringList cut_texts(QWidget* widget);

// What overlaps or is clipped in a widget tree, judged by geometry: two shown texts or controls
// (labels, buttons, fields, bars) whose rectangles meet, one reaching outside a parent that clips
// it (a scroll area's viewport excepted: what it hides is scrolled to), a wrapped label lower than
// its lines. One line each.
QStringList overlapping_parts(QWidget* widget);

}  // namespace sorvanta::ui::test
