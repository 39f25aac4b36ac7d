#pragma once

#include <QWidget>

#include <cstdint>
#include <filesystem>
#include <vector>
#include <memory>
#include <optional>

#include "core/records/models.h"
#include "core/records/target_nesting.h"
#include "ui/busy_focus.h"
#include "ui/services.h"
#include "ui/window_post.h"

class QTabWidget;
class QVBoxLayout;

namespace sorvanta::ui {

class CleanerTab;
class GameBoostTab;
class HeaderFrame;
class StatCard;

// The main window: header, three stat cards, and the cleaner and booster tabs. It runs the scan,
// clean and dry-run workflows on background threads and shows their results on its own thread.
// Every scan is made under the age chosen in the cleaner tab; choosing another one scans again.
class SorvantaApp : public QWidget {
    Q_OBJECT

public:
    // The first scan starts by itself half a second after construction.
    explicit SorvantaApp(DesktopServices services = system_services(), QWidget* parent = nullptr);

    void on_scan_click();
    void on_clean_click();
    void on_dry_run_click();
    // Recomputes the "Selected for Cleanup" card from the check marks of the current result.
    void update_selection_metrics();
    // Checked targets of the current result, groups in result order and targets in group order.
    TargetList get_selected_targets() const;

    const std::optional<ScanResult>& last_scan_result() const { return last_scan_result_; }
    // Everything the window shows, inside the scroll area that lets a short screen reach all of it.
    QWidget* content() const { return content_; }
    HeaderFrame* header() const { return header_; }
    StatCard* card_scanned() const { return card_scanned_; }
    StatCard* card_selected() const { return card_selected_; }
    StatCard* card_disk() const { return card_disk_; }
    CleanerTab* tree_widget() const { return tree_widget_; }
    GameBoostTab* boost_tab() const { return boost_tab_; }
    QTabWidget* tabs() const { return tabs_; }
    // Whether the window is short enough for its parts to take their compact arrangement.
    bool is_compact() const { return compact_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* build_stat_strip();
    QTabWidget* build_tabs();
    void refresh_disk_card();
    // opener gets the focus back when the notice closes.
    void show_no_targets_notice(QWidget* opener);
    void on_scan_finished(std::uint64_t scan_number, ScanResult result);
    void start_clean(bool dry_run, bool use_recycle_bin);
    void on_clean_finished(bool dry_run);
    void refresh_after_clean();
    // A boost deletes shader caches the list may show: their rows are measured again by a scan.
    void rescan_if_listed(const std::vector<std::filesystem::path>& cleared);
    // Scan waits for the scans at work; the age filter changes what the list shows, so it waits
    // for the cleans too.
    void update_busy_controls();
    void set_compact(bool compact);
    void fit_tabs(int width);

    // Shared with the background threads, which may outlive the window.
    std::shared_ptr<const DesktopServices> services_;
    std::optional<ScanResult> last_scan_result_;
    // Which of its targets lie in which, worked out once, so that a tick shows its total at once.
    std::optional<TargetNesting> last_scan_nesting_;
    // Scans are numbered from 1 in the order they start; the result shown is never replaced by
    // that of a scan started before it.
    std::uint64_t scans_started_ = 0;
    std::uint64_t shown_scan_ = 0;
    int scans_running_ = 0;
    int cleans_running_ = 0;
    bool compact_ = false;
    QWidget* content_ = nullptr;
    QVBoxLayout* content_layout_ = nullptr;
    HeaderFrame* header_ = nullptr;
    StatCard* card_scanned_ = nullptr;
    StatCard* card_selected_ = nullptr;
    StatCard* card_disk_ = nullptr;
    CleanerTab* tree_widget_ = nullptr;
    GameBoostTab* boost_tab_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    BusyFocus busy_focus_;
    PostTarget post_target_{this};
};

}  // namespace sorvanta::ui
