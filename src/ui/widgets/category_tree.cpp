#include "ui/widgets/category_tree.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <utility>

#include "ui/accessibility.h"
#include "ui/theme.h"
#include "ui/widgets/age_filter_box.h"
#include "ui/widgets/category_group.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/target_row.h"

namespace sorvanta::ui {

namespace {

QWidget* make_page() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Transparent"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(8);
    return page;
}

}  // namespace

CategoryTreeWidget::CategoryTreeWidget(QWidget* parent, std::function<void()> on_selection_changed)
    : QFrame(parent), on_selection_changed_(std::move(on_selection_changed)) {
    setObjectName(QStringLiteral("CategoryTree"));

    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    // Its rows take the focus and show it; the area itself would be a Tab stop showing nothing.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidget(make_page());

    auto* list_box = new QWidget(this);
    list_box->setObjectName(QStringLiteral("Transparent"));
    auto* list_layout = new QVBoxLayout(list_box);
    list_layout->setContentsMargins(10, 0, 10, 10);
    list_layout->addWidget(scroll_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(build_toolbar());
    layout->addWidget(list_box, 1);
}

QWidget* CategoryTreeWidget::build_toolbar() {
    auto* toolbar = new QWidget(this);
    toolbar->setObjectName(QStringLiteral("Transparent"));

    search_entry_ = new QLineEdit(toolbar);
    search_entry_->setObjectName(QStringLiteral("SearchEntry"));
    search_entry_->setPlaceholderText(QStringLiteral("🔎 Search targets by name, path, or extension..."));
    search_entry_->setFont(Theme::font(Theme::FONT_BODY));
    search_entry_->setFixedHeight(34);
    search_entry_->installEventFilter(this);
    search_entry_->setAccessibleName(QStringLiteral("Search targets"));
    search_entry_->setAccessibleDescription(spoken_name(search_entry_->placeholderText()));

    age_filter_ = new AgeFilterBox(toolbar);
    age_filter_->setFixedHeight(34);

    btn_select_all_ = make_preset_button(QStringLiteral("Select All"), 80, "neutral");
    btn_deselect_all_ = make_preset_button(QStringLiteral("Deselect All"), 80, "neutral");
    btn_recommended_only_ = make_preset_button(QStringLiteral("Safe & Recommended Only"), 160, "primary");
    connect(btn_select_all_, &QPushButton::clicked, this, [this] { _set_all_selection(true); });
    connect(btn_deselect_all_, &QPushButton::clicked, this, [this] { _set_all_selection(false); });
    connect(btn_recommended_only_, &QPushButton::clicked, this, [this] { _select_recommended_only(); });

    auto* layout = new QHBoxLayout(toolbar);
    layout->setContentsMargins(15, 10, 15 + 2, 10);
    layout->setSpacing(4);
    layout->addWidget(search_entry_, 1);
    layout->addSpacing(4);
    layout->addWidget(age_filter_);
    layout->addSpacing(10 + 2 - 4);
    layout->addWidget(btn_select_all_);
    layout->addWidget(btn_deselect_all_);
    layout->addWidget(btn_recommended_only_);
    return toolbar;
}

QPushButton* CategoryTreeWidget::make_preset_button(const QString& text, int width, const char* tone) {
    auto* button = new QPushButton(Theme::shown_as_written(text), this);
    button->setObjectName(QStringLiteral("PresetButton"));
    Theme::style_button(button, tone, Theme::FONT_MUTED, 30);
    // The width fits the text in Segoe UI; wider fallback fonts may need a little more.
    button->setMinimumWidth(width);
    return button;
}

void CategoryTreeWidget::load_groups(std::map<CategoryType, CategoryGroup>& groups) {
    group_widgets_.clear();
    empty_message_ = nullptr;
    tab_stop_ = nullptr;
    QWidget* page = make_page();
    auto* page_layout = static_cast<QVBoxLayout*>(page->layout());
    bool any_group = false;
    for (auto& [category, group] : groups) {
        if (group.targets.empty()) {
            continue;
        }
        any_group = true;
        auto* section = new CategoryGroupWidget(page, group, on_selection_changed_);
        page_layout->addWidget(section);
        group_widgets_.push_back(section);
    }
    if (!any_group) {
        empty_message_ =
            new QLabel(QStringLiteral("Click 'Scan System' to analyze system junk, developer caches, and browser storage."),
                       page);
        Theme::apply_text_style(empty_message_, Theme::FONT_SUBHEADER, Theme::TEXT_MUTED);
        empty_message_->setAlignment(Qt::AlignCenter);
        empty_message_->setWordWrap(true);
        page_layout->addSpacing(60);
        page_layout->addWidget(empty_message_);
        page_layout->addSpacing(60);
    }
    page_layout->addStretch(1);
    for (CategoryGroupWidget* section : group_widgets_) {
        section->master_check()->setFocusPolicy(Qt::NoFocus);
        section->master_check()->installEventFilter(this);
        for (TargetRowItem* row : section->rows()) {
            row->setFocusPolicy(Qt::NoFocus);
            row->installEventFilter(this);
        }
    }
    if (!group_widgets_.empty()) {
        move_tab_stop(group_widgets_.front()->master_check(), false);
    }
    // The previous page, with every section and message on it, goes with the swap.
    scroll_->setWidget(page);
}

std::vector<QWidget*> CategoryTreeWidget::shown_stops() const {
    std::vector<QWidget*> stops;
    for (CategoryGroupWidget* section : group_widgets_) {
        if (section->isHidden()) {
            continue;
        }
        stops.push_back(section->master_check());
        for (TargetRowItem* row : section->rows()) {
            if (!row->isHidden()) {
                stops.push_back(row);
            }
        }
    }
    return stops;
}

void CategoryTreeWidget::move_tab_stop(QWidget* stop, bool focus) {
    if (tab_stop_ != nullptr && tab_stop_ != stop) {
        tab_stop_->setFocusPolicy(Qt::NoFocus);
    }
    tab_stop_ = stop;
    if (stop == nullptr) {
        return;
    }
    // Tab only, as the buttons: a click ticks a row without leaving a focus ring on it.
    stop->setFocusPolicy(Qt::TabFocus);
    if (focus) {
        stop->setFocus(Qt::TabFocusReason);
        scroll_->ensureWidgetVisible(stop, 0, 8);
    }
}

bool CategoryTreeWidget::navigate(QWidget* from, int key) {
    const std::vector<QWidget*> stops = shown_stops();
    const auto at = std::find(stops.begin(), stops.end(), from);
    if (at == stops.end()) {
        return false;
    }
    auto to = at;
    switch (key) {
        case Qt::Key_Down:
            to = std::next(at) == stops.end() ? at : std::next(at);
            break;
        case Qt::Key_Up:
            to = at == stops.begin() ? at : std::prev(at);
            break;
        case Qt::Key_Home:
            to = stops.begin();
            break;
        case Qt::Key_End:
            to = std::prev(stops.end());
            break;
        default:
            return false;
    }
    move_tab_stop(*to, true);
    return true;
}

bool CategoryTreeWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched != search_entry_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier && navigate(static_cast<QWidget*>(watched), key->key())) {
            return true;
        }
    }
    if (watched == search_entry_) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
            !search_entry_->text().isEmpty()) {
            search_entry_->clear();
            return true;
        }
        if (event->type() == QEvent::KeyRelease) {
            _on_search_key();
        }
    }
    return QFrame::eventFilter(watched, event);
}

void CategoryTreeWidget::_on_search_key() {
    const QString query = search_entry_->text().trimmed().toLower();
    for (CategoryGroupWidget* section : group_widgets_) {
        section->filter_items(query);
    }
    // The Tab stop never hides with its row: Tab would then pass the list by.
    const std::vector<QWidget*> stops = shown_stops();
    if (std::find(stops.begin(), stops.end(), tab_stop_) == stops.end()) {
        move_tab_stop(stops.empty() ? nullptr : stops.front(), false);
    }
}

void CategoryTreeWidget::_set_all_selection(bool checked) {
    for (CategoryGroupWidget* section : group_widgets_) {
        section->master_check()->setChecked(checked);
        section->_on_master_check_changed();
    }
}

void CategoryTreeWidget::_select_recommended_only() {
    for (CategoryGroupWidget* section : group_widgets_) {
        for (TargetRowItem* row : section->rows()) {
            row->set_checked(row->target()->safety_level != SafetyLevel::CAUTION);
        }
        section->_on_item_toggled();
    }
}

}  // namespace sorvanta::ui
