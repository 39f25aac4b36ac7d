#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace sorvanta::ui {

// Room left between the window's frame and the edges of the screen's free area.
inline constexpr int SCREEN_MARGIN = 10;

// Geometries here are of the window's inside (its client area), in the screen's logical pixels;
// frame is what the window manager adds around it (title bar, borders). available is the screen's
// free area: the whole screen less the taskbar.

// Where the window opens: the preferred size where it fits with its frame and the margin,
// otherwise as much of it as fits, centred on the free area.
QRect opening_geometry(QSize preferred, const QRect& available, const QMargins& frame);

// The designed minimum where it fits, otherwise what fits: never more than the free area holds.
QSize fitting_minimum(QSize designed, const QRect& available, const QMargins& frame);

// The window unchanged where it fits the free area; otherwise shrunk to what fits and moved into
// the area, so none of it is out of reach.
QRect kept_geometry(const QRect& current, const QRect& available, const QMargins& frame);

// Opens a top-level window on the screen under the mouse pointer, sized for it (the geometry and
// minimum above), and keeps it whole on every screen it is moved to and whenever its screen's free
// area changes (another scale, another resolution, the taskbar moved). Call once, before the
// window is first shown.
void fit_to_screen(QWidget& window, QSize preferred, QSize designed_minimum);

}  // namespace sorvanta::ui
