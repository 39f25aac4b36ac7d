#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

namespace sorvanta::ui {

// How the cleaner list's items look: the header bar of a category section and the row of a
// target, each painted into the rectangle the list gives it.

inline constexpr int SECTION_HEADER_HEIGHT = 40;

// Every row has this height, which depends only on the theme's fonts.
int target_row_height();

// Where a section's check box sits in its header bar; a click there ticks the section.
QRect section_check_rect(const QRect& header);

struct ItemLook {
    Qt::CheckState check = Qt::Unchecked;
    // Under the mouse: anywhere on a row, on the box of a section.
    bool hovered = false;
    bool focused = false;
    bool enabled = true;
};

struct TargetRowTexts {
    QString name;
    QString path;
    QString badge;
    QColor badge_color;
    QString count;
    QString size;
};

// Check box, name over path, safety badge, item count and size; the name and path are cut short
// with an ellipsis where the row is too narrow.
void paint_target_row(QPainter& painter, const QRect& rect, const TargetRowTexts& texts, const ItemLook& look);

// The bar with the check box, the category's name and its totals on the right.
void paint_section_header(QPainter& painter, const QRect& rect, const QString& name, const QString& totals,
                          const ItemLook& look);

}  // namespace sorvanta::ui
