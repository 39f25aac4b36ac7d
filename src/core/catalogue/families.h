#pragma once

#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/machine/linux_folders.h"

// The families of a scan, each named once: its progress label, its share of the progress bar,
// whether the boost's shader-cache step takes it, and its tables on either catalogue. The
// scanner's rows, their progress fractions, the boost's shader caches and the places the
// searches pass by are all drawn from this list, so a family is added here and nowhere else.
namespace sorvanta {

enum class FamilyId {
    DEV_CACHES,
    SYSTEM_JUNK,
    BROWSER_CACHES,
    APP_LEFTOVERS,
    GPU_SHADER_CACHES,
    SUSPICIOUS_TEMP,
    CLEANING_RULES,
};

// Which step of the boost scans a family's places and cleans them.
enum class BoostStep { NONE, SHADER_CACHES };

struct Family {
    FamilyId id;
    std::string_view label;
    // Hundredths of the progress bar the family's row takes: the bar stands at the sum of the
    // shares up to and including a row when that row starts.
    int progress_share;
    BoostStep boost;
    // The family's Windows table over the application-data folders alone (every other folder left
    // empty), or none for a family that is an algorithm.
    Catalogue (*windows_app_data_table)(const std::filesystem::path& local_app_data,
                                        const std::filesystem::path& app_data);
    // The family's Linux table, or none.
    Catalogue (*linux_table)(const LinuxFolders& folders);
};

// The built-in families in the order their rows run and report progress, the rules' family last:
// its row exists only when the machine was given cleaning rules.
const std::array<Family, 7>& scan_families();

const Family& family(FamilyId id);

// Where the progress bar stands when the family's row starts: its share and those before it.
double progress_fraction(FamilyId id);

// The family whose places the boost step scans and cleans.
FamilyId family_of_boost_step(BoostStep step);

// Every place a row of the Windows catalogue may offer below the application-data folders; the
// rows' LocalLow places are left out, as no application-data folder searched lies there.
std::vector<std::filesystem::path> windows_offered_places(const std::filesystem::path& local_app_data,
                                                          const std::filesystem::path& app_data);

// Every place a row of the Linux catalogue may offer.
std::vector<std::filesystem::path> linux_offered_places(const LinuxFolders& folders);

}  // namespace sorvanta
