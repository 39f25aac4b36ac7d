#include "ui/widgets/header.h"

#include <QCoreApplication>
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
    build_parts(admin);
    arrange();
    refresh_disk_info();
}

void HeaderFrame::set_compact(bool compact) {
    if (compact == compact_) {
        return;
    }
    compact_ = compact;
    arrange();
}

// Roomy, the buttons take as few lines as the room beside the left column's narrowest allows, and
// of the widths giving that many lines the narrowest: what is left is the left column's, whose
// texts then wrap as little as they can. Compact, the buttons share the title's line and take
// what it leaves.
void HeaderFrame::resizeEvent(QResizeEvent* event) {
    if (compact_) {
        buttons_->setMaximumWidth(QWIDGETSIZE_MAX);
        QFrame::resizeEvent(event);
        return;
    }
    int narrowest = buttons_->minimumSizeHint().width();
    int room = std::max(narrowest, width() - roomy_left_->minimumSize().width());
    const int lines_height = buttons_->heightForWidth(room);
    while (narrowest < room) {
        const int middle = narrowest + (room - narrowest) / 2;
        if (buttons_->heightForWidth(middle) <= lines_height) {
            room = middle;
        } else {
            narrowest = middle + 1;
        }
    }
    buttons_->setMaximumWidth(room);
    QFrame::resizeEvent(event);
}

void HeaderFrame::build_parts(bool admin) {
    auto* title = new QLabel(QCoreApplication::translate("Header", "⚡ Sorvanta Studio"), this);
    Theme::apply_text_style(title, Theme::FONT_HEADER, Theme::TEXT_MAIN);
    name_after_text(title, title->text());

    badge_ = new QLabel(admin ? QCoreApplication::translate("Header", " ADMINISTRATOR ") : QCoreApplication::translate("Header", " USER MODE "), this);
    badge_->setObjectName(QStringLiteral("PrivilegeBadge"));
    badge_->setProperty("admin", admin);
    badge_->setFont(Theme::font(Theme::FONT_MUTED));

    auto* credit = new CreditButton(QCoreApplication::translate("Header", "by @tovelbranck ↗"), "chip", 24, this);

    // Where the header is too narrow for the whole row (the smallest window, wide fonts), the
    // badge and the credit move to the next line: the title is never cut.
    title_block_ = new QWidget(this);
    title_block_->setObjectName(QStringLiteral("Transparent"));
    auto* title_row = new FlowRow(4);
    title_row->add_widget(title, 0);
    title_row->add_widget(badge_, 8);
    title_row->add_widget(credit, 8 + 4);
    title_block_->setLayout(title_row);

    subtitle_ = new QLabel(QCoreApplication::translate("Header", "Master System & Developer Build Cache Reclaimer"), this);
    Theme::apply_text_style(subtitle_, Theme::FONT_BODY, Theme::TEXT_MUTED);

    disk_info_lbl_ = new QLabel(this);
    Theme::apply_text_style(disk_info_lbl_, Theme::FONT_MUTED, Theme::TEXT_MUTED);

    disk_progress_ = new QProgressBar(this);
    disk_progress_->setObjectName(QStringLiteral("DiskBar"));
    disk_progress_->setRange(0, BAR_STEPS);
    disk_progress_->setTextVisible(false);
    // As long as the disk line where there is room, shorter in a narrow window.
    disk_progress_->setFixedHeight(8);
    disk_progress_->setMaximumWidth(320);
    disk_progress_->setMinimumWidth(160);

    buttons_ = new QWidget(this);
    buttons_->setObjectName(QStringLiteral("Transparent"));
    btn_scan_ = make_action_button(QCoreApplication::translate("Header", "🔍 Scan System"), "ScanButton", "primary", on_scan_click_);
    btn_dry_run_ = make_action_button(QCoreApplication::translate("Header", "🧪 Dry Run"), "DryRunButton", "purple", on_dry_run_click_);
    btn_clean_ = make_action_button(QCoreApplication::translate("Header", "🧹 Clean Selected"), "CleanButton", "success", on_clean_click_);
    // Where the header is too narrow for the three in one line, they take two, ending at the right
    // edge: the header holds two lines of buttons in the height of its left column.
    auto* row = new FlowRow(8, FlowRow::Lines::END_RIGHT);
    row->add_widget(btn_scan_, 0);
    row->add_widget(btn_dry_run_, 5 + 5);
    row->add_widget(btn_clean_, 5 + 5);
    buttons_->setLayout(row);
}

// The parts stay the header's children in either arrangement; only the layouts holding them are
// made anew, so no part is ever left painted where the other arrangement had it.
void HeaderFrame::arrange() {
    delete layout();
    roomy_left_ = nullptr;
    const int button_height = compact_ ? 30 : 38;
    const Theme::FontStyle button_font = compact_ ? Theme::FontStyle{Theme::FONT_BODY.point_size, true} : Theme::FONT_TITLE;
    for (QPushButton* button : {btn_scan_, btn_dry_run_, btn_clean_}) {
        button->setFont(Theme::font(button_font));
        button->setFixedHeight(button_height);
    }
    // Roomy, long lines wrap in the left column; compact, each runs on in a line of its own.
    subtitle_->setWordWrap(!compact_);
    disk_info_lbl_->setWordWrap(!compact_);
    if (compact_) {
        buttons_->layout()->setContentsMargins(20, 0, 0, 0);
        auto* stack = new QVBoxLayout(this);
        stack->setContentsMargins(16, 8, 16, 8);
        stack->setSpacing(0);
        auto* top_row = new QHBoxLayout;
        top_row->setSpacing(0);
        top_row->addWidget(title_block_, 1, Qt::AlignVCenter);
        top_row->addWidget(buttons_, 0, Qt::AlignVCenter | Qt::AlignRight);
        stack->addLayout(top_row);
        stack->addSpacing(4);
        // The subtitle, then the disk line with its bar, on one line where the header is wide.
        auto* details = new FlowRow(2);
        details->add_widget(subtitle_, 0);
        details->add_widget(disk_info_lbl_, 20);
        details->add_widget(disk_progress_, 10, true);
        stack->addLayout(details);
    } else {
        buttons_->layout()->setContentsMargins(20 + 5, 15, 20 + 5, 15);
        roomy_left_ = new QVBoxLayout;
        roomy_left_->setContentsMargins(20, 15, 20, 15);
        roomy_left_->setSpacing(0);
        roomy_left_->addWidget(title_block_);
        roomy_left_->addSpacing(2);
        roomy_left_->addWidget(subtitle_);
        roomy_left_->addSpacing(8);
        roomy_left_->addWidget(disk_info_lbl_);
        roomy_left_->addSpacing(2);
        roomy_left_->addWidget(disk_progress_);
        auto* columns = new QHBoxLayout(this);
        columns->setContentsMargins(0, 0, 0, 0);
        columns->setSpacing(0);
        columns->addLayout(roomy_left_, 1);
        columns->addWidget(buttons_, 1, Qt::AlignTop | Qt::AlignRight);
    }
    buttons_->setMaximumWidth(QWIDGETSIZE_MAX);
    updateGeometry();
    update();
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
    disk_info_lbl_->setText(QCoreApplication::translate("Header", "%1: %2 free of %3 (%4% used)")
                                .arg(disk_name_, size_text(disk.free_bytes), size_text(disk.total_bytes),
                                     decimal_text(disk.percent_used)));
    const double fraction = std::clamp(disk.percent_used / 100.0, 0.0, 1.0);
    disk_progress_->setValue(static_cast<int>(std::lround(fraction * BAR_STEPS)));
}

}  // namespace sorvanta::ui
