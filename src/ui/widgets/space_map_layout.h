#pragma once

#include <QRectF>
#include <vector>

namespace sorvanta::ui {

// The squarified treemap (Bruls, Huizing & van Wijk, 2000): rectangles for sizes given largest
// first, filling the area with areas in proportion to the sizes, each row laid along the shorter
// side and closed when one more tile would make its tiles less square. Sizes of 0 or less get an
// empty rectangle; the result is in the order of sizes.
std::vector<QRectF> squarify(const std::vector<double>& sizes, const QRectF& area);

}  // namespace sorvanta::ui
