#include "cli/language.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>
#include <vector>

#include "core/records/format.h"
#include "core/text/engine_text.h"

namespace sorvanta::cli {

namespace {

// Set once by the launcher before the first line is written, read only after.
TerminalLanguage& language() {
    static TerminalLanguage current;
    return current;
}

std::string replaced_count(std::string text, std::int64_t count) {
    const std::string number = std::to_string(count);
    for (const std::string_view marker : {std::string_view("%Ln"), std::string_view("%n")}) {
        for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + number.size())) {
            text.replace(at, marker.size(), number);
        }
    }
    return text;
}

std::string utf8_of(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string translation_of(const char* context, const char* text) {
    const TerminalLanguage& current = language();
    return current.translate ? current.translate(context, text, nullptr, -1) : std::string();
}

std::string engine_pattern(const TextPattern& from, std::string_view text) {
    if (!from.pattern.empty()) {
        std::vector<std::string> args = from.args;
        return filled_in(engine_text(from.pattern), args);
    }
    const std::string whole(text);
    if (std::string translated_whole = translation_of("Engine", whole.c_str()); !translated_whole.empty()) {
        return translated_whole;
    }
    const std::size_t open = text.find(" (");
    if (open != std::string_view::npos && text.ends_with(')')) {
        const std::string head(text.substr(0, open));
        if (const std::string translated_head = translation_of("Engine", head.c_str()); !translated_head.empty()) {
            return translated_head + std::string(text.substr(open));
        }
    }
    return whole;
}

}  // namespace

void use_language(TerminalLanguage chosen) { language() = std::move(chosen); }

std::string translated(const char* context, const char* text) {
    std::string translation = translation_of(context, text);
    return translation.empty() ? std::string(text) : translation;
}

std::string counted(const char* context, const char* many, const char* one, std::int64_t count) {
    const TerminalLanguage& current = language();
    const int as_int = static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
    if (current.translate) {
        if (std::string translation = current.translate(context, many, one, as_int); !translation.empty()) {
            return translation;
        }
    }
    return replaced_count(count == 1 ? one : many, count);
}

std::string engine_text(std::string_view text) {
    const std::string whole(text);
    std::string translation = translation_of("Engine", whole.c_str());
    return translation.empty() ? whole : translation;
}

std::string target_name(const CleanTarget& target) { return engine_pattern(target.name_from, target.name); }

std::string target_description(const CleanTarget& target) {
    return engine_pattern(target.description_from, target.description);
}

std::string decimal_text(double value) {
    std::string number;
    for (const char c : short_decimal(value)) {
        number += c == '.' ? utf8_of(language().decimal_point) : std::string(1, c);
    }
    return number;
}

std::string size_text(std::int64_t size_bytes) {
    static constexpr std::array UNITS{SORVANTA_TEXT("Size", "B"), SORVANTA_TEXT("Size", "KB"),
                                      SORVANTA_TEXT("Size", "MB"), SORVANTA_TEXT("Size", "GB"),
                                      SORVANTA_TEXT("Size", "TB")};
    const SizeParts parts = size_parts(size_bytes);
    std::string number;
    for (const char c : parts.number) {
        number += c == '.' ? utf8_of(language().decimal_point) : std::string(1, c);
    }
    return number + ' ' + translated("Size", UNITS.at(parts.unit));
}

std::string filled(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::vector<std::string> values(args.begin(), args.end());
    return filled_in(pattern, values);
}

}  // namespace sorvanta::cli
