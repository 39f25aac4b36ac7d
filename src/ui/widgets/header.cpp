#include "ui/widgets/header.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/display_text.h"
#include "ui/accessibility.h"
#include "ui/theme.h"
#include "ui/widgets/credit_link.h"
#include "ui/widgets/flow_row.h"

namespace sorvanta::ui {

namespace {
constexpr int BAR_STEPS = 1000;
}

HeaderFrame::HeaderFrame(QWidget* parent, Action on_scan_click, Action on_clean_click, Action on_dry_run_click,
                         DiskProbe disk_info, bool admin, QString disk_name)
    : QFrame(parent),
      on_scan_click_(std::move(on_scan_click)),
      on_clean_click_(std::move(on_clean_click)),
      on_dry_run_click_(std::move(on_dry_run_click)),
      disk_info_(std::move(disk_info)),
      disk_name_(std::move(disk_name)) {
    setObjectName(QStringLiteral("HeaderFrame"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(build_left_column(admin), 1);
    layout->addWidget(build_right_column(), 1, Qt::AlignTop | Qt::AlignRight);
    refresh_disk_info();
}

QWidget* HeaderFrame::build_left_column(bool admin) {
    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("Transparent"));

    auto* title = new QLabel(QStringLiteral("⚡ Sorvanta Studio"), column);
    Theme::apply_text_style(title, Theme::FONT_HEADER, Theme::TEXT_MAIN);
    name_after_text(title, title->text());

    badge_ = new QLabel(admin ? QStringLiteral(" ADMINISTRATOR ") : QStringLiteral(" USER MODE "), column);
    badge_->setObjectName(QStringLiteral("PrivilegeBadge"));
    badge_->setProperty("admin", admin);
    badge_->setFont(Theme::font(Theme::FONT_MUTED));

    auto* credit = new CreditButton(QStringLiteral("by @tovelbranck ↗"), "chip", 24, column);

    // Where the column is too narrow for the whole row (the smallest window, wide fonts), the
    // badge and the credit move to the next line: the title is never cut.
    auto* title_row = new FlowRow(4);
    title_row->add_widget(title, 0);
    title_row->add_widget(badge_, 8);
    title_row->add_widget(credit, 8 + 4);

    auto* subtitle = new QLabel(QStringLiteral("Master System & Developer Build Cache Reclaimer"), column);
    Theme::apply_text_style(subtitle, Theme::FONT_BODY, Theme::TEXT_MUTED);

    disk_info_lbl_ = new QLabel(column);
    Theme::apply_text_style(disk_info_lbl_, Theme::FONT_MUTED, Theme::TEXT_MUTED);

    disk_progress_ = new QProgressBar(column);
    disk_progress_->setObjectName(QStringLiteral("DiskBar"));
    disk_progress_->setRange(0, BAR_STEPS);
    disk_progress_->setTextVisible(false);
    disk_progress_->setFixedSize(320, 8);

    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(20, 15, 20, 15);
    stack->setSpacing(0);
    stack->addLayout(title_row);
    stack->addSpacing(2);
    stack->addWidget(subtitle);
    stack->addSpacing(8);
    stack->addWidget(disk_info_lbl_);
    stack->addSpacing(2);
    stack->addWidget(disk_progress_);
    return column;
}

QWidget* HeaderFrame::build_right_column() {
    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("Transparent"));
    btn_scan_ = make_action_button(QStringLiteral("🔍 Scan System"), "ScanButton", "primary", on_scan_click_);
    btn_dry_run_ = make_action_button(QStringLiteral("🧪 Dry Run"), "DryRunButton", "purple", on_dry_run_click_);
    btn_clean_ = make_action_button(QStringLiteral("🧹 Clean Selected"), "CleanButton", "success", on_clean_click_);

    auto* row = new QHBoxLayout(column);
    row->setContentsMargins(20 + 5, 15, 20 + 5, 15);
    row->setSpacing(5 + 5);
    row->addWidget(btn_scan_);
    row->addWidget(btn_dry_run_);
    row->addWidget(btn_clean_);
    return column;
}

QPushButton* HeaderFrame::make_action_button(const QString& text, const char* name, const char* tone,
                                             const Action& action) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::fromLatin1(name));
    Theme::style_button(button, tone, Theme::FONT_TITLE, 38);
    connect(button, &QPushButton::clicked, this, [&action] {
        if (action) {
            action();
        }
    });
    return button;
}

void HeaderFrame::refresh_disk_info() {
    const DiskInfo disk = disk_info_ ? disk_info_() : DiskInfo{};
    disk_info_lbl_->setText(QStringLiteral("%1: %2 free of %3 (%4% used)")
                                .arg(disk_name_, from_utf8(disk.free_str), from_utf8(disk.total_str),
                                     decimal_text(disk.percent_used)));
    const double fraction = std::clamp(disk.percent_used / 100.0, 0.0, 1.0);
    disk_progress_->setValue(static_cast<int>(std::lround(fraction * BAR_STEPS)));
}

}  // namespace sorvanta::ui
