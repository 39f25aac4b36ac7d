#include "core/catalogue/windows/system_junk.h"

#include "core/text/engine_text.h"

#include "core/catalogue/windows/catalogue_tables.h"
#include "core/safety/protected_paths.h"
#include "core/platform/standard_folders.h"

namespace sorvanta {

Catalogue system_junk_catalogue(const std::filesystem::path& temp_dir, const std::filesystem::path& local_app_data,
                                const std::filesystem::path& system_root,
                                const std::vector<std::filesystem::path>& recycle_bins) {
    const auto& local = local_app_data;
    const auto& windows = system_root;
    return {
        sparing_what_is_in_use({"sys_user_temp", SORVANTA_TEXT("Engine", "User Temporary Files"), catalogue_paths({{temp_dir, ""}}),
                                SafetyLevel::SAFE, SORVANTA_TEXT("Engine", "Temporary files created by running applications. Safe to remove."),
                                KEEP_FOLDER}),
        sparing_what_is_in_use({"sys_windows_temp", SORVANTA_TEXT("Engine", "Windows System Temp"), catalogue_paths({{windows, "Temp"}}),
                                SafetyLevel::SAFE, SORVANTA_TEXT("Engine", "System-level temporary files created by Windows OS services."),
                                KEEP_FOLDER}),
        {"sys_crash_dumps", SORVANTA_TEXT("Engine", "Windows Crash Dumps & WER"),
         catalogue_paths({{local, "CrashDumps"}, {local, "Microsoft/Windows/WER"}, {windows, "minidump"}}),
         SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Memory dump files (.dmp) and error reporting diagnostics generated during app crashes.")},
        {"sys_softwaredist", SORVANTA_TEXT("Engine", "Windows Update Download Cache"), catalogue_paths({{windows, "SoftwareDistribution/Download"}}),
         SafetyLevel::RECOMMENDED, SORVANTA_TEXT("Engine", "Downloaded installation packages for Windows Updates already installed.")},
        {"sys_prefetch", SORVANTA_TEXT("Engine", "Windows Prefetch Cache"), catalogue_paths({{windows, "Prefetch"}}), SafetyLevel::CAUTION,
         SORVANTA_TEXT("Engine", "Prefetch data used to speed up application launch times. Cleaning can free space but apps may launch "
         "slightly slower initially.")},
        {"sys_windows_logs", SORVANTA_TEXT("Engine", "Windows System Logs & Setup Diagnostics"),
         catalogue_paths({{windows, "Logs"}, {windows, "debug"}, {windows, "Panther"}}), SafetyLevel::RECOMMENDED,
         SORVANTA_TEXT("Engine", "Diagnostic logs and installation history reports.")},
        // Explorer's folder also holds its start-up logs and the notification area's icons: only the
        // two caches' databases, with the journal files SQLite-style writers may leave beside them.
        taking_only_files({"sys_thumbcache", SORVANTA_TEXT("Engine", "Windows Thumbnail & Icon Cache"),
                           catalogue_paths({{local, "Microsoft/Windows/Explorer"}}), SafetyLevel::RECOMMENDED,
                           SORVANTA_TEXT("Engine", "Cached image and document thumbnail database files (thumbcache_*.db).")},
                          {"thumbcache_*.db", "thumbcache_*.db-wal", "thumbcache_*.db-shm", "iconcache_*.db",
                           "iconcache_*.db-wal", "iconcache_*.db-shm"}),
        // Emptied, never removed: Windows made the folder for this user alone, with its own
        // access rights, and a folder of the bin is never sent to the bin.
        holding_bin({"sys_recycle_bin", SORVANTA_TEXT("Engine", "Recycle Bin"), recycle_bins, SafetyLevel::RECOMMENDED,
                     SORVANTA_TEXT("Engine", "Deleted files stored in the Windows Recycle Bin waiting to be permanently purged."), KEEP_FOLDER},
                    BinLayout::recycle_bin),
    };
}

TargetList scan_system_junk(const std::filesystem::path&, const std::filesystem::path& temp_dir,
                            const std::filesystem::path& local_app_data, const std::filesystem::path& system_root,
                            const ProtectedLocations& protected_locations, const EntriesInUse& in_use) {
    // The whole temporary folder is one target, emptied: only when it is plainly a temporary folder.
    const std::filesystem::path usable_temp = protected_locations.is_temporary_folder(temp_dir) ? temp_dir : std::filesystem::path{};
    return scan_catalogue(system_junk_catalogue(usable_temp, local_app_data, system_root, user_recycle_bin_paths()),
                          CategoryType::SYSTEM_JUNK, TargetNaming::ENTRY_NAME, protected_locations, &in_use);
}

}  // namespace sorvanta
