#include "ui/widgets/category_group.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "ui/display_text.h"
#include "ui/theme.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/target_row.h"

namespace sorvanta::ui {

namespace {

// Hidden on purpose, as opposed to not shown yet because its parent is not: only the former
// stays hidden when the parent appears.
bool is_filtered_out(const QWidget* widget) {
    return widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

void set_filtered_in(QWidget* widget, bool shown) {
    if (is_filtered_out(widget) == shown) {
        widget->setHidden(!shown);
    }
}

}  // namespace

CategoryGroupWidget::CategoryGroupWidget(QWidget* parent, CategoryGroup& group,
                                         std::function<void()> on_selection_changed)
    : QWidget(parent),
      group_(group),
      on_selection_changed_(std::move(on_selection_changed)),
      master_check_(new ThemedCheckBox(24, 20, {QColor(Theme::PRIMARY), QColor(Theme::PRIMARY_HOVER)})),
      totals_label_(nullptr),
      rows_box_(new QWidget(this)) {
    auto* header = new QFrame(this);
    header->setObjectName(QStringLiteral("SectionHeader"));
    header->setFixedHeight(40);
    const QString category_name = from_utf8(to_string(group_.category));
    master_check_->setParent(header);
    master_check_->setAccessibleName(category_name);
    connect(master_check_, &ThemedCheckBox::clicked, this, [this] { _on_master_check_changed(); });

    auto* title = new QLabel(category_name, header);
    Theme::apply_text_style(title, Theme::FONT_SUBHEADER, Theme::TEXT_MAIN);
    // Written once: the totals describe what was found, not what is selected.
    totals_label_ = new QLabel(QStringLiteral("Total: %1 (%2 targets)")
                                  .arg(size_text(group_.total_size_bytes()))
                                  .arg(group_.total_count()),
                              header);
    Theme::apply_text_style(totals_label_, Theme::FONT_TITLE, Theme::ACCENT_TEXT);
    master_check_->setAccessibleDescription(totals_label_->text());

    auto* header_layout = new QHBoxLayout(header);
    header_layout->setContentsMargins(12, 0, 12, 0);
    header_layout->setSpacing(0);
    header_layout->addWidget(master_check_);
    header_layout->addSpacing(6);
    header_layout->addWidget(title, 1);
    header_layout->addWidget(totals_label_);

    auto* rows_layout = new QVBoxLayout(rows_box_);
    rows_layout->setContentsMargins(10, 2, 10, 2);
    rows_layout->setSpacing(4);
    rows_.reserve(group_.targets.size());
    for (const TargetPtr& target : group_.targets) {
        auto* row = new TargetRowItem(rows_box_, target, [this] { _on_item_toggled(); });
        rows_layout->addWidget(row);
        rows_.push_back(row);
    }
    // Caution rows start unticked, so from the first look the box tells its rows, not the flag
    // the group was made with.
    reflect_rows();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 10, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(header);
    layout->addWidget(rows_box_);
}

bool CategoryGroupWidget::master_chk_var() const { return master_check_->check_state() == Qt::Checked; }

void CategoryGroupWidget::reflect_rows() {
    const auto ticked = std::count_if(rows_.begin(), rows_.end(),
                                      [](const TargetRowItem* row) { return row->target()->checked; });
    const bool all_ticked = static_cast<std::size_t>(ticked) == rows_.size();
    master_check_->set_check_state(all_ticked ? Qt::Checked : ticked == 0 ? Qt::Unchecked : Qt::PartiallyChecked);
    group_.checked = all_ticked;
}

void CategoryGroupWidget::_on_master_check_changed() {
    const bool checked = master_check_->isChecked();
    group_.checked = checked;
    for (TargetRowItem* row : rows_) {
        row->set_checked(checked);
    }
    if (on_selection_changed_) {
        on_selection_changed_();
    }
}

void CategoryGroupWidget::_on_item_toggled() {
    reflect_rows();
    if (on_selection_changed_) {
        on_selection_changed_();
    }
}

void CategoryGroupWidget::filter_items(const QString& query) {
    std::vector<char> shown(rows_.size());
    bool any_visible = false;
    bool any_change = false;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        shown[i] = rows_[i]->matches(query) ? 1 : 0;
        any_visible = any_visible || shown[i] != 0;
        any_change = any_change || is_filtered_out(rows_[i]) == (shown[i] != 0);
    }
    if (any_change) {
        // Showing a row in a visible container lays the whole container out again, once per row;
        // with the container hidden meanwhile, it is laid out once when it comes back.
        const bool box_was_shown = rows_box_->isVisible();
        if (box_was_shown) {
            rows_box_->hide();
        }
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            set_filtered_in(rows_[i], shown[i] != 0);
        }
        if (box_was_shown) {
            rows_box_->show();
        }
    }
    set_filtered_in(this, query.isEmpty() || any_visible);
}

}  // namespace sorvanta::ui
