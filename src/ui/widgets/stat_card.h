#pragma once

#include <QFrame>

class QLabel;

namespace sorvanta::ui {

// A card with an upper-case caption, a large value in the accent colour and a subtitle.
class StatCard : public QFrame {
    Q_OBJECT

public:
    StatCard(QWidget* parent, const QString& title, const QString& initial_value, const QString& subtitle,
             const char* accent_color);

    // Replaces the value; the subtitle only when the given one is not empty.
    void update_metrics(const QString& value, const QString& subtitle = {});

    QLabel* lbl_value() const { return lbl_value_; }
    QLabel* lbl_sub() const { return lbl_sub_; }

private:
    QLabel* lbl_value_;
    QLabel* lbl_sub_;
};

}  // namespace sorvanta::ui
