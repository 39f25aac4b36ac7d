#include "core/text/path_text.h"

#include "core/text/utf8.h"

namespace sorvanta {

std::string path_to_utf8(const std::filesystem::path& path) { return sanitize_utf8(path.native()); }

std::string last_component_utf8(const std::filesystem::path& path) {
    return sanitize_utf8(path.filename().native());
}

std::string matching_form(const std::filesystem::path& path) { return path.native(); }

std::filesystem::path without_extended_prefix(const std::filesystem::path& path) { return path; }

std::filesystem::path real_spelling(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path real = std::filesystem::weakly_canonical(path, error);
    return error ? path.lexically_normal() : real;
}

}  // namespace sorvanta
