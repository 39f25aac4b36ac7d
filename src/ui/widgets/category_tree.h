#pragma once

#include <QFrame>

#include <functional>
#include <map>
#include <vector>

#include "core/records/models.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace sorvanta::ui {

class AgeFilterBox;
class CategoryGroupWidget;

// The cleaner tab: a search entry, the age filter and three selection presets above a scrolling
// list of category sections. The window owns what the age filter does: it scans again. Check
// marks are written straight into the targets and groups of the loaded result; on_selection_changed
// runs after every change. The list is one Tab stop, as a list is on Windows: the arrows move
// between section boxes and rows, Home and End to the first and the last, Space ticks.
class CategoryTreeWidget : public QFrame {
    Q_OBJECT

public:
    CategoryTreeWidget(QWidget* parent, std::function<void()> on_selection_changed);

    // Replaces the whole list. The groups must outlive the list, that is, stay alive until the next
    // load_groups or the widget's end. The search text is not applied to the new rows.
    void load_groups(std::map<CategoryType, CategoryGroup>& groups);

    const std::vector<CategoryGroupWidget*>& group_widgets() const { return group_widgets_; }
    QLineEdit* search_entry() const { return search_entry_; }
    AgeFilterBox* age_filter() const { return age_filter_; }
    QPushButton* btn_select_all() const { return btn_select_all_; }
    QPushButton* btn_deselect_all() const { return btn_deselect_all_; }
    QPushButton* btn_recommended_only() const { return btn_recommended_only_; }
    // The "Click 'Scan System' ..." message while the loaded result is empty, otherwise null.
    QLabel* empty_message() const { return empty_message_; }
    // The one widget of the list that Tab stops at: the last one the arrows reached, or the first
    // shown; null when the list shows nothing to tick.
    QWidget* tab_stop() const { return tab_stop_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* build_toolbar();
    QPushButton* make_preset_button(const QString& text, int width, const char* tone);
    // The section boxes and rows in screen order, those the search hides left out.
    std::vector<QWidget*> shown_stops() const;
    void move_tab_stop(QWidget* stop, bool focus);
    bool navigate(QWidget* from, int key);
    void _on_search_key();
    void _set_all_selection(bool checked);
    void _select_recommended_only();

    std::function<void()> on_selection_changed_;
    QLineEdit* search_entry_ = nullptr;
    AgeFilterBox* age_filter_ = nullptr;
    QPushButton* btn_select_all_ = nullptr;
    QPushButton* btn_deselect_all_ = nullptr;
    QPushButton* btn_recommended_only_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* empty_message_ = nullptr;
    std::vector<CategoryGroupWidget*> group_widgets_;
    QWidget* tab_stop_ = nullptr;
};

}  // namespace sorvanta::ui
