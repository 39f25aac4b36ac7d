#include "ui/widgets/clean_progress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "ui/display_text.h"
#include "ui/accessibility.h"
#include "ui/theme.h"
#include "ui/widgets/credit_link.h"

namespace sorvanta::ui {

namespace {

constexpr int BAR_STEPS = 1000;

bool any_recycled(const CleanProgressReport& report) {
    return !report.recycled.empty() || report.recycled_bytes > 0;
}

}  // namespace

CleanProgressModal::CleanProgressModal(QWidget* parent, const QString& title, Run run)
    : QDialog(parent),
      lbl_title_(new QLabel(title, this)),
      lbl_status_(new QLabel(QCoreApplication::translate("CleanProgressModal", "Preparing operation..."), this)),
      progress_(new QProgressBar(this)),
      log_box_(new QPlainTextEdit(this)),
      btn_close_(new QPushButton(QCoreApplication::translate("CleanProgressModal", "Close"), this)),
      run_(run) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    name_after_text(this, title);
    setModal(false);
    setFixedSize(560, 470);

    Theme::apply_text_style(lbl_title_, Theme::FONT_HEADER, Theme::TEXT_MAIN);
    name_after_text(lbl_title_, title);
    auto* credit = new CreditButton(QCoreApplication::translate("CleanProgressModal", "Developed by @tovelbranck ↗"), "link", 22, this);
    Theme::apply_text_style(lbl_status_, Theme::FONT_BODY, Theme::TEXT_MUTED);

    progress_->setObjectName(QStringLiteral("CleanProgressBar"));
    progress_->setRange(0, BAR_STEPS);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    progress_->setFixedSize(480, 12);

    log_box_->setObjectName(QStringLiteral("CleanLog"));
    log_box_->setFont(Theme::log_font());
    log_box_->setReadOnly(true);
    log_box_->setAccessibleName(QCoreApplication::translate("CleanProgressModal", "Cleanup log"));
    // A stop that shows its ring and scrolls with the arrows, never a trap for Tab.
    log_box_->setTabChangesFocus(true);
    log_box_->setFixedSize(500, 210);

    Theme::style_button(btn_close_, "neutral", Theme::FONT_TITLE, 34);
    btn_close_->setMinimumWidth(140);
    btn_close_->setEnabled(false);
    connect(btn_close_, &QPushButton::clicked, this, [this] { on_close_click(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 18, 0, 15);
    layout->setSpacing(0);
    layout->addWidget(lbl_title_, 0, Qt::AlignHCenter);
    layout->addSpacing(2);
    layout->addWidget(credit, 0, Qt::AlignHCenter);
    layout->addSpacing(6 + 4);
    layout->addWidget(lbl_status_, 0, Qt::AlignHCenter);
    layout->addSpacing(4 + 8);
    layout->addWidget(progress_, 0, Qt::AlignHCenter);
    layout->addSpacing(8 + 8);
    layout->addWidget(log_box_, 0, Qt::AlignHCenter);
    layout->addSpacing(8 + 4);
    layout->addWidget(btn_close_, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    widen_to_texts();

    show();
    QTimer::singleShot(10, this, [this] {
        raise();
        activateWindow();
        // A run that ended in the meantime, or a notice, has its button ready for Enter.
        if (btn_close_->isEnabled()) {
            btn_close_->setFocus(Qt::ActiveWindowFocusReason);
        } else {
            setFocus(Qt::ActiveWindowFocusReason);
        }
    });
}

void CleanProgressModal::append_log(const QString& line) {
    log_box_->appendPlainText(line);
    log_box_->verticalScrollBar()->setValue(log_box_->verticalScrollBar()->maximum());
}

void CleanProgressModal::update_progress(const CleanProgressReport& report) {
    // One run, one summary: nothing follows the finished report.
    if (finished_) {
        return;
    }
    if (report.total_items > 0) {
        const double fraction =
            std::min(1.0, static_cast<double>(report.completed_items) / static_cast<double>(report.total_items));
        progress_->setValue(static_cast<int>(std::lround(fraction * BAR_STEPS)));
    }
    QString status = QCoreApplication::translate("CleanProgressModal", "Processed %1/%2 | %3: %4")
                         .arg(QLocale().toString(report.completed_items))
                         .arg(counted("CleanProgressModal", "%Ln items", "%Ln item", count_of(report.total_items)),
                              run_ == Run::dry_run ? QCoreApplication::translate("CleanProgressModal", "Would free") : QCoreApplication::translate("CleanProgressModal", "Freed"),
                              size_text(report.freed_bytes));
    if (any_recycled(report)) {
        status += QCoreApplication::translate("CleanProgressModal", " | In the Recycle Bin: %1").arg(size_text(report.recycled_bytes));
    }
    lbl_status_->setText(status);
    widen_to_texts();
    if (!report.current_item.empty()) {
        append_log(line_for(report));
    }
    recycled_told_ = std::max(recycled_told_, report.recycled.size());
    if (report.finished) {
        if (run_ == Run::dry_run) {
            show_dry_run_summary(report);
        } else {
            show_summary(report);
        }
    }
}

QString CleanProgressModal::line_for(const CleanProgressReport& report) const {
    const QString item = from_utf8(report.current_item);
    if (run_ == Run::dry_run) {
        return QCoreApplication::translate("CleanProgressModal", "[WOULD CLEAN] %1").arg(item);
    }
    // The cleaner names a target in the recycled list as it handles it: a name new since the last
    // report is this target's, which went to the bin (whole, or what of it the bin took).
    if (report.recycled.size() > recycled_told_) {
        return QCoreApplication::translate("CleanProgressModal", "[RECYCLED] %1").arg(item);
    }
    return QCoreApplication::translate("CleanProgressModal", "[CLEAN] %1").arg(item);
}

void CleanProgressModal::show_dry_run_summary(const CleanProgressReport& report) {
    const QString would_free = size_text(report.freed_bytes);
    show_done(QCoreApplication::translate("CleanProgressModal", "✅ Dry Run Complete"));
    lbl_status_->setText(QCoreApplication::translate("CleanProgressModal", "Dry run: %1 would be freed; nothing was deleted").arg(would_free));
    append_log(QString());
    append_log(QCoreApplication::translate("CleanProgressModal", "=== SUMMARY ==="));
    append_log(QCoreApplication::translate("CleanProgressModal", "Would be freed: %1 (dry run: nothing was deleted)").arg(would_free));
    finish();
}

void CleanProgressModal::show_summary(const CleanProgressReport& report) {
    show_done(QCoreApplication::translate("CleanProgressModal", "✅ Cleanup Operation Complete!"));
    const QString freed = size_text(report.freed_bytes);
    const QString recycled = size_text(report.recycled_bytes);
    // What went to the Recycle Bin still takes its space, so it is never called freed.
    if (any_recycled(report)) {
        lbl_status_->setText(
            QCoreApplication::translate("CleanProgressModal", "Reclaimed %1 of disk space; %2 moved to the Recycle Bin.").arg(freed, recycled));
    } else {
        lbl_status_->setText(QCoreApplication::translate("CleanProgressModal", "Successfully reclaimed %1 of disk space!").arg(freed));
    }
    append_log(QString());
    append_log(QCoreApplication::translate("CleanProgressModal", "=== SUMMARY ==="));
    append_log(QCoreApplication::translate("CleanProgressModal", "Total Space Reclaimed: %1").arg(freed));
    if (any_recycled(report)) {
        append_log(QCoreApplication::translate("CleanProgressModal", "Moved to the Recycle Bin: %1 (not freed until it is emptied)").arg(recycled));
    }
    if (!report.skipped.empty()) {
        append_log(QCoreApplication::translate("CleanProgressModal", "Skipped/Locked items: %1").arg(report.skipped.size()));
    }
    for (const std::string& line : report.not_recycled) {
        append_log(QCoreApplication::translate("CleanProgressModal", "[NOT RECYCLED] %1").arg(from_utf8(line)));
    }
    for (const std::string& line : report.kept_in_use) {
        append_log(from_utf8(line));
    }
    for (const std::string& line : report.kept_by_filter) {
        append_log(from_utf8(line));
    }
    finish();
}

void CleanProgressModal::show_done(const QString& title) {
    finished_ = true;
    progress_->setValue(BAR_STEPS);
    lbl_title_->setText(title);
    name_after_text(lbl_title_, title);
    Theme::apply_text_style(lbl_title_, Theme::FONT_HEADER, Theme::SUCCESS);
}

void CleanProgressModal::widen_to_texts() {
    const int needed = layout()->totalMinimumSize().width();
    const QScreen* shown_on = screen();
    const int room = shown_on != nullptr ? shown_on->availableGeometry().width() : needed;
    if (const int wanted = std::min(needed, room); wanted > width()) {
        setFixedWidth(wanted);
    }
}

void CleanProgressModal::finish() {
    widen_to_texts();
    btn_close_->setEnabled(true);
    btn_close_->setText(QCoreApplication::translate("CleanProgressModal", "Done"));
    name_after_text(btn_close_, btn_close_->text());
    Theme::set_tone(btn_close_, "primary");
    btn_close_->setFocus(Qt::OtherFocusReason);
}

// The title bar's close button and Escape end in the same close, through QDialog.
void CleanProgressModal::on_close_click() { close(); }

}  // namespace sorvanta::ui
