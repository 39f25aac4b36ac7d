#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/records/models.h"
#include "core/safety/protected_paths.h"

namespace sorvanta {

// A folder searched for the caches of apps built on Chromium (Electron apps, CEF and WebView2
// hosts), and how a find's app is named.
struct CacheSearchRoot {
    std::filesystem::path folder;
    // Empty: the app is the folder right below folder ("Discord" in Roaming\Discord\...). Set: the
    // app every find below folder belongs to (a Store package's display name).
    std::string app;
    // Names of folders right below folder that are searched otherwise or not at all (Packages,
    // Temp), compared without regard to case.
    std::vector<std::string> passed_over;
};

// Whether the listing of a folder has the shape of one of Chromium's disk caches: the blockfile
// backend (index, data_0 to data_3, f_xxxxxx files) or the simple backend (index, index-dir with
// the-real-index, <16 hex digits>_0/_1/_s files), and nothing else.
bool is_chromium_disk_cache(const std::filesystem::path& folder);

// The Chromium caches below the roots, found by their structure whatever app keeps them, down to
// six folders deep: a cache-shaped folder under one of the names Chromium gives its caches
// (Cache\Cache_Data, Code Cache\js, GPUCache, DawnGraphiteCache, ShaderCache...), a Cache or
// Code Cache folder made only of such caches, and Crashpad's folders of crash dumps. Each is a
// Safe target named "{app}: {kind}", under Browser Caches inside a browser's "User Data" and App
// Leftovers & Logs elsewhere. Places offered_elsewhere names, with what lies inside or around
// them, are left to their rows; links are never followed, protected folders never entered, and a
// cache is not searched inside.
TargetList find_chromium_caches(const std::vector<CacheSearchRoot>& roots,
                                const std::vector<std::filesystem::path>& offered_elsewhere,
                                const ProtectedLocations& protected_locations);

// The display part of a Store package's folder name: "WhatsAppDesktop" for
// "5319275A.WhatsAppDesktop_cv1g1gvanyjgm".
std::string store_package_display_name(const std::filesystem::path& package_folder);

}  // namespace sorvanta
