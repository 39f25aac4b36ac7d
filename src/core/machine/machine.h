#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/machine/linux_folders.h"
#include "core/machine/program_claims.h"
#include "core/platform/standard_folders.h"
#include "core/rules/winapp2_file.h"
#include "core/safety/entries_in_use.h"
#include "core/safety/protected_folders.h"
#include "core/safety/protected_paths.h"

namespace sorvanta {

// Which rows a scan offers: the Windows catalogue over a Windows profile, or the Linux one over
// the home folder.
enum class CatalogueKind { WINDOWS, LINUX };

// What one run knows of the machine, asked once: the environment, the account database, the
// known-folder and uninstall registries. The scanner, every detector, the cleaner and the boost
// work from the same picture, so no two of them can see two different machines.
struct Machine {
    CatalogueKind catalogue = CatalogueKind::WINDOWS;
    // The folders the detectors and the boost work from. Under the Linux catalogue: the home as the
    // profile and the temporary folder, no Windows folders.
    StandardFolders folders;
    // Program Files, ProgramData and the like: where a rule looks for its program, never cleaned.
    SystemFolders system_folders;
    // The XDG folders the Linux catalogue works from; empty under the Windows catalogue.
    LinuxFolders linux_folders;
    // "/" when the Linux catalogue runs as root, so the root-only places are looked at.
    std::optional<std::filesystem::path> system_base;
    ProtectedFolders protected_folders;
    // What the protected folders were when the picture was taken; a clean looks them up again.
    ProtectedLocations protected_locations;
    // Which application-data folders installed programs own; nothing when the uninstall lists
    // could not be read, so that no folder looks abandoned for want of them.
    std::optional<ProgramClaims> program_claims;
    // The commands Windows starts at sign-in, lower-cased, each beside its long form
    // (commands_in_long_form): what they run from is in use, even in a temporary folder.
    std::vector<std::string> startup_commands;
    // Cleaning rules the user gave (Winapp2-format files), read once by the front-end: a scan
    // offers what they describe beside the built-in rows.
    std::vector<Winapp2Document> cleaning_rules;
    // The registry keys the rules' Detect lines name that existed when the rules were taken, as
    // the rules spell them.
    std::set<std::string> present_detect_keys;
    // Folders the user named as holding projects (--projects, the window's "Project folders..."),
    // absolute, searched for build output beside the usual code folders.
    std::vector<std::filesystem::path> project_roots;
};

// Gives the picture the user's cleaning rules, asking the registry about their Detect keys once.
void take_cleaning_rules(Machine& machine, std::vector<Winapp2Document> rules);

// What in the machine's temporary folders is in use, judged from this moment.
EntriesInUse entries_in_use_now(const Machine& machine);

// This machine as the environment and the system describe it now.
Machine picture_of_this_machine();

// A machine whose Windows profile is the given folders, the rest of the system as it is: a
// fixture's profile without touching the environment.
Machine picture_of_windows_profile(StandardFolders folders);

}  // namespace sorvanta
