#pragma once

#include <QDialog>

#include "core/records/models.h"
#include "ui/window_post.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace sorvanta::ui {

// Follows a clean or dry run: status, progress bar, one log line per handled target and the
// summary, which names what went to the Recycle Bin (never counted as freed), what the bin would
// not take and what the age filter kept, with a Close button that becomes "Done" when the run has
// finished. A dry run's words say what would be freed, never that anything was. It does not block
// the main window, and closing it early leaves the run going; later reports are then dropped.
class CleanProgressModal : public QDialog {
    Q_OBJECT

public:
    // Widens the dialog to its lines, never past its screen: a language longer than English
    // shows its title and status whole. Called again after a line's text changes.
    void widen_to_texts();
    enum class Run { clean, dry_run };

    // Shows the dialog at once; it deletes itself when closed.
    CleanProgressModal(QWidget* parent, const QString& title, Run run = Run::clean);

    // Called on the window thread with a copy of each report of the run.
    void update_progress(const CleanProgressReport& report);

    // For the thread running the clean: reports posted here die with the dialog.
    Poster poster() const { return post_target_.poster(); }

    QLabel* lbl_title() const { return lbl_title_; }
    QLabel* lbl_status() const { return lbl_status_; }
    QProgressBar* progress() const { return progress_; }
    QPlainTextEdit* log_box() const { return log_box_; }
    QPushButton* btn_close() const { return btn_close_; }

private:
    void show_summary(const CleanProgressReport& report);
    void show_dry_run_summary(const CleanProgressReport& report);
    // The bar full and the title saying the run has ended.
    void show_done(const QString& title);
    // The button becomes "Done", ready for Enter.
    void finish();
    // "[CLEAN] npm Package Cache (1.2 GB)", or what else happened to the target just handled.
    QString line_for(const CleanProgressReport& report) const;
    void on_close_click();
    void append_log(const QString& line);

    QLabel* lbl_title_;
    QLabel* lbl_status_;
    QProgressBar* progress_;
    QPlainTextEdit* log_box_;
    QPushButton* btn_close_;
    Run run_;
    bool finished_ = false;
    // How many of the report's recycled names the log has told of, each on its target's line.
    std::size_t recycled_told_ = 0;
    PostTarget post_target_{this};
};

}  // namespace sorvanta::ui
