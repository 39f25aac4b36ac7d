#include "support/tree_items.h"

#include <QAccessible>
#include <QtTest>

#include "ui/widgets/target_list_model.h"
#include "ui/widgets/cleaner_tab.h"
#include "ui/widgets/category_view.h"

namespace sorvanta::ui::test {

QModelIndex section_at(const CleanerTab& tree, int section) { return tree.model()->index(section, 0); }

QModelIndex row_at(const CleanerTab& tree, int section, int row) {
    return tree.model()->index(row, 0, section_at(tree, section));
}

QModelIndex section_of(const CleanerTab& tree, CategoryType category) {
    for (const QModelIndex& section : sections(tree)) {
        if (tree.model()->group(section).category == category) {
            return section;
        }
    }
    return {};
}

QList<QModelIndex> sections(const CleanerTab& tree) {
    QList<QModelIndex> found;
    for (int section = 0; section < tree.model()->rowCount(); ++section) {
        found << section_at(tree, section);
    }
    return found;
}

QList<QModelIndex> rows_of(const QModelIndex& section) {
    QList<QModelIndex> found;
    for (int row = 0; row < section.model()->rowCount(section); ++row) {
        found << section.model()->index(row, 0, section);
    }
    return found;
}

QList<QModelIndex> shown_rows(const CleanerTab& tree) {
    QList<QModelIndex> found;
    for (const QModelIndex& section : sections(tree)) {
        found << rows_of(section);
    }
    return found;
}

QModelIndex row_of(const CleanerTab& tree, const TargetPtr& target) {
    for (const QModelIndex& row : shown_rows(tree)) {
        if (tree.model()->target(row) == target) {
            return row;
        }
    }
    return {};
}

QString name_of(const QModelIndex& item) { return item.data(Qt::DisplayRole).toString(); }

const TargetPtr& target_of(const CleanerTab& tree, const QModelIndex& row) { return tree.model()->target(row); }

CategoryGroup& group_of(const CleanerTab& tree, const QModelIndex& item) { return tree.model()->group(item); }

Qt::CheckState check_state(const QModelIndex& item) {
    return static_cast<Qt::CheckState>(item.data(Qt::CheckStateRole).toInt());
}

void click(const CleanerTab& tree, const QModelIndex& item) {
    CategoryListView* view = tree.view();
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->check_rect(item).center());
}

QAccessibleInterface* accessible_item(const CleanerTab& tree, const QModelIndex& item) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(tree.view());
    return list->child(tree.view()->accessible_position(item));
}

}  // namespace sorvanta::ui::test
