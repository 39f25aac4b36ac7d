#include "ui/window_fit.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMetaObject>
#include <QObject>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace sorvanta::ui {

namespace {

// The largest inside that fits the free area with the frame and the margin on every side.
QSize room_on(const QRect& available, const QMargins& frame) {
    return QSize(std::max(0, available.width() - frame.left() - frame.right() - 2 * SCREEN_MARGIN),
                 std::max(0, available.height() - frame.top() - frame.bottom() - 2 * SCREEN_MARGIN));
}

// Follows the window from screen to screen, and the free area of the screen it is on.
class ScreenFit final : public QObject {
public:
    ScreenFit(QWidget& window, QSize designed_minimum)
        : QObject(&window), window_(window), designed_minimum_(designed_minimum) {
        connect(window.windowHandle(), &QWindow::screenChanged, this, [this](QScreen* screen) { follow(screen); });
        follow(window.windowHandle()->screen());
    }

private:
    void follow(QScreen* screen) {
        disconnect(area_changed_);
        if (screen == nullptr) {
            return;
        }
        area_changed_ = connect(screen, &QScreen::availableGeometryChanged, this, [this] { keep_whole_soon(); });
        keep_whole_soon();
    }

    // The screen changes in the middle of a move, which then goes on to set the geometry it was
    // asked for: the window is fitted once the move is over.
    void keep_whole_soon() {
        QMetaObject::invokeMethod(this, [this] { keep_whole(); }, Qt::QueuedConnection);
    }

    void keep_whole() {
        const QWindow* handle = window_.windowHandle();
        if (handle == nullptr || handle->screen() == nullptr) {
            return;
        }
        const QRect available = handle->screen()->availableGeometry();
        const QMargins frame = handle->frameMargins();
        window_.setMinimumSize(fitting_minimum(designed_minimum_, available, frame));
        // A maximised or full-screen window is the system's to size.
        if (window_.isMaximized() || window_.isFullScreen()) {
            return;
        }
        const QRect kept = kept_geometry(window_.geometry(), available, frame);
        if (kept != window_.geometry()) {
            window_.setGeometry(kept);
        }
    }

    QWidget& window_;
    QSize designed_minimum_;
    QMetaObject::Connection area_changed_;
};

}  // namespace

QRect opening_geometry(QSize preferred, const QRect& available, const QMargins& frame) {
    QRect outer(QPoint(), preferred.boundedTo(room_on(available, frame)).grownBy(frame));
    outer.moveCenter(available.center());
    return outer.marginsRemoved(frame);
}

QSize fitting_minimum(QSize designed, const QRect& available, const QMargins& frame) {
    return designed.boundedTo(room_on(available, frame));
}

QRect kept_geometry(const QRect& current, const QRect& available, const QMargins& frame) {
    const QSize room = room_on(available, frame);
    if (current.width() <= room.width() && current.height() <= room.height()) {
        return current;
    }
    QRect outer = QRect(current.topLeft(), current.size().boundedTo(room)).marginsAdded(frame);
    const QRect inner_area = available.marginsRemoved(QMargins(SCREEN_MARGIN, SCREEN_MARGIN, SCREEN_MARGIN, SCREEN_MARGIN));
    outer.moveRight(std::min(outer.right(), inner_area.right()));
    outer.moveBottom(std::min(outer.bottom(), inner_area.bottom()));
    outer.moveLeft(std::max(outer.left(), inner_area.left()));
    outer.moveTop(std::max(outer.top(), inner_area.top()));
    return outer.marginsRemoved(frame);
}

void fit_to_screen(QWidget& window, QSize preferred, QSize designed_minimum) {
    // The window opens where the user is: on the screen under the mouse pointer, the one the
    // program was just started from.
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (screen == nullptr) {
        screen = window.screen();
    }
    // Placed on that screen first, frame unknown, so the native window is made there (a window is
    // on the screen its geometry lies on); made now, before the first show, so its frame is known;
    // then placed again with the frame.
    window.setScreen(screen);
    window.setGeometry(opening_geometry(preferred, screen->availableGeometry(), QMargins()));
    window.winId();
    const QWindow* handle = window.windowHandle();
    const QRect available = handle->screen()->availableGeometry();
    const QMargins frame = handle->frameMargins();
    window.setMinimumSize(fitting_minimum(designed_minimum, available, frame));
    window.setGeometry(opening_geometry(preferred, available, frame));
    new ScreenFit(window, designed_minimum);
}

}  // namespace sorvanta::ui
