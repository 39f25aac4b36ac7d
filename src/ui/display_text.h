#pragma once

#include <QString>

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace sorvanta::ui {

QString from_utf8(std::string_view text);

// A path as the user reads it; the path itself is never rebuilt from this text.
QString display_path(const std::filesystem::path& path);

// format_size as a QString.
QString size_text(std::int64_t size_bytes);

// The short decimal form of a real number (percentages, seconds).
QString decimal_text(double value);

// Commas between groups of three digits, whatever the locale: 1234567 -> "1,234,567".
QString with_thousands(std::int64_t value);

// A count with the word that agrees with it: "1 item", "2 items", "1,204 items".
QString counted(std::int64_t count, const QString& one, const QString& many);

}  // namespace sorvanta::ui
