#pragma once

#include <QAbstractItemDelegate>

namespace sorvanta::ui {

// Paints the items of the cleaner list from the roles of TargetListModel: a section header for
// a top-level item, a target row for a child. The list passes State_MouseOver where the mouse
// would tick the item and State_HasFocus on the item that has the keyboard focus.
class CategoryItemDelegate final : public QAbstractItemDelegate {
    Q_OBJECT

public:
    using QAbstractItemDelegate::QAbstractItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& item) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& item) const override;
};

}  // namespace sorvanta::ui
