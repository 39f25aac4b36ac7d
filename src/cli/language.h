#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/records/models.h"

namespace sorvanta::cli {

// How the terminal speaks the user's language. The terminal knows nothing of Qt: the launcher,
// which loads the same catalogue the window uses, hands it this once, before any output. Without
// it the terminal speaks English.
struct TerminalLanguage {
    // The translation of text in context, with %n and %Ln filled from count when count is not
    // negative; nothing when the catalogue has no translation.
    std::function<std::string(const char* context, const char* text, const char* disambiguation, int count)>
        translate;
    // The decimal separator of the language.
    char32_t decimal_point = U'.';
};

void use_language(TerminalLanguage language);

// A text of the terminal in the user's language; lupdate reads it as translate(context, text).
std::string translated(const char* context, const char* text);

// A text about a count, with the plural form the count takes: the catalogue's numerus forms of
// many, or in English many or one ("%n targets", "%n target"). lupdate reads it as
// translate(context, many, one, count).
std::string counted(const char* context, const char* many, const char* one, std::int64_t count);

// A text the engine made, translated in the context "Engine"; as it is when the catalogue has none.
std::string engine_text(std::string_view text);
std::string target_name(const CleanTarget& target);
std::string target_description(const CleanTarget& target);

// format_size in the user's language: its decimal separator and unit names (context "Size").
std::string size_text(std::int64_t size_bytes);

// short_decimal with the language's decimal separator.
std::string decimal_text(double value);

// The pattern with %1...%9 replaced by args in one pass.
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace sorvanta::cli
