/*
 * Measures a folder or drive on a background thread and shows the result as a map, a filtered
 * list, a breadcrumb and a legend, all read from one tree. measure starts the walk and finish_walk
 * takes its result; from then on show_folder moves map, breadcrumb, list and buttons together
 * whenever the folder shown changes. A pick in the list goes through the map, whose
 * selection_changed signal keeps selected_ and the buttons in step. Cleaning and recycling work on
 * copies of the selection in the background, then remove_from_map edits the tree in place and
 * shows the folder again.
 */
#include "ui/widgets/space_map_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/records/format.h"
#include "core/text/path_text.h"
#include "core/usage/usage_scan.h"
#include "ui/background.h"
#include "ui/theme.h"
#include "ui/widgets/confirm_modal.h"
#include "ui/widgets/flow_row.h"
#include "ui/widgets/space_map_view.h"

namespace sorvanta::ui {

namespace {

// 365 plain days, 31,536,000 seconds; leap days are not counted.
constexpr std::int64_t YEAR_SECONDS = 365LL * 24 * 3600;
// Held by the NAME cell: the row's index in entries_of for the folder shown, from which the list's
// handler finds the item again.
constexpr int ITEM_ROLE = Qt::UserRole;
// Held by the other cells: the number behind the text, for ListRow to compare.
constexpr int SORT_ROLE = Qt::UserRole + 1;

// The values serve as column numbers, so their order must match the header labels set in build.
enum Column { NAME, SIZE, SHARE, ITEMS, MODIFIED };

QString size_text(std::int64_t bytes) { return QString::fromStdString(format_size(bytes)); }

std::filesystem::path path_of_text(const QString& text) { return path_from_utf8(text.toStdString()); }

// Sorts each column by the number behind it, not by its text.
class ListRow : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override {
        // A row outside a tree has no sort column and is compared by name.
        const int column = treeWidget() != nullptr ? treeWidget()->sortColumn() : 0;
        // Names carry no SORT_ROLE number; compared as numbers they would all tie at 0.
        if (column == NAME) {
            return text(NAME).compare(other.text(NAME), Qt::CaseInsensitive) < 0;
        }
        return data(column, SORT_ROLE).toLongLong() < other.data(column, SORT_ROLE).toLongLong();
    }
};

}  // namespace

// build has to run before fill_drives, which adds to the combo box that build creates. The default
// confirm_ goes ahead on Yes alone, so closing the question counts as no.
SpaceMapTab::SpaceMapTab(QWidget* parent, DesktopServices services)
    : QWidget(parent), services_(std::move(services)), post_target_(this) {
    confirm_ = [this](const QString& question) {
        return QMessageBox::question(this, tr("Sorvanta Studio"), question) == QMessageBox::Yes;
    };
    build();
    fill_drives();
}

// Asks a running walk to stop. The worker holds its own share of the scan, so the object stays
// valid for it after the tab lets go.
SpaceMapTab::~SpaceMapTab() {
    if (scan_) {
        scan_->cancel();
    }
}

// Creates the widgets first and connects them last, so adding the first kind, which changes the
// current index, does not call fill_list while list_ is still null. The closing update_actions
// disables the three buttons, as there is no tree yet.
void SpaceMapTab::build() {
    setObjectName(QStringLiteral("SpaceMapTab"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* top = new QHBoxLayout;
    drives_ = new QComboBox(this);
    drives_->setAccessibleName(tr("Drive"));
    drives_->setPlaceholderText(tr("Pick a drive"));
    drives_->setMinimumWidth(220);
    drives_->view()->setAccessibleName(tr("Drives"));
    choose_ = new QPushButton(tr("Choose folder…"), this);
    choose_->setAccessibleName(tr("Choose folder…"));
    status_ = new QLabel(this);
    status_->setAccessibleName(tr("Walk status"));
    Theme::apply_text_style(status_, Theme::FONT_MUTED, Theme::TEXT_MUTED);
    // Long paths and totals are cut at the window's edge rather than widening it.
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    top->addWidget(drives_);
    top->addWidget(choose_);
    top->addWidget(status_, 1);
    layout->addLayout(top);

    breadcrumb_ = new QLabel(this);
    breadcrumb_->setAccessibleName(tr("Where you are"));
    breadcrumb_->setTextFormat(Qt::RichText);
    breadcrumb_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    breadcrumb_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    layout->addWidget(breadcrumb_);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    map_ = new SpaceMapView(splitter);
    auto* side = new QWidget(splitter);
    auto* side_layout = new QVBoxLayout(side);
    side_layout->setContentsMargins(0, 0, 0, 0);
    // Both rows wrap where the side is narrow (a long language, an 800 px window) rather than widen it.
    auto* filters = new FlowRow(4);
    kind_filter_ = new QComboBox(side);
    kind_filter_->setAccessibleName(tr("Show only this kind"));
    kind_filter_->view()->setAccessibleName(tr("Kinds"));
    // -1 stands for no filter, since 0 is already the first FileKind; fill_list compares kinds
    // only when the value is 0 or more.
    kind_filter_->addItem(tr("Every kind"), -1);
    for (std::size_t k = 0; k < FILE_KIND_COUNT; ++k) {
        kind_filter_->addItem(kind_name(static_cast<FileKind>(k)), static_cast<int>(k));
    }
    old_only_ = new QCheckBox(tr("Not changed for a year"), side);
    old_only_->setAccessibleName(tr("Not changed for a year"));
    filters->add_widget(kind_filter_, 0);
    filters->add_widget(old_only_, 8);
    side_layout->addLayout(filters);
    list_ = new QTreeWidget(side);
    list_->setObjectName(QStringLiteral("SpaceMapList"));
    list_->setAccessibleName(tr("Largest items"));
    list_->setRootIsDecorated(false);
    list_->setSortingEnabled(true);
    list_->setHeaderLabels({tr("Name"), tr("Size"), tr("Share"), tr("Items"), tr("Modified")});
    list_->header()->setSectionResizeMode(NAME, QHeaderView::Stretch);
    list_->sortByColumn(SIZE, Qt::DescendingOrder);
    list_->setMinimumHeight(40);
    side_layout->addWidget(list_, 1);
    auto* actions = new FlowRow(4);
    show_ = new QPushButton(tr("Show in Explorer"), side);
    show_->setAccessibleName(tr("Show in Explorer"));
    clean_ = new QPushButton(tr("Clean…"), side);
    clean_->setAccessibleName(tr("Clean…"));
    recycle_ = new QPushButton(tr("Move to Recycle Bin…"), side);
    recycle_->setAccessibleName(tr("Move to Recycle Bin…"));
    actions->add_widget(show_, 0, true);
    actions->add_widget(clean_, 6, true);
    actions->add_widget(recycle_, 6, true);
    side_layout->addLayout(actions);
    splitter->addWidget(map_);
    splitter->addWidget(side);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);

    legend_ = new QLabel(this);
    legend_->setAccessibleName(tr("Legend and totals by kind"));
    legend_->setTextFormat(Qt::RichText);
    // Wrapped between entries, never inside one, so every total stays readable on a narrow window.
    legend_->setWordWrap(true);
    legend_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(legend_);

    progress_timer_ = new QTimer(this);
    progress_timer_->setInterval(100);
    // Reads the scan's progress ten times a second rather than being told of each file. The path
    // goes in with the last arg, so a "%1" inside a folder name is not taken for a placeholder.
    connect(progress_timer_, &QTimer::timeout, this, [this] {
        if (scan_) {
            const UsageProgress progress = scan_->progress();
            status_->setText(tr("Measuring… %1 files, %2 — %3")
                                 .arg(progress.files)
                                 .arg(size_text(progress.bytes))
                                 .arg(QString::fromStdString(path_to_utf8(progress.current_folder))));
        }
    });
    // activated fires on a user's pick, even of the drive already current, so picking it again
    // measures it anew; filling the box from code starts no walk.
    connect(drives_, &QComboBox::activated, this, [this](int index) {
        measure(path_of_text(drives_->itemData(index).toString()));
    });
    connect(choose_, &QPushButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, tr("Choose folder…"));
        if (!folder.isEmpty()) {
            measure(path_of_text(folder));
        }
    });
    // The link is the node id that show_folder wrote into the href; show_folder checks its range.
    connect(breadcrumb_, &QLabel::linkActivated, this, [this](const QString& link) { show_folder(link.toUInt()); });
    // Picks in the list end up here too, because SpaceMapView::select emits this signal; that is
    // how they refresh the buttons.
    connect(map_, &SpaceMapView::selection_changed, this, [this](const MapItem& item) {
        selected_ = item;
        update_actions();
    });
    connect(map_, &SpaceMapView::folder_entered, this, [this](UsageId folder) { show_folder(folder); });
    // The row knows an index, not an item, so this works only while entries_of gives the same
    // order here as it gave fill_list. current is null when the list has no current row left, as
    // after clear().
    connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (current == nullptr || !tree_) {
            return;
        }
        const auto items = entries_of(*tree_, folder_);
        const int index = current->data(NAME, ITEM_ROLE).toInt();
        if (index >= 0 && index < static_cast<int>(items.size())) {
            selected_ = items[static_cast<std::size_t>(index)];
            map_->select(selected_);
        }
    });
    // A row becomes current before it is activated, so selected_ already holds its item; anything
    // but a folder is ignored.
    connect(list_, &QTreeWidget::itemActivated, this, [this] {
        if (tree_ && selected_.is_folder(*tree_)) {
            show_folder(selected_.node);
        }
    });
    connect(kind_filter_, &QComboBox::currentIndexChanged, this, [this] { fill_list(); });
    connect(old_only_, &QCheckBox::toggled, this, [this] { fill_list(); });
    connect(show_, &QPushButton::clicked, this, [this] { show_selected_in_folder(); });
    connect(clean_, &QPushButton::clicked, this, [this] { clean_selected(); });
    connect(recycle_, &QPushButton::clicked, this, [this] { recycle_selected(); });
    update_actions();
}

void SpaceMapTab::fill_drives() {
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QByteArray type = volume.fileSystemType();
        // Passes over volumes that cannot be read now, that report no size, or that are kernel,
        // memory or image file systems on Linux rather than a disk to tidy.
        if (!volume.isValid() || !volume.isReady() || volume.bytesTotal() <= 0 || type == "tmpfs" || type == "proc" ||
            type == "sysfs" || type == "devtmpfs" || type == "overlay" || type == "squashfs") {
            continue;
        }
        // The root path travels as the item's data, apart from the translated label, and is what
        // measure gets when the drive is picked.
        drives_->addItem(tr("%1 — %2 free of %3")
                             .arg(volume.rootPath(), size_text(volume.bytesAvailable()), size_text(volume.bytesTotal())),
                         volume.rootPath());
    }
}

// A new walk cancels the one still running and takes its place in scan_. The earlier tree stays on
// show, and usable, until the new one is finished.
void SpaceMapTab::measure(const std::filesystem::path& root) {
    if (scan_) {
        scan_->cancel();
    }
    auto scan = std::make_shared<UsageScan>(root);
    scan_ = scan;
    status_->setText(tr("Measuring %1…").arg(QString::fromStdString(path_to_utf8(root))));
    progress_timer_->start();
    const Poster poster = post_target_.poster();
    // The worker uses only what it captured by value. tab is merely handed on to the posted call,
    // which is where members and widgets are touched.
    run_in_background([scan, poster, scan_targets = services_.scan, tab = this] {
        auto tree = std::make_shared<UsageTree>(scan->run());
        TargetList targets;
        // A cancelled walk's result is dropped below, so the scan for targets is spared.
        if (scan_targets && !scan->cancelled()) {
            targets = scan_targets(nullptr).all_targets();
        }
        poster.post([scan, tree, targets, tab] {
            // Only the latest walk may finish. If B starts before A ends, A's call finds B in
            // scan_ and does nothing; without this test A would fill the tab and clear scan_, and
            // B's own result would then be dropped.
            if (tab->scan_ == scan) {
                tab->finish_walk(tree, targets);
            }
        });
    });
}

// Installs a finished walk. scan_ is cleared first, so measuring() is already false for whoever
// hears measured(), and marks_ is built before the legend and the map, which both read it.
void SpaceMapTab::finish_walk(std::shared_ptr<UsageTree> tree, TargetList targets) {
    scan_.reset();
    progress_timer_->stop();
    // The map still points at the old tree, which may be freed here. show_folder below gives it
    // the new one before any paint or mouse event can reach it, so nothing between may return
    // early or run an event loop.
    tree_ = std::move(tree);
    targets_ = std::move(targets);
    marks_ = mark_targets(*tree_, targets_);
    // Node 0 is the root of the walk, so its totals cover all of it; the tree must hold at least
    // this node.
    const UsageNode& root = tree_->nodes[0];
    QString text = tr("%1 in %2 files and %3 folders (%4 on disk)")
                       .arg(size_text(root.logical_bytes))
                       .arg(root.files)
                       .arg(root.folders)
                       .arg(size_text(root.allocated_bytes));
    const auto unreadable = tree_->unreadable();
    if (!unreadable.empty()) {
        // tr puts the count into %n and picks the plural form, then arg adds the first path: three
        // unreadable folders are told as a count of 3 and one example.
        text += QLatin1Char(' ') + tr("Access denied: %n folders, e.g. %1", nullptr, static_cast<int>(unreadable.size()))
                                       .arg(QString::fromStdString(path_to_utf8(tree_->path(unreadable.front()))));
    }
    status_->setText(text);
    fill_legend();
    show_folder(0);
    emit measured();
}

// Shows one folder everywhere and drops the selection. When the map itself moved, it calls in
// through folder_entered and is told the same folder again; its show_folder emits nothing, so this
// cannot go round in circles. Without a tree, or with an id past its end, nothing changes.
void SpaceMapTab::show_folder(UsageId folder) {
    if (!tree_ || folder >= tree_->nodes.size()) {
        return;
    }
    // Set before fill_list, which reads it.
    folder_ = folder;
    selected_ = {};
    map_->show_folder(tree_.get(), &marks_, folder);
    QStringList parts;
    // Climbs from the folder to the root and prepends, so the root ends up on the left. For node 7
    // in node 3 in the root, that gives links to 0 and 3, then 7 in bold.
    for (UsageId at = folder; at != NO_USAGE_NODE; at = tree_->nodes[at].parent) {
        const auto path = tree_->path(at);
        // The root shows its whole path, because the filename part of a drive's root is empty. The
        // label is rich text, so a & or < in a name has to be escaped.
        const QString name = QString::fromStdString(path_to_utf8(at == 0 ? path : path.filename())).toHtmlEscaped();
        // The name goes in last, so a percent sign and digit in it are left as they are.
        parts.prepend(at == folder ? QStringLiteral("<b>%1</b>").arg(name) : QStringLiteral("<a href=\"%1\">%2</a>").arg(at).arg(name));
    }
    breadcrumb_->setText(parts.join(QStringLiteral(" › ")));
    fill_list();
    update_actions();
}

// Rebuilds the rows for folder_ from entries_of, leaving out what the two filters reject. Rejected
// entries still count in i, so the index kept in a row fits the unfiltered entries.
void SpaceMapTab::fill_list() {
    list_->clear();
    if (!tree_) {
        return;
    }
    const auto items = entries_of(*tree_, folder_);
    const std::int64_t folder_bytes = tree_->nodes[folder_].logical_bytes;
    const int kind = kind_filter_->currentData().toInt();
    const std::int64_t year_ago = QDateTime::currentSecsSinceEpoch() - YEAR_SECONDS;
    // With sorting on, the tree could move rows while their cells are still being filled. Turning
    // it on again at the end sorts once, by the column and direction the header shows.
    list_->setSortingEnabled(false);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MapItemFacts facts = facts_of(*tree_, marks_, items[i]);
        // A time of 0 is never later than the cut-off, so such an item passes the old-only filter;
        // its date cell stays blank.
        if ((kind >= 0 && static_cast<int>(facts.kind) != kind) || (old_only_->isChecked() && facts.modified_seconds > year_ago)) {
            continue;
        }
        auto* row = new ListRow(list_);
        // Tenths of a percent: 250 of 1000 bytes gives 250, shown as 25.0%. The whole is the
        // folder's total, whatever the filters hide, and an empty folder gives 0 instead of a
        // division by zero.
        const double share = folder_bytes > 0 ? 1000.0 * static_cast<double>(facts.logical_bytes) / static_cast<double>(folder_bytes) : 0;
        row->setText(NAME, facts.target != nullptr ? facts.name + QStringLiteral(" — ") + target_text(*facts.target) : facts.name);
        row->setText(SIZE, size_text(facts.logical_bytes));
        row->setText(SHARE, QStringLiteral("%1%").arg(share / 10.0, 0, 'f', 1));
        row->setText(ITEMS, QString::number(facts.items));
        // The first ten characters of the ISO text are the date without the time.
        row->setText(MODIFIED, facts.modified_seconds > 0
                                   ? QDateTime::fromSecsSinceEpoch(facts.modified_seconds).toString(Qt::ISODate).left(10)
                                   : QString());
        row->setData(NAME, ITEM_ROLE, static_cast<int>(i));
        row->setData(SIZE, SORT_ROLE, static_cast<qlonglong>(facts.logical_bytes));
        // Bytes order the shares exactly, since all are parts of the same total, and rows that
        // round to the same percentage still sort properly.
        row->setData(SHARE, SORT_ROLE, static_cast<qlonglong>(facts.logical_bytes));
        row->setData(ITEMS, SORT_ROLE, static_cast<qlonglong>(facts.items));
        row->setData(MODIFIED, SORT_ROLE, static_cast<qlonglong>(facts.modified_seconds));
        row->setToolTip(NAME, hover_text(facts, folder_bytes));
        if (facts.target != nullptr) {
            row->setForeground(NAME, safety_color(facts.target->safety_level));
        }
    }
    list_->setSortingEnabled(true);
}

// Reads tree_ without a check, so it may run only once a walk has been installed. The totals are
// for the whole walk, not for the folder shown.
void SpaceMapTab::fill_legend() {
    QStringList entries;
    for (std::size_t k = 0; k < FILE_KIND_COUNT; ++k) {
        const auto kind = static_cast<FileKind>(k);
        entries << QStringLiteral("<span style=\"white-space:nowrap\"><span style=\"color:%1\">■</span> %2 %3</span>")
                       .arg(kind_color(kind).name(), kind_name(kind).toHtmlEscaped(), size_text(tree_->kind_bytes[k]));
    }
    for (const SafetyLevel level : {SafetyLevel::SAFE, SafetyLevel::RECOMMENDED, SafetyLevel::CAUTION}) {
        std::int64_t bytes = 0;
        // These sums use the sizes the targets themselves carry, while the kinds above are counted
        // by the walk, so the two groups need not add up to each other.
        for (const MarkedTarget& mark : marks_) {
            bytes += mark.target->safety_level == level ? mark.target->size_bytes : 0;
        }
        entries << QStringLiteral("<span style=\"white-space:nowrap\"><span style=\"color:%1\">■</span> %2 %3</span>")
                       .arg(safety_color(level).name(), QString::fromUtf8(to_string(level)), size_text(bytes));
    }
    // The plain spaces around the &nbsp; are where a line may break, as the entries themselves do
    // not wrap.
    legend_->setText(entries.join(QStringLiteral(" &nbsp; ")));
}

// map_->select emits selection_changed, whose handler sets the same item and buttons again but
// does not call the map back.
void SpaceMapTab::select(const MapItem& item) {
    selected_ = item;
    map_->select(item);
    update_actions();
}

// Nothing can be done with a "smaller" item, as it has no path of its own. Clean and recycle
// exclude each other: an item that is a target can be cleaned, others can be recycled.
void SpaceMapTab::update_actions() {
    const bool any = tree_ && selected_.node != NO_USAGE_NODE && !selected_.smaller;
    const CleanTarget* target = any ? facts_of(*tree_, marks_, selected_).target : nullptr;
    show_->setEnabled(any);
    clean_->setEnabled(target != nullptr);
    // The walk's root cannot be recycled, but a large file lying directly in it can: that item
    // also has node 0, with file set.
    recycle_->setEnabled(any && target == nullptr && !(selected_.node == 0 && !selected_.file));
}

QString SpaceMapTab::message() const { return status_->text(); }

QString SpaceMapTab::breadcrumb_text() const {
    QString plain = breadcrumb_->text();
    // Names were escaped in show_folder, so a "<" in the text always opens a tag and the pattern
    // cannot eat into a name.
    plain.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return plain;
}

// For a "smaller" item this gives the path of the folder holding it, so callers must rule such
// items out first; otherwise recycling one would take the whole folder. tree_ must be set.
std::filesystem::path SpaceMapTab::path_of(const MapItem& item) const {
    return item.file ? tree_->file_path(item.node, *item.file) : tree_->path(item.node);
}

void SpaceMapTab::show_selected_in_folder() {
    if (tree_ && selected_.node != NO_USAGE_NODE && !selected_.smaller && services_.show_in_folder) {
        services_.show_in_folder(path_of(selected_));
    }
}

void SpaceMapTab::clean_selected() {
    if (!tree_ || selected_.node == NO_USAGE_NODE) {
        return;
    }
    // facts_of gives a bare pointer, while the modal and the worker need the TargetPtr. The loop
    // below finds it in marks_ by address.
    const CleanTarget* target = facts_of(*tree_, marks_, selected_).target;
    if (target == nullptr || !services_.clean) {
        return;
    }
    TargetPtr chosen;
    for (const MarkedTarget& mark : marks_) {
        chosen = mark.target.get() == target ? mark.target : chosen;
    }
    // The cleaner tab's own confirmation: the same summary, the same Recycle Bin choice, the same
    // box that must stay ticked.
    const MapItem item = selected_;
    // The callback keeps its own copies, as the selection may move or a new walk may replace
    // marks_ before the user answers.
    auto* confirmation = new CleanConfirmationModal(this, {chosen}, [this, chosen, item](bool use_recycle_bin) {
        clean_confirmed(chosen, item, use_recycle_bin);
    });
    confirmation->setObjectName(QStringLiteral("space_map_clean_confirmation"));
}

void SpaceMapTab::clean_confirmed(const TargetPtr& chosen, const MapItem& item, bool use_recycle_bin) {
    const Poster poster = post_target_.poster();
    status_->setText(tr("Cleaning %1…").arg(QString::fromStdString(chosen->name)));
    // The service is copied too, so the worker does not reach into services_; the status and the
    // map change in the posted call.
    run_in_background([clean = services_.clean, chosen, poster, item, use_recycle_bin, tab = this] {
        const CleanProgressReport report = clean({chosen}, false, use_recycle_bin, {});
        poster.post([report, item, tab] {
            tab->status_->setText(tr("Cleaned: %1 freed").arg(size_text(report.freed_bytes)));
            tab->remove_from_map(item);
        });
    });
}

// Goes from guard to question to background move. The guard comes first, so the user is not asked
// about something that would then be refused.
void SpaceMapTab::recycle_selected() {
    if (!tree_ || selected_.node == NO_USAGE_NODE || selected_.smaller) {
        return;
    }
    const std::filesystem::path path = path_of(selected_);
    const QString shown = QString::fromStdString(path_to_utf8(path));
    // A service that was not provided counts as a refusal: without may_recycle there is nothing to
    // vouch for the path, so it stays.
    if (!services_.may_recycle || !services_.recycle || !services_.may_recycle(path)) {
        status_->setText(tr("%1 stays: a protected folder (a drive, the profile, a known folder, the Windows or "
                            "program folders) or what holds one never goes to the Recycle Bin from here.")
                             .arg(shown));
        return;
    }
    const MapItemFacts facts = facts_of(*tree_, marks_, selected_);
    if (!confirm_(tr("Move %1 (%2) to the Recycle Bin?").arg(shown, size_text(facts.logical_bytes)))) {
        return;
    }
    // Copied because the user can select something else while the move runs; the result must apply
    // to what was asked about.
    const MapItem item = selected_;
    const Poster poster = post_target_.poster();
    run_in_background([recycle = services_.recycle, path, poster, item, shown, tab = this] {
        const RecycleResult result = recycle(path);
        poster.post([result, item, shown, tab] {
            // already_gone is handled like a success, since either way the item is no longer on
            // the disk and has to leave the map.
            if (result == RecycleResult::recycled || result == RecycleResult::already_gone) {
                tab->status_->setText(tr("Moved %1 to the Recycle Bin.").arg(shown));
                tab->remove_from_map(item);
            } else {
                tab->status_->setText(tr("Could not move %1 to the Recycle Bin; left it in place: %2")
                                          .arg(shown, QString::fromUtf8(reason_left_in_place(result))));
            }
        });
    });
}

// Takes one item out of the tree and redraws from it, without a new walk. A file is removed by its
// index within its folder, anything else as a node.
void SpaceMapTab::remove_from_map(const MapItem& item) {
    if (!tree_) {
        return;
    }
    if (item.file) {
        tree_->remove_large_file(item.node, *item.file);
    } else {
        tree_->remove_node(item.node);
    }
    UsageId folder = folder_;
    // The folder shown may be the one just removed, if the user went into it while the worker ran;
    // then the nearest ancestor still present is shown. This relies on removed nodes keeping their
    // parent, and it stops at the root, which has none.
    while (folder != 0 && tree_->nodes[folder].kind == UsageNodeKind::REMOVED) {
        folder = tree_->nodes[folder].parent;
    }
    // Also clears the selection, which may still name the removed item.
    show_folder(folder);
    emit item_removed();
}

}  // namespace sorvanta::ui
