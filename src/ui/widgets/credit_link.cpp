#include "ui/widgets/credit_link.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include "ui/theme.h"

namespace sorvanta::ui {

void open_author_link() { QDesktopServices::openUrl(QUrl(QString::fromLatin1(AUTHOR_URL))); }

CreditButton::CreditButton(const QString& text, const char* tone, int height, QWidget* parent)
    : QPushButton(text, parent) {
    Theme::style_button(this, tone, Theme::FONT_MUTED, height);
    setToolTip(QString::fromLatin1(AUTHOR_URL));
    // The arrow on screen says the link leaves the program; the reader says where to.
    setAccessibleDescription(QCoreApplication::translate("CreditButton", "Opens %1 in the browser").arg(QString::fromLatin1(AUTHOR_URL)));
    connect(this, &QPushButton::clicked, this, [] { open_author_link(); });
}

}  // namespace sorvanta::ui
