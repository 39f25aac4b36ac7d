#pragma once

#include <QFrame>
#include <QString>

#include <functional>

#include "core/platform/system_info.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace sorvanta::ui {

// The banner across the top of the window: title, privilege badge, credit link, the scanned disk's free
// space with a usage bar, and the three action buttons whose actions the window supplies.
class HeaderFrame : public QFrame {
    Q_OBJECT

public:
    using Action = std::function<void()>;
    using DiskProbe = std::function<DiskInfo()>;

    // admin decides the badge once; disk_info is read now and on every refresh_disk_info.
    HeaderFrame(QWidget* parent, Action on_scan_click, Action on_clean_click, Action on_dry_run_click,
                DiskProbe disk_info, bool admin, QString disk_name = QStringLiteral("Drive C"));

    void refresh_disk_info();

    // Compact for a short window: the buttons beside the title, smaller and on one line, the
    // subtitle and the disk line below them; roomy otherwise.
    void set_compact(bool compact);
    bool is_compact() const { return compact_; }

    QPushButton* btn_scan() const { return btn_scan_; }
    QPushButton* btn_dry_run() const { return btn_dry_run_; }
    QPushButton* btn_clean() const { return btn_clean_; }
    QLabel* disk_info_lbl() const { return disk_info_lbl_; }
    QProgressBar* disk_progress() const { return disk_progress_; }
    QLabel* privilege_badge() const { return badge_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void build_parts(bool admin);
    void arrange();
    QPushButton* make_action_button(const QString& text, const char* name, const char* tone, const Action& action);

    Action on_scan_click_;
    Action on_clean_click_;
    Action on_dry_run_click_;
    DiskProbe disk_info_;
    QString disk_name_;
    bool compact_ = false;
    QWidget* title_block_ = nullptr;
    QLabel* subtitle_ = nullptr;
    QWidget* buttons_ = nullptr;
    // The roomy arrangement's left column, measured for the buttons' width.
    QVBoxLayout* roomy_left_ = nullptr;
    QLabel* badge_ = nullptr;
    QLabel* disk_info_lbl_ = nullptr;
    QProgressBar* disk_progress_ = nullptr;
    QPushButton* btn_scan_ = nullptr;
    QPushButton* btn_dry_run_ = nullptr;
    QPushButton* btn_clean_ = nullptr;
};

}  // namespace sorvanta::ui
