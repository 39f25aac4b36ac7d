/*
 * Draws a folder's contents as nested, shaded tiles and turns clicks, keys and hovering into
 * selection and movement through the tree. lay_out fills tiles_ with parents before their
 * children, and painting, hit tests and labels all depend on that order. The shaded picture is
 * kept and redrawn only when the folder or size changes, with selection and focus painted over it.
 * The tree and marks belong to the caller, who hears of changes through selection_changed and
 * folder_entered.
 */
#include "ui/widgets/space_map_view.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <cmath>

#include "core/records/format.h"
#include "ui/theme.h"
#include "ui/widgets/space_map_layout.h"

namespace sorvanta::ui {

namespace {

// Depths 0 to 3 are laid out; folders at depth 3 are drawn whole.
constexpr int MAX_DEPTH = 4;
constexpr double MIN_TILE = 3.0;  // pixels a side; smaller folders are drawn whole
// Ridge height as a fraction of the tile's side, multiplied by the falloff per level: 0.5, 0.375,
// about 0.28 and 0.21. Outer folders thus stay the most visible shapes.
constexpr double CUSHION_HEIGHT = 0.5;
constexpr double CUSHION_FALLOFF = 0.75;
// Adds up to 1 with DIRECT, so a point facing the light keeps its full colour and one turned away
// keeps 18% of it.
constexpr double AMBIENT = 0.18;
constexpr double DIRECT = 0.82;
constexpr double HEADER_BAND = 18.0;

// Adds a parabola that is 0 at both ends of the span to the surface s1*x + s2*x². From 0 to 100
// with height 0.5, s1 grows by 2 and s2 falls by 0.02: the slope is 2 at the left edge, 0 at 50
// and -2 at the right. An empty span is left out, as it would divide by zero.
void add_ridge(double from, double to, double height, double& s1, double& s2) {
    if (to - from <= 0.0) {
        return;
    }
    s1 += 4.0 * height * (to + from) / (to - from);
    s2 -= 4.0 * height / (to - from);
}

}  // namespace

SpaceMapView::SpaceMapView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SpaceMapView"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setMinimumSize(160, 100);
    setAccessibleName(tr("Space map"));
    setAccessibleDescription(tr("Tiles sized by the space each item takes; the list beside it holds the same items"));
}

// Keeps bare pointers, so the caller must keep both objects alive until it passes others. Emits
// nothing; go_into and go_up do that, which lets the owner call this from its folder_entered
// handler.
void SpaceMapView::show_folder(const UsageTree* tree, const std::vector<MarkedTarget>* marks, UsageId folder) {
    tree_ = tree;
    marks_ = marks;
    folder_ = folder;
    selected_ = {};
    // Laid out at once, so a click before the next paint finds the tiles it sees.
    lay_out(size());
    stale_ = true;
    update();
}

// The kept picture stays valid, because the selection frame is drawn over it in paintEvent.
void SpaceMapView::select(const MapItem& item) {
    selected_ = item;
    update();
    emit selection_changed(item);
}

void SpaceMapView::lay_out(QSizeF size) {
    tiles_.clear();
    if (tree_ == nullptr || tree_->nodes.empty()) {
        return;
    }
    lay_out_folder(folder_, QRectF(QPointF(0, 0), size), 0, nullptr, nullptr);
}

// Adds the tiles of one folder and, where there is room, of the folders in it. Each tile starts
// from its parent's surface and adds a ridge in both directions, so the shading shows the nesting.
// inside is the target that holds the folder, if there is one.
void SpaceMapView::lay_out_folder(UsageId folder, const QRectF& area, int depth, const Tile* parent,
                                  const CleanTarget* inside) {
    const std::vector<MapItem> items = entries_of(*tree_, folder);
    std::vector<double> sizes;
    sizes.reserve(items.size());
    for (const MapItem& item : items) {
        sizes.push_back(static_cast<double>(facts_of(*tree_, *marks_, item).logical_bytes));
    }
    // The rectangles come back in the order of sizes, so rects[i] belongs to items[i].
    const std::vector<QRectF> rects = squarify(sizes, area);
    const double height = CUSHION_HEIGHT * std::pow(CUSHION_FALLOFF, depth);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (rects[i].isEmpty()) {
            continue;
        }
        const MapItemFacts facts = facts_of(*tree_, *marks_, items[i]);
        Tile tile{rects[i], items[i], depth, kind_color(facts.kind), 0, 0, 0, 0, true};
        if (parent != nullptr) {
            tile.s1x = parent->s1x;
            tile.s2x = parent->s2x;
            tile.s1y = parent->s1y;
            tile.s2y = parent->s2y;
        }
        // A tile inside a target takes its colour: all of it is that target's.
        const CleanTarget* target = facts.target != nullptr ? facts.target : inside;
        if (target != nullptr) {
            tile.color = safety_color(target->safety_level);
        }
        add_ridge(rects[i].left(), rects[i].right(), height, tile.s1x, tile.s2x);
        add_ridge(rects[i].top(), rects[i].bottom(), height, tile.s1y, tile.s2y);
        // A folder is divided only when it is over 12 pixels (MIN_TILE * 4) in both directions, is
        // above the last depth and has something to show; otherwise it is one leaf.
        const bool divide = items[i].is_folder(*tree_) && depth + 1 < MAX_DEPTH && rects[i].width() > MIN_TILE * 4 &&
                            rects[i].height() > MIN_TILE * 4 && tree_->nodes[items[i].node].child_count +
                                                                        tree_->nodes[items[i].node].large_count > 0;
        tile.leaf = !divide;
        tiles_.push_back(tile);
        if (divide) {
            // A copy, because the recursion appends to tiles_ and may move its storage, which
            // would leave a pointer to the element dangling.
            const Tile copy = tiles_.back();
            // A folder of the top level keeps a band for its name above what it holds.
            const double band = depth == 0 && rects[i].height() > HEADER_BAND * 4 && rects[i].width() > 70 ? HEADER_BAND : 0.0;
            lay_out_folder(items[i].node, rects[i].adjusted(0, band, 0, 0), depth + 1, &copy, target);
        }
    }
}

// Shades each pixel by the angle between the tile's surface and a light from the upper left. In a
// tile with slope 2 at its left edge and -2 at its right, level in y, the shade is about 0.61 on
// the left, 0.98 in the middle and 0.47 on the right. It writes QRgb values directly, so the image
// must be in a 32-bit format.
void SpaceMapView::paint_cushions(QImage& image) const {
    const double light_x = -1.0;
    const double light_y = -2.0;
    const double light_z = 10.0;
    const double light_length = std::sqrt(light_x * light_x + light_y * light_y + light_z * light_z);
    for (const Tile& tile : tiles_) {
        // Children cover a divided folder, except at the top level, where the name band stays
        // visible and needs painting; the children come later and paint over the rest.
        if (!tile.leaf && tile.depth > 0) {
            continue;
        }
        // Aligning rounds outward, so neighbours share border pixels; the tests on pixel centres
        // below decide which tile colours them. The intersection keeps writes within the image.
        const QRect pixels = tile.rect.toAlignedRect().intersected(image.rect());
        const double red = tile.color.redF();
        const double green = tile.color.greenF();
        const double blue = tile.color.blueF();
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            const double centre_y = y + 0.5;
            if (centre_y < tile.rect.top() || centre_y > tile.rect.bottom()) {
                continue;
            }
            // The x and y parts of the surface normal are the negated slopes; its z part is 1,
            // which is the 1.0 in the root below.
            const double ny = -(2.0 * tile.s2y * centre_y + tile.s1y);
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const double centre_x = x + 0.5;
                if (centre_x < tile.rect.left() || centre_x > tile.rect.right()) {
                    continue;
                }
                const double nx = -(2.0 * tile.s2x * centre_x + tile.s1x);
                const double cosine = (nx * light_x + ny * light_y + light_z) / (std::sqrt(nx * nx + ny * ny + 1.0) * light_length);
                const double shade = AMBIENT + DIRECT * std::max(0.0, cosine);
                line[x] = qRgb(static_cast<int>(std::min(255.0, red * shade * 255.0)),
                               static_cast<int>(std::min(255.0, green * shade * 255.0)),
                               static_cast<int>(std::min(255.0, blue * shade * 255.0)));
            }
        }
    }
}

// Lays the tiles out for this size as well, so tiles_ and the picture agree, and a click is
// matched against the size rendered last.
QImage SpaceMapView::render_map(QSize size) {
    lay_out(size);
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(Theme::BG_DARK));
    paint_cushions(image);
    QPainter painter(&image);
    painter.setFont(Theme::font(Theme::FONT_MUTED));
    const QFontMetrics metrics(painter.font());
    for (const Tile& tile : tiles_) {
        const bool header = !tile.leaf && tile.depth == 0;
        // A leaf needs room for two lines, a divided folder for four, so that its name does not
        // crowd out its contents. With 15-pixel lines that is over 34 and over 64 pixels.
        const bool labelled = tile.rect.width() > 70 && tile.rect.height() > metrics.height() * (header ? 4 : 2) + 4;
        if (!labelled || (!tile.leaf && !header)) {
            continue;
        }
        const MapItemFacts facts = facts_of(*tree_, *marks_, tile.item);
        QString label = facts.name;
        if (facts.target != nullptr) {
            label = target_text(*facts.target);
        }
        const QString size_label = QString::fromStdString(format_size(facts.logical_bytes));
        const QRectF text_area = tile.rect.adjusted(4, 1, -4, -2);
        // A folder's band holds one line: its name and size; a leaf two.
        const QString first = metrics.elidedText(header ? label + QStringLiteral(" — ") + size_label : label,
                                                 Qt::ElideRight, static_cast<int>(text_area.width()));
        const QString second = header ? QString() : size_label;
        // A dark copy one pixel down and right goes first, so the light text stays readable on
        // bright tiles.
        painter.setPen(QColor(0, 0, 0, 160));
        painter.drawText(text_area.translated(1, 1), Qt::AlignLeft | Qt::AlignTop, first + QLatin1Char('\n') + second);
        painter.setPen(QColor(Theme::TEXT_MAIN));
        painter.drawText(text_area, Qt::AlignLeft | Qt::AlignTop, first + QLatin1Char('\n') + second);
    }
    return image;
}

void SpaceMapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (tree_ == nullptr) {
        painter.fillRect(rect(), QColor(Theme::CARD_BG));
        painter.setPen(QColor(Theme::TEXT_MUTED));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, tr("Pick a drive or a folder to see where its space went."));
        return;
    }
    // Rendering goes over every pixel, so it is done only after a new folder or size; a change of
    // selection or focus reuses the picture.
    if (stale_ || picture_.size() != size()) {
        picture_ = render_map(size());
        stale_ = false;
    }
    painter.drawImage(0, 0, picture_);
    if (selected_.node != NO_USAGE_NODE) {
        // Empty when the selected item got no tile, for instance because its size is 0; then no
        // frame is drawn.
        const QRectF selected_rect = tile_of(selected_);
        if (!selected_rect.isEmpty()) {
            painter.setPen(QPen(QColor(Theme::FOCUS_RING), Theme::FOCUS_RING_WIDTH));
            painter.drawRect(selected_rect.adjusted(1, 1, -1, -1));
        }
    }
    if (hasFocus()) {
        painter.setPen(QPen(QColor(Theme::PRIMARY), 1, Qt::DashLine));
        // One less each way, because an outline is drawn one pixel past the rectangle's width and
        // height.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void SpaceMapView::resizeEvent(QResizeEvent*) {
    lay_out(size());
    stale_ = true;
}

// Returns the deepest tile under the point, or nothing. A click, by contrast, picks at depth 0.
std::optional<MapItem> SpaceMapView::item_at(QPointF point) const {
    std::optional<MapItem> found;
    for (const Tile& tile : tiles_) {
        if (tile.rect.contains(point)) {
            found = tile.item;  // later tiles lie deeper
        }
    }
    return found;
}

QRectF SpaceMapView::tile_of(const MapItem& item) const {
    for (const Tile& tile : tiles_) {
        if (tile.item == item) {
            return tile.rect;
        }
    }
    return {};
}

QString SpaceMapView::hover_text_at(QPointF point) const {
    const auto item = item_at(point);
    if (!item || tree_ == nullptr) {
        return {};
    }
    MapItemFacts facts = facts_of(*tree_, *marks_, *item);
    // What lies inside a target is that target's, and says so.
    for (UsageId up = item->file || item->smaller ? item->node : tree_->nodes[item->node].parent;
         facts.target == nullptr && up != NO_USAGE_NODE; up = tree_->nodes[up].parent) {
        facts.target = target_at(*marks_, up);
    }
    const UsageId parent = item->file || item->smaller ? item->node : tree_->nodes[item->node].parent;
    // The share is taken of the folder holding the item; an item without one is compared with
    // itself.
    return hover_text(facts, parent == NO_USAGE_NODE ? facts.logical_bytes : tree_->nodes[parent].logical_bytes);
}

// The top-level tile under a point: what a click picks in the folder shown.
void SpaceMapView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    // Only depth 0 counts, since those tiles are the entries of the folder shown, the same ones
    // the list has. A press beside them leaves the selection alone.
    for (const Tile& tile : tiles_) {
        if (tile.depth == 0 && tile.rect.contains(event->position())) {
            select(tile.item);
            return;
        }
    }
}

void SpaceMapView::mouseDoubleClickEvent(QMouseEvent* event) {
    for (const Tile& tile : tiles_) {
        if (tile.depth == 0 && tile.rect.contains(event->position())) {
            go_into(tile.item);
            // Has to leave the loop: go_into may have rebuilt tiles_, which ends the life of tile.
            return;
        }
    }
}

void SpaceMapView::keyPressEvent(QKeyEvent* event) {
    const bool up = event->key() == Qt::Key_Backspace || (event->key() == Qt::Key_Up && (event->modifiers() & Qt::AltModifier));
    if (up) {
        go_up();
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        go_into(selected_);
    } else {
        // Other keys go to the base class, so the parent still gets those this view does not use.
        QWidget::keyPressEvent(event);
    }
}

bool SpaceMapView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = hover_text_at(help->pos());
        // Hides a tip left over from another tile when there is nothing under the pointer.
        if (text.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(help->globalPos(), text, this);
        }
        return true;
    }
    return QWidget::event(event);
}

void SpaceMapView::go_into(const MapItem& item) {
    if (tree_ == nullptr || !item.is_folder(*tree_)) {
        return;
    }
    // item may refer into tiles_ or to selected_, and show_folder resets both. It must not be read
    // after this call, which is why the signal carries folder_.
    show_folder(tree_, marks_, item.node);
    emit folder_entered(folder_);
}

void SpaceMapView::go_up() {
    if (tree_ == nullptr || folder_ == 0) {
        return;
    }
    // Kept before folder_ moves to the parent, to mark the folder one came from.
    const UsageId child = folder_;
    show_folder(tree_, marks_, tree_->nodes[folder_].parent);
    emit folder_entered(folder_);
    // Set after the signal, because a handler that calls show_folder again would clear it. With
    // the child selected, Enter goes straight back into it.
    selected_ = MapItem{child, std::nullopt, false};
}

}  // namespace sorvanta::ui
