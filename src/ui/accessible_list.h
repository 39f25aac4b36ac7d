#pragma once

#include <QModelIndex>

class QAccessibleInterface;
class QWidget;

namespace sorvanta::ui {

// What a screen reader is told of a widget that paints a list of items (an AccessibleCheckList):
// a list of check boxes, one per item shown, each with Toggle, Press and SetFocus actions. Qt's
// accessibility cache owns the interface.
QAccessibleInterface* check_list_interface(QWidget* list);

// Tells a listening reader of every item it has looked at whose check mark changed since, ticked
// or partly ticked; items it never asked about cost nothing, so a preset over thousands of rows
// stays quick.
void announce_item_checks(QWidget* list);

// Tells a listening reader that the keyboard focus moved to the item.
void announce_item_focus(QWidget* list, const QModelIndex& item);

}  // namespace sorvanta::ui
