#pragma once

#include <QFrame>
#include <QModelIndex>

#include <functional>
#include <map>
#include <memory>

#include "core/records/models.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace sorvanta::ui {

class AgeFilterBox;
class ProjectFoldersButton;
class CategoryListView;
class TargetListModel;

// The cleaner tab: a search entry, the age filter and three selection presets above a scrolling
// list of category sections. The window owns what the age filter does: it scans again. Check
// marks are written straight into the targets and groups of the loaded result; on_selection_changed
// runs once after every change, a preset's included. The list is one Tab stop, as a list is on
// Windows: the arrows move between section boxes and rows, Home and End to the first and the
// last, Space ticks.
class CleanerTab : public QFrame {
    Q_OBJECT

public:
    CleanerTab(QWidget* parent, std::function<void()> on_selection_changed);

    // Replaces the whole list. The groups must outlive the list, that is, stay alive until the next
    // load_groups or the widget's end. The search typed stays and keeps to its rows in the new list.
    void load_groups(std::map<CategoryType, CategoryGroup>& groups);

    // The sections and rows the search keeps, and the list that shows them.
    TargetListModel* model() const { return model_; }
    CategoryListView* view() const { return view_; }
    QLineEdit* search_entry() const { return search_entry_; }
    AgeFilterBox* age_filter() const { return age_filter_; }
    ProjectFoldersButton* project_folders() const { return project_folders_; }
    QPushButton* btn_select_all() const { return btn_select_all_; }
    QPushButton* btn_deselect_all() const { return btn_deselect_all_; }
    QPushButton* btn_recommended_only() const { return btn_recommended_only_; }
    // The "Click 'Scan System' ..." message while the loaded result is empty, otherwise null.
    QLabel* empty_message() const { return empty_message_; }
    // "No targets match “zzzq”", shown in place of the list while the search keeps no row.
    QLabel* no_match_message() const { return no_match_message_; }
    // The item of the list that Tab stops at: the last one the arrows reached, or the first shown;
    // invalid when the list shows nothing to tick.
    QModelIndex tab_stop() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* build_toolbar();
    QPushButton* make_preset_button(const QString& text, int width, const char* tone);
    void show_empty_message();
    void on_search_key();
    // Shows the list, or the no-match message when a search keeps nothing of a result that has rows.
    void show_list_or_no_match();

    std::function<void()> on_selection_changed_;
    QLineEdit* search_entry_ = nullptr;
    AgeFilterBox* age_filter_ = nullptr;
    ProjectFoldersButton* project_folders_ = nullptr;
    QPushButton* btn_select_all_ = nullptr;
    QPushButton* btn_deselect_all_ = nullptr;
    QPushButton* btn_recommended_only_ = nullptr;
    TargetListModel* model_ = nullptr;
    CategoryListView* view_ = nullptr;
    QVBoxLayout* list_layout_ = nullptr;
    // Stands in for the list while a loaded result is empty; gone with the next load of targets.
    std::unique_ptr<QWidget> empty_page_;
    QLabel* empty_message_ = nullptr;
    QWidget* no_match_page_ = nullptr;
    QLabel* no_match_message_ = nullptr;
    // Whether the loaded result has any row for a search to keep.
    bool has_rows_ = false;
};

}  // namespace sorvanta::ui
