#pragma once

#include <QWidget>

#include <functional>

#include "core/optimizer.h"
#include "core/platform/system_info.h"
#include "ui/window_post.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace sorvanta::ui {

// The booster tab: a card with the memory gauge and the one-click boost button, and a log that
// narrates each boost. The boost runs on a background thread.
class GameBoostTab : public QWidget {
    Q_OBJECT

public:
    using BoostRun = std::function<BoostResult()>;
    using RamProbe = std::function<RamInfo()>;

    // run_boost must own what it uses: it may outlive the tab.
    GameBoostTab(QWidget* parent, BoostRun run_boost, RamProbe ram_info);

    // Re-reads memory; at construction and after each boost only.
    void refresh_ram_gauge();
    void on_boost_click();

    QLabel* lbl_ram_title() const { return lbl_ram_title_; }
    QProgressBar* ram_progress() const { return ram_progress_; }
    QLabel* lbl_total_ram() const { return lbl_total_ram_; }
    QLabel* lbl_avail_ram() const { return lbl_avail_ram_; }
    QPushButton* btn_boost() const { return btn_boost_; }

    // Compact for a short window: the Boost button right below the heading; roomy otherwise.
    void set_compact(bool compact);
    QPlainTextEdit* log_box() const { return log_box_; }
    // Under the button: what failed in the last boost (the DNS flush), hidden when nothing did.
    QLabel* lbl_boost_note() const { return lbl_boost_note_; }

signals:
    // After the result of a boost has been shown.
    void boost_finished(const sorvanta::BoostResult& result);

private:
    QWidget* build_booster_card();
    QWidget* build_log_card();
    void arrange_booster_card();
    void on_boost_complete(const BoostResult& res);
    void append_log(const QString& line);

    BoostRun run_boost_;
    RamProbe ram_info_;
    bool compact_ = false;
    QWidget* booster_card_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* description_ = nullptr;
    QWidget* figures_ = nullptr;
    QLabel* lbl_ram_title_ = nullptr;
    QProgressBar* ram_progress_ = nullptr;
    QLabel* lbl_total_ram_ = nullptr;
    QLabel* lbl_avail_ram_ = nullptr;
    QPushButton* btn_boost_ = nullptr;
    QPlainTextEdit* log_box_ = nullptr;
    QLabel* lbl_boost_note_ = nullptr;
    PostTarget post_target_{this};
};

}  // namespace sorvanta::ui
