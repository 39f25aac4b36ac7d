#pragma once

#include <QFrame>

#include "ui/accessibility.h"

class QLabel;

namespace sorvanta::ui {

// A card with an upper-case caption, a large value in the accent colour and a subtitle; a screen
// reader reads it as one sentence, caption first.
class StatCard : public QFrame, public AccessibleText {
    Q_OBJECT

public:
    StatCard(QWidget* parent, const QString& title, const QString& initial_value, const QString& subtitle,
             const char* accent_color);

    // Replaces the value; the subtitle only when the given one is not empty.
    void update_metrics(const QString& value, const QString& subtitle = {});

    // Compact for a short window: caption and value on one line, smaller; roomy otherwise.
    void set_compact(bool compact);

    QAccessible::Role accessible_role() const override { return QAccessible::StaticText; }

    QLabel* lbl_value() const { return lbl_value_; }
    QLabel* lbl_sub() const { return lbl_sub_; }

private:
    void name_after_figures();
    void arrange();

    QString title_;
    bool compact_ = false;
    QLabel* caption_;
    QLabel* lbl_value_;
    QLabel* lbl_sub_;
};

}  // namespace sorvanta::ui
