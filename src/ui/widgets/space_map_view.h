#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

#include "ui/accessibility.h"
#include "ui/widgets/space_map_items.h"

namespace sorvanta::ui {

// The treemap of one folder: its entries squarified, folders divided again a few levels down,
// each tile shaded as a cushion (van Wijk & van de Wetering, 1999) in its kind's colour or, for a
// scan's target, its safety's; names on tiles large enough to hold them. Click selects, a double
// click or Enter goes into a folder, Backspace or Alt+Up goes up; hovering tells what a tile is.
class SpaceMapView : public QWidget, public AccessibleText {
    Q_OBJECT

public:
    explicit SpaceMapView(QWidget* parent = nullptr);
    // A picture to a reader; the list beside it is the way in.
    QAccessible::Role accessible_role() const override { return QAccessible::Graphic; }

    // The tree and marks outlive the view's use of them; call again after either changes.
    void show_folder(const UsageTree* tree, const std::vector<MarkedTarget>* marks, UsageId folder);
    UsageId folder() const { return folder_; }
    const MapItem& selected() const { return selected_; }
    void select(const MapItem& item);

    // The item drawn at a point of the widget, the deepest one; nullopt over nothing.
    std::optional<MapItem> item_at(QPointF point) const;
    // The tile of an item of the shown folder's top level, or an empty rectangle.
    QRectF tile_of(const MapItem& item) const;
    // The hover text at a point, as the tooltip shows it.
    QString hover_text_at(QPointF point) const;
    // Lays out and paints into an image of the given size: what the bench times.
    QImage render_map(QSize size);

signals:
    void selection_changed(const MapItem& item);
    void folder_entered(UsageId folder);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Tile {
        QRectF rect;
        MapItem item;
        int depth = 0;
        QColor color;
        double s1x = 0, s2x = 0, s1y = 0, s2y = 0;  // the cushion's surface
        bool leaf = true;
    };
    void lay_out(QSizeF size);
    void lay_out_folder(UsageId folder, const QRectF& area, int depth, const Tile* parent, const CleanTarget* inside);
    void paint_cushions(QImage& image) const;
    void go_into(const MapItem& item);
    void go_up();

    const UsageTree* tree_ = nullptr;
    const std::vector<MarkedTarget>* marks_ = nullptr;
    UsageId folder_ = 0;
    MapItem selected_;
    std::vector<Tile> tiles_;
    QImage picture_;
    bool stale_ = true;
};

}  // namespace sorvanta::ui
