#include "ui/widgets/stat_card.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/theme.h"

namespace sorvanta::ui {

StatCard::StatCard(QWidget* parent, const QString& title, const QString& initial_value, const QString& subtitle,
                   const char* accent_color)
    : QFrame(parent), title_(title), lbl_value_(new QLabel(initial_value, this)), lbl_sub_(new QLabel(subtitle, this)) {
    setObjectName(QStringLiteral("StatCard"));
    auto* caption = new QLabel(title.toUpper(), this);
    Theme::apply_text_style(caption, Theme::FONT_TITLE, Theme::TEXT_MUTED);
    Theme::apply_text_style(lbl_value_, Theme::FONT_STAT_NUM, accent_color);
    Theme::apply_text_style(lbl_sub_, Theme::FONT_MUTED, Theme::TEXT_MUTED);
    lbl_sub_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Three cards share the window's width: in a narrow one the caption and the subtitle take
    // another line rather than losing their ends. The value is short enough to stay on one.
    caption->setWordWrap(true);
    lbl_sub_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 12, 15, 12);
    layout->setSpacing(0);
    layout->addWidget(caption);
    layout->addSpacing(2);
    layout->addWidget(lbl_value_);
    layout->addSpacing(2);
    layout->addWidget(lbl_sub_);
    name_after_figures();
    register_accessible_widgets();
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
