#include "ui/widgets/category_view.h"

#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>

#include "ui/accessible_list.h"
#include "ui/widgets/category_delegate.h"
#include "ui/widgets/category_items.h"

namespace sorvanta::ui {

namespace {

// The spacing of the page of section widgets the list replaces: a margin above the first section
// and below the last, a gap and a section's own top margin between sections, the header's gap to
// the rows, the rows' inset, their spacing and the margin below them.
constexpr int PAGE_MARGIN = 4;
constexpr int SECTION_GAP = 8;
constexpr int SECTION_TOP = 10;
constexpr int HEADER_TO_ROWS = 4 + 2;
constexpr int ROW_INSET = 10;
constexpr int ROW_SPACING = 4;
constexpr int ROWS_BOTTOM = 2;
// Room kept above and below the item the keyboard moves to, and the scroll of one wheel line.
constexpr int SCROLL_MARGIN = 8;
constexpr int SCROLL_STEP = 20;

int row_step() { return target_row_height() + ROW_SPACING; }

}  // namespace

CategoryListView::CategoryListView(TargetListModel* model, QWidget* parent)
    : QAbstractItemView(parent), model_(model) {
    setObjectName(QStringLiteral("CategoryList"));
    setAccessibleName(QCoreApplication::translate("CategoryView", "Targets to clean"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(ScrollPerPixel);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    // Only the keyboard scrolls to the item it moves to; a search or a load leaves the list where
    // it was.
    setAutoScroll(false);
    viewport()->setAutoFillBackground(false);
    viewport()->setMouseTracking(true);
    setItemDelegate(new CategoryItemDelegate(this));
    // A section's header and two of its rows at the least, however short the window: below that
    // the window scrolls instead.
    setMinimumHeight(PAGE_MARGIN + SECTION_TOP + SECTION_HEADER_HEIGHT + HEADER_TO_ROWS + 2 * row_step());
    register_accessible_widgets();
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { remember_current(); });
    setModel(model);
    // After the selection model's own reset, which forgets the current item.
    connect(model, &QAbstractItemModel::modelReset, this, [this] { restore_current(); });
    restore_current();
}

QRect CategoryListView::check_rect(const QModelIndex& item) const {
    const QRect rect = visualRect(item);
    return model_->is_section(item) ? section_check_rect(rect) : rect;
}

QRect CategoryListView::visualRect(const QModelIndex& item) const {
    if (!item.isValid() || item.model() != model_) {
        return {};
    }
    const bool section = model_->is_section(item);
    const auto place = static_cast<std::size_t>(section ? item.row() : item.parent().row());
    if (place >= bands_.size()) {
        return {};
    }
    const Band& band = bands_[place];
    const int offset = verticalOffset();
    const int width = viewport()->width();
    if (section) {
        return {0, band.top - offset, width, SECTION_HEADER_HEIGHT};
    }
    return {ROW_INSET, row_top(band, item.row()) - offset, width - 2 * ROW_INSET, target_row_height()};
}

void CategoryListView::scrollTo(const QModelIndex& item, ScrollHint hint) {
    if (!item.isValid()) {
        return;
    }
    // As a scroll area shows the widget that takes the focus: the row, or the section's box.
    QRect focus = check_rect(item);
    const QRect visible = viewport()->rect();
    QScrollBar* bar = verticalScrollBar();
    switch (hint) {
        case PositionAtTop:
            bar->setValue(bar->value() + focus.top());
            return;
        case PositionAtBottom:
            bar->setValue(bar->value() + focus.bottom() - visible.height() + 1);
            return;
        case PositionAtCenter:
            bar->setValue(bar->value() + focus.center().y() - visible.height() / 2);
            return;
        case EnsureVisible:
            break;
    }
    if (visible.contains(focus)) {
        return;
    }
    focus.adjust(0, -SCROLL_MARGIN, 0, SCROLL_MARGIN);
    if (focus.height() > visible.height()) {
        bar->setValue(bar->value() + focus.center().y() - visible.height() / 2);
    } else if (focus.bottom() > visible.bottom()) {
        bar->setValue(bar->value() + focus.bottom() - visible.height() + 1);
    } else if (focus.top() < visible.top()) {
        bar->setValue(bar->value() + focus.top());
    }
}

QModelIndex CategoryListView::indexAt(const QPoint& point) const {
    const int y = point.y() + verticalOffset();
    const Band* band = band_at(y);
    if (band == nullptr || point.x() < 0 || point.x() >= viewport()->width()) {
        return {};
    }
    const QModelIndex header = model_->index(static_cast<int>(band - bands_.data()), 0);
    if (y < band->top + SECTION_HEADER_HEIGHT) {
        return header;
    }
    const int into = y - row_top(*band, 0);
    if (into < 0 || into % row_step() >= target_row_height() || into / row_step() >= band->rows ||
        point.x() < ROW_INSET || point.x() >= viewport()->width() - ROW_INSET) {
        return {};
    }
    return model_->index(into / row_step(), 0, header);
}

int CategoryListView::accessible_item_count() const {
    return bands_.empty() ? 0 : bands_.back().position + 1 + bands_.back().rows;
}

QModelIndex CategoryListView::accessible_item(int position) const {
    if (position < 0 || position >= accessible_item_count()) {
        return {};
    }
    const auto band = std::prev(std::upper_bound(bands_.begin(), bands_.end(), position,
                                                 [](int wanted, const Band& each) { return wanted < each.position; }));
    const QModelIndex header = model_->index(static_cast<int>(band - bands_.begin()), 0);
    const int into = position - band->position;
    return into == 0 ? header : model_->index(into - 1, 0, header);
}

int CategoryListView::accessible_position(const QModelIndex& item) const {
    if (!item.isValid() || item.model() != model_) {
        return -1;
    }
    const bool section = model_->is_section(item);
    const auto place = static_cast<std::size_t>(section ? item.row() : item.parent().row());
    if (place >= bands_.size() || (!section && item.row() >= bands_[place].rows)) {
        return -1;
    }
    return bands_[place].position + (section ? 0 : 1 + item.row());
}

QRect CategoryListView::accessible_screen_rect(const QModelIndex& item) const {
    const QRect rect = visualRect(item);
    return {viewport()->mapToGlobal(rect.topLeft()), rect.size()};
}

QModelIndex CategoryListView::accessible_item_at(const QPoint& screen_point) const {
    return indexAt(viewport()->mapFromGlobal(screen_point));
}

void CategoryListView::toggle_for_reader(const QModelIndex& item) {
    if (isEnabled()) {
        model_->toggle(item);
    }
}

void CategoryListView::focus_for_reader(const QModelIndex& item) {
    selectionModel()->setCurrentIndex(item, QItemSelectionModel::NoUpdate);
    scrollTo(item);
    setFocus(Qt::OtherFocusReason);
}

void CategoryListView::reset() {
    QAbstractItemView::reset();
    ++generation_;
    lay_out();
    updateGeometries();
    hover_under_cursor();
    viewport()->update();
}

// Through headers and rows in reading order, staying put at either end.
QModelIndex CategoryListView::moveCursor(CursorAction cursor_action, Qt::KeyboardModifiers) {
    const int last = accessible_item_count() - 1;
    const int at = accessible_position(currentIndex());
    switch (cursor_action) {
        case MoveHome:
            return accessible_item(0);
        case MoveEnd:
            return accessible_item(last);
        case MovePageUp:
            return page_from(at, -1);
        case MovePageDown:
            return page_from(at, 1);
        case MoveUp:
        case MoveLeft:
        case MovePrevious:
            return accessible_item(std::max(at - 1, 0));
        case MoveDown:
        case MoveRight:
        case MoveNext:
            break;
    }
    return accessible_item(at < 0 ? 0 : std::min(at + 1, last));
}

int CategoryListView::verticalOffset() const { return verticalScrollBar()->value(); }

void CategoryListView::updateGeometries() {
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(SCROLL_STEP);
    bar->setPageStep(viewport()->height());
    bar->setRange(0, std::max(0, content_height_ - viewport()->height()));
    QAbstractItemView::updateGeometries();
    keep_current_in_view();
}

void CategoryListView::scrollContentsBy(int dx, int dy) {
    QAbstractItemView::scrollContentsBy(dx, dy);
    hover_under_cursor();
    keep_current_in_view();
}

QModelIndex CategoryListView::page_from(int position, int direction) const {
    const int last = accessible_item_count() - 1;
    if (position < 0) {
        return accessible_item(0);
    }
    // As far as one screen of the list reaches from the current item, but at least one item on.
    const int page = std::max(1, viewport()->height() - 2 * SCROLL_MARGIN);
    const int from = check_rect(accessible_item(position)).center().y();
    int to = position;
    for (int next = position + direction; next >= 0 && next <= last; next += direction) {
        if (std::abs(check_rect(accessible_item(next)).center().y() - from) > page && to != position) {
            break;
        }
        to = next;
    }
    return accessible_item(to);
}

// Space ticks the item under the keyboard's cursor: that item is always one the user can see.
// A scroll by the wheel or the bar that takes it out of sight brings the cursor along, to the
// nearest item wholly in view.
void CategoryListView::keep_current_in_view() {
    const QModelIndex current = currentIndex();
    const QRect visible = viewport()->rect();
    if (!current.isValid() || visible.isEmpty() || visible.contains(check_rect(current))) {
        return;
    }
    const int count = accessible_item_count();
    const bool above = check_rect(current).top() < visible.top();
    const int step = above ? 1 : -1;
    for (int position = accessible_position(current); position >= 0 && position < count; position += step) {
        const QModelIndex item = accessible_item(position);
        if (visible.contains(check_rect(item))) {
            selectionModel()->setCurrentIndex(item, QItemSelectionModel::NoUpdate);
            return;
        }
    }
}

void CategoryListView::dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right, const QList<int>&) {
    if (top_left == bottom_right) {
        update(top_left);
    } else {
        viewport()->update();
    }
    announce_item_checks(this);
}

void CategoryListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QAbstractItemView::currentChanged(current, previous);
    if (hasFocus()) {
        announce_item_focus(this, current);
    }
}

bool CategoryListView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Leave) {
        hover({});
    }
    return QAbstractItemView::viewportEvent(event);
}

void CategoryListView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QRect area = event->rect();
    const int offset = verticalOffset();
    const int width = viewport()->width();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus | QStyle::State_Selected);
    const QModelIndex current = hasFocus() ? currentIndex() : QModelIndex();
    QAbstractItemDelegate* delegate = itemDelegate();
    const auto paint_item = [&](const QModelIndex& item, const QRect& rect) {
        if (!rect.intersects(area)) {
            return;
        }
        QStyleOptionViewItem look = option;
        look.rect = rect;
        if (item == hovered_) {
            look.state |= QStyle::State_MouseOver;
        }
        if (item == current) {
            look.state |= QStyle::State_HasFocus;
        }
        delegate->paint(&painter, look, item);
    };
    for (std::size_t place = 0; place < bands_.size(); ++place) {
        const Band& band = bands_[place];
        const QModelIndex header = model_->index(static_cast<int>(place), 0);
        paint_item(header, QRect(0, band.top - offset, width, SECTION_HEADER_HEIGHT));
        // Only the rows the area shows, found by arithmetic.
        const int first_top = row_top(band, 0) - offset;
        const int first = std::max(0, (area.top() - first_top) / row_step());
        const int last = std::min(band.rows - 1, (area.bottom() - first_top) / row_step());
        for (int row = first; row <= last; ++row) {
            paint_item(model_->index(row, 0, header), QRect(ROW_INSET, first_top + row * row_step(),
                                                            width - 2 * ROW_INSET, target_row_height()));
        }
    }
}

void CategoryListView::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    if (current.isValid() && event->key() == Qt::Key_Space) {
        // A row ticks on every press, as its own widget did; a section's box, a button, once.
        if (!(model_->is_section(current) && event->isAutoRepeat())) {
            model_->toggle(current);
        }
        event->accept();
        return;
    }
    if (current.isValid() && event->modifiers() == Qt::NoModifier) {
        std::optional<CursorAction> move;
        switch (event->key()) {
            case Qt::Key_Down:
                move = MoveDown;
                break;
            case Qt::Key_Up:
                move = MoveUp;
                break;
            case Qt::Key_Home:
                move = MoveHome;
                break;
            case Qt::Key_End:
                move = MoveEnd;
                break;
            case Qt::Key_PageUp:
                move = MovePageUp;
                break;
            case Qt::Key_PageDown:
                move = MovePageDown;
                break;
            default:
                break;
        }
        if (move) {
            const QModelIndex target = moveCursor(*move, Qt::NoModifier);
            selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
            scrollTo(target);
            event->accept();
            return;
        }
    }
    // The arrows with a modifier scroll; the rest goes to the parents.
    QAbstractScrollArea::keyPressEvent(event);
}

void CategoryListView::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton ? check_at(event->position().toPoint()) : QModelIndex();
    event->setAccepted(pressed_.isValid());
}

void CategoryListView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_.isValid()) {
        event->ignore();
        return;
    }
    const QModelIndex pressed = pressed_;
    pressed_ = QModelIndex();
    // As a button: the click counts where the press and the release are on the same item.
    if (check_at(event->position().toPoint()) == pressed) {
        model_->toggle(pressed);
    }
    event->accept();
}

void CategoryListView::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void CategoryListView::mouseMoveEvent(QMouseEvent* event) { hover(check_at(event->position().toPoint())); }

void CategoryListView::lay_out() {
    bands_.clear();
    const int sections = model_->rowCount();
    bands_.reserve(static_cast<std::size_t>(sections));
    int y = PAGE_MARGIN;
    int position = 0;
    for (int section = 0; section < sections; ++section) {
        const int rows = model_->rowCount(model_->index(section, 0));
        y += (section == 0 ? 0 : SECTION_GAP) + SECTION_TOP;
        bands_.push_back({y, rows, position});
        y = row_top(bands_.back(), rows) - (rows > 0 ? ROW_SPACING : 0) + ROWS_BOTTOM;
        position += 1 + rows;
    }
    content_height_ = bands_.empty() ? 0 : y + PAGE_MARGIN;
}

int CategoryListView::row_top(const Band& band, int row) const {
    return band.top + SECTION_HEADER_HEIGHT + HEADER_TO_ROWS + row * row_step();
}

const CategoryListView::Band* CategoryListView::band_at(int content_y) const {
    const auto after = std::upper_bound(bands_.begin(), bands_.end(), content_y,
                                        [](int y, const Band& band) { return y < band.top; });
    return after == bands_.begin() ? nullptr : &*std::prev(after);
}

QModelIndex CategoryListView::check_at(const QPoint& point) const {
    const QModelIndex item = indexAt(point);
    return item.isValid() && check_rect(item).contains(point) ? item : QModelIndex();
}

void CategoryListView::hover(const QModelIndex& item) {
    if (item == hovered_) {
        return;
    }
    if (hovered_.isValid()) {
        viewport()->update(visualRect(hovered_));
    }
    hovered_ = item;
    if (item.isValid()) {
        viewport()->update(visualRect(item));
        viewport()->setCursor(Qt::PointingHandCursor);
    } else {
        viewport()->unsetCursor();
    }
}

void CategoryListView::hover_under_cursor() {
    hover(viewport()->underMouse() ? check_at(viewport()->mapFromGlobal(QCursor::pos())) : QModelIndex());
}

void CategoryListView::remember_current() { current_key_ = model_->key(currentIndex()); }

void CategoryListView::restore_current() {
    // The Tab stop never hides with its item: Tab would then pass the list by.
    QModelIndex current = model_->index_of(current_key_);
    if (!current.isValid()) {
        current = accessible_item(0);
    }
    setFocusPolicy(current.isValid() ? Qt::TabFocus : Qt::NoFocus);
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
}

}  // namespace sorvanta::ui
