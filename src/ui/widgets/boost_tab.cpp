#include "ui/widgets/boost_tab.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLocale>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "ui/background.h"
#include "ui/display_text.h"
#include "ui/accessibility.h"
#include "ui/theme.h"

namespace sorvanta::ui {

namespace {

constexpr int BAR_STEPS = 1000;
QString boost_text() { return QCoreApplication::translate("BoostTab", "⚡ RUN ONE-CLICK GAME BOOST"); }

QLabel* make_label(const QString& text, Theme::FontStyle font, const char* color, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    Theme::apply_text_style(label, font, color);
    return label;
}

// Space between the card's parts that gives way, down to nothing, before any part is cut when the
// window is short.
void add_yielding_space(QVBoxLayout* stack, int height) {
    stack->addSpacerItem(new QSpacerItem(0, height, QSizePolicy::Minimum, QSizePolicy::Preferred));
}

}  // namespace

GameBoostTab::GameBoostTab(QWidget* parent, BoostRun run_boost, RamProbe ram_info)
    : QWidget(parent), run_boost_(std::move(run_boost)), ram_info_(std::move(ram_info)) {
    setObjectName(QStringLiteral("Transparent"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 10, 0, 10);
    layout->setSpacing(10 + 10);
    // The booster's card keeps the room its button needs whole; the log, which scrolls, gives way.
    layout->addWidget(build_booster_card(), 1);
    layout->addWidget(build_log_card(), 1);
    refresh_ram_gauge();
}

QWidget* GameBoostTab::build_booster_card() {
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("BoostCard"));

    auto* description = make_label(
        QCoreApplication::translate("BoostTab", "Instantly trim background process RAM, flush GPU DirectX/NVIDIA/AMD shader caches, and reset "
                       "network DNS for stutter-free gaming performance."),
        Theme::FONT_BODY, Theme::TEXT_MUTED, card);
    description->setWordWrap(true);
    description->setMaximumWidth(420);

    lbl_ram_title_ = make_label(QString(), Theme::FONT_TITLE, Theme::TEXT_MAIN, card);
    lbl_ram_title_->setWordWrap(true);
    ram_progress_ = new QProgressBar(card);
    ram_progress_->setObjectName(QStringLiteral("RamBar"));
    ram_progress_->setRange(0, BAR_STEPS);
    ram_progress_->setTextVisible(false);
    ram_progress_->setFixedHeight(14);
    ram_progress_->setMaximumWidth(400);
    ram_progress_->setMinimumWidth(160);

    lbl_total_ram_ = make_label(QString(), Theme::FONT_MUTED, Theme::TEXT_MUTED, card);
    lbl_avail_ram_ = make_label(QString(), Theme::FONT_MUTED, Theme::SUCCESS, card);
    auto* figures = new QHBoxLayout;
    figures->setSpacing(0);
    figures->addWidget(lbl_total_ram_);
    figures->addSpacing(15);
    figures->addWidget(lbl_avail_ram_);
    figures->addStretch(1);

    btn_boost_ = new QPushButton(boost_text(), card);
    btn_boost_->setObjectName(QStringLiteral("BoostButton"));
    Theme::style_button(btn_boost_, "success", Theme::FONT_SUBHEADER, 46);
    connect(btn_boost_, &QPushButton::clicked, this, [this] { on_boost_click(); });

    heading_ = make_label(QCoreApplication::translate("BoostTab", "🚀 GAME & SYSTEM RAM BOOSTER"), Theme::FONT_SUBHEADER, Theme::TEXT_MAIN, card);
    heading_->setWordWrap(true);
    name_after_text(heading_, heading_->text());
    description_ = description;
    figures_ = new QWidget(card);
    figures_->setObjectName(QStringLiteral("Transparent"));
    figures->setContentsMargins(0, 0, 0, 0);
    figures_->setLayout(figures);
    // What went wrong in the last boost stays in sight on the card, not only in the log.
    lbl_boost_note_ = make_label(QString(), Theme::FONT_MUTED, Theme::WARNING, card);
    lbl_boost_note_->setWordWrap(true);
    lbl_boost_note_->hide();
    booster_card_ = card;
    arrange_booster_card();
    return card;
}

void GameBoostTab::set_compact(bool compact) {
    if (compact == compact_) {
        return;
    }
    compact_ = compact;
    arrange_booster_card();
}

// Compact, the button comes straight after the heading, so a short window shows it without
// scrolling; the gauge and the description follow. The parts stay the card's children: only the
// layout holding them is made anew.
void GameBoostTab::arrange_booster_card() {
    // A widget holds one layout: the old one goes before the new one is set.
    std::unique_ptr<QLayout>(booster_card_->layout()).reset();
    auto* stack = new QVBoxLayout(booster_card_);
    stack->setSpacing(0);
    if (compact_) {
        stack->setContentsMargins(16, 12, 16, 8);
        stack->addWidget(heading_);
        stack->addSpacing(8);
        stack->addWidget(btn_boost_);
        stack->addSpacing(4);
        stack->addWidget(lbl_boost_note_);
        add_yielding_space(stack, 12);
        stack->addWidget(lbl_ram_title_);
        stack->addSpacing(5);
        stack->addWidget(ram_progress_);
        stack->addSpacing(5);
        stack->addWidget(figures_);
        add_yielding_space(stack, 10);
        stack->addWidget(description_);
    } else {
        stack->setContentsMargins(20, 20, 20, 0);
        stack->addWidget(heading_);
        stack->addSpacing(5);
        stack->addWidget(description_);
        add_yielding_space(stack, 15 + 10);
        stack->addWidget(lbl_ram_title_);
        stack->addSpacing(5);
        stack->addWidget(ram_progress_);
        add_yielding_space(stack, 15 + 5);
        stack->addWidget(figures_);
        add_yielding_space(stack, 5 + 25);
        stack->addWidget(btn_boost_);
        stack->addSpacing(8);
        stack->addWidget(lbl_boost_note_);
        add_yielding_space(stack, 25);
    }
    stack->addStretch(1);
    booster_card_->updateGeometry();
    booster_card_->update();
}

QWidget* GameBoostTab::build_log_card() {
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("BoostCard"));

    log_box_ = new QPlainTextEdit(card);
    log_box_->setObjectName(QStringLiteral("BoostLog"));
    log_box_->setFont(Theme::log_font());
    log_box_->setReadOnly(true);
    log_box_->setAccessibleName(QCoreApplication::translate("BoostTab", "Optimization diagnostics log"));
    // A stop that shows its ring and scrolls with the arrows, never a trap for Tab.
    log_box_->setTabChangesFocus(true);
    log_box_->appendPlainText(QCoreApplication::translate("BoostTab", "System Optimizer Ready."));
    log_box_->appendPlainText(
        QCoreApplication::translate("BoostTab", "Click 'Run One-Click Game Boost' to optimize RAM, GPU caches, and network latency."));

    auto* stack = new QVBoxLayout(card);
    stack->setContentsMargins(15, 15, 15, 15);
    stack->setSpacing(0);
    auto* heading = make_label(QCoreApplication::translate("BoostTab", "📋 Optimization Diagnostics Log"), Theme::FONT_TITLE, Theme::TEXT_MAIN, card);
    heading->setWordWrap(true);
    name_after_text(heading, heading->text());
    stack->addWidget(heading);
    stack->addSpacing(5 + 5);
    stack->addWidget(log_box_, 1);
    return card;
}

void GameBoostTab::refresh_ram_gauge() {
    const RamInfo ram = ram_info_ ? ram_info_() : RamInfo{};
    lbl_ram_title_->setText(QCoreApplication::translate("BoostTab", "System RAM Memory: %1 Used (%2%)")
                                .arg(size_text(ram.used_bytes), decimal_text(ram.percent_used)));
    const double fraction = std::clamp(ram.percent_used / 100.0, 0.0, 1.0);
    ram_progress_->setValue(static_cast<int>(std::lround(fraction * BAR_STEPS)));
    lbl_total_ram_->setText(QCoreApplication::translate("BoostTab", "Total: %1").arg(size_text(ram.total_bytes)));
    lbl_avail_ram_->setText(QCoreApplication::translate("BoostTab", "Available: %1").arg(size_text(ram.available_bytes)));
}

void GameBoostTab::append_log(const QString& line) {
    log_box_->appendPlainText(line);
    log_box_->verticalScrollBar()->setValue(log_box_->verticalScrollBar()->maximum());
}

void GameBoostTab::on_boost_click() {
    btn_boost_->setEnabled(false);
    btn_boost_->setText(QCoreApplication::translate("BoostTab", "⏳ Optimizing Performance..."));
    name_after_text(btn_boost_, btn_boost_->text());
    append_log(QString());
    append_log(QCoreApplication::translate("BoostTab", "[BOOST] Starting Game Boost pipeline..."));
    run_in_background([run_boost = run_boost_, poster = post_target_.poster(), tab = this] {
        const BoostResult result = run_boost ? run_boost() : BoostResult{};
        poster.post([tab, result] { tab->on_boost_complete(result); });
    });
}

void GameBoostTab::on_boost_complete(const BoostResult& res) {
    btn_boost_->setEnabled(true);
    btn_boost_->setText(boost_text());
    name_after_text(btn_boost_, boost_text());
    refresh_ram_gauge();
    append_log(QCoreApplication::translate("BoostTab", "[RAM] Trimmed memory across %1 active background processes.").arg(QLocale().toString(res.processes_trimmed)));
    if (res.ram_freed_bytes > 0) {
        append_log(QCoreApplication::translate("BoostTab", "[RAM] Reclaimed %1 of physical RAM!").arg(size_text(res.ram_freed_bytes)));
    } else {
        append_log(QCoreApplication::translate("BoostTab", "[RAM] No measurable change in the physical RAM in use."));
    }
    append_log(QCoreApplication::translate("BoostTab", "[GPU] Cleared %1 of compiled GPU Shader Caches.").arg(size_text(res.gpu_freed_bytes)));
    if (res.dns_flushed) {
        append_log(QCoreApplication::translate("BoostTab", "[NET] Flushed Windows DNS Resolver Cache successfully."));
        lbl_boost_note_->hide();
    } else {
        const QString why = res.dns_problem.empty() ? QCoreApplication::translate("BoostTab", "no reason was given") : from_utf8(res.dns_problem);
        append_log(QCoreApplication::translate("BoostTab", "[NET] The DNS resolver cache was not flushed: %1.").arg(why));
        lbl_boost_note_->setText(QCoreApplication::translate("BoostTab", "Last boost: the DNS flush failed (%1).").arg(why));
        lbl_boost_note_->show();
    }
    append_log(QCoreApplication::translate("BoostTab", "=== BOOST COMPLETE ==="));
    append_log(QCoreApplication::translate("BoostTab", "Total Space & Memory Reclaimed: %1").arg(size_text(res.total_freed_bytes())));
    append_log(QString());
    emit boost_finished(res);
}

}  // namespace sorvanta::ui
