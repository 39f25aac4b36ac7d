#include "ui/widgets/age_filter_box.h"

#include <algorithm>

#include <QCoreApplication>
#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>

#include <array>
#include <optional>

#include "ui/theme.h"

namespace sorvanta::ui {

namespace {

using namespace std::chrono_literals;

struct AgeChoice {
    const char* label;
    std::optional<std::chrono::seconds> age;
    // How the age reads inside the engine's sentences, which say "changed in the last %s" and
    // "changed more than %s ago": a count of a plural unit reads right in both.
    const char* spelled;
};

const std::array AGE_CHOICES{
    AgeChoice{QT_TRANSLATE_NOOP("AgeFilterBox", "Any age"), std::nullopt, ""},
    AgeChoice{QT_TRANSLATE_NOOP("AgeFilterBox", "Older than 1 day"), std::chrono::seconds(24h), "24 hours"},
    AgeChoice{QT_TRANSLATE_NOOP("AgeFilterBox", "Older than 1 week"), std::chrono::seconds(7 * 24h), "7 days"},
    AgeChoice{QT_TRANSLATE_NOOP("AgeFilterBox", "Older than 1 month"), std::chrono::seconds(30 * 24h), "30 days"},
};

}  // namespace

AgeFilterBox::AgeFilterBox(QWidget* parent) : QComboBox(parent) {
    setObjectName(QStringLiteral("AgeFilter"));
    setAccessibleName(QCoreApplication::translate("AgeFilterBox", "Age filter"));
    view()->setAccessibleName(QCoreApplication::translate("AgeFilterBox", "Ages to offer"));
    setToolTip(QCoreApplication::translate("AgeFilterBox", "Offer only files not changed within this time"));
    for (const AgeChoice& choice : AGE_CHOICES) {
        addItem(QCoreApplication::translate("AgeFilterBox", choice.label));
    }
    // The style sheet styles the items of the list only through a styled delegate.
    setItemDelegate(new QStyledItemDelegate(this));
    setFont(Theme::font(Theme::FONT_BODY));
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QComboBox::currentIndexChanged, this, &QWidget::updateGeometry);
}

QSize AgeFilterBox::sizeHint() const {
    QSize hint = QComboBox::sizeHint();
    const QFontMetrics metrics(font());
    int longest = 0;
    for (int i = 0; i < count(); ++i) {
        longest = std::max(longest, metrics.horizontalAdvance(itemText(i)));
    }
    hint.rwidth() -= longest - metrics.horizontalAdvance(currentText());
    return hint;
}

QSize AgeFilterBox::minimumSizeHint() const { return sizeHint(); }

void AgeFilterBox::paintEvent(QPaintEvent* event) {
    QComboBox::paintEvent(event);
    const char* color = !isEnabled() ? Theme::BORDER_COLOR : underMouse() ? Theme::TEXT_MAIN : Theme::TEXT_MUTED;
    // The chevron stands at the end of the box: its left side right to left (Arabic).
    const QPointF tip(isRightToLeft() ? 16.0 : width() - 16.0, height() / 2.0 + 2.5);
    QPainterPath chevron(tip + QPointF(-4.5, -4.5));
    chevron.lineTo(tip);
    chevron.lineTo(tip + QPointF(4.5, -4.5));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(color), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(chevron);
}

std::shared_ptr<const CleanFilter> AgeFilterBox::chosen_filter(std::chrono::system_clock::time_point now) const {
    if (currentIndex() < 0) {
        return nullptr;
    }
    const AgeChoice& choice = AGE_CHOICES.at(static_cast<std::size_t>(currentIndex()));
    if (!choice.age) {
        return nullptr;
    }
    auto filter = std::make_shared<CleanFilter>();
    filter->keep_changed_within(*choice.age, now, choice.spelled);
    return filter;
}

}  // namespace sorvanta::ui
