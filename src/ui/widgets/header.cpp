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
    left_column_ = build_left_column(admin);
    right_column_ = build_right_column();
    layout->addWidget(left_column_, 1);
    layout->addWidget(right_column_, 1, Qt::AlignTop | Qt::AlignRight);
    refresh_disk_info();
}

// The buttons take as few lines as the room beside the left column's narrowest allows, and of
// the widths giving that many lines the narrowest: what is left is the left column's, whose texts
// then wrap as little as they can.
void HeaderFrame::resizeEvent(QResizeEvent* event) {
    int narrowest = right_column_->minimumSizeHint().width();
    int room = std::max(narrowest, width() - left_column_->minimumSizeHint().width());
    const int lines_height = right_column_->heightForWidth(room);
    while (narrowest < room) {
        const int middle = narrowest + (room - narrowest) / 2;
        if (right_column_->heightForWidth(middle) <= lines_height) {
            room = middle;
        } else {
            narrowest = middle + 1;
        }
    }
    right_column_->setMaximumWidth(room);
    QFrame::resizeEvent(event);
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
    subtitle->setWordWrap(true);

    disk_info_lbl_ = new QLabel(column);
    Theme::apply_text_style(disk_info_lbl_, Theme::FONT_MUTED, Theme::TEXT_MUTED);
    disk_info_lbl_->setWordWrap(true);

    disk_progress_ = new QProgressBar(column);
    disk_progress_->setObjectName(QStringLiteral("DiskBar"));
    disk_progress_->setRange(0, BAR_STEPS);
    disk_progress_->setTextVisible(false);
    // As long as the disk line where there is room, shorter in a narrow window.
    disk_progress_->setFixedHeight(8);
    disk_progress_->setMaximumWidth(320);
    disk_progress_->setMinimumWidth(160);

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

    // Where the header is too narrow for the three in one line, they take two, ending at the right
    // edge: the header holds two lines of buttons in the height of its left column.
    auto* row = new FlowRow(8, FlowRow::Lines::END_RIGHT);
    row->setContentsMargins(20 + 5, 15, 20 + 5, 15);
    row->add_widget(btn_scan_, 0);
    row->add_widget(btn_dry_run_, 5 + 5);
    row->add_widget(btn_clean_, 5 + 5);
    column->setLayout(row);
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
