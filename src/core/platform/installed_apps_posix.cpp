#include <algorithm>

#include "core/platform/installed_apps.h"
#include "core/text/utf8.h"

namespace sorvanta {

std::vector<InstalledProgram> get_installed_programs() { return {}; }

std::vector<std::string> get_startup_commands() { return {}; }

std::set<std::string> get_installed_apps_registry() { return {}; }

// Nothing is compared with installed names here (there are none); folder names only meet the
// ASCII allow-list and ASCII folder names, so ASCII folding is enough.
std::string lower_case_name(const std::filesystem::path& name) {
    std::string text = sanitize_utf8(name.native());
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

}  // namespace sorvanta
