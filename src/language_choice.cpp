#include "language_choice.h"

#include <algorithm>
#include <cctype>

namespace sorvanta {

namespace {

// "pt-br" as "pt_BR": the language in lower case, the region in upper case, '_' between.
std::string normal_form(std::string_view code) {
    std::string text;
    bool region = false;
    for (const char c : code) {
        if (c == '-' || c == '_') {
            region = true;
            text += '_';
        } else {
            const auto byte = static_cast<unsigned char>(c);
            text += static_cast<char>(region ? std::toupper(byte) : std::tolower(byte));
        }
    }
    return text;
}

bool is_shipped(std::string_view code, std::span<const std::string_view> shipped) {
    return std::find(shipped.begin(), shipped.end(), code) != shipped.end();
}

}  // namespace

std::string language_list(std::span<const std::string_view> shipped) {
    std::string list = "en";
    for (const std::string_view code : shipped) {
        list += ", ";
        list += code;
    }
    return list;
}

std::optional<std::string> requested_language(std::string_view code, std::span<const std::string_view> shipped) {
    const std::string normal = normal_form(code);
    if (normal == "en" || is_shipped(normal, shipped)) {
        return normal;
    }
    return std::nullopt;
}

std::string display_language(const std::vector<std::string>& ui_languages, std::span<const std::string_view> shipped) {
    for (const std::string& language : ui_languages) {
        std::string normal = normal_form(language);
        // Windows and Qt spell Simplified Chinese with its script, "zh-Hans-CN": the catalogue
        // is zh_CN.
        if (normal.starts_with("zh_HANS")) {
            normal = "zh_CN";
        }
        const std::string base = normal.substr(0, normal.find('_'));
        if (base == "en") {
            return "en";
        }
        if (is_shipped(normal, shipped)) {
            return normal;
        }
        // A region the catalogue does not name takes its language's catalogue: de_AT is de.
        if (const auto same = std::find_if(shipped.begin(), shipped.end(),
                                           [&](std::string_view code) { return code == base; });
            same != shipped.end()) {
            return std::string(*same);
        }
        // Another region's catalogue is nearer than English (pt_PT takes pt_BR), but not for
        // Chinese, where the region tells the script.
        if (base != "zh") {
            if (const auto sibling = std::find_if(shipped.begin(), shipped.end(),
                                                  [&](std::string_view code) { return code.starts_with(base + '_'); });
                sibling != shipped.end()) {
                return std::string(*sibling);
            }
        }
    }
    return "en";
}

}  // namespace sorvanta
