#include "ui/widgets/category_delegate.h"

#include <QColor>
#include <QPainter>

#include "ui/widgets/category_items.h"
#include "ui/widgets/target_list_model.h"

namespace sorvanta::ui {

void CategoryItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& item) const {
    const ItemLook look{static_cast<Qt::CheckState>(item.data(Qt::CheckStateRole).toInt()),
                        option.state.testFlag(QStyle::State_MouseOver), option.state.testFlag(QStyle::State_HasFocus),
                        option.state.testFlag(QStyle::State_Enabled)};
    if (!item.parent().isValid()) {
        paint_section_header(*painter, option.rect, item.data(Qt::DisplayRole).toString(),
                             item.data(TargetListModel::TotalsTextRole).toString(), look);
        return;
    }
    const TargetRowTexts texts{item.data(Qt::DisplayRole).toString(),
                               item.data(TargetListModel::PathRole).toString(),
                               item.data(TargetListModel::BadgeTextRole).toString(),
                               item.data(TargetListModel::BadgeColorRole).value<QColor>(),
                               item.data(TargetListModel::CountTextRole).toString(),
                               item.data(TargetListModel::SizeTextRole).toString()};
    paint_target_row(*painter, option.rect, texts, look);
}

QSize CategoryItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& item) const {
    return {480, item.parent().isValid() ? target_row_height() : SECTION_HEADER_HEIGHT};
}

}  // namespace sorvanta::ui
