#pragma once

#include <QWidget>

#include <functional>

#include "core/records/models.h"
#include "ui/accessibility.h"

namespace sorvanta::ui {

// One target of the category tree: check box, name over path, safety badge, item count and size.
// The row paints itself instead of holding child widgets, so a tree of thousands of targets
// builds, filters and scrolls quickly. A click anywhere on the row, or Space, toggles the box.
// To a screen reader the row is one check box named by everything it shows but the path.
class TargetRowItem : public QWidget, public AccessibleCheck {
    Q_OBJECT

public:
    TargetRowItem(QWidget* parent, TargetPtr target, std::function<void()> on_toggle_callback);

    // Sets the target's flag and the box, without running the toggle action.
    void set_checked(bool checked);
    bool is_checked() const { return checked_; }
    const TargetPtr& target() const { return target_; }
    // The texts the row paints besides the name and path.
    const QString& badge_text() const { return badge_text_; }
    const QString& count_text() const { return count_text_; }
    const QString& size_text() const { return size_text_; }

    Qt::CheckState accessible_check_state() const override { return checked_ ? Qt::Checked : Qt::Unchecked; }
    void toggle_for_reader() override { toggle(); }

    // query is already trimmed and lower-cased; it matches within the name or the path.
    bool matches(const QString& query) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Every row has this height, which depends only on the theme's fonts.
    static int row_height();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void toggle();
    void _on_check_changed();

    TargetPtr target_;
    std::function<void()> on_toggle_callback_;
    bool checked_;
    bool pressed_ = false;
    QString name_;
    QString path_;
    QString name_lower_;
    QString path_lower_;
    QString badge_text_;
    QString count_text_;
    QString size_text_;
};

}  // namespace sorvanta::ui
