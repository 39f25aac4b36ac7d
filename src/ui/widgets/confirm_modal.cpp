#include "ui/widgets/confirm_modal.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "core/target_marks.h"
#include "ui/display_text.h"
#include "ui/accessibility.h"
#include "ui/theme.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/confirm_entry.h"
#include "ui/widgets/confirm_list.h"
#include "ui/widgets/credit_link.h"
#include "ui/window_fit.h"

namespace sorvanta::ui {

namespace {

bool is_deleted_anyway(const CleanTarget& target) { return !goes_to_recycle_bin(target); }

QWidget* transparent_box(QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("Transparent"));
    return box;
}

}  // namespace

CleanConfirmationModal::CleanConfirmationModal(QWidget* parent, TargetList targets, ConfirmAction on_confirm,
                                               const TickedByUser& ticked_by_user)
    : QDialog(parent), targets_(std::move(targets)), on_confirm_callback_(std::move(on_confirm)) {
    // A target lying inside another one of the list frees nothing of its own.
    total_size_bytes_ = distinct_size_bytes(targets_, [](const CleanTarget&) { return true; });
    recyclable_size_bytes_ =
        distinct_size_bytes(targets_, [](const CleanTarget& target) { return goes_to_recycle_bin(target); });
    const auto users_own = [&](const CleanTarget& target) {
        return ticked_by_user ? ticked_by_user(target) : target.safety_level == SafetyLevel::CAUTION;
    };
    has_custom_items_ = std::any_of(targets_.begin(), targets_.end(),
                                    [&](const TargetPtr& t) { return is_custom_find(*t) && users_own(*t); });

    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QCoreApplication::translate("ConfirmModal", "🧹 Confirm System Cleanup - Sorvanta Studio"));
    name_after_text(this, windowTitle());
    setModal(false);
    // No larger than the free area of the window's screen (a 1366 x 900 screen at 150 % is 600
    // logical pixels high): the list gives up height and scrolls.
    const QWidget* window = parent != nullptr ? parent->window() : nullptr;
    const QScreen* screen = window != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    const QMargins frame =
        window != nullptr && window->windowHandle() != nullptr ? window->windowHandle()->frameMargins() : QMargins();
    setMinimumSize(fitting_minimum(QSize(600, 480), screen->availableGeometry(), frame));
    resize(fitting_minimum(QSize(660, 570), screen->availableGeometry(), frame));

    recycle_check_ = new ThemedCheckBox(24, 22, {QColor(Theme::PRIMARY), QColor(Theme::PRIMARY_HOVER)}, this);
    recycle_check_->setText(QCoreApplication::translate("ConfirmModal", "Move Recommended and Caution items to the Recycle Bin"));
    Theme::apply_text_style(recycle_check_, Theme::FONT_BODY, Theme::TEXT_MAIN);
    recycle_check_->setChecked(false);
    connect(recycle_check_, &ThemedCheckBox::toggled, this, [this] { show_what_will_be_freed(); });

    confirm_check_ = new ThemedCheckBox(24, 22, {QColor(Theme::SUCCESS), QColor(Theme::SUCCESS_HOVER)}, this);
    confirm_check_->setText(QCoreApplication::translate("ConfirmModal", "I confirm and want to delete the selected items listed above."));
    Theme::apply_text_style(confirm_check_, Theme::FONT_BODY, Theme::TEXT_MAIN);
    confirm_check_->setChecked(true);
    connect(confirm_check_, &ThemedCheckBox::toggled, this, [this] { on_checkbox_toggle(); });

    btn_cancel_ = new QPushButton(QCoreApplication::translate("ConfirmModal", "Cancel / Keep Files"), this);
    Theme::style_button(btn_cancel_, "outline", Theme::FONT_TITLE, 42);
    btn_delete_ = new QPushButton(QCoreApplication::translate("ConfirmModal", "⚡ Clean Files Now"), this);
    Theme::style_button(btn_delete_, "success", Theme::FONT_TITLE, 42);
    connect(btn_cancel_, &QPushButton::clicked, this, [this] { _on_window_close(); });
    connect(btn_delete_, &QPushButton::clicked, this, [this] { on_delete_click(); });

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 16);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    grid->addWidget(build_header(), 0, 0, 1, 2);
    grid->addWidget(build_summary(), 1, 0, 1, 2);
    grid->addWidget(build_list(), 2, 0, 1, 2);

    grid->addWidget(check_row(recycle_check_), 3, 0, 1, 2);
    grid->addWidget(check_row(confirm_check_), 4, 0, 1, 2);

    auto* cancel_cell = transparent_box(this);
    auto* cancel_layout = new QHBoxLayout(cancel_cell);
    cancel_layout->setContentsMargins(20, 0, 8, 0);
    cancel_layout->addWidget(btn_cancel_);
    auto* delete_cell = transparent_box(this);
    auto* delete_layout = new QHBoxLayout(delete_cell);
    delete_layout->setContentsMargins(8, 0, 20, 0);
    delete_layout->addWidget(btn_delete_);
    grid->addWidget(cancel_cell, 5, 0);
    grid->addWidget(delete_cell, 5, 1);
    // A language longer than English widens the dialog, as far as the screen allows, rather
    // than cutting its buttons short.
    const QSize needed = fitting_minimum(minimumSize().expandedTo(grid->totalMinimumSize()),
                                         screen->availableGeometry(), frame);
    setMinimumSize(needed);
    resize(size().expandedTo(needed));

    setTabOrder(list_, recycle_check_);
    setTabOrder(recycle_check_, confirm_check_);
    setTabOrder(confirm_check_, btn_cancel_);
    setTabOrder(btn_cancel_, btn_delete_);
    show();
    // The safe choice holds the keyboard: Enter keeps the files.
    QTimer::singleShot(10, this, [this] {
        raise();
        activateWindow();
        btn_cancel_->setFocus(Qt::ActiveWindowFocusReason);
    });
}

QWidget* CleanConfirmationModal::build_header() {
    auto* header = transparent_box(this);
    auto* title = new QLabel(QCoreApplication::translate("ConfirmModal", "🧹 Confirm System Cleanup"), header);
    Theme::apply_text_style(title, Theme::FONT_HEADER, Theme::TEXT_MAIN);
    name_after_text(title, title->text());
    auto* credit = new CreditButton(QCoreApplication::translate("ConfirmModal", "Developed by @tovelbranck ↗"), "link", 18, header);
    auto* layout = new QVBoxLayout(header);
    layout->setContentsMargins(20, 16, 20, 2);
    layout->setSpacing(0);
    layout->addWidget(title, 0, Qt::AlignLeft);
    layout->addWidget(credit, 0, Qt::AlignLeft);
    return header;
}

QWidget* CleanConfirmationModal::build_summary() {
    auto* outer = transparent_box(this);
    auto* card = new QFrame(outer);
    card->setObjectName(QStringLiteral("ConfirmSummary"));

    lbl_size_ = new QLabel(card);
    Theme::apply_text_style(lbl_size_, Theme::FONT_TITLE, Theme::SUCCESS);
    lbl_summary_ = new QLabel(card);
    Theme::apply_text_style(lbl_summary_, Theme::FONT_BODY, Theme::TEXT_MUTED);
    show_what_will_be_freed();
    lbl_summary_->setWordWrap(true);
    lbl_summary_->setMaximumWidth(580);
    lbl_summary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* card_layout = new QVBoxLayout(card);
    card_layout->setContentsMargins(14, 8, 14, 8);
    card_layout->setSpacing(2);
    card_layout->addWidget(lbl_size_);
    card_layout->addWidget(lbl_summary_);

    auto* layout = new QVBoxLayout(outer);
    layout->setContentsMargins(20, 4, 20, 8);
    layout->addWidget(card);
    return outer;
}

QWidget* CleanConfirmationModal::build_list() {
    auto* outer = transparent_box(this);
    auto* card = new QFrame(outer);
    card->setObjectName(QStringLiteral("ConfirmList"));

    list_ = new ConfirmList(card, targets_);
    entries_ = list_->entries();

    auto* card_layout = new QVBoxLayout(card);
    card_layout->setContentsMargins(4, 4, 4, 4);
    card_layout->addWidget(list_);

    auto* layout = new QVBoxLayout(outer);
    layout->setContentsMargins(20, 0, 20, 10);
    layout->addWidget(card);
    return outer;
}

QWidget* CleanConfirmationModal::check_row(ThemedCheckBox* check) {
    auto* row = transparent_box(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(20, 0, 20, 10);
    layout->addWidget(check);
    layout->addStretch(1);
    return row;
}

void CleanConfirmationModal::show_what_will_be_freed() {
    // What goes to the Recycle Bin keeps taking its space until the bin is emptied.
    const bool recycling = recycle_check_->isChecked() && recyclable_size_bytes_ > 0;
    const std::int64_t freed =
        recycling ? distinct_size_bytes(targets_, is_deleted_anyway) : total_size_bytes_;
    lbl_size_->setText(QCoreApplication::translate("ConfirmModal", "Ready to free up %1 of disk space").arg(size_text(freed)));
    const int selected = count_of(std::ssize(targets_));
    QString sentence = counted("ConfirmModal", "You have selected %Ln targets for cleanup. ",
                               "You have selected %Ln target for cleanup. ", selected);
    if (recycling) {
        sentence += QCoreApplication::translate("ConfirmModal", "The Safe ones will be deleted from your computer; the Recommended and Caution "
                                   "ones (%1) go to the Recycle Bin, where they take their space until it is "
                                   "emptied.")
                        .arg(size_text(recyclable_size_bytes_));
    } else {
        sentence += QCoreApplication::translate("ConfirmModal", "The files listed below will be safely deleted from your computer.");
    }
    if (has_custom_items_) {
        sentence += QCoreApplication::translate("ConfirmModal", " (Includes custom app leftover folders selected by you).");
    }
    lbl_summary_->setText(sentence);
}

void CleanConfirmationModal::on_checkbox_toggle() {
    // The disabled look (BORDER_COLOR) comes from the style sheet.
    btn_delete_->setEnabled(confirm_check_->isChecked());
}

void CleanConfirmationModal::_on_window_close() { close(); }

void CleanConfirmationModal::on_delete_click() {
    ConfirmAction action = on_confirm_callback_;
    const bool use_recycle_bin = recycle_check_->isChecked();
    QPointer<QWidget> window = parentWidget();
    _on_window_close();
    if (action && window) {
        // The window's own timer: if the window is gone by then, so is the action.
        QTimer::singleShot(50, window.data(),
                           [action = std::move(action), use_recycle_bin] { action(use_recycle_bin); });
    }
}

}  // namespace sorvanta::ui
