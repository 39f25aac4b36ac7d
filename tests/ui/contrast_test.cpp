#include <QColor>
#include <QRegularExpression>
#include <QStringList>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "ui/theme.h"

using sorvanta::ui::Theme;

namespace {

// WCAG 2.1's relative luminance and contrast ratio.
double luminance(const QColor& color) {
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

double contrast(const QString& a, const QString& b) {
    const double la = luminance(QColor(a));
    const double lb = luminance(QColor(b));
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

using Properties = std::map<QString, QString>;

// Each selector of the style sheet with its properties; a rule for several selectors counts for each.
std::map<QString, Properties> rules_of(const QString& sheet) {
    std::map<QString, Properties> rules;
    static const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^}]*)\\}"));
    for (const QRegularExpressionMatch& match : rule.globalMatch(sheet)) {
        Properties properties;
        for (const QString& declaration : match.captured(2).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
            if (colon > 0) {
                properties[declaration.left(colon).trimmed()] = declaration.mid(colon + 1).trimmed();
            }
        }
        for (const QString& selector : match.captured(1).split(QLatin1Char(','))) {
            Properties& merged = rules[selector.simplified()];
            for (const auto& [name, value] : properties) {
                merged[name] = value;
            }
        }
    }
    return rules;
}

std::optional<QString> colour(const Properties& properties, const QString& name) {
    const auto found = properties.find(name);
    if (found == properties.end() || !found->second.startsWith(QLatin1Char('#'))) {
        return std::nullopt;
    }
    return found->second;
}

// The selectors a property falls back to, nearest first: without its last pseudo-state, then
// without its sub-control, then its ID, then the bare type of its last part.
QStringList fallbacks(QString selector) {
    QStringList chain;
    static const QRegularExpression last_state(QStringLiteral(":!?[a-z-]+$"));
    static const QRegularExpression sub_control(QStringLiteral("::[a-z-]+$"));
    static const QRegularExpression id_or_attribute(QStringLiteral("(#\\w+|\\[[^]]*\\])$"));
    for (const QRegularExpression* pattern : {&last_state, &sub_control, &id_or_attribute}) {
        while (selector.contains(*pattern)) {
            selector.remove(*pattern);
            chain << selector;
        }
    }
    const QString type = selector.section(QLatin1Char(' '), -1);
    if (type != selector) {
        chain << type;
    }
    return chain;
}

bool shows_text(const QString& selector) {
    static const QStringList types{"QPushButton", "QLabel", "QLineEdit", "QComboBox", "QPlainTextEdit",
                                   "QToolTip", "QTabBar::tab", "QAbstractItemView"};
    return std::any_of(types.begin(), types.end(), [&](const QString& type) { return selector.contains(type); });
}

struct Pair {
    QString where;
    QString text;
    QString background;
    double needed;
};

// Every text colour over the background it is drawn on, as the style sheet's cascade resolves
// them; disabled controls are exempt, as WCAG has it.
std::vector<Pair> style_sheet_pairs() {
    const std::map<QString, Properties> rules = rules_of(Theme::style_sheet());
    std::vector<Pair> pairs;
    for (const auto& [selector, properties] : rules) {
        if (!shows_text(selector) || selector.contains(QStringLiteral(":disabled"))) {
            continue;
        }
        std::optional<QString> text = colour(properties, QStringLiteral("color"));
        std::optional<QString> background = colour(properties, QStringLiteral("background-color"));
        if (!text && !background) {
            continue;
        }
        for (const QString& fallback : fallbacks(selector)) {
            const auto found = rules.find(fallback);
            if (found != rules.end()) {
                text = text ? text : colour(found->second, QStringLiteral("color"));
                background = background ? background : colour(found->second, QStringLiteral("background-color"));
            }
        }
        const QString shown_text = text.value_or(QString::fromLatin1(Theme::TEXT_MAIN));
        if (background) {
            pairs.push_back({selector, shown_text, *background, 4.5});
        } else if (properties.count(QStringLiteral("background")) != 0) {
            // A transparent control sits on the dialogs' and cards' surfaces.
            for (const char* surface : {Theme::BG_DARK, Theme::CARD_BG}) {
                pairs.push_back({selector + QStringLiteral(" on ") + surface, shown_text, surface, 4.5});
            }
        }
        if (const std::optional<QString> selection = colour(properties, QStringLiteral("selection-background-color"))) {
            pairs.push_back({selector + QStringLiteral(" selection"), Theme::TEXT_MAIN, *selection, 4.5});
        }
    }
    return pairs;
}

// The texts the widgets paint or colour through their palette, over the surface they sit on.
std::vector<Pair> painted_pairs() {
    std::vector<Pair> pairs{
        {"body text on the window", Theme::TEXT_MAIN, Theme::BG_DARK, 4.5},
        {"muted text and placeholders on the window", Theme::TEXT_MUTED, Theme::BG_DARK, 4.5},
        {"text on cards and rows", Theme::TEXT_MAIN, Theme::CARD_BG, 4.5},
        {"muted text on cards and rows", Theme::TEXT_MUTED, Theme::CARD_BG, 4.5},
        {"section titles", Theme::TEXT_MAIN, Theme::BORDER_COLOR, 4.5},
        {"section totals", Theme::ACCENT_TEXT, Theme::BORDER_COLOR, 4.5},
        {"confirmation entries", Theme::TEXT_MAIN, Theme::CARD_HOVER, 4.5},
        {"marked confirmation entries", Theme::WARNING, Theme::CARD_HOVER, 4.5},
        {"confirmation paths", Theme::TEXT_MUTED, Theme::CARD_HOVER, 4.5},
        {"space to be freed, available memory", Theme::SUCCESS, Theme::CARD_BG, 4.5},
        {"finished title", Theme::SUCCESS, Theme::BG_DARK, 4.5},
        // The stat cards' figures are large text (22 pt bold).
        {"scanned figure", Theme::PRIMARY, Theme::CARD_BG, 3.0},
        {"selected figure", Theme::SUCCESS, Theme::CARD_BG, 3.0},
        {"free space figure", Theme::PURPLE, Theme::CARD_BG, 3.0},
    };
    for (const Theme::SafetyColor& safety : Theme::SAFETY_COLORS) {
        pairs.push_back({QString::fromLatin1(safety.safety_text.data(), safety.safety_text.size()) + " badge",
                         Theme::BADGE_TEXT, safety.color, 4.5});
    }
    return pairs;
}

}  // namespace

class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    void the_style_sheet_is_read_as_the_cascade_reads_it() {
        const std::vector<Pair> pairs = style_sheet_pairs();
        const auto has = [&](const QString& where, const char* text, const char* background) {
            return std::any_of(pairs.begin(), pairs.end(), [&](const Pair& pair) {
                return pair.where == where && QColor(pair.text) == QColor(text) &&
                       QColor(pair.background) == QColor(background);
            });
        };
        QVERIFY(has(QStringLiteral("QPushButton[tone=\"success\"]:hover"), Theme::TEXT_MAIN, Theme::BUTTON_SUCCESS_HOVER));
        QVERIFY(has(QStringLiteral("QTabWidget#MainTabs QTabBar::tab:selected:hover"), Theme::TEXT_MAIN,
                    Theme::PRIMARY_HOVER));
        QVERIFY(has(QStringLiteral("QLabel#PrivilegeBadge[admin=\"true\"]"), Theme::BADGE_TEXT, Theme::SUCCESS));
        QVERIFY(has(QStringLiteral("QComboBox#AgeFilter QAbstractItemView::item:hover"), Theme::TEXT_MAIN,
                    Theme::CARD_HOVER));
        QVERIFY(pairs.size() > 25);
    }

    void every_text_meets_its_ratio_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("background");
        QTest::addColumn<double>("needed");
        std::vector<Pair> pairs = style_sheet_pairs();
        const std::vector<Pair> painted = painted_pairs();
        pairs.insert(pairs.end(), painted.begin(), painted.end());
        for (const Pair& pair : pairs) {
            QTest::newRow(qPrintable(pair.where)) << pair.text << pair.background << pair.needed;
        }
    }

    void every_text_meets_its_ratio() {
        QFETCH(QString, text);
        QFETCH(QString, background);
        QFETCH(double, needed);
        const double ratio = contrast(text, background);
        QVERIFY2(ratio >= needed, qPrintable(QStringLiteral("%1 on %2: %3:1").arg(text, background).arg(ratio, 0, 'f', 2)));
    }

    void the_focus_ring_stands_out_from_every_surface_and_fill() {
        for (const char* surface : {Theme::BG_DARK, Theme::CARD_BG, Theme::CARD_HOVER, Theme::BORDER_COLOR,
                                    Theme::BUTTON_PRIMARY, Theme::BUTTON_SUCCESS, Theme::BUTTON_PURPLE,
                                    Theme::PRIMARY_HOVER, Theme::BUTTON_SUCCESS_HOVER, Theme::PURPLE_HOVER}) {
            QVERIFY2(contrast(Theme::FOCUS_RING, surface) >= 3.0, surface);
        }
        QVERIFY(Theme::FOCUS_RING_WIDTH >= 2);
    }
};

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
