#pragma once

#include <QAbstractButton>
#include <QColor>

#include "ui/accessibility.h"

class QPainter;

namespace sorvanta::ui {

struct CheckBoxColors {
    QColor fill;
    QColor hover;
};

// Draws a rounded check box in box: filled with a white tick when checked, with a white dash when
// partly checked, an outline when not; the hover colour replaces the fill (or the outline) under
// the mouse.
void paint_check_box(QPainter& painter, const QRectF& box, Qt::CheckState state, bool hovered, bool enabled,
                     const CheckBoxColors& colors);

// A check box painted in the theme's colours, with an optional text to the right of the box.
// The box sits centred in a square of widget_size; clicking it or pressing Space toggles it. It
// can be set partly checked, which only the program does: a click on it then ticks it.
class ThemedCheckBox : public QAbstractButton, public AccessibleCheck {
    Q_OBJECT

public:
    ThemedCheckBox(int widget_size, int box_size, CheckBoxColors colors, QWidget* parent = nullptr);

    void set_check_state(Qt::CheckState state);
    Qt::CheckState check_state() const;

    Qt::CheckState accessible_check_state() const override { return check_state(); }
    void toggle_for_reader() override { click(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void checkStateSet() override;
    void nextCheckState() override;

private:
    void clear_partial();

    int widget_size_;
    int box_size_;
    CheckBoxColors colors_;
    bool partial_ = false;
};

}  // namespace sorvanta::ui
