#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "ui/services.h"
#include "ui/widgets/space_map_items.h"
#include "ui/window_post.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;
class QTreeWidget;

namespace sorvanta {
class UsageScan;
}

namespace sorvanta::ui {

class SpaceMapView;

// The third tab: where a drive's or folder's space went. The walk and a scan (for its targets)
// run in the background; the map and the list beside it show the folder one is in, the list
// being the keyboard's and the screen reader's way into the map. What the user takes away from
// here goes to the Recycle Bin only, through the guards and after a yes, and leaves the map without
// a new walk.
class SpaceMapTab : public QWidget {
    Q_OBJECT

public:
    SpaceMapTab(QWidget* parent, DesktopServices services);
    ~SpaceMapTab() override;
    // The map takes whatever height the window gives it; it asks, for any width, only its least.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int) const override { return minimumSizeHint().height(); }

    // Starts a walk of the folder or drive; the tab shows it when it ends.
    void measure(const std::filesystem::path& root);
    bool measuring() const { return scan_ != nullptr; }
    // Asked before anything is moved or cleaned; true goes ahead. A dialog by default.
    void set_confirmation(std::function<bool(const QString& question)> confirm) { confirm_ = std::move(confirm); }

    const UsageTree* tree() const { return tree_.get(); }
    SpaceMapView* map() const { return map_; }
    QTreeWidget* list() const { return list_; }
    QString message() const;
    QString breadcrumb_text() const;
    // The item the list and the map have selected.
    MapItem selected() const { return selected_; }
    void select(const MapItem& item);

    void show_selected_in_folder();
    void clean_selected();
    void recycle_selected();

signals:
    void measured();
    void item_removed();

private:
    void build();
    void fill_drives();
    void show_folder(UsageId folder);
    void fill_list();
    void fill_legend();
    void update_actions();
    void finish_walk(std::shared_ptr<UsageTree> tree, TargetList targets);
    void remove_from_map(const MapItem& item);
    void clean_confirmed(const TargetPtr& chosen, const MapItem& item, bool use_recycle_bin);
    std::filesystem::path path_of(const MapItem& item) const;

    DesktopServices services_;
    PostTarget post_target_;
    std::function<bool(const QString&)> confirm_;
    std::shared_ptr<UsageTree> tree_;
    TargetList targets_;
    std::vector<MarkedTarget> marks_;
    UsageId folder_ = 0;
    MapItem selected_;
    std::shared_ptr<UsageScan> scan_;
    QTimer* progress_timer_ = nullptr;
    QComboBox* drives_ = nullptr;
    QPushButton* choose_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* breadcrumb_ = nullptr;
    SpaceMapView* map_ = nullptr;
    QComboBox* kind_filter_ = nullptr;
    QCheckBox* old_only_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QPushButton* show_ = nullptr;
    QPushButton* clean_ = nullptr;
    QPushButton* recycle_ = nullptr;
    QLabel* legend_ = nullptr;
};

}  // namespace sorvanta::ui
