#pragma once

#include <filesystem>

#include "core/safety/protected_paths.h"

namespace sorvanta {

// The folders the Linux catalogue works from. An empty path stands for a folder that could not be
// trusted or found: every catalogue path under it is skipped.
struct LinuxFolders {
    std::filesystem::path home;
    std::filesystem::path cache;   // XDG_CACHE_HOME, default ~/.cache
    std::filesystem::path config;  // XDG_CONFIG_HOME, default ~/.config
    std::filesystem::path data;    // XDG_DATA_HOME, default ~/.local/share
    std::filesystem::path temp;    // TMPDIR, default /tmp
};

// Reads HOME, XDG_CACHE_HOME, XDG_CONFIG_HOME, XDG_DATA_HOME and TMPDIR. An empty or relative value
// counts as unset. A value is refused, and the default used instead, when the protected locations
// forbid listing it: the root of a filesystem, a protected location or a folder above one (so
// XDG_CACHE_HOME=$HOME or =/ never turns the home's own children into cache rows), a folder inside
// a system tree (/usr, /etc); and when it is, or lies above, another of the
// three folders or their defaults (XDG_CACHE_HOME=~/.config would make configuration look like
// cache). A default that leads to a protected location (~/.cache linked to the home) is dropped.
LinuxFolders read_linux_folders(const ProtectedLocations& protected_locations);

// The same with the protected locations of this system.
LinuxFolders read_linux_folders();

}  // namespace sorvanta
