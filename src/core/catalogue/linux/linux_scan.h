#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "core/optimizer.h"
#include "core/scanner.h"
#include "core/machine/linux_folders.h"

namespace sorvanta {

// The six detector rows, with their labels and fractions, over the Linux catalogue. The orphan
// search and the suspicious-temp detector have nothing to work from on Linux and report nothing.
// system_base: see scan_linux_system_junk.
std::vector<DetectorRow> linux_detector_table(const LinuxFolders& folders,
                                              const std::optional<std::filesystem::path>& system_base);

// What the scanner and optimizer keep as their folders when the Linux catalogue applies: the home
// as the profile, the temporary folder, and no Windows folders.
StandardFolders standard_folders_of(const LinuxFolders& folders);

// The boost's steps with the Linux GPU caches as the shader caches to clean.
BoostSteps linux_boost_steps(const LinuxFolders& folders);

// "/" when the process runs as root, so the root-only places are looked at; nothing otherwise.
std::optional<std::filesystem::path> root_system_base();

}  // namespace sorvanta
