/*
 * Divides a rectangle into tiles whose areas are proportional to the given sizes, keeping them
 * close to square. Rows are filled greedily along the shorter side of the free space, and each
 * finished row is cut off before the next begins. Results keep the order of the input.
 */
#include "ui/widgets/space_map_layout.h"

#include <algorithm>
#include <limits>

namespace sorvanta::ui {

namespace {

// The worst aspect ratio of a row of tiles of these areas along a side of length side.
double worst_ratio(double row_sum, double row_min, double row_max, double side) {
    // A row is row_sum / side thick and a tile of area a is a * side / row_sum long. The largest
    // tile gives the worst length to thickness, the smallest the worst thickness to length.
    const double side_squared = side * side;
    const double sum_squared = row_sum * row_sum;
    return std::max(side_squared * row_max / sum_squared, sum_squared / (side_squared * row_min));
}

}  // namespace

std::vector<QRectF> squarify(const std::vector<double>& sizes, const QRectF& area) {
    std::vector<QRectF> rects(sizes.size());
    double total = 0.0;
    std::size_t count = 0;
    // Counting stops at the first size that isn't positive; it and all after it keep empty
    // rectangles, so sizes should come largest first.
    while (count < sizes.size() && sizes[count] > 0.0) {
        total += sizes[count++];
    }
    if (total <= 0.0 || area.isEmpty()) {
        return rects;
    }
    const double scale = area.width() * area.height() / total;
    QRectF free = area;
    std::size_t start = 0;
    while (start < count) {
        const bool horizontal_row = free.width() >= free.height();  // the row stands along the left
        const double side = horizontal_row ? free.height() : free.width();
        double row_sum = sizes[start] * scale;
        double row_min = row_sum;
        double row_max = row_sum;
        std::size_t end = start + 1;
        double ratio = worst_ratio(row_sum, row_min, row_max, side);
        while (end < count) {
            const double next = sizes[end] * scale;
            const double next_ratio = worst_ratio(row_sum + next, std::min(row_min, next), std::max(row_max, next), side);
            // Equal ratios still join. Three sizes of 8 in a 6 by 4 area: one tile gives 2, two
            // give 2, three give 4.5, so the row closes with two tiles of 4 by 2.
            if (next_ratio > ratio) {
                break;
            }
            row_sum += next;
            row_min = std::min(row_min, next);
            row_max = std::max(row_max, next);
            ratio = next_ratio;
            ++end;
        }
        // The last row takes what is left, so rounding never leaves a sliver uncovered.
        const double thickness = end == count ? (horizontal_row ? free.width() : free.height()) : row_sum / side;
        double offset = 0.0;
        for (std::size_t i = start; i < end; ++i) {
            // The row's last tile ends exactly at the side, absorbing the rounding of those before
            // it.
            const double length = i + 1 == end ? side - offset : sizes[i] * scale / thickness;
            rects[i] = horizontal_row ? QRectF(free.left(), free.top() + offset, thickness, length)
                                      : QRectF(free.left() + offset, free.top(), length, thickness);
            offset += length;
        }
        free = horizontal_row ? QRectF(free.left() + thickness, free.top(), free.width() - thickness, free.height())
                              : QRectF(free.left(), free.top() + thickness, free.width(), free.height() - thickness);
        start = end;
    }
    return rects;
}

}  // namespace sorvanta::ui
