/*
 * Answers each registry query with an empty result, as POSIX has no registry.
 */
#include "core/platform/installed_apps.h"

namespace sorvanta {

std::vector<InstalledProgram> get_installed_programs() { return {}; }

std::vector<std::string> get_startup_commands() { return {}; }

std::set<std::string> get_installed_apps_registry() { return {}; }

}  // namespace sorvanta
