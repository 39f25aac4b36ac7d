#pragma once

#include <QLayout>
#include <QList>

class QLayoutItem;

namespace sorvanta::ui {

// A row of widgets that continues on the next line when the width runs out, so none of them is
// ever squeezed below its own size. Items on one line are centred on each other vertically; the
// space before an item is kept only when it follows another on the same line. A stretching item
// takes what its line leaves over; lines without one start at the left, or end at the right.
class FlowRow : public QLayout {
public:
    enum class Lines { START_LEFT, END_RIGHT };

    explicit FlowRow(int line_spacing, Lines lines = Lines::START_LEFT);
    ~FlowRow() override;
    FlowRow(const FlowRow&) = delete;
    FlowRow& operator=(const FlowRow&) = delete;

    // widget follows the previous item at spacing_before px; a stretching one is never narrower
    // than its minimum size, and wider up to its maximum where its line has room.
    void add_widget(QWidget* widget, int spacing_before, bool stretch = false);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the items out in rect (only measuring when apply is false); the height used.
    int arrange(const QRect& rect, bool apply) const;

    int spacing_before(int index) const;
    // The width the item asks for on a line: a stretching item's minimum, another's preferred.
    QSize wanted_size(int index) const;

    QList<QLayoutItem*> items_;
    QList<int> spacings_;
    QList<bool> stretches_;
    int line_spacing_;
    Lines lines_;
};

}  // namespace sorvanta::ui
