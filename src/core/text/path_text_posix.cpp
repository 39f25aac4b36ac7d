#include "core/text/path_text.h"

#include <algorithm>

#include "core/text/utf8.h"

namespace sorvanta {

std::string path_to_utf8(const std::filesystem::path& path) { return sanitize_utf8(path.native()); }

std::string last_component_utf8(const std::filesystem::path& path) {
    return sanitize_utf8(path.filename().native());
}

std::string matching_form(const std::filesystem::path& path) { return path.native(); }

// Nothing is compared with installed names here (there are none); folder names only meet the
// ASCII allow-list and ASCII folder names, so ASCII folding is enough.
std::string lower_case_name(const std::filesystem::path& name) {
    std::string text = sanitize_utf8(name.native());
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

std::filesystem::path without_extended_prefix(const std::filesystem::path& path) { return path; }

std::filesystem::path real_spelling(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path real = std::filesystem::weakly_canonical(path, error);
    return error ? path.lexically_normal() : real;
}

}  // namespace sorvanta
