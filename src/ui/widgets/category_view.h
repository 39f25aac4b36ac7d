#pragma once

#include <QAbstractItemView>
#include <QPersistentModelIndex>

#include <cstdint>
#include <vector>

#include "ui/accessibility.h"
#include "ui/widgets/target_list_model.h"

namespace sorvanta::ui {

// The scrolling list of the cleaner tab over a TargetListModel: each section's header bar, then
// its rows, laid out as the sections' widgets once were. Every header and every row has one
// height, so the layout is a few numbers per section and nothing per target; a search or a load
// costs the painting of what is on screen. The list is one Tab stop: the arrows move between
// headers and rows, PageUp and PageDown a screen of them, Home and End to the first and the last,
// Space ticks the item under the cursor, which is always in view; a click on a row or on a
// section's box ticks without moving the focus.
class CategoryListView final : public QAbstractItemView, public AccessibleCheckList {
    Q_OBJECT

public:
    CategoryListView(TargetListModel* model, QWidget* parent = nullptr);

    // Where a click ticks the item, in the viewport: the whole row, or a section's box.
    QRect check_rect(const QModelIndex& item) const;

    QRect visualRect(const QModelIndex& item) const override;
    void scrollTo(const QModelIndex& item, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;

    int accessible_item_count() const override;
    QModelIndex accessible_item(int position) const override;
    int accessible_position(const QModelIndex& item) const override;
    QRect accessible_screen_rect(const QModelIndex& item) const override;
    QModelIndex accessible_item_at(const QPoint& screen_point) const override;
    QModelIndex accessible_focus() const override { return currentIndex(); }
    std::uint64_t accessible_generation() const override { return generation_; }
    void toggle_for_reader(const QModelIndex& item) override;
    void focus_for_reader(const QModelIndex& item) override;

public slots:
    void reset() override;

protected:
    QModelIndex moveCursor(CursorAction cursor_action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex&) const override { return false; }
    void setSelection(const QRect&, QItemSelectionModel::SelectionFlags) override {}
    QRegion visualRegionForSelection(const QItemSelection&) const override { return {}; }
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

    void dataChanged(const QModelIndex& top_left, const QModelIndex& bottom_right,
                     const QList<int>& roles = QList<int>()) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // One section shown: where its header bar starts, how many rows follow, and the header's
    // place in reading order.
    struct Band {
        int top;
        int rows;
        int position;
    };

    void lay_out();
    int row_top(const Band& band, int row) const;
    // The section whose band holds the content y, or the one above the gap that holds it.
    const Band* band_at(int content_y) const;
    // The item a click at the point would tick.
    QModelIndex check_at(const QPoint& point) const;
    // The item a screen of the list away from the one at position, up (-1) or down (1).
    QModelIndex page_from(int position, int direction) const;
    void keep_current_in_view();
    void hover(const QModelIndex& item);
    void hover_under_cursor();
    void remember_current();
    void restore_current();

    TargetListModel* model_;
    std::vector<Band> bands_;
    int content_height_ = 0;
    std::uint64_t generation_ = 0;
    // The current item across a search, which remakes every index.
    TargetListModel::ItemKey current_key_;
    QPersistentModelIndex hovered_;
    QPersistentModelIndex pressed_;
};

}  // namespace sorvanta::ui
