#include "core/machine/machine.h"

#include <utility>

#include "core/platform/dir_stats.h"
#include "core/platform/installed_apps.h"
#include "core/platform/registry_keys.h"
#include "core/platform/system_info.h"
#include "core/safety/sign_in_commands.h"
#include "core/text/path_text.h"

namespace sorvanta {

namespace {

// Everything installed that may own a folder: the uninstall entries, the programs started at
// sign-in, the user's Store packages and the programs the search path runs from the
// application-data folders.
std::optional<ProgramClaims> installed_claims(const StandardFolders& folders,
                                              const std::vector<std::string>& startup_commands) {
    try {
        ProgramClaims claims;
        for (const InstalledProgram& program : get_installed_programs()) {
            claims.add_program(program);
        }
        for (const std::string& command : startup_commands) {
            claims.add_startup_command(command);
        }
        const SystemProfile system = system_profile_folders();
        const std::filesystem::path system_local = system.local.value_or(std::filesystem::path{});
        for (const auto& local : {system_local, folders.local_app_data}) {
            list_directory(join_under(local, "Packages"), [&](const ListedEntry& entry) {
                if (entry.kind == EntryKind::DIRECTORY) {
                    claims.add_store_package(lower_case_name(entry.name));
                }
            });
        }
        if (const auto search_path = read_environment_path("PATH")) {
            // A tool run from LocalLow claims its name as one run from Local or Roaming does.
            const std::vector<std::filesystem::path> bases{folders.local_app_data, folders.app_data, folders.local_low,
                                                           system_local, system.roaming.value_or(std::filesystem::path{}),
                                                           system.local_low.value_or(std::filesystem::path{})};
            for (const std::string& name : folders_on_search_path(*search_path, bases)) {
                claims.add_name(name);
            }
        }
        return claims;
    } catch (...) {
        return std::nullopt;
    }
}

void take_protected_folders(Machine& machine, const StandardFolders& standard) {
    machine.protected_folders = protected_folders_of(standard, machine.catalogue == CatalogueKind::WINDOWS);
    machine.protected_locations = ProtectedLocations::of(machine.protected_folders);
}

}  // namespace

EntriesInUse entries_in_use_now(const Machine& machine) {
    return EntriesInUse(machine.startup_commands, std::chrono::system_clock::now());
}

void take_cleaning_rules(Machine& machine, std::vector<Winapp2Document> rules) {
    machine.cleaning_rules = std::move(rules);
    machine.present_detect_keys.clear();
    std::set<std::string> asked;
    for (const Winapp2Document& document : machine.cleaning_rules) {
        for (const Winapp2Entry& entry : document.entries) {
            for (const std::string& key : entry.detect) {
                if (asked.insert(key).second && registry_key_exists(key)) {
                    machine.present_detect_keys.insert(key);
                }
            }
        }
    }
}

Machine picture_of_windows_profile(StandardFolders folders) {
    Machine machine;
    machine.catalogue = CatalogueKind::WINDOWS;
    machine.system_folders = read_system_folders();
    take_protected_folders(machine, folders);
    try {
        machine.startup_commands = commands_in_long_form(get_startup_commands());
        machine.program_claims = installed_claims(folders, machine.startup_commands);
    } catch (...) {
        // Without the sign-in commands no folder looks abandoned, and only the age of what is in a
        // temporary folder tells whether it is in use.
    }
    machine.folders = std::move(folders);
    return machine;
}

Machine picture_of_this_machine() {
    if (windows_catalogue_applies()) {
        return picture_of_windows_profile(read_standard_folders());
    }
    Machine machine;
    machine.catalogue = CatalogueKind::LINUX;
    take_protected_folders(machine, read_standard_folders());
    machine.linux_folders = read_linux_folders(machine.protected_locations);
    machine.folders.user_profile = machine.linux_folders.home;
    machine.folders.temp_dir = machine.linux_folders.temp;
    if (is_admin()) {
        machine.system_base = "/";
    }
    return machine;
}

}  // namespace sorvanta
