#include "support/drawn_text.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QProgressBar>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRawFont>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QWidget>
#include <QtMath>

#include <algorithm>
#include <climits>

namespace sorvanta::ui::test {

namespace {

// Keeps the text runs it is asked to draw; every other drawing is dropped.
class RecordingEngine final : public QPaintEngine {
public:
    explicit RecordingEngine(QList<DrawnText>& texts) : QPaintEngine(QPaintEngine::AllFeatures), texts_(texts) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts_.append({item.text(), item.font()}); }
    Type type() const override { return QPaintEngine::User; }

private:
    QList<DrawnText>& texts_;
};

class RecordingDevice final : public QPaintDevice {
public:
    RecordingDevice(const QWidget& widget, QList<DrawnText>& texts)
        : size_(widget.size()), dpi_x_(widget.logicalDpiX()), dpi_y_(widget.logicalDpiY()), engine_(texts) {}
    ~RecordingDevice() override = default;
    RecordingDevice(const RecordingDevice&) = delete;
    RecordingDevice& operator=(const RecordingDevice&) = delete;

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            return qRound(size_.width() * 25.4 / dpi_x_);
        case PdmHeightMM:
            return qRound(size_.height() * 25.4 / dpi_y_);
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return dpi_x_;
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return dpi_y_;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return qRound(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize size_;
    int dpi_x_;
    int dpi_y_;
    mutable RecordingEngine engine_;
};

// A button's or tab's text as drawn: "&&" shows as "&", a lone "&" marks a shortcut.
QString without_mnemonic(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

template <typename Widget>
QList<Widget*> shown_widgets(QWidget* root) {
    QList<Widget*> found = root->findChildren<Widget*>();
    if (auto* self = qobject_cast<Widget*>(root)) {
        found.prepend(self);
    }
    QList<Widget*> shown;
    for (Widget* widget : found) {
        if (widget == root || widget->isVisibleTo(root)) {
            shown.append(widget);
        }
    }
    return shown;
}

QString name_of(const QWidget* widget, const QString& text) {
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(widget->metaObject()->className()), text);
}

void check_buttons(QWidget* root, QStringList& cut) {
    for (QPushButton* button : shown_widgets<QPushButton>(root)) {
        const QString text = without_mnemonic(button->text());
        if (text.isEmpty()) {
            continue;
        }
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const int room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        const int needed = button->fontMetrics().horizontalAdvance(text);
        if (needed > room) {
            cut << QStringLiteral("%1 needs %2 px and has %3").arg(name_of(button, text)).arg(needed).arg(room);
        }
    }
}

// A scroll area that never scrolls sideways cuts off whatever its content cannot shrink to: the
// parts at the content's top that stay wider than the view are named.
void check_side_cut(QWidget* root, QStringList& cut) {
    for (QScrollArea* area : shown_widgets<QScrollArea>(root)) {
        QWidget* content = area->widget();
        if (area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff || content == nullptr) {
            continue;
        }
        const int view = area->viewport()->width();
        if (content->minimumSizeHint().width() <= view) {
            continue;
        }
        // The widest part at each level down, to the one that asks for the room.
        QStringList wide;
        for (QWidget* part = content; part != nullptr;) {
            QWidget* widest = nullptr;
            for (QWidget* child : part->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!child->isWindow() && (widest == nullptr || child->minimumSizeHint().width() >
                                                                    widest->minimumSizeHint().width())) {
                    widest = child;
                }
            }
            if (widest == nullptr || widest->minimumSizeHint().width() <= view / 2) {
                break;
            }
            wide << QStringLiteral("%1 %2 %3 px")
                        .arg(QString::fromUtf8(widest->metaObject()->className()), widest->objectName())
                        .arg(widest->minimumSizeHint().width());
            part = widest;
        }
        cut << QStringLiteral("the content of %1 needs %2 px of a %3 px view, its right side cut (%4)")
                   .arg(area->objectName())
                   .arg(content->minimumSizeHint().width())
                   .arg(view)
                   .arg(wide.join(QStringLiteral(" > ")));
    }
}

void check_tabs(QWidget* root, QStringList& cut) {
    for (QTabBar* bar : shown_widgets<QTabBar>(root)) {
        for (int i = 0; i < bar->count(); ++i) {
            const QString text = without_mnemonic(bar->tabText(i));
            const QRect tab = bar->tabRect(i);
            if (!bar->rect().contains(tab)) {
                cut << QStringLiteral("%1 lies outside its bar (%2 px wide, the bar %3)")
                           .arg(name_of(bar, text))
                           .arg(tab.width())
                           .arg(bar->width());
                continue;
            }
            QStyleOptionTab option;
            option.initFrom(bar);
            option.rect = tab;
            option.text = bar->tabText(i);
            option.shape = bar->shape();
            const int room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar).width();
            const int needed = bar->fontMetrics().horizontalAdvance(text);
            if (needed > room) {
                cut << QStringLiteral("%1 needs %2 px and has %3").arg(name_of(bar, text)).arg(needed).arg(room);
            }
        }
    }
}

void check_labels(QWidget* root, QStringList& cut) {
    for (QLabel* label : shown_widgets<QLabel>(root)) {
        const QString text = label->text();
        if (text.isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
            continue;
        }
        int needed = 0;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            needed = qMax(needed, label->fontMetrics().horizontalAdvance(line));
        }
        const int room = label->contentsRect().width() - 2 * label->margin() - qMax(label->indent(), 0);
        if (needed > room) {
            cut << QStringLiteral("%1 needs %2 px and has %3").arg(name_of(label, text)).arg(needed).arg(room);
        }
    }
}

// The line edit shortens a placeholder that does not fit with an ellipsis: what it draws must be
// the whole placeholder.
void check_placeholders(QWidget* root, QStringList& cut) {
    for (QLineEdit* edit : shown_widgets<QLineEdit>(root)) {
        if (!edit->text().isEmpty() || edit->placeholderText().isEmpty()) {
            continue;
        }
        QString drawn;
        for (const DrawnText& run : texts_drawn_by(edit)) {
            drawn += run.text;
        }
        if (drawn != edit->placeholderText()) {
            cut << QStringLiteral("%1 is drawn as \"%2\"").arg(name_of(edit, edit->placeholderText()), drawn);
        }
    }
}

}  // namespace

QStringList overlapping_parts(QWidget* root) {
    struct Part {
        QWidget* widget;
        QRect rect;
        QString name;
    };
    QList<Part> parts;
    QStringList problems;
    for (QWidget* widget : shown_widgets<QWidget>(root)) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        const bool part = (label != nullptr && !label->text().isEmpty()) || qobject_cast<QAbstractButton*>(widget) ||
                          qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
                          qobject_cast<QProgressBar*>(widget);
        if (!part || widget == root) {
            continue;
        }
        const QString name = name_of(widget, label != nullptr               ? label->text()
                                             : qobject_cast<QAbstractButton*>(widget) ? qobject_cast<QAbstractButton*>(widget)->text()
                                                                                      : widget->objectName());
        const QRect rect(widget->mapTo(root, QPoint(0, 0)), widget->size());
        for (QWidget* parent = widget->parentWidget(); parent != nullptr && parent != root; parent = parent->parentWidget()) {
            if (qobject_cast<QAbstractScrollArea*>(parent->parentWidget()) != nullptr) {
                break;
            }
            const QRect parent_rect(parent->mapTo(root, QPoint(0, 0)), parent->size());
            if (!parent_rect.contains(rect)) {
                problems << QStringLiteral("%1 reaches out of its %2").arg(name, QString::fromLatin1(parent->metaObject()->className()));
                break;
            }
        }
        if (label != nullptr && label->wordWrap() && label->height() < label->heightForWidth(label->width())) {
            problems << QStringLiteral("%1 is %2 px high for %3 px of lines")
                            .arg(name)
                            .arg(label->height())
                            .arg(label->heightForWidth(label->width()));
        }
        parts.append({widget, rect, name});
    }
    for (qsizetype a = 0; a < parts.size(); ++a) {
        for (qsizetype b = a + 1; b < parts.size(); ++b) {
            if (parts[a].widget->isAncestorOf(parts[b].widget) || parts[b].widget->isAncestorOf(parts[a].widget)) {
                continue;
            }
            if (parts[a].rect.intersects(parts[b].rect)) {
                problems << QStringLiteral("%1 overlaps %2").arg(parts[a].name, parts[b].name);
            }
        }
    }
    return problems;
}

QList<DrawnText> texts_drawn_by(QWidget* widget) {
    QList<DrawnText> texts;
    RecordingDevice device(*widget, texts);
    widget->render(&device);
    return texts;
}

QString glyph_problem(const QString& grapheme, const QFont& font, qreal device_pixel_ratio, bool outline_only) {
    QTextLayout layout(grapheme, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();

    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.isEmpty()) {
        return QStringLiteral("no glyph at all");
    }
    QStringList faces;
    for (const QGlyphRun& run : runs) {
        const QRawFont face = run.rawFont();
        faces << face.familyName();
        for (const quint32 index : run.glyphIndexes()) {
            if (index == 0) {
                return QStringLiteral("%1 has no glyph for it").arg(face.familyName());
            }
            if (outline_only && face.pathForGlyph(index).isEmpty()) {
                return QStringLiteral("%1 has only a bitmap of it").arg(face.familyName());
            }
        }
    }

    // Every character the window shows is between a narrow "i" and a wide emoji: far outside
    // that, the engine measured something else than the glyph it draws.
    const qreal size = QFontInfo(font).pixelSize();
    const qreal advance = line.horizontalAdvance();
    if (advance < 0.15 * size || advance > 2.5 * size) {
        return QStringLiteral("%1 is %2 px wide in a %3 px font").arg(faces.join(QLatin1Char('+'))).arg(advance).arg(size);
    }

    const qreal margin = size;
    QImage image(qCeil((advance + 2 * margin) * device_pixel_ratio), qCeil(4 * margin * device_pixel_ratio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(device_pixel_ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setPen(Qt::white);
        layout.draw(&painter, QPointF(margin, margin));
    }
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            inked += qAlpha(row[x]) > 0 ? 1 : 0;
        }
    }
    if (inked < 2) {
        return QStringLiteral("%1 draws nothing").arg(faces.join(QLatin1Char('+')));
    }
    return {};
}

QStringList graphemes(const QString& text) {
    QStringList found;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        const QString grapheme = text.mid(start, end - start);
        // A direction mark (U+200E, U+200F) keeps a name left to right inside Arabic: it has no
        // ink by design.
        const bool direction_mark = std::all_of(grapheme.begin(), grapheme.end(), [](QChar c) {
            return c.category() == QChar::Other_Format;
        });
        if (!grapheme.trimmed().isEmpty() && !direction_mark) {
            found << grapheme;
        }
        start = end;
    }
    return found;
}

QStringList cut_texts(QWidget* widget) {
    QStringList cut;
    check_buttons(widget, cut);
    check_tabs(widget, cut);
    check_side_cut(widget, cut);
    check_labels(widget, cut);
    check_placeholders(widget, cut);
    return cut;
}

}  // namespace sorvanta::ui::test
