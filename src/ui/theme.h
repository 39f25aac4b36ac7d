#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <array>
#include <string_view>

class QApplication;
class QPushButton;
class QWidget;

namespace sorvanta::ui {

// The single source of the window's colours and fonts. Widgets name these constants; the one
// application style sheet is built from them.
class Theme final {
public:
    Theme() = delete;

    static constexpr const char* BG_DARK = "#0F172A";
    static constexpr const char* CARD_BG = "#1E293B";
    static constexpr const char* CARD_HOVER = "#273549";
    static constexpr const char* BORDER_COLOR = "#334155";
    static constexpr const char* PRIMARY = "#3B82F6";
    static constexpr const char* PRIMARY_HOVER = "#2563EB";
    static constexpr const char* SUCCESS = "#10B981";
    static constexpr const char* SUCCESS_HOVER = "#059669";
    static constexpr const char* WARNING = "#F59E0B";
    static constexpr const char* PURPLE = "#8B5CF6";
    static constexpr const char* TEXT_MAIN = "#F8FAFC";
    static constexpr const char* TEXT_MUTED = "#94A3B8";
    static constexpr const char* PURPLE_HOVER = "#7C3AED";
    // Text on the badges (safety, privilege): dark, as white on their light fills reads at 2.2-3.7:1.
    static constexpr const char* BADGE_TEXT = "#0F172A";
    // The tick and dash inside a check box.
    static constexpr const char* CHECK_MARK = "#FFFFFF";
    // Blue text on the lighter surfaces (BORDER_COLOR, CARD_HOVER), where PRIMARY reads at 2.8:1.
    static constexpr const char* ACCENT_TEXT = "#93C5FD";
    // Fills under white text: darker shades of PRIMARY, SUCCESS and PURPLE, which themselves give
    // white text 3.5, 2.4 and 4.1:1; PRIMARY_HOVER and PURPLE_HOVER pass as they are.
    static constexpr const char* BUTTON_PRIMARY = "#1D4ED8";
    static constexpr const char* BUTTON_SUCCESS = "#047857";
    static constexpr const char* BUTTON_SUCCESS_HOVER = "#065F46";
    static constexpr const char* BUTTON_PURPLE = "#6D28D9";
    // The keyboard focus: a solid ring this wide, at least 3:1 against every surface and fill it
    // sits on (9.9:1 on BORDER_COLOR, the lightest).
    static constexpr const char* FOCUS_RING = "#F8FAFC";
    static constexpr int FOCUS_RING_WIDTH = 2;

    struct FontStyle {
        int point_size;
        bool bold;
    };
    static constexpr const char* FONT_FAMILY = "Segoe UI";
    // Tried in order, for each character, after FONT_FAMILY: where Segoe UI is missing (Linux,
    // Wine) a sans-serif face, never the serif face Wine gives "MS Shell Dlg"; then the emoji
    // faces for the emoji in titles and buttons. Windows' font engines draw outline glyphs only:
    // there Segoe UI Emoji, or where it is missing (Wine) Debian's outline emoji faces, Symbola up
    // to Unicode 9 and Unifont Upper for the newer ones. Linux's bitmap-only Noto Color Emoji,
    // which Wine offers from the host, comes out blank or at the size of its one bitmap strike.
#ifdef Q_OS_WIN
    static constexpr std::array<const char*, 7> FONT_FALLBACKS{
        "Noto Sans", "DejaVu Sans", "Liberation Sans", "Tahoma", "Segoe UI Emoji", "Symbola", "Unifont Upper"};
#else
    static constexpr std::array<const char*, 6> FONT_FALLBACKS{
        "Noto Sans", "DejaVu Sans", "Liberation Sans", "Tahoma", "Segoe UI Emoji", "Noto Color Emoji"};
#endif
    static constexpr FontStyle FONT_HEADER{20, true};
    static constexpr FontStyle FONT_SUBHEADER{15, true};
    static constexpr FontStyle FONT_TITLE{13, true};
    // The main tabs' texts when the window is too narrow for them at FONT_TITLE.
    static constexpr FontStyle FONT_TAB_NARROW{11, true};
    static constexpr FontStyle FONT_BODY{11, false};
    static constexpr FontStyle FONT_MUTED{10, false};
    static constexpr FontStyle FONT_STAT_NUM{22, true};
    static constexpr const char* FONT_LOG_FAMILY = "Consolas";
    static constexpr std::array<const char*, 3> FONT_LOG_FALLBACKS{"DejaVu Sans Mono", "Liberation Mono",
                                                                   "Courier New"};
    static constexpr int FONT_LOG_SIZE = 10;

    struct SafetyColor {
        std::string_view safety_text;
        const char* color;
    };
    // Keyed by the display text of a safety level.
    static constexpr std::array SAFETY_COLORS{
        SafetyColor{"Safe", SUCCESS},
        SafetyColor{"Recommended", PRIMARY},
        SafetyColor{"Caution", WARNING},
    };

    // The badge colour of a safety text; PRIMARY for a text the table does not know.
    static const char* safety_color(std::string_view safety_text);

    // FONT_FAMILY, then FONT_FALLBACKS, at the given size.
    static QFont font(FontStyle style);
    // The fixed-width font of the log boxes.
    static QFont log_font();

    static QString style_sheet();

    // Dark palette with the blue accent, the Fusion style, the body font and the style sheet.
    // Called once, before the first window is built.
    static void load(QApplication& app);

    // A label's or button's font and text colour, the colour set through its palette.
    static void apply_text_style(QWidget* widget, FontStyle style, const char* color);

    // Buttons take their colours from the style sheet rule of their tone ("primary", "success",
    // "purple", "neutral", "outline", "link", "chip"); changing it restyles the button at once.
    static void set_tone(QWidget* widget, const char* tone);

    // Tone, font, height and hand cursor of a button. Buttons take the keyboard focus from Tab
    // only, so a mouse click leaves no focus frame behind.
    static void style_button(QPushButton* button, const char* tone, FontStyle style, int height);

    // Buttons and tabs read '&' as a shortcut marker; this doubles it so the text shows as written.
    static QString shown_as_written(QString text);
};

}  // namespace sorvanta::ui
