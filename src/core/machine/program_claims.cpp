#include "core/machine/program_claims.h"

#include <algorithm>
#include <optional>

#include "core/platform/long_names.h"
#include "core/text/path_text.h"

namespace sorvanta {

namespace {

// Bytes of non-ASCII letters (UTF-8 sequences) count as letters: a folder named in Cyrillic is
// compared in full.
bool is_word_byte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80U || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

constexpr std::size_t MIN_CONTAINED_CLAIM = 4;

// The path a registry value starts with: the quoted part, or up to the end of a program's name,
// or up to an icon's index.
std::string_view leading_path(std::string_view value, bool names_a_file) {
    while (!value.empty() && value.front() == ' ') {
        value.remove_prefix(1);
    }
    if (!value.empty() && value.front() == '"') {
        value.remove_prefix(1);
        return value.substr(0, value.find('"'));
    }
    if (names_a_file) {
        if (const auto program = value.find(".exe"); program != std::string_view::npos) {
            return value.substr(0, program + 4);
        }
        return value.substr(0, value.find(','));
    }
    return value;
}

// The lower-cased name of folder's first component below base, both compared component by
// component without regard to case; nothing when folder is base itself or lies elsewhere.
std::optional<std::string> first_name_below(const std::filesystem::path& base, const std::filesystem::path& folder) {
    if (base.empty() || !folder.is_absolute()) {
        return std::nullopt;
    }
    // Both in the long form: the search path may name a folder by its short 8.3 name.
    const std::filesystem::path normal_base = long_form(base).lexically_normal();
    const std::filesystem::path normal_folder = long_form(folder).lexically_normal();
    auto inside = normal_folder.begin();
    const auto skip_empty = [&] {
        // A trailing separator gives an empty last component.
        while (inside != normal_folder.end() && inside->empty()) {
            ++inside;
        }
    };
    for (const std::filesystem::path& part : normal_base) {
        if (part.empty()) {
            continue;
        }
        skip_empty();
        if (inside == normal_folder.end() || lower_case_name(*inside) != lower_case_name(part)) {
            return std::nullopt;
        }
        ++inside;
    }
    skip_empty();
    if (inside == normal_folder.end()) {
        return std::nullopt;
    }
    return lower_case_name(*inside);
}

}  // namespace

std::vector<std::string> folders_on_search_path(const std::filesystem::path& search_path,
                                                const std::vector<std::filesystem::path>& bases) {
    using Char = std::filesystem::path::value_type;
    using Text = std::filesystem::path::string_type;
    constexpr Char LIST_SEPARATOR = std::filesystem::path::preferred_separator == Char('\\') ? Char(';') : Char(':');
    std::vector<std::string> names;
    const Text& text = search_path.native();
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(LIST_SEPARATOR, start), text.size());
        Text entry = text.substr(start, end - start);
        if (entry.size() >= 2 && entry.front() == Char('"') && entry.back() == Char('"')) {
            entry = entry.substr(1, entry.size() - 2);
        }
        for (const std::filesystem::path& base : bases) {
            if (auto name = first_name_below(base, std::filesystem::path(entry))) {
                names.push_back(std::move(*name));
            }
        }
        start = end + 1;
    }
    return names;
}

std::string squashed(std::string_view text) {
    std::string letters;
    std::copy_if(text.begin(), text.end(), std::back_inserter(letters), is_word_byte);
    return letters;
}

std::string first_word(std::string_view text) {
    const auto start = std::find_if(text.begin(), text.end(), is_word_byte);
    const auto end = std::find_if_not(start, text.end(), is_word_byte);
    return std::string(start, end);
}

std::vector<std::string> trailing_folder_names(std::string_view value, bool names_a_file) {
    std::vector<std::string> components;
    std::string_view path = leading_path(value, names_a_file);
    while (!path.empty()) {
        const auto separator = path.find_first_of("\\/");
        const std::string_view part = path.substr(0, separator);
        if (!part.empty() && part.back() != ':') {
            components.emplace_back(part);
        }
        path = separator == std::string_view::npos ? std::string_view{} : path.substr(separator + 1);
    }
    if (names_a_file && !components.empty()) {
        components.pop_back();
    }
    if (components.size() > 2) {
        components.erase(components.begin(), components.end() - 2);
    }
    return components;
}

void ProgramClaims::add_name(std::string_view name) {
    if (std::string letters = squashed(name); !letters.empty()) {
        names_.push_back(std::move(letters));
    }
}

void ProgramClaims::add_folder_names(std::string_view text, bool names_a_file) {
    for (const std::string& folder : trailing_folder_names(text, names_a_file)) {
        add_name(folder);
    }
}

void ProgramClaims::add_program(const InstalledProgram& program) {
    for (const std::string* text : {&program.display_name, &program.publisher}) {
        add_name(*text);
        if (std::string word = first_word(*text); !word.empty()) {
            first_words_.insert(std::move(word));
        }
    }
    add_folder_names(program.install_location, false);
    add_folder_names(program.display_icon, true);
    add_folder_names(program.uninstall_string, true);
}

void ProgramClaims::add_startup_command(std::string_view command) { add_folder_names(command, true); }

void ProgramClaims::add_store_package(std::string_view package_folder) {
    std::string_view name = package_folder.substr(0, package_folder.rfind('_'));
    add_name(name);
    while (!name.empty()) {
        const auto dot = name.find('.');
        add_name(name.substr(0, dot));
        name.remove_prefix(dot == std::string_view::npos ? name.size() : dot + 1);
    }
}

bool ProgramClaims::claims(std::string_view folder_name) const {
    const std::string folder = squashed(folder_name);
    if (folder.empty()) {
        return false;
    }
    const bool by_name = std::any_of(names_.begin(), names_.end(), [&](const std::string& name) {
        return name.find(folder) != std::string::npos ||
               (name.size() >= MIN_CONTAINED_CLAIM && folder.find(name) != std::string::npos);
    });
    return by_name || first_words_.contains(first_word(folder_name));
}

}  // namespace sorvanta
