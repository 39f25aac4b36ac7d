#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/machine/linux_folders.h"
#include "core/safety/protected_paths.h"

// The catalogue of a Linux desktop or developer machine over the home folder, with the same
// families, identifiers and ratings as the Windows tables where the tool is the same. Rebuilt from
// the folders passed in on every call; an empty folder leaves its paths out.
namespace sorvanta {

Catalogue linux_dev_caches_catalogue(const LinuxFolders& folders);

Catalogue linux_browser_cache_catalogue(const LinuxFolders& folders);

Catalogue linux_system_junk_catalogue(const LinuxFolders& folders);

// Places only root may clean, below system_base ("/" on a real system, a fixture in tests).
Catalogue linux_root_junk_catalogue(const std::filesystem::path& system_base);

Catalogue linux_gpu_cache_catalogue(const LinuxFolders& folders);

Catalogue linux_app_caches_catalogue(const LinuxFolders& folders);

// A program on Mozilla's platform: its profiles' caches below the cache folder (cache_folder/<profile>),
// its profile roots below the home and, where it reads one there, the configuration folder.
struct MozillaApp {
    std::string_view cache_folder;
    std::string_view home_profiles;
    std::string_view config_profiles;
    std::string_view flatpak_id;
    std::string_view snap_name;
};

// The candidate paths of one cache folder ("cache2", "startupCache") of every profile of the app.
std::vector<std::filesystem::path> mozilla_caches(const LinuxFolders& folders, const MozillaApp& app,
                                                  std::string_view cache);

// Leaves out every path that reaches a protected location, or a folder above one, through a link or
// mount between the base it was built from and itself: a browser folder linked to the home must not
// offer the home's own folders as profile caches. A path below none of the bases is left out too.
Catalogue without_protected_passages(Catalogue catalogue, const std::vector<std::filesystem::path>& bases,
                                     const ProtectedLocations& protected_locations);

// The home and the three XDG folders, the bases every home row is built from.
std::vector<std::filesystem::path> catalogue_bases(const LinuxFolders& folders);

// without_protected_passages over the bases of folders, with the protected locations of this system.
Catalogue guarded(Catalogue catalogue, const LinuxFolders& folders, const ProtectedLocations& protected_locations);

// The scans measure what is left of their catalogue after without_protected_passages, with the
// protected locations of this system.
TargetList scan_linux_dev_caches(const LinuxFolders& folders, const ProtectedLocations& protected_locations);
TargetList scan_linux_browser_cache(const LinuxFolders& folders, const ProtectedLocations& protected_locations);
// The Trash is what the user threw away: its target starts unchecked. The root-only places are
// looked at only when system_base is given (the process runs as root), each file named with its own.
TargetList scan_linux_system_junk(const LinuxFolders& folders, const std::optional<std::filesystem::path>& system_base,
                                  const ProtectedLocations& protected_locations);
TargetList scan_linux_gpu_cache(const LinuxFolders& folders, const ProtectedLocations& protected_locations);
TargetList scan_linux_app_leftovers(const LinuxFolders& folders, const ProtectedLocations& protected_locations);

}  // namespace sorvanta
