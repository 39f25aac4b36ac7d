#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "catalogue_check.h"
#include "core/detectors/app_leftovers.h"
#include "core/detectors/catalogue_tables.h"
#include "core/detectors/orphan_search.h"
#include "core/utils/installed_apps.h"
#include "support/fixture.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;
using test::make_sized_file;

constexpr std::uintmax_t MIB = 1024 * 1024;

std::vector<std::string> names_of(const TargetList& targets) {
    std::vector<std::string> names;
    for (const TargetPtr& target : targets) {
        names.push_back(target->name);
    }
    return names;
}

TEST(AppLeftovers, TheKnownCacheCatalogueIsExactlyAsTabled) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const auto& roaming = fake.roaming;
    const fs::path new_teams =
        fake.local / "Packages" / "MSTeams_8wekyb3d8bbwe" / "LocalCache" / "Microsoft" / "MSTeams";
    const fs::path web_view = new_teams / "EBWebView" / "WV2Profile_tfw";
    fs::create_directories(web_view);
    test::expect_catalogue(
        app_caches_catalogue(fake.local, fake.roaming),
        {
            {"app_spotify", "Spotify Offline Cache & Data",
             {fake.local / "Spotify" / "Storage", fake.local / "Spotify" / "Data"}, SafetyLevel::RECOMMENDED,
             "Cached songs and audio streams from Spotify."},
            {"app_discord", "Discord Media & GPU Cache",
             {roaming / "discord" / "Cache", roaming / "discord" / "Code Cache", roaming / "discord" / "GPUCache"},
             SafetyLevel::SAFE, "Discord app media cache and Electron runtime cache."},
            {"app_slack", "Slack App Cache",
             {roaming / "Slack" / "Cache", roaming / "Slack" / "Service Worker" / "CacheStorage"}, SafetyLevel::SAFE,
             "Slack webview assets and image cache."},
            {"app_teams", "Microsoft Teams Cache",
             {roaming / "Microsoft" / "Teams" / "Cache", roaming / "Microsoft" / "Teams" / "tmp", new_teams / "Logs",
              web_view / "Cache", web_view / "Code Cache", web_view / "GPUCache"},
             SafetyLevel::SAFE, "Microsoft Teams call logs, avatar cache, and temporary data."},
            {"app_zoom", "Zoom Meeting Logs & Temp", {roaming / "Zoom" / "logs"}, SafetyLevel::SAFE,
             "Zoom video conferencing log files."},
        });
}

// The known caches are small, so no application folder here reaches the orphan threshold.
TEST(AppLeftovers, EveryKnownCacheIsATargetNamedWithItsFolder) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const Catalogue catalogue = app_caches_catalogue(fake.local, fake.roaming);
    const auto filled = test::fill_catalogue(catalogue);
    const TargetList found = scan_app_leftovers(fake.local, fake.roaming);
    test::expect_targets(found, catalogue, CategoryType::APP_LEFTOVERS, TargetNaming::ENTRY_NAME_AND_FOLDER, filled);
    EXPECT_EQ(found[0]->name, "Spotify Offline Cache & Data (Storage)");
}

TEST(OrphanSearch, ReportsOnlyFoldersAboveFiveMebibytesWithinThreeLevels) {
    test::TempDir dir;
    const fs::path local = dir / "Local";
    make_sized_file(local / "ExactlyFive" / "blob", 5 * MIB);
    make_sized_file(local / "OneByteMore" / "blob", 5 * MIB + 1);
    make_sized_file(local / "SplitAcross" / "a" / "half", 3 * MIB);
    make_sized_file(local / "SplitAcross" / "a" / "b" / "half", 3 * MIB);
    make_sized_file(local / "TooDeep" / "a" / "b" / "c" / "blob", 50 * MIB);
    make_sized_file(local / "TooDeep" / "small", 1024);
    make_sized_file(local / "loose-file.bin", 50 * MIB);
    const TargetList found = find_orphaned_app_data(local, dir / "Roaming", {});
    std::set<std::string> names;
    for (const TargetPtr& target : found) {
        names.insert(target->name);
    }
    EXPECT_EQ(names, (std::set<std::string>{"Orphaned AppData: OneByteMore", "Orphaned AppData: SplitAcross"}));
}

TEST(OrphanSearch, AnOrphanIsAnUncheckedCautionTargetInItsOwnCase) {
    test::TempDir dir;
    const fs::path folder = dir / "Roaming" / "Qwerty Studio";
    make_sized_file(folder / "data" / "store.db", 6 * MIB);
    make_sized_file(folder / "settings.json", 10);
    const TargetList found = find_orphaned_app_data(dir / "Local", dir / "Roaming", {});
    ASSERT_EQ(found.size(), 1u);
    const CleanTarget& orphan = *found[0];
    EXPECT_EQ(orphan.id, "app_orphan_" + path_hash(folder));
    EXPECT_EQ(orphan.name, "Orphaned AppData: Qwerty Studio");
    EXPECT_EQ(orphan.description,
              "Orphaned AppData directory from uninstalled application 'Qwerty Studio'. No matching installed app "
              "found in Windows Registry.");
    EXPECT_EQ(orphan.path, folder);
    EXPECT_EQ(orphan.size_bytes, static_cast<std::int64_t>(6 * MIB + 10));
    EXPECT_EQ(orphan.item_count, 2);
    EXPECT_EQ(orphan.category, CategoryType::APP_LEFTOVERS);
    EXPECT_EQ(orphan.safety_level, SafetyLevel::CAUTION);
    EXPECT_TRUE(orphan.is_directory);
    EXPECT_FALSE(orphan.checked);
}

TEST(OrphanSearch, FoldersNamedWithAnAllowListedWordAnywhereAreNeverOrphans) {
    test::TempDir dir;
    const fs::path local = dir / "Local";
    const char* allowed[] = {"nodejs",    "Adobe Acrobat", "Intel Corporation", "MyGitTool",   "AMDSoftware",
                             "npmrc",     "pipx",          "Temporary",         "yarnberry",   "GoogleUpdater",
                             "NVIDIAweb", "Python311",     "RealtekAudio",      "WindowsApps", "Packages",
                             "MicrosoftEdge"};
    for (const char* name : allowed) {
        make_sized_file(local / name / "blob", 6 * MIB);
    }
    make_sized_file(local / "Unlisted" / "blob", 6 * MIB);
    EXPECT_EQ(names_of(find_orphaned_app_data(local, fs::path{}, {})),
              std::vector<std::string>{"Orphaned AppData: Unlisted"});
}

TEST(OrphanSearch, AFolderCountsAsInstalledWhenItsNameOccursInAnyInstalledName) {
    test::TempDir dir;
    const fs::path roaming = dir / "Roaming";
    for (const char* name : {"Zoom", "a", "Blender Foundation", "Qwerty"}) {
        make_sized_file(roaming / name / "blob", 6 * MIB);
    }
    const std::set<std::string> installed{"zoom workplace (64-bit)", "paint tool", "blender foundation blender"};
    EXPECT_EQ(names_of(find_orphaned_app_data(dir / "Local", roaming, installed)),
              std::vector<std::string>{"Orphaned AppData: Qwerty"});
}

TEST(OrphanSearch, LocalComesBeforeRoamingAndMissingFoldersArePassedOver) {
    test::TempDir dir;
    make_sized_file(dir / "Local" / "LocalThing" / "blob", 6 * MIB);
    make_sized_file(dir / "Roaming" / "RoamingThing" / "blob", 6 * MIB);
    EXPECT_EQ(names_of(find_orphaned_app_data(dir / "Local", dir / "Roaming", {})),
              (std::vector<std::string>{"Orphaned AppData: LocalThing", "Orphaned AppData: RoamingThing"}));
    EXPECT_EQ(names_of(find_orphaned_app_data(dir / "absent", dir / "Roaming", {})),
              std::vector<std::string>{"Orphaned AppData: RoamingThing"});
}

// A chat application installed without a registry entry: its cache is a known cache and its
// whole folder an orphan, both reported.
TEST(AppLeftovers, KnownCachesComeFirstThenOrphansAndOneAppCanBeBoth) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    make_sized_file(fake.roaming / "discord" / "Cache" / "data_0", 2 * MIB);
    make_sized_file(fake.roaming / "discord" / "modules" / "core.node", 4 * MIB);
    const TargetList found = scan_app_leftovers(fake.local, fake.roaming);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->name, "Discord Media & GPU Cache (Cache)");
    EXPECT_TRUE(found[0]->checked);
    EXPECT_EQ(found[1]->name, "Orphaned AppData: discord");
    EXPECT_EQ(found[1]->size_bytes, static_cast<std::int64_t>(6 * MIB));
    EXPECT_FALSE(found[1]->checked);
}

TEST(InstalledApps, LowerCasingMatchesTheInstalledNames) {
    EXPECT_EQ(lower_case_name("Zoom"), "zoom");
    EXPECT_EQ(lower_case_name("Intel Corporation"), "intel corporation");
#ifndef _WIN32
    EXPECT_TRUE(get_installed_apps_registry().empty());
#endif
}

}  // namespace
}  // namespace sorvanta
