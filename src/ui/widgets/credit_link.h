#pragma once

#include <QPushButton>

namespace sorvanta::ui {

// The author's profile page, opened by every credit button.
inline constexpr const char* AUTHOR_URL = "https://github.com/tovelbranck";

void open_author_link();

// A credit button showing the author's handle; a click opens AUTHOR_URL in the default browser.
class CreditButton : public QPushButton {
public:
    // tone is "chip" for the header, "link" for the dialogs.
    CreditButton(const QString& text, const char* tone, int height, QWidget* parent = nullptr);
};

}  // namespace sorvanta::ui
