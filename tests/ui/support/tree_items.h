#pragma once

#include <QList>
#include <QModelIndex>
#include <QString>

#include "core/records/models.h"

class QAccessibleInterface;

namespace sorvanta::ui {
class CleanerTab;
}

namespace sorvanta::ui::test {

// The cleaner list as a test reads it: its sections and rows are the items of the tree's model,
// which holds only what the search keeps.

QModelIndex section_at(const CleanerTab& tree, int section);
QModelIndex row_at(const CleanerTab& tree, int section, int row);
// The section of a category; invalid when the list does not show it.
QModelIndex section_of(const CleanerTab& tree, CategoryType category);
// The sections shown, in order.
QList<QModelIndex> sections(const CleanerTab& tree);
// The rows a section shows, in order.
QList<QModelIndex> rows_of(const QModelIndex& section);
// Every row shown, section after section.
QList<QModelIndex> shown_rows(const CleanerTab& tree);
// The row showing the target; invalid when the list does not show it.
QModelIndex row_of(const CleanerTab& tree, const TargetPtr& target);

QString name_of(const QModelIndex& item);
const TargetPtr& target_of(const CleanerTab& tree, const QModelIndex& row);
CategoryGroup& group_of(const CleanerTab& tree, const QModelIndex& item);
Qt::CheckState check_state(const QModelIndex& item);

// A left click where a click ticks the item, a row anywhere, a section on its box; the list
// scrolls to it first, as the user would.
void click(const CleanerTab& tree, const QModelIndex& item);

// The item as a screen reader finds it among the list's children.
QAccessibleInterface* accessible_item(const CleanerTab& tree, const QModelIndex& item);

}  // namespace sorvanta::ui::test
