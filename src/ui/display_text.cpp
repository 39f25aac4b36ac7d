#include "ui/display_text.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "core/records/format.h"
#include "core/text/path_text.h"

namespace sorvanta::ui {

QString from_utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString display_path(const std::filesystem::path& path) { return from_utf8(path_to_utf8(path)); }

namespace {

// A number written with '.' and ASCII digits, in the window's language: its decimal separator and
// its digits (Arabic's own, as the plural texts' %Ln writes them).
QString in_locale(const std::string& number) {
    const QLocale locale;
    const QString zero = locale.zeroDigit();
    QString text;
    for (const char c : number) {
        if (c == '.') {
            text += locale.decimalPoint();
        } else if (c >= '0' && c <= '9' && zero.size() == 1) {
            text += QChar(static_cast<char16_t>(zero.front().unicode() + (c - '0')));
        } else {
            text += QLatin1Char(c);
        }
    }
    return text;
}

}  // namespace

QString size_text(std::int64_t size_bytes) {
    static constexpr std::array UNITS{QT_TRANSLATE_NOOP("Size", "B"), QT_TRANSLATE_NOOP("Size", "KB"),
                                      QT_TRANSLATE_NOOP("Size", "MB"), QT_TRANSLATE_NOOP("Size", "GB"),
                                      QT_TRANSLATE_NOOP("Size", "TB")};
    const SizeParts parts = size_parts(size_bytes);
    return in_locale(parts.number) + QLatin1Char(' ') + QCoreApplication::translate("Size", UNITS.at(parts.unit));
}

int count_of(std::int64_t count) {
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
}

QString decimal_text(double value) { return in_locale(short_decimal(value)); }

QString with_thousands(std::int64_t value) {
    const bool negative = value < 0;
    std::string digits = std::to_string(value);
    if (negative) {
        digits.erase(0, 1);
    }
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3 + 1);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped.push_back(',');
        }
        grouped.push_back(digits[i]);
    }
    return QString::fromLatin1((negative ? "-" : "") + grouped);
}

QString counted(const char* context, const char* many, const char* one, int count) {
    const QString translated = QCoreApplication::translate(context, many, one, count);
    const QString number = QLocale().toString(count);
    const QString english_many = QString::fromUtf8(many).replace(QStringLiteral("%Ln"), number);
    if (translated != english_many) {
        return translated;
    }
    return QString::fromUtf8(count == 1 ? one : many).replace(QStringLiteral("%Ln"), number);
}

}  // namespace sorvanta::ui
