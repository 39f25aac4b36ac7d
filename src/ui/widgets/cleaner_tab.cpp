#include "ui/widgets/cleaner_tab.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "ui/accessibility.h"
#include "ui/theme.h"
#include "ui/widgets/age_filter_box.h"
#include "ui/widgets/project_folders_button.h"
#include "ui/widgets/target_list_model.h"
#include "ui/widgets/category_view.h"
#include "ui/widgets/flow_row.h"

namespace sorvanta::ui {

CleanerTab::CleanerTab(QWidget* parent, std::function<void()> on_selection_changed)
    : QFrame(parent), on_selection_changed_(std::move(on_selection_changed)) {
    setObjectName(QStringLiteral("CleanerTab"));

    model_ = new TargetListModel(this);
    connect(model_, &TargetListModel::checks_changed, this, [this] {
        if (on_selection_changed_) {
            on_selection_changed_();
        }
    });

    // Made after the toolbar, the list follows its buttons in the Tab chain.
    QWidget* toolbar = build_toolbar();
    auto* list_box = new QWidget(this);
    list_box->setObjectName(QStringLiteral("Transparent"));
    view_ = new CategoryListView(model_, list_box);
    // Where the empty result's message stands, so both read as the same kind of page.
    no_match_page_ = new QWidget(list_box);
    no_match_page_->setObjectName(QStringLiteral("Transparent"));
    no_match_message_ = new QLabel(no_match_page_);
    Theme::apply_text_style(no_match_message_, Theme::FONT_SUBHEADER, Theme::TEXT_MUTED);
    no_match_message_->setAlignment(Qt::AlignCenter);
    no_match_message_->setWordWrap(true);
    auto* no_match_layout = new QVBoxLayout(no_match_page_);
    no_match_layout->setContentsMargins(0, 4 + 60, 0, 4);
    no_match_layout->addWidget(no_match_message_);
    no_match_layout->addStretch(1);
    no_match_page_->hide();
    list_layout_ = new QVBoxLayout(list_box);
    list_layout_->setContentsMargins(10, 0, 10, 10);
    list_layout_->addWidget(view_);
    list_layout_->addWidget(no_match_page_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(list_box, 1);
}

QWidget* CleanerTab::build_toolbar() {
    auto* toolbar = new QWidget(this);
    toolbar->setObjectName(QStringLiteral("Transparent"));

    search_entry_ = new QLineEdit(toolbar);
    search_entry_->setObjectName(QStringLiteral("SearchEntry"));
    search_entry_->setPlaceholderText(QCoreApplication::translate("CleanerTab", "🔎 Search targets by name, path, or extension..."));
    search_entry_->setFont(Theme::font(Theme::FONT_BODY));
    search_entry_->setFixedHeight(34);
    search_entry_->installEventFilter(this);
    search_entry_->setAccessibleName(QCoreApplication::translate("CleanerTab", "Search targets"));
    search_entry_->setAccessibleDescription(spoken_name(search_entry_->placeholderText()));

    age_filter_ = new AgeFilterBox(toolbar);
    age_filter_->setFixedHeight(34);
    project_folders_ = new ProjectFoldersButton(toolbar);

    btn_select_all_ = make_preset_button(QCoreApplication::translate("CleanerTab", "Select All"), 80, "neutral");
    btn_deselect_all_ = make_preset_button(QCoreApplication::translate("CleanerTab", "Deselect All"), 80, "neutral");
    btn_recommended_only_ = make_preset_button(QCoreApplication::translate("CleanerTab", "Safe & Recommended Only"), 160, "primary");
    btn_select_all_->setToolTip(QCoreApplication::translate("CleanerTab", "Ticks every target the search shows"));
    btn_deselect_all_->setToolTip(QCoreApplication::translate("CleanerTab", "Unticks every target the search shows"));
    btn_recommended_only_->setToolTip(
        QCoreApplication::translate("CleanerTab", "Ticks the Safe and Recommended targets the search shows and unticks its Caution ones"));
    connect(btn_select_all_, &QPushButton::clicked, model_, [this] { model_->set_all_checked(true); });
    connect(btn_deselect_all_, &QPushButton::clicked, model_, [this] { model_->set_all_checked(false); });
    connect(btn_recommended_only_, &QPushButton::clicked, model_, [this] { model_->check_all_but_caution(); });

    // The placeholder is the search's only label: the field is never narrower than it. Where the
    // width runs out, the presets move to a line of their own.
    const int placeholder_room = 2 * 10 + 2 * 2 + 2 * 4;
    search_entry_->setMinimumWidth(search_entry_->fontMetrics().horizontalAdvance(search_entry_->placeholderText()) +
                                   placeholder_room);
    auto* layout = new FlowRow(8);
    layout->setContentsMargins(15, 10, 15 + 2, 10);
    layout->add_widget(search_entry_, 0, true);
    layout->add_widget(age_filter_, 4 + 4);
    layout->add_widget(project_folders_, 4);
    layout->add_widget(btn_select_all_, 10 + 2);
    layout->add_widget(btn_deselect_all_, 4);
    layout->add_widget(btn_recommended_only_, 4);
    toolbar->setLayout(layout);
    return toolbar;
}

QPushButton* CleanerTab::make_preset_button(const QString& text, int width, const char* tone) {
    auto* button = new QPushButton(Theme::shown_as_written(text), this);
    button->setObjectName(QStringLiteral("PresetButton"));
    Theme::style_button(button, tone, Theme::FONT_MUTED, 30);
    // The width fits the text in Segoe UI; wider fallback fonts may need a little more.
    button->setMinimumWidth(width);
    return button;
}

void CleanerTab::load_groups(std::map<CategoryType, CategoryGroup>& groups) {
    model_->load(groups);
    const bool any_group = model_->rowCount() > 0;
    has_rows_ = any_group;
    if (any_group) {
        empty_message_ = nullptr;
        empty_page_.reset();
    } else if (!empty_page_) {
        show_empty_message();
    }
    // A rescan (after a clean, or under another age) keeps what the user was looking for.
    model_->filter(search_entry_->text().trimmed().toLower());
    if (any_group) {
        show_list_or_no_match();
    } else {
        view_->hide();
        no_match_page_->hide();
    }
    // A new result starts at the top, as a new page of sections did; a search keeps the scroll.
    view_->scrollToTop();
}

void CleanerTab::show_list_or_no_match() {
    const bool nothing_kept = model_->rowCount() == 0;
    if (nothing_kept) {
        no_match_message_->setText(QCoreApplication::translate("CleanerTab", "No targets match “%1”").arg(search_entry_->text().trimmed()));
    }
    no_match_page_->setVisible(nothing_kept);
    view_->setVisible(!nothing_kept);
}

void CleanerTab::show_empty_message() {
    empty_page_ = std::make_unique<QWidget>();
    empty_page_->setObjectName(QStringLiteral("Transparent"));
    auto* page_layout = new QVBoxLayout(empty_page_.get());
    page_layout->setContentsMargins(0, 4, 0, 4);
    page_layout->setSpacing(8);
    empty_message_ =
        new QLabel(QCoreApplication::translate("CleanerTab", "Click 'Scan System' to analyze system junk, developer caches, and browser storage."),
                   empty_page_.get());
    Theme::apply_text_style(empty_message_, Theme::FONT_SUBHEADER, Theme::TEXT_MUTED);
    empty_message_->setAlignment(Qt::AlignCenter);
    empty_message_->setWordWrap(true);
    page_layout->addSpacing(60);
    page_layout->addWidget(empty_message_);
    page_layout->addSpacing(60);
    page_layout->addStretch(1);
    list_layout_->addWidget(empty_page_.get());
}

QModelIndex CleanerTab::tab_stop() const { return view_->currentIndex(); }

bool CleanerTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == search_entry_) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
            !search_entry_->text().isEmpty()) {
            search_entry_->clear();
            return true;
        }
        if (event->type() == QEvent::KeyRelease) {
            on_search_key();
        }
    }
    return QFrame::eventFilter(watched, event);
}

void CleanerTab::on_search_key() {
    model_->filter(search_entry_->text().trimmed().toLower());
    if (has_rows_) {
        show_list_or_no_match();
    }
}

}  // namespace sorvanta::ui
