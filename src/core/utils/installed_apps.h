#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace sorvanta {

// The lower-cased display names of the programs registered in the three uninstall lists
// (HKLM, HKLM WOW6432Node, HKCU). A list that cannot be read only shrinks the set; where there
// is no registry the set is empty.
std::set<std::string> get_installed_apps_registry();

// The UTF-8 text of a file name, lower-cased the way installed names are, so the two compare.
std::string lower_case_name(const std::filesystem::path& name);

}  // namespace sorvanta
