#include "ui/display_text.h"

#include <string>

#include "core/records/format.h"
#include "core/text/path_text.h"

namespace sorvanta::ui {

QString from_utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString display_path(const std::filesystem::path& path) { return from_utf8(path_to_utf8(path)); }

QString size_text(std::int64_t size_bytes) { return from_utf8(format_size(size_bytes)); }

QString decimal_text(double value) { return from_utf8(short_decimal(value)); }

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

QString counted(std::int64_t count, const QString& one, const QString& many) {
    return with_thousands(count) + QLatin1Char(' ') + (count == 1 ? one : many);
}

}  // namespace sorvanta::ui
