#include "core/detector_rows.h"

#include "core/text/engine_text.h"

#include "core/catalogue/linux/linux_catalogue.h"
#include "core/catalogue/windows/browser_cache.h"
#include "core/catalogue/windows/dev_caches.h"
#include "core/catalogue/windows/gpu_cache.h"
#include "core/catalogue/windows/system_junk.h"
#include "core/detectors/app_leftovers.h"
#include "core/detectors/malware_temp.h"
#include "core/rules/rule_targets.h"
#include "core/safety/folder_notices.h"

namespace sorvanta {

namespace {

// What a rule's variables stand for on this machine. The system's own folders are there for a
// rule's DetectFile alone: the rules never clean them.
RuleFolders rule_folders_of(const Machine& machine) {
    const StandardFolders& folders = machine.folders;
    const SystemFolders& system = machine.system_folders;
    RuleFolders rule;
    rule.user_profile = folders.user_profile;
    rule.local_app_data = folders.local_app_data;
    rule.app_data = folders.app_data;
    rule.local_low_app_data = folders.local_low;
    rule.documents = join_under(folders.user_profile, "Documents");
    rule.windows = folders.system_root;
    rule.program_files = system.program_files;
    rule.program_files_x86 = system.program_files_x86;
    rule.common_program_files = system.common_program_files;
    rule.common_app_data = system.program_data;
    rule.system_drive = system.system_drive;
    rule.public_folder = system.public_folder;
    return rule;
}

}  // namespace

std::vector<DetectorRow> detector_rows_for(const Machine& machine) {
    std::vector<DetectorRow> rows =
        machine.catalogue == CatalogueKind::WINDOWS ? windows_detector_rows() : linux_detector_rows();
    if (!machine.cleaning_rules.empty()) {
        rows.push_back(cleaning_rules_row());
    }
    return rows;
}

DetectorRow cleaning_rules_row() {
    DetectorRow row{SORVANTA_TEXT("Engine", "Scanning Cleaning Rules..."), 0.97, {}};
    row.find = [](const Machine& m) {
        RuleScan scan = targets_from_rules(m.cleaning_rules, rule_folders_of(m), m.protected_locations,
                                           [&m](std::string_view key) {
                                               return m.present_detect_keys.contains(std::string(key));
                                           });
        return RowFinding{std::move(scan.targets), std::move(scan.refusals)};
    };
    row.yields_to_others = true;
    return row;
}

std::vector<DetectorRow> windows_detector_rows() {
    return {
        {SORVANTA_TEXT("Engine", "Scanning Developer & Build Caches..."), 0.15,
         [](const Machine& m) {
             return scan_dev_caches(m.folders.user_profile, m.folders.local_app_data, m.folders.app_data,
                                    m.protected_locations);
         }},
        {SORVANTA_TEXT("Engine", "Scanning System Junk & Prefetch..."), 0.35,
         [](const Machine& m) {
             return scan_system_junk(m.folders.user_profile, m.folders.temp_dir, m.folders.local_app_data,
                                     m.folders.system_root, m.protected_locations, entries_in_use_now(m));
         },
         [](const Machine& m) { return temporary_folder_notices(m.folders, m.protected_locations); }},
        {SORVANTA_TEXT("Engine", "Scanning Web Browser Caches..."), 0.55,
         [](const Machine& m) {
             return scan_browser_cache(m.folders.local_app_data, m.folders.app_data, m.protected_locations);
         }},
        {SORVANTA_TEXT("Engine", "Scanning Application Leftovers..."), 0.75,
         [](const Machine& m) {
             return scan_app_leftovers(m.folders.local_app_data, m.folders.app_data, m.program_claims,
                                       m.protected_locations);
         },
         [](const Machine& m) { return app_data_folder_notices(m.folders, m.protected_locations); }},
        {SORVANTA_TEXT("Engine", "Scanning GPU Shader Caches..."), 0.85,
         [](const Machine& m) {
             return scan_gpu_cache(m.folders, m.protected_locations);
         }},
        {SORVANTA_TEXT("Engine", "Scanning Suspicious Temp Executables..."), 0.95,
         [](const Machine& m) {
             return scan_suspicious_temp(m.folders.temp_dir, m.protected_locations, entries_in_use_now(m));
         }},
    };
}

std::vector<DetectorRow> linux_detector_rows() {
    return {
        {SORVANTA_TEXT("Engine", "Scanning Developer & Build Caches..."), 0.15,
         [](const Machine& m) { return scan_linux_dev_caches(m.linux_folders, m.protected_locations); }},
        {SORVANTA_TEXT("Engine", "Scanning System Junk & Prefetch..."), 0.35,
         [](const Machine& m) {
             return scan_linux_system_junk(m.linux_folders, m.system_base, m.protected_locations);
         }},
        {SORVANTA_TEXT("Engine", "Scanning Web Browser Caches..."), 0.55,
         [](const Machine& m) { return scan_linux_browser_cache(m.linux_folders, m.protected_locations); }},
        {SORVANTA_TEXT("Engine", "Scanning Application Leftovers..."), 0.75,
         [](const Machine& m) { return scan_linux_app_leftovers(m.linux_folders, m.protected_locations); }},
        {SORVANTA_TEXT("Engine", "Scanning GPU Shader Caches..."), 0.85,
         [](const Machine& m) { return scan_linux_gpu_cache(m.linux_folders, m.protected_locations); }},
        {SORVANTA_TEXT("Engine", "Scanning Suspicious Temp Executables..."), 0.95, [](const Machine&) { return TargetList{}; }},
    };
}

}  // namespace sorvanta
