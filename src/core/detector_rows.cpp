#include "core/detector_rows.h"

#include "core/catalogue/families.h"
#include "core/text/engine_text.h"

#include "core/catalogue/linux/linux_catalogue.h"
#include "core/catalogue/windows/browser_cache.h"
#include "core/catalogue/windows/dev_caches.h"
#include "core/catalogue/windows/gpu_cache.h"
#include "core/catalogue/windows/system_junk.h"
#include "core/detectors/app_leftovers.h"
#include "core/detectors/malware_temp.h"
#include "core/projects/developer_row.h"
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

DetectorRow family_row(FamilyId id, std::function<TargetList(const Machine&)> detect,
                       std::function<std::vector<std::string>(const Machine&)> notices = {}) {
    const Family& named = family(id);
    return {std::string(named.label), progress_fraction(id), std::move(detect), std::move(notices)};
}

// The rows of the built-in families in the registry's order, the rules' row left to detector_rows_for.
std::vector<DetectorRow> built_in_rows(DetectorRow (*row_of)(FamilyId)) {
    std::vector<DetectorRow> rows;
    for (const Family& one : scan_families()) {
        if (one.id != FamilyId::CLEANING_RULES) {
            rows.push_back(row_of(one.id));
        }
    }
    return rows;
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
    DetectorRow row = family_row(FamilyId::CLEANING_RULES, {});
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

DetectorRow windows_family_row(FamilyId id) {
    switch (id) {
        case FamilyId::DEV_CACHES:
            return family_row(id, [](const Machine& m) {
                return with_project_artifacts(m, scan_dev_caches(m.folders.user_profile, m.folders.local_app_data,
                                                                 m.folders.app_data, m.protected_locations));
            });
        case FamilyId::SYSTEM_JUNK:
            return family_row(
                id,
                [](const Machine& m) {
                    return scan_system_junk(m.folders.user_profile, m.folders.temp_dir, m.folders.local_app_data,
                                            m.folders.system_root, m.protected_locations, entries_in_use_now(m));
                },
                [](const Machine& m) { return temporary_folder_notices(m.folders, m.protected_locations); });
        case FamilyId::BROWSER_CACHES:
            return family_row(id, [](const Machine& m) {
                return scan_browser_cache(m.folders.local_app_data, m.folders.app_data, m.protected_locations);
            });
        case FamilyId::APP_LEFTOVERS:
            return family_row(
                id,
                [](const Machine& m) {
                    return scan_app_leftovers(m.folders.local_app_data, m.folders.app_data, m.program_claims,
                                              m.protected_locations);
                },
                [](const Machine& m) { return app_data_folder_notices(m.folders, m.protected_locations); });
        case FamilyId::GPU_SHADER_CACHES:
            return family_row(id, [](const Machine& m) { return scan_gpu_cache(m.folders, m.protected_locations); });
        case FamilyId::SUSPICIOUS_TEMP:
            return family_row(id, [](const Machine& m) {
                return scan_suspicious_temp(m.folders.temp_dir, m.protected_locations, entries_in_use_now(m));
            });
        case FamilyId::CLEANING_RULES:
            break;
    }
    return cleaning_rules_row();
}

DetectorRow linux_family_row(FamilyId id) {
    switch (id) {
        case FamilyId::DEV_CACHES:
            return family_row(
                id, [](const Machine& m) {
                    return with_project_artifacts(m, scan_linux_dev_caches(m.linux_folders, m.protected_locations));
                });
        case FamilyId::SYSTEM_JUNK:
            return family_row(id, [](const Machine& m) {
                return scan_linux_system_junk(m.linux_folders, m.system_base, m.protected_locations);
            });
        case FamilyId::BROWSER_CACHES:
            return family_row(
                id, [](const Machine& m) { return scan_linux_browser_cache(m.linux_folders, m.protected_locations); });
        case FamilyId::APP_LEFTOVERS:
            return family_row(
                id, [](const Machine& m) { return scan_linux_app_leftovers(m.linux_folders, m.protected_locations); });
        case FamilyId::GPU_SHADER_CACHES:
            return family_row(
                id, [](const Machine& m) { return scan_linux_gpu_cache(m.linux_folders, m.protected_locations); });
        case FamilyId::SUSPICIOUS_TEMP:
            return family_row(id, [](const Machine&) { return TargetList{}; });
        case FamilyId::CLEANING_RULES:
            break;
    }
    return cleaning_rules_row();
}

DetectorRow family_row_for(CatalogueKind catalogue, FamilyId id) {
    return catalogue == CatalogueKind::WINDOWS ? windows_family_row(id) : linux_family_row(id);
}

std::vector<DetectorRow> windows_detector_rows() { return built_in_rows(windows_family_row); }

std::vector<DetectorRow> linux_detector_rows() { return built_in_rows(linux_family_row); }

}  // namespace sorvanta
