/*
 * Fits the Linux scans into the tables and step lists the rest of the program runs. The scans work
 * from LinuxFolders, so the callbacks carry their own copy and ignore the folders handed to them.
 */
#include "core/catalogue/linux/linux_scan.h"

#include "core/catalogue/linux/linux_catalogue.h"
#include "core/platform/system_info.h"

namespace sorvanta {

std::vector<DetectorRow> linux_detector_table(const LinuxFolders& folders,
                                              const std::optional<std::filesystem::path>& system_base) {
    // Capturing by value keeps the rows usable after the caller's folders are gone. The last row
    // finds nothing: it returns an empty list.
    return {
        {"Scanning Developer & Build Caches...", 0.15,
         [folders](const StandardFolders&) { return scan_linux_dev_caches(folders); }},
        {"Scanning System Junk & Prefetch...", 0.35,
         [folders, system_base](const StandardFolders&) { return scan_linux_system_junk(folders, system_base); }},
        {"Scanning Web Browser Caches...", 0.55,
         [folders](const StandardFolders&) { return scan_linux_browser_cache(folders); }},
        {"Scanning Application Leftovers...", 0.75,
         [folders](const StandardFolders&) { return scan_linux_app_leftovers(folders); }},
        {"Scanning GPU Shader Caches...", 0.85,
         [folders](const StandardFolders&) { return scan_linux_gpu_cache(folders); }},
        {"Scanning Suspicious Temp Executables...", 0.95, [](const StandardFolders&) { return TargetList{}; }},
    };
}

StandardFolders standard_folders_of(const LinuxFolders& folders) {
    // Only the home and the temporary folder are carried over; other members keep their defaults.
    StandardFolders standard;
    standard.user_profile = folders.home;
    standard.temp_dir = folders.temp;
    return standard;
}

BoostSteps linux_boost_steps(const LinuxFolders& folders) {
    // Starts from the system's steps and replaces just the shader cache search.
    BoostSteps steps = system_boost_steps();
    steps.find_shader_caches = [folders](const std::filesystem::path&, const std::filesystem::path&) {
        return scan_linux_gpu_cache(folders);
    };
    return steps;
}

std::optional<std::filesystem::path> root_system_base() {
    // Without administrator rights the result is empty, and the root-only places are not looked
    // at.
    return is_admin() ? std::optional<std::filesystem::path>("/") : std::nullopt;
}

}  // namespace sorvanta
