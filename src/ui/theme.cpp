#include "ui/theme.h"

#include "ui/accessibility.h"

#include <QApplication>
#include <QPalette>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace sorvanta::ui {

namespace {

// Tokens are replaced longest first, so @PRIMARY never eats the start of @PRIMARY_HOVER.
constexpr const char* STYLE_TEMPLATE = R"(
QWidget#SorvantaApp, QDialog { background-color: @BG_DARK; }
QToolTip { background-color: @CARD_BG; color: @TEXT_MAIN; border: 1px solid @BORDER_COLOR; padding: 4px; }

QFrame#HeaderFrame { background-color: @CARD_BG; border: 1px solid @BORDER_COLOR; border-radius: 12px; }
QFrame#StatCard { background-color: @CARD_BG; border: 1px solid @BORDER_COLOR; border-radius: 10px; }
QFrame#CleanerTab { background-color: @CARD_BG; border: 1px solid @BORDER_COLOR; border-radius: 10px; }
QFrame#SectionHeader { background-color: @BORDER_COLOR; border: none; border-radius: 8px; }
QFrame#BoostCard { background-color: @CARD_BG; border: 1px solid @BORDER_COLOR; border-radius: 12px; }
QFrame#ConfirmSummary { background-color: @CARD_BG; border: 1px solid @PRIMARY; border-radius: 8px; }
QFrame#ConfirmList { background-color: @CARD_BG; border: 1px solid @BORDER_COLOR; border-radius: 8px; }
QWidget#Transparent { background: transparent; border: none; }

QLabel#PrivilegeBadge { color: @BADGE_TEXT; border-radius: 6px; padding: 2px 0px; }
QLabel#PrivilegeBadge[admin="true"] { background-color: @SUCCESS; }
QLabel#PrivilegeBadge[admin="false"] { background-color: @WARNING; }

QTabWidget#MainTabs::pane { background-color: @CARD_BG; border: none; border-radius: 10px; }
QTabWidget#MainTabs::tab-bar { alignment: center; }
QTabWidget#MainTabs QTabBar::tab { background-color: @BG_DARK; color: @TEXT_MUTED; border: none;
    padding: 7px 22px; margin-bottom: 6px; }
QTabWidget#MainTabs QTabBar::tab:first { border-top-left-radius: 6px; border-bottom-left-radius: 6px; }
QTabWidget#MainTabs QTabBar::tab:last { border-top-right-radius: 6px; border-bottom-right-radius: 6px; }
QTabWidget#MainTabs QTabBar::tab:!selected:hover { color: @TEXT_MAIN; }
QTabWidget#MainTabs QTabBar::tab:selected { background-color: @BUTTON_PRIMARY; color: @TEXT_MAIN; }
QTabWidget#MainTabs QTabBar::tab:selected:hover { background-color: @PRIMARY_HOVER; }
QTabWidget#MainTabs QTabBar::tab:focus { border: 2px solid @FOCUS_RING; padding: 5px 20px; }
QTabWidget#MainTabs[narrow="true"] QTabBar::tab { padding: 7px 10px; }
QTabWidget#MainTabs[narrow="true"] QTabBar::tab:focus { padding: 5px 8px; }

QScrollArea { background: transparent; border: none; }
QScrollBar:vertical { background: transparent; width: 12px; margin: 2px 0px 2px 2px; }
QScrollBar::handle:vertical { background-color: @BORDER_COLOR; border-radius: 5px; min-height: 32px; }
QScrollBar::handle:vertical:hover { background-color: @PRIMARY; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }

QLineEdit#SearchEntry { background-color: @BG_DARK; color: @TEXT_MAIN; border: 1px solid @BORDER_COLOR;
    border-radius: 6px; padding: 0px 10px; selection-background-color: @BUTTON_PRIMARY; }
QLineEdit#SearchEntry:focus { border: 2px solid @FOCUS_RING; padding: 0px 9px; }

QComboBox#AgeFilter { background-color: @BG_DARK; color: @TEXT_MAIN; border: 1px solid @BORDER_COLOR;
    border-radius: 6px; padding: 0px 4px 0px 10px; }
QComboBox#AgeFilter:hover { border-color: @PRIMARY; }
QComboBox#AgeFilter:focus { border: 2px solid @FOCUS_RING; padding: 0px 3px 0px 9px; }
QComboBox#AgeFilter:disabled { color: @TEXT_MUTED; }
QComboBox#AgeFilter::drop-down { border: none; width: 22px; }
QComboBox#AgeFilter::down-arrow { image: none; }
QComboBox#AgeFilter QAbstractItemView { background-color: @CARD_BG; color: @TEXT_MAIN; border: 1px solid @BORDER_COLOR;
    outline: none; padding: 2px; }
QComboBox#AgeFilter QAbstractItemView::item { min-height: 26px; padding: 0px 8px; border-radius: 4px; }
QComboBox#AgeFilter QAbstractItemView::item:hover { background-color: @CARD_HOVER; }
QComboBox#AgeFilter QAbstractItemView::item:selected { background-color: @BUTTON_PRIMARY; color: @TEXT_MAIN; }

QProgressBar { background-color: @BORDER_COLOR; border: none; border-radius: 4px; }
QProgressBar::chunk { background-color: @PRIMARY; border-radius: 4px; }
QProgressBar#CleanProgressBar { border-radius: 6px; }
QProgressBar#CleanProgressBar::chunk { background-color: @SUCCESS; border-radius: 6px; }
QProgressBar#RamBar { border-radius: 7px; }
QProgressBar#RamBar::chunk { border-radius: 7px; }

QPlainTextEdit { color: @TEXT_MAIN; border: 1px solid @BORDER_COLOR; border-radius: 6px; padding: 4px;
    selection-background-color: @BUTTON_PRIMARY; }
QPlainTextEdit#CleanLog { background-color: @CARD_BG; }
QPlainTextEdit#BoostLog { background-color: @BG_DARK; }
QPlainTextEdit:focus { border: 2px solid @FOCUS_RING; padding: 3px; }

QPushButton { color: @TEXT_MAIN; border: none; border-radius: 6px; padding: 0px 14px; }
QPushButton[tone="primary"] { background-color: @BUTTON_PRIMARY; }
QPushButton[tone="primary"]:hover { background-color: @PRIMARY_HOVER; }
QPushButton[tone="success"] { background-color: @BUTTON_SUCCESS; }
QPushButton[tone="success"]:hover { background-color: @BUTTON_SUCCESS_HOVER; }
QPushButton[tone="purple"] { background-color: @BUTTON_PURPLE; }
QPushButton[tone="purple"]:hover { background-color: @PURPLE_HOVER; }
QPushButton[tone="neutral"] { background-color: @BORDER_COLOR; }
QPushButton[tone="neutral"]:hover { background-color: @CARD_HOVER; }
QPushButton[tone="outline"] { background-color: @CARD_BG; border: 1px solid @BORDER_COLOR; }
QPushButton[tone="outline"]:hover { background-color: @CARD_HOVER; }
QPushButton[tone="chip"] { background-color: @BORDER_COLOR; color: @ACCENT_TEXT; padding: 0px 6px; }
QPushButton[tone="chip"]:hover { background-color: @CARD_HOVER; }
QPushButton[tone="link"] { background: transparent; color: @ACCENT_TEXT; padding: 0px 6px; }
QPushButton[tone="link"]:hover { background-color: @CARD_BG; }
QPushButton:disabled, QPushButton:disabled:hover { background-color: @BORDER_COLOR; color: @TEXT_MUTED; }

QPushButton#ScanButton, QPushButton#DryRunButton, QPushButton#CleanButton { border-radius: 8px; padding: 0px 9px; }
QPushButton#BoostButton { border-radius: 10px; }
QPushButton#PresetButton { padding: 0px 6px; }

/* The ring takes its width from the padding, never from the label's room: a button is as wide
   as its text asks while it has no focus. */
QPushButton:focus { border: 2px solid @FOCUS_RING; padding: 0px 12px; }
QPushButton[tone="outline"]:focus { padding: 0px 13px; }
QPushButton[tone="chip"]:focus, QPushButton[tone="link"]:focus { padding: 0px 4px; }
QPushButton#ScanButton:focus, QPushButton#DryRunButton:focus, QPushButton#CleanButton:focus { padding: 0px 7px; }
QPushButton#PresetButton:focus { padding: 0px 4px; }
)";

template <std::size_t N>
QStringList family_list(const char* first, const std::array<const char*, N>& fallbacks) {
    QStringList families{QString::fromLatin1(first)};
    for (const char* family : fallbacks) {
        families.append(QString::fromLatin1(family));
    }
    return families;
}

const std::vector<std::pair<QString, QString>>& style_tokens() {
    static const std::vector<std::pair<QString, QString>> tokens = [] {
        std::vector<std::pair<QString, QString>> list{
            {"@BG_DARK", Theme::BG_DARK},       {"@CARD_BG", Theme::CARD_BG},
            {"@CARD_HOVER", Theme::CARD_HOVER}, {"@BORDER_COLOR", Theme::BORDER_COLOR},
            {"@PRIMARY", Theme::PRIMARY},       {"@PRIMARY_HOVER", Theme::PRIMARY_HOVER},
            {"@SUCCESS", Theme::SUCCESS},       {"@SUCCESS_HOVER", Theme::SUCCESS_HOVER},
            {"@WARNING", Theme::WARNING},       {"@PURPLE", Theme::PURPLE},
            {"@PURPLE_HOVER", Theme::PURPLE_HOVER}, {"@TEXT_MAIN", Theme::TEXT_MAIN},
            {"@TEXT_MUTED", Theme::TEXT_MUTED}, {"@BADGE_TEXT", Theme::BADGE_TEXT},
            {"@FOCUS_RING", Theme::FOCUS_RING}, {"@ACCENT_TEXT", Theme::ACCENT_TEXT},
            {"@BUTTON_PRIMARY", Theme::BUTTON_PRIMARY}, {"@BUTTON_SUCCESS", Theme::BUTTON_SUCCESS},
            {"@BUTTON_SUCCESS_HOVER", Theme::BUTTON_SUCCESS_HOVER}, {"@BUTTON_PURPLE", Theme::BUTTON_PURPLE},
        };
        std::sort(list.begin(), list.end(),
                  [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
        return list;
    }();
    return tokens;
}

QPalette dark_palette() {
    QPalette palette;
    const QColor background(Theme::BG_DARK);
    const QColor card(Theme::CARD_BG);
    const QColor text(Theme::TEXT_MAIN);
    const QColor muted(Theme::TEXT_MUTED);
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::AlternateBase, card);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::PlaceholderText, muted);
    palette.setColor(QPalette::Button, QColor(Theme::BORDER_COLOR));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, QColor(Theme::CHECK_MARK));
    palette.setColor(QPalette::Highlight, QColor(Theme::PRIMARY));
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::Link, QColor(Theme::PRIMARY));
    palette.setColor(QPalette::ToolTipBase, card);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, muted);
    palette.setColor(QPalette::Disabled, QPalette::Text, muted);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, muted);
    return palette;
}

}  // namespace

const char* Theme::safety_color(std::string_view safety_text) {
    const auto* found = std::find_if(SAFETY_COLORS.begin(), SAFETY_COLORS.end(),
                                     [&](const SafetyColor& entry) { return entry.safety_text == safety_text; });
    return found == SAFETY_COLORS.end() ? PRIMARY : found->color;
}

QFont Theme::font(FontStyle style) {
    QFont result(QString::fromLatin1(FONT_FAMILY), style.point_size, style.bold ? QFont::Bold : QFont::Normal);
    result.setFamilies(family_list(FONT_FAMILY, FONT_FALLBACKS));
    result.setStyleHint(QFont::SansSerif);
    return result;
}

QFont Theme::log_font() {
    QFont result(QString::fromLatin1(FONT_LOG_FAMILY), FONT_LOG_SIZE);
    result.setFamilies(family_list(FONT_LOG_FAMILY, FONT_LOG_FALLBACKS));
    result.setStyleHint(QFont::Monospace);
    result.setFixedPitch(true);
    return result;
}

QString Theme::style_sheet() {
    QString sheet = QString::fromLatin1(STYLE_TEMPLATE);
    for (const auto& [token, value] : style_tokens()) {
        sheet.replace(token, value);
    }
    return sheet;
}

void Theme::load(QApplication& app) {
    QApplication::setStyle(QStringLiteral("Fusion"));
    app.setPalette(dark_palette());
    app.setFont(font(FONT_BODY));
    app.setStyleSheet(style_sheet());
}

void Theme::apply_text_style(QWidget* widget, FontStyle style, const char* color) {
    widget->setFont(font(style));
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor(color));
    palette.setColor(QPalette::ButtonText, QColor(color));
    palette.setColor(QPalette::Text, QColor(color));
    widget->setPalette(palette);
}

void Theme::set_tone(QWidget* widget, const char* tone) {
    widget->setProperty("tone", QString::fromLatin1(tone));
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

void Theme::style_button(QPushButton* button, const char* tone, FontStyle style, int height) {
    button->setProperty("tone", QString::fromLatin1(tone));
    button->setFont(font(style));
    button->setFixedHeight(height);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::TabFocus);
    click_on_enter(button);
    name_after_text(button, button->text().replace(QStringLiteral("&&"), QStringLiteral("&")));
}

QString Theme::shown_as_written(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

}  // namespace sorvanta::ui
