#pragma once

#include <QWidget>

#include <functional>
#include <vector>

#include "core/records/models.h"

class QLabel;

namespace sorvanta::ui {

class TargetRowItem;
class ThemedCheckBox;

// One category of the tree: a header bar with the master check box, the category's name and its
// totals, then one row per target. The box is ticked when every row is, partly ticked when some
// are; the group's flag says whether every row is. The group record must outlive the section.
class CategoryGroupWidget : public QWidget {
    Q_OBJECT

public:
    CategoryGroupWidget(QWidget* parent, CategoryGroup& group, std::function<void()> on_selection_changed);

    // query is already trimmed and lower-cased. Rows that do not match are hidden, and so is the
    // whole section when a non-empty query leaves it without rows.
    void filter_items(const QString& query);

    CategoryGroup& group() const { return group_; }
    const std::vector<TargetRowItem*>& rows() const { return rows_; }
    // Whether the box is fully ticked.
    bool master_chk_var() const;
    ThemedCheckBox* master_check() const { return master_check_; }
    QLabel* totals_label() const { return totals_label_; }

private:
    friend class CategoryTreeWidget;

    void reflect_rows();
    void _on_master_check_changed();
    void _on_item_toggled();

    CategoryGroup& group_;
    std::function<void()> on_selection_changed_;
    ThemedCheckBox* master_check_;
    QLabel* totals_label_;
    QWidget* rows_box_;
    std::vector<TargetRowItem*> rows_;
};

}  // namespace sorvanta::ui
