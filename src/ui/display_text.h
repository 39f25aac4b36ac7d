#pragma once

#include <QString>

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace sorvanta::ui {

QString from_utf8(std::string_view text);

// A path as the user reads it; the path itself is never rebuilt from this text.
QString display_path(const std::filesystem::path& path);

// format_size in the window's language: its decimal separator and its unit names ("Ko", "Mo" in
// French), translated in the context "Size".
QString size_text(std::int64_t size_bytes);

// A count as the int Qt's plural forms take, held at its largest for a count beyond it.
int count_of(std::int64_t count);

// The short decimal form of a real number (percentages, seconds).
QString decimal_text(double value);

// Commas between groups of three digits, whatever the locale: 1234567 -> "1,234,567".
QString with_thousands(std::int64_t value);

// A text about a count in the window's language, with the plural form the count takes: the
// catalogue's numerus forms of many, or in English many or one ("%Ln items", "%Ln item": "1 item",
// "1,204 items"). lupdate reads it as translate(context, many, one, count), so a translator sees
// the English singular beside the plural.
QString counted(const char* context, const char* many, const char* one, int count);

}  // namespace sorvanta::ui
