#pragma once

#include <set>
#include <string>
#include <vector>

namespace sorvanta {

// One entry of the uninstall lists: its values as lower-cased UTF-8 text, empty where missing.
struct InstalledProgram {
    std::string display_name;
    std::string publisher;
    std::string install_location;
    std::string display_icon;
    std::string uninstall_string;
};

// The entries with a display name in the three uninstall lists (HKLM, HKLM WOW6432Node, HKCU). A
// list that cannot be read only shrinks the result; where there is no registry it is empty.
std::vector<InstalledProgram> get_installed_programs();

// The commands Windows starts at every sign-in (the Run and RunOnce lists of HKLM, of its 32-bit
// view and of HKCU) as lower-cased UTF-8 text. A list that cannot be read only shrinks the result;
// where there is no registry it is empty.
std::vector<std::string> get_startup_commands();

// The lower-cased display names of the same entries.
std::set<std::string> get_installed_apps_registry();

}  // namespace sorvanta
