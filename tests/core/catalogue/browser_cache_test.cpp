/*
 * Runs scan_browser_cache over throwaway profiles and checks the name, path, id, size and order of
 * the targets it returns. The first test takes the catalogue as its yardstick: it builds the table
 * for the fake folders, has test::fill_catalogue put data into its places, and compares the scan
 * with what was filled. The other tests write a handful of files by hand and expect exactly the
 * targets those files justify, or none. The scan gets the fake local and roaming folders as
 * arguments, so a test decides what it sees by what it writes below them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/catalogue_check.h"
#include "core/catalogue/windows/browser_cache.h"
#include "core/catalogue/windows/catalogue_tables.h"
#include "support/fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

// The cache folders the first test expects once for a profile other than the default one, where
// the name also carries the profile, as in "(Profile 2: Code Cache)".
const std::vector<std::string> PROFILE_CACHES{"Cache",           "Code Cache", "GPUCache", "DawnGraphiteCache",
                                              "DawnWebGPUCache", "DawnCache"};

TEST(BrowserCache, EveryCacheIsATargetIncludingBothFirefoxProfilesAndBothOperaFolders) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const fs::path profiles = fake.local / "Mozilla" / "Firefox" / "Profiles";
    // The profile folders have to exist before the catalogue is built: fill_catalogue is handed
    // nothing but the catalogue, so a profile made later would get no data from it.
    fs::create_directories(profiles / "a1b2.default-release" / "cache2");
    fs::create_directories(profiles / "Z9Y8.Work" / "cache2");
    fs::create_directories(fake.local / "Google" / "Chrome" / "User Data" / "Profile 2");
    const Catalogue catalogue = browser_cache_catalogue(fake.local, fake.roaming);
    const auto filled = test::fill_catalogue(catalogue);
    const TargetList found = scan_browser_cache(fake.local, fake.roaming, test::this_machines_locations());
    test::expect_targets(found, catalogue, CategoryType::BROWSER_CACHE, TargetNaming::ENTRY_NAME_AND_FOLDER, filled);

    // Counts names instead of collecting them, because two places may rightly share one: both
    // Firefox profiles end in cache2. A name that was not found reads as 0 here, so its check
    // fails without a crash.
    std::map<std::string, int> names;
    for (const TargetPtr& target : found) {
        ++names[target->name];
    }
    EXPECT_EQ(names["Google Chrome Cache (Cache)"], 1);
    EXPECT_EQ(names["Google Chrome Cache (Code Cache)"], 1);
    EXPECT_EQ(names["Google Chrome Cache (GPUCache)"], 1);
    EXPECT_EQ(names["Mozilla Firefox Cache (cache2)"], 2);
    EXPECT_EQ(names["Opera Browser Cache (Cache)"], 2);
    // Other profiles show their folder; the default profile's newer caches read like its first row.
    for (const std::string& cache : PROFILE_CACHES) {
        EXPECT_EQ(names["Google Chrome Cache (Profile 2: " + cache + ")"], 1) << cache;
        EXPECT_EQ(names["Google Chrome Cache (Guest Profile: " + cache + ")"], 1) << cache;
    }
    EXPECT_EQ(names["Google Chrome Cache (DawnGraphiteCache)"], 1);
    EXPECT_EQ(names["Google Chrome Cache (ShaderCache)"], 1);
    EXPECT_EQ(names["Brave Browser Cache (GPUCache)"], 1);
    EXPECT_EQ(names["Microsoft Edge Cache (System Profile: Code Cache)"], 1);
    EXPECT_EQ(names["Vivaldi Browser Cache (component_crx_cache)"], 1);
}

// A folder of User Data that is not a profile is never taken for one, so the GPUCache inside
// GPUPersistentCache is counted once, with its parent.
TEST(BrowserCache, OnlyProfileFoldersGivePerProfileTargets) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const fs::path user_data = fake.local / "Google" / "Chrome" / "User Data";
    test::write_file(user_data / "GPUPersistentCache" / "GPUCache" / "data_0", 300);
    // Default/Cache sits two levels further down here than in a real profile. Its 500 bytes must
    // not turn up in any target.
    test::write_file(user_data / "Snapshots" / "150.0" / "Default" / "Cache" / "data_1", 500);
    test::write_file(user_data / "Profile 3" / "Code Cache" / "js" / "index", 40);
    const TargetList found = scan_browser_cache(fake.local, fake.roaming, test::this_machines_locations());
    // An ASSERT, since the lines below index into found. The 40-byte cache comes before the
    // 300-byte one, so the order expected is not largest first.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->name, "Google Chrome Cache (Profile 3: Code Cache)");
    // The id is a fixed prefix plus a hash of the folder's path, which keeps apart the targets
    // that share a prefix.
    EXPECT_EQ(found[0]->id, "browser_chrome_profiles_" + path_hash(user_data / "Profile 3" / "Code Cache"));
    EXPECT_EQ(found[1]->name, "Google Chrome Cache (GPUPersistentCache)");
    EXPECT_EQ(found[1]->size_bytes, 300);
}

TEST(BrowserCache, FirefoxWithoutProfilesOrCachesGivesNothing) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    test::write_file(fake.local / "Mozilla" / "Firefox" / "profiles.ini", 100);
    // Three ways to have nothing: a Firefox folder without Profiles, then a profile that holds
    // settings but no cache2, and last roots that do not exist, which must give an empty list and
    // not an error.
    EXPECT_TRUE(scan_browser_cache(fake.local, fake.roaming, test::this_machines_locations()).empty());
    test::write_file(fake.local / "Mozilla" / "Firefox" / "Profiles" / "x.default" / "prefs.js", 100);
    EXPECT_TRUE(scan_browser_cache(fake.local, fake.roaming, test::this_machines_locations()).empty());
    EXPECT_TRUE(scan_browser_cache(dir / "missing", dir / "missing", test::this_machines_locations()).empty());
}

TEST(BrowserCache, OperaIsFoundUnderTheRoamingFolderAlone) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    // Nothing is written under the local folder, so the target can come from the roaming one
    // alone; the first test covers both places at once.
    test::write_file(fake.roaming / "Opera Software" / "Opera Stable" / "Cache" / "data_1", 700);
    const TargetList found = scan_browser_cache(fake.local, fake.roaming, test::this_machines_locations());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->name, "Opera Browser Cache (Cache)");
    EXPECT_EQ(found[0]->path, fake.roaming / "Opera Software" / "Opera Stable" / "Cache");
    EXPECT_EQ(found[0]->size_bytes, 700);
}

}  // namespace
}  // namespace sorvanta
