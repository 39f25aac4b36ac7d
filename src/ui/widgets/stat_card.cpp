#include "ui/widgets/stat_card.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/theme.h"
#include "ui/widgets/flow_row.h"

namespace sorvanta::ui {

StatCard::StatCard(QWidget* parent, const QString& title, const QString& initial_value, const QString& subtitle,
                   const char* accent_color)
    : QFrame(parent),
      title_(title),
      caption_(new QLabel(title.toUpper(), this)),
      lbl_value_(new QLabel(initial_value, this)),
      lbl_sub_(new QLabel(subtitle, this)) {
    setObjectName(QStringLiteral("StatCard"));
    Theme::apply_text_style(caption_, Theme::FONT_TITLE, Theme::TEXT_MUTED);
    Theme::apply_text_style(lbl_value_, Theme::FONT_STAT_NUM, accent_color);
    Theme::apply_text_style(lbl_sub_, Theme::FONT_MUTED, Theme::TEXT_MUTED);
    lbl_sub_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Three cards share the window's width: in a narrow one the subtitle takes another line rather
    // than losing its end. The value is short enough to stay on one.
    lbl_sub_->setWordWrap(true);
    arrange();
    name_after_figures();
    register_accessible_widgets();
}

void StatCard::set_compact(bool compact) {
    if (compact == compact_) {
        return;
    }
    compact_ = compact;
    arrange();
}

// Roomy, caption, value and subtitle stack; compact, the value follows the caption on its line
// where the card is wide enough, smaller, and the caption wraps only when it is alone on a line.
void StatCard::arrange() {
    delete layout();
    caption_->setFont(Theme::font(compact_ ? Theme::FontStyle{Theme::FONT_MUTED.point_size, true} : Theme::FONT_TITLE));
    lbl_value_->setFont(Theme::font(compact_ ? Theme::FONT_SUBHEADER : Theme::FONT_STAT_NUM));
    caption_->setWordWrap(!compact_);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    if (compact_) {
        layout->setContentsMargins(12, 6, 12, 6);
        auto* figure = new FlowRow(0);
        figure->add_widget(caption_, 0);
        figure->add_widget(lbl_value_, 8);
        layout->addLayout(figure);
    } else {
        layout->setContentsMargins(15, 12, 15, 12);
        layout->addWidget(caption_);
        layout->addSpacing(2);
        layout->addWidget(lbl_value_);
        layout->addSpacing(2);
    }
    layout->addWidget(lbl_sub_);
    updateGeometry();
    update();
}

void StatCard::name_after_figures() {
    setAccessibleName(QStringLiteral("%1: %2, %3").arg(title_, lbl_value_->text(), lbl_sub_->text()));
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void StatCard::update_metrics(const QString& value, const QString& subtitle) {
    lbl_value_->setText(value);
    if (!subtitle.isEmpty()) {
        lbl_sub_->setText(subtitle);
    }
    name_after_figures();
}

}  // namespace sorvanta::ui
