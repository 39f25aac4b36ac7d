#pragma once

#include <QWidget>

#include "core/records/models.h"
#include "ui/accessibility.h"

namespace sorvanta::ui {

// One line of the confirmation list: "{symbol} {name} ({size})" over "Path: {path}". Riskier
// targets (Caution, orphaned application data, suspicious temporary files) are marked with a
// folder symbol in the warning colour. Painted in one widget so long selections open quickly.
class ConfirmEntry : public QWidget, public AccessibleText {
    Q_OBJECT

public:
    ConfirmEntry(QWidget* parent, const CleanTarget& target);

    QAccessible::Role accessible_role() const override { return QAccessible::ListItem; }
    bool accessible_focused() const override { return current_; }

    // The entry the keyboard is on in its list, which has the focus: it shows the focus ring.
    void set_current(bool current);

    const QString& headline() const { return headline_; }
    const QString& path_line() const { return path_line_; }
    const char* headline_color() const { return headline_color_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString headline_;
    QString path_line_;
    const char* headline_color_;
    bool current_ = false;
};

}  // namespace sorvanta::ui
