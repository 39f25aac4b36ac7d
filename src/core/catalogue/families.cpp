/*
 * Holds the scan's families in one fixed table and answers questions about it by walking the rows
 * from first to last. Row order matters: progress adds up shares in that order, and the offered
 * places come out in it. The table is constexpr and nothing here writes to it, so the references
 * handed out stay valid for the whole run. The place lists are built anew from the folders passed
 * in on each call.
 */
#include "core/catalogue/families.h"

#include <algorithm>

#include "core/catalogue/linux/linux_catalogue.h"
#include "core/catalogue/windows/catalogue_tables.h"
#include "core/text/engine_text.h"

namespace sorvanta {

namespace {

using Folder = const std::filesystem::path&;

// The bar's shares add up to 97: the last stretch is the scanner's own, from the last row's start
// to the end of the scan.
constexpr std::array<Family, 7> FAMILIES{{
    {FamilyId::DEV_CACHES, SORVANTA_TEXT("Engine", "Scanning Developer & Build Caches..."), 15, BoostStep::NONE,
     [](Folder local, Folder roaming) { return dev_caches_catalogue({}, local, roaming); }, linux_dev_caches_catalogue},
    {FamilyId::SYSTEM_JUNK, SORVANTA_TEXT("Engine", "Scanning System Junk & Prefetch..."), 20, BoostStep::NONE,
     [](Folder local, Folder) { return system_junk_catalogue({}, local, {}, {}); }, linux_system_junk_catalogue},
    {FamilyId::BROWSER_CACHES, SORVANTA_TEXT("Engine", "Scanning Web Browser Caches..."), 20, BoostStep::NONE, browser_cache_catalogue,
     linux_browser_cache_catalogue},
    {FamilyId::APP_LEFTOVERS, SORVANTA_TEXT("Engine", "Scanning Application Leftovers..."), 20, BoostStep::NONE, app_caches_catalogue,
     linux_app_caches_catalogue},
    {FamilyId::GPU_SHADER_CACHES, SORVANTA_TEXT("Engine", "Scanning GPU Shader Caches..."), 10, BoostStep::SHADER_CACHES,
     [](Folder local, Folder roaming) { return gpu_cache_catalogue(local, roaming, {}); }, linux_gpu_cache_catalogue},
    {FamilyId::SUSPICIOUS_TEMP, SORVANTA_TEXT("Engine", "Scanning Suspicious Temp Executables..."), 10, BoostStep::NONE, nullptr, nullptr},
    {FamilyId::CLEANING_RULES, SORVANTA_TEXT("Engine", "Scanning Cleaning Rules..."), 2, BoostStep::NONE, nullptr, nullptr},
}};

}  // namespace

const std::array<Family, 7>& scan_families() { return FAMILIES; }

// The search result is dereferenced without a check, so each FamilyId needs its row in the table.
const Family& family(FamilyId id) {
    return *std::find_if(FAMILIES.begin(), FAMILIES.end(), [id](const Family& one) { return one.id == id; });
}

double progress_fraction(FamilyId id) {
    // Summed as integers so that no rounding builds up: for SYSTEM_JUNK the loop adds 15 and 20,
    // stops, and gives 0.35.
    int hundredths = 0;
    for (const Family& one : FAMILIES) {
        hundredths += one.progress_share;
        if (one.id == id) {
            break;
        }
    }
    // Whole hundredths divided once: 35 / 100.0 is the double nearest 0.35, as the literal is.
    return hundredths / 100.0;
}

FamilyId family_of_boost_step(BoostStep step) {
    // The first matching row wins. SHADER_CACHES stands in the GPU row alone; NONE stands in
    // several and would give the first of them.
    return std::find_if(FAMILIES.begin(), FAMILIES.end(), [step](const Family& one) { return one.boost == step; })->id;
}

std::vector<std::filesystem::path> windows_offered_places(const std::filesystem::path& local_app_data,
                                                          const std::filesystem::path& app_data) {
    std::vector<std::filesystem::path> places;
    for (const Family& one : FAMILIES) {
        // Suspicious temp files and cleaning rules have no table, and calling their null pointer
        // would crash.
        if (one.windows_app_data_table != nullptr) {
            const std::vector<std::filesystem::path> own = places_of({one.windows_app_data_table(local_app_data, app_data)});
            places.insert(places.end(), own.begin(), own.end());
        }
    }
    return places;
}

std::vector<std::filesystem::path> linux_offered_places(const LinuxFolders& folders) {
    std::vector<std::filesystem::path> places;
    for (const Family& one : FAMILIES) {
        // The tables are called directly, without the guard the Linux scans apply, so places that
        // guard would drop are listed too.
        if (one.linux_table != nullptr) {
            const std::vector<std::filesystem::path> own = places_of({one.linux_table(folders)});
            places.insert(places.end(), own.begin(), own.end());
        }
    }
    return places;
}

}  // namespace sorvanta
