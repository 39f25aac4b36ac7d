#pragma once

#include <QAbstractButton>
#include <QColor>

class QPainter;

namespace sorvanta::ui {

struct CheckBoxColors {
    QColor fill;
    QColor hover;
};

// Draws a rounded check box in box: filled with a white tick when checked, an outline when not;
// the hover colour replaces the fill (or the outline) under the mouse.
void paint_check_box(QPainter& painter, const QRectF& box, bool checked, bool hovered, bool enabled,
                     const CheckBoxColors& colors);

// A check box painted in the theme's colours, with an optional text to the right of the box.
// The box sits centred in a square of widget_size; clicking it or pressing Space toggles it.
class ThemedCheckBox : public QAbstractButton {
    Q_OBJECT

public:
    ThemedCheckBox(int widget_size, int box_size, CheckBoxColors colors, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    int widget_size_;
    int box_size_;
    CheckBoxColors colors_;
};

}  // namespace sorvanta::ui
