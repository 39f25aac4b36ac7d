#include "ui/app.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <array>
#include <utility>

#include "core/text/path_text.h"
#include "ui/accessibility.h"
#include "ui/app_icon.h"
#include "ui/background.h"
#include "ui/display_text.h"
#include "ui/language_text.h"
#include "ui/theme.h"
#include "ui/widgets/age_filter_box.h"
#include "ui/widgets/project_folders_button.h"
#include "ui/widgets/boost_tab.h"
#include "ui/widgets/space_map_tab.h"
#include "ui/widgets/target_list_model.h"
#include "ui/widgets/cleaner_tab.h"
#include "ui/widgets/clean_progress.h"
#include "ui/widgets/confirm_modal.h"
#include "ui/widgets/header.h"
#include "ui/widgets/stat_card.h"
#include "ui/window_fit.h"

namespace sorvanta::ui {

namespace {

constexpr int FIRST_SCAN_DELAY_MS = 500;
constexpr QSize PREFERRED_SIZE{1140, 780};
constexpr QSize DESIGNED_MINIMUM_SIZE{1000, 700};
// Room the tab bar leaves beside its tabs, and the frame of the tab page around it.
constexpr int TAB_BAR_SLACK = 24;
QString scan_text() { return QCoreApplication::translate("SorvantaApp", "🔍 Scan System"); }

QString disk_usage_text(const DiskInfo& disk) {
    return QCoreApplication::translate("SorvantaApp", "%1 currently used (%2%)").arg(size_text(disk.used_bytes), decimal_text(disk.percent_used));
}

// Keyboard users find their place again where they left it: on the button that opened the dialog.
void return_focus_on_close(QDialog* dialog, QWidget* opener) {
    QObject::connect(dialog, &QDialog::finished, opener, [opener] {
        opener->activateWindow();
        opener->setFocus(Qt::OtherFocusReason);
    });
}

// A tab's page asks, for a width, only the height its parts need at the least: the window's scroll
// area takes what its content asks for a width as the least it may have, and the list and the log
// would otherwise ask for their comfortable heights and make a window scroll that fits.
class TabPage final : public QWidget {
public:
    int heightForWidth(int width) const override { return layout()->totalMinimumHeightForWidth(width); }
};

QWidget* tab_page(QWidget* content) {
    auto* page = new TabPage;
    page->setObjectName(QStringLiteral("Transparent"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 4, 8, 8);
    layout->addWidget(content);
    return page;
}

}  // namespace

SorvantaApp::SorvantaApp(DesktopServices services, QWidget* parent)
    : QWidget(parent), services_(std::make_shared<const DesktopServices>(std::move(services))) {
    setObjectName(QStringLiteral("SorvantaApp"));
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(QCoreApplication::translate("SorvantaApp", "Sorvanta Studio v2.0 - Performance & Gaming Suite"));
    setWindowIcon(app_icon());

    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("Transparent"));
    header_ = new HeaderFrame(
        content_, [this] { on_scan_click(); }, [this] { on_clean_click(); }, [this] { on_dry_run_click(); },
        services_->disk_info, services_->is_admin ? services_->is_admin() : false, engine_text(services_->disk_name));

    content_layout_ = new QVBoxLayout(content_);
    content_layout_->setContentsMargins(15, 15, 15, 15);
    content_layout_->setSpacing(10);
    content_layout_->addWidget(header_);
    content_layout_->addWidget(build_stat_strip());
    content_layout_->addWidget(build_tabs(), 1);

    // On a screen too short for every part at its least (800 x 600, or 1366 x 900 at 150 %) the
    // window scrolls rather than squeezing a part until its text is cut; wherever it fits, the
    // scroll bar never shows.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("WindowScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(content_);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    // Where the screen is short, the list (or the booster's log) gives up height: it scrolls.
    fit_to_screen(*this, PREFERRED_SIZE, DESIGNED_MINIMUM_SIZE);

    // Typing filters the list straight away.
    tree_widget_->search_entry()->setFocus();
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        tabs_->setCurrentIndex(0);
        tree_widget_->search_entry()->setFocus(Qt::ShortcutFocusReason);
        tree_widget_->search_entry()->selectAll();
    });
    QTimer::singleShot(FIRST_SCAN_DELAY_MS, this, [this] {
        // An age chosen, or Scan clicked, in the meantime has started the first scan already.
        if (scans_started_ == 0) {
            on_scan_click();
        }
    });
}

// A window shorter than the designed height, at the screen's scale (800 x 600, or 1366 x 900 at
// 150 %), gives the list and the Boost button the room the roomy header and cards would take.
void SorvantaApp::resizeEvent(QResizeEvent* event) {
    set_compact(height() < DESIGNED_MINIMUM_SIZE.height() * logicalDpiY() / 96);
    fit_tabs(event->size().width() - 2 * content_layout_->contentsMargins().left() - TAB_BAR_SLACK);
    QWidget::resizeEvent(event);
}

// Three tabs in a long language (French, German, Turkish) would not fit a narrow window with the
// roomy padding, and the bar would hide one behind scroll arrows: the first of these that fits,
// measured with the tabs' real texts.
void SorvantaApp::fit_tabs(int width) {
    if (tabs_ == nullptr) {
        return;
    }
    const std::array<std::pair<bool, Theme::FontStyle>, 3> densities{
        {{false, Theme::FONT_TITLE}, {true, Theme::FONT_TITLE}, {true, Theme::FONT_TAB_NARROW}}};
    for (const auto& [narrow, font] : densities) {
        if (tabs_->property("narrow").toBool() != narrow) {
            tabs_->setProperty("narrow", narrow);
            tabs_->style()->unpolish(tabs_);
            tabs_->style()->polish(tabs_);
            tabs_->tabBar()->style()->unpolish(tabs_->tabBar());
            tabs_->tabBar()->style()->polish(tabs_->tabBar());
        }
        tabs_->tabBar()->setFont(Theme::font(font));
        if (tabs_->tabBar()->sizeHint().width() <= width) {
            return;
        }
    }
}

void SorvantaApp::set_compact(bool compact) {
    if (compact == compact_) {
        return;
    }
    compact_ = compact;
    const int margin = compact ? 8 : 15;
    content_layout_->setContentsMargins(margin, margin, margin, margin);
    content_layout_->setSpacing(compact ? 6 : 10);
    header_->set_compact(compact);
    for (StatCard* card : {card_scanned_, card_selected_, card_disk_}) {
        card->set_compact(compact);
    }
    boost_tab_->set_compact(compact);
}

QWidget* SorvantaApp::build_stat_strip() {
    const DiskInfo disk = services_->disk_info ? services_->disk_info() : DiskInfo{};
    auto* strip = new QWidget(content_);
    strip->setObjectName(QStringLiteral("Transparent"));
    card_scanned_ = new StatCard(strip, QCoreApplication::translate("SorvantaApp", "Total Scanned Junk"), QStringLiteral("0 B"),
                                 counted("SorvantaApp", "%Ln total targets found", "%Ln total target found", 0), Theme::PRIMARY);
    card_selected_ = new StatCard(strip, QCoreApplication::translate("SorvantaApp", "Selected for Cleanup"), QStringLiteral("0 B"),
                                  counted("SorvantaApp", "%Ln targets selected", "%Ln target selected", 0), Theme::SUCCESS);
    card_disk_ = new StatCard(strip, QCoreApplication::translate("SorvantaApp", "%1: Free Space").arg(engine_text(services_->disk_name)), size_text(disk.free_bytes),
                              disk_usage_text(disk), Theme::PURPLE);
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5 + 5);
    layout->addWidget(card_scanned_, 1);
    layout->addWidget(card_selected_, 1);
    layout->addWidget(card_disk_, 1);
    return strip;
}

QTabWidget* SorvantaApp::build_tabs() {
    tabs_ = new QTabWidget(content_);
    tabs_->setObjectName(QStringLiteral("MainTabs"));
    tabs_->setDocumentMode(false);
    tabs_->tabBar()->setFont(Theme::font(Theme::FONT_TITLE));
    tabs_->tabBar()->setCursor(Qt::PointingHandCursor);
    tabs_->tabBar()->setDrawBase(false);

    tree_widget_ = new CleanerTab(nullptr, [this] { update_selection_metrics(); });
    connect(tree_widget_->age_filter(), &QComboBox::currentIndexChanged, this, [this] { on_scan_click(); });
    connect(tree_widget_->project_folders(), &ProjectFoldersButton::folder_chosen, this, [this](const QString& folder) {
        if (services_->add_project_folder) {
            services_->add_project_folder(std::filesystem::path(folder.toStdWString()));
        }
        on_scan_click();
    });
    boost_tab_ = new GameBoostTab(nullptr, services_->boost, services_->ram_info);
    connect(boost_tab_, &GameBoostTab::boost_finished, this,
            [this](const BoostResult& result) { rescan_if_listed(result.cleared_caches); });
    tabs_->addTab(tab_page(tree_widget_), Theme::shown_as_written(QCoreApplication::translate("SorvantaApp", "🧹 Junk & Cache Cleaner")));
    tabs_->addTab(tab_page(boost_tab_), Theme::shown_as_written(QCoreApplication::translate("SorvantaApp", "🚀 Game & RAM Booster")));
    tabs_->tabBar()->setAccessibleTabName(0, spoken_name(QCoreApplication::translate("SorvantaApp", "🧹 Junk & Cache Cleaner")));
    tabs_->tabBar()->setAccessibleTabName(1, spoken_name(QCoreApplication::translate("SorvantaApp", "🚀 Game & RAM Booster")));
    tabs_->addTab(tab_page(new SpaceMapTab(nullptr, *services_)), tr("Space Map"));
    return tabs_;
}

void SorvantaApp::update_busy_controls() {
    const bool scanning = scans_running_ > 0;
    busy_focus_.set_enabled(header_->btn_scan(), !scanning);
    header_->btn_scan()->setText(scanning ? QCoreApplication::translate("SorvantaApp", "⏳ Scanning...") : scan_text());
    name_after_text(header_->btn_scan(), header_->btn_scan()->text());
    busy_focus_.set_enabled(tree_widget_->age_filter(), !scanning && cleans_running_ == 0);
}

void SorvantaApp::on_scan_click() {
    const std::uint64_t scan_number = ++scans_started_;
    ++scans_running_;
    update_busy_controls();
    run_in_background([scan = services_->scan,
                       filter = tree_widget_->age_filter()->chosen_filter(std::chrono::system_clock::now()),
                       poster = post_target_.poster(), app = this, scan_number] {
        ScanResult result = scan ? scan(filter) : ScanResult{};
        poster.post([app, scan_number, result = std::move(result)]() mutable {
            app->on_scan_finished(scan_number, std::move(result));
        });
    });
}

void SorvantaApp::on_scan_finished(std::uint64_t scan_number, ScanResult result) {
    --scans_running_;
    update_busy_controls();
    // Scans overlap when Scan is clicked during a clean, which scans again at its end. A scan
    // started before the one shown saw the disk as it was earlier: its result would undo the newer.
    if (scan_number < shown_scan_) {
        return;
    }
    shown_scan_ = scan_number;
    // The old result lives until the tree has let go of its groups.
    const std::optional<ScanResult> previous = std::exchange(last_scan_result_, std::move(result));
    last_scan_nesting_.emplace(last_scan_result_->all_targets());
    tree_widget_->load_groups(last_scan_result_->groups);
    card_scanned_->update_metrics(size_text(last_scan_nesting_->total_size_bytes()),
                                  counted("SorvantaApp", "%Ln total targets found in %1s", "%Ln total target found in %1s",
                                                              count_of(last_scan_result_->total_targets()))
                                      .arg(decimal_text(last_scan_result_->elapsed_seconds)));
    update_selection_metrics();
}

void SorvantaApp::update_selection_metrics() {
    if (!last_scan_result_ || !last_scan_nesting_) {
        return;
    }
    card_selected_->update_metrics(
        size_text(last_scan_nesting_->selected_size_bytes()),
        counted("SorvantaApp", "%Ln targets selected for purge", "%Ln target selected for purge",
                                    count_of(last_scan_result_->selected_targets())));
}

TargetList SorvantaApp::get_selected_targets() const {
    TargetList selected;
    if (!last_scan_result_) {
        return selected;
    }
    for (const auto& [category, group] : last_scan_result_->groups) {
        for (const TargetPtr& target : group.targets) {
            if (target->checked) {
                selected.push_back(target);
            }
        }
    }
    return selected;
}

void SorvantaApp::show_no_targets_notice(QWidget* opener) {
    auto* notice = new CleanProgressModal(this, QCoreApplication::translate("SorvantaApp", "No Targets Selected"));
    notice->lbl_status()->setText(QCoreApplication::translate("SorvantaApp", "Please check at least one item or category to clean."));
    notice->widen_to_texts();
    notice->btn_close()->setEnabled(true);
    Theme::set_tone(notice->btn_close(), "primary");
    notice->btn_close()->setFocus(Qt::OtherFocusReason);
    return_focus_on_close(notice, opener);
}

void SorvantaApp::on_clean_click() {
    TargetList targets = get_selected_targets();
    if (targets.empty()) {
        show_no_targets_notice(header_->btn_clean());
        return;
    }
    // Only the marks the user set count as "selected by you": a rule's folder ticked from the start
    // was not.
    auto* confirmation = new CleanConfirmationModal(
        this, std::move(targets), [this](bool use_recycle_bin) { start_clean(false, use_recycle_bin); },
        [choices = &tree_widget_->model()->choices()](const CleanTarget& target) {
            return choices->ticked_by_user(target);
        });
    return_focus_on_close(confirmation, header_->btn_clean());
}

void SorvantaApp::on_dry_run_click() { start_clean(true, false); }

void SorvantaApp::start_clean(bool dry_run, bool use_recycle_bin) {
    // Taken now, so check marks changed while the confirmation was open count.
    TargetList targets = get_selected_targets();
    if (targets.empty()) {
        show_no_targets_notice(dry_run ? header_->btn_dry_run() : header_->btn_clean());
        return;
    }
    auto* dialog = new CleanProgressModal(
        this, dry_run ? QCoreApplication::translate("SorvantaApp", "🧪 Dry-Run Simulation") : QCoreApplication::translate("SorvantaApp", "🧹 System Cache Cleanup"),
        dry_run ? CleanProgressModal::Run::dry_run : CleanProgressModal::Run::clean);
    return_focus_on_close(dialog, dry_run ? header_->btn_dry_run() : header_->btn_clean());
    ++cleans_running_;
    update_busy_controls();
    run_in_background([clean = services_->clean, targets = std::move(targets), dry_run, use_recycle_bin, dialog,
                       dialog_poster = dialog->poster(), app_poster = post_target_.poster(), app = this] {
        const auto report_to_dialog = [&](CleanProgressReport report) {
            dialog_poster.post([dialog, report = std::move(report)] { dialog->update_progress(report); });
        };
        if (clean) {
            clean(targets, dry_run, use_recycle_bin, report_to_dialog);
        }
        // Queued after the last report, so the refresh follows it.
        app_poster.post([app, dry_run] { app->on_clean_finished(dry_run); });
    });
}

void SorvantaApp::on_clean_finished(bool dry_run) {
    --cleans_running_;
    update_busy_controls();
    // A dry run changed nothing on the disk, so the list still holds.
    if (!dry_run) {
        refresh_after_clean();
    }
}

void SorvantaApp::rescan_if_listed(const std::vector<std::filesystem::path>& cleared) {
    if (!last_scan_result_ || cleared.empty()) {
        return;
    }
    std::unordered_set<std::string> places;
    for (const std::filesystem::path& path : cleared) {
        places.insert(matching_form(path));
    }
    const TargetList listed = last_scan_result_->all_targets();
    const bool shown = std::any_of(listed.begin(), listed.end(),
                                   [&](const TargetPtr& target) { return places.contains(matching_form(target->path)); });
    if (shown) {
        refresh_disk_card();
        on_scan_click();
    }
}

void SorvantaApp::refresh_disk_card() {
    const DiskInfo disk = services_->disk_info ? services_->disk_info() : DiskInfo{};
    card_disk_->update_metrics(size_text(disk.free_bytes), disk_usage_text(disk));
}

void SorvantaApp::refresh_after_clean() {
    header_->refresh_disk_info();
    refresh_disk_card();
    on_scan_click();
}

}  // namespace sorvanta::ui
