#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/records/models.h"

class QLabel;
class QPushButton;

namespace sorvanta::ui {

class ConfirmEntry;
class ConfirmList;
class ThemedCheckBox;

// Asks before anything is deleted: how much will be freed, every selected target with its path,
// the riskier ones marked, whether the Recommended and Caution ones go to the Recycle Bin instead
// (not unless ticked; the space to be freed then leaves them out), and a confirmation box that
// must stay ticked for "⚡ Clean Files Now".
// Confirming closes the dialog and has the parent window run on_confirm 50 ms later with the
// Recycle Bin choice.
class CleanConfirmationModal : public QDialog {
    Q_OBJECT

public:
    using ConfirmAction = std::function<void(bool use_recycle_bin)>;
    // Whether the user ticked the target themselves; without it, only a Caution target's tick is
    // taken as theirs, since Caution starts unticked.
    using TickedByUser = std::function<bool(const CleanTarget& target)>;

    // Shows the dialog at once; it deletes itself when closed. The summary notes leftover folders
    // (orphaned application data, a rule's folders) only when the user ticked one of them.
    CleanConfirmationModal(QWidget* parent, TargetList targets, ConfirmAction on_confirm,
                           const TickedByUser& ticked_by_user = {});

    const TargetList& targets() const { return targets_; }
    std::int64_t total_size_bytes() const { return total_size_bytes_; }
    bool has_custom_items() const { return has_custom_items_; }

    QLabel* lbl_size() const { return lbl_size_; }
    QLabel* lbl_summary() const { return lbl_summary_; }
    ConfirmList* list() const { return list_; }
    const std::vector<ConfirmEntry*>& entries() const { return entries_; }
    ThemedCheckBox* recycle_check() const { return recycle_check_; }
    ThemedCheckBox* confirm_check() const { return confirm_check_; }
    QPushButton* btn_cancel() const { return btn_cancel_; }
    QPushButton* btn_delete() const { return btn_delete_; }

private:
    QWidget* build_header();
    QWidget* build_summary();
    QWidget* build_list();
    QWidget* check_row(ThemedCheckBox* check);
    void show_what_will_be_freed();
    void on_checkbox_toggle();
    void _on_window_close();
    void on_delete_click();

    TargetList targets_;
    ConfirmAction on_confirm_callback_;
    std::int64_t total_size_bytes_ = 0;
    std::int64_t recyclable_size_bytes_ = 0;
    bool has_custom_items_ = false;
    QLabel* lbl_size_ = nullptr;
    QLabel* lbl_summary_ = nullptr;
    ConfirmList* list_ = nullptr;
    std::vector<ConfirmEntry*> entries_;
    ThemedCheckBox* recycle_check_ = nullptr;
    ThemedCheckBox* confirm_check_ = nullptr;
    QPushButton* btn_cancel_ = nullptr;
    QPushButton* btn_delete_ = nullptr;
};

}  // namespace sorvanta::ui
