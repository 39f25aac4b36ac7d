/*
 * Checks the browser cache catalogue and the scan built on it, using fake local and roaming
 * folders in a temporary directory. One test compares the whole catalogue, row by row, with a
 * table written out here; the others put files in place and look at the targets found. Some rows
 * depend on what is on disk, namely the numbered profiles and the Firefox profiles, so those
 * folders have to be created before the catalogue is built. Expected orders that come from a
 * directory listing are read from the same directory and not sorted.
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

// The order matters: expected candidates are generated in this order within each profile.
const std::vector<std::string> PROFILE_CACHES{"Cache",           "Code Cache", "GPUCache", "DawnGraphiteCache",
                                              "DawnWebGPUCache", "DawnCache"};

// The per-profile candidates of one User Data folder: the default profile's caches that the
// browser's first row does not name, each numbered profile found, then the guest and system
// profiles.
std::vector<fs::path> profile_candidates(const fs::path& user_data, const std::vector<fs::path>& first_row,
                                         const std::vector<fs::path>& numbered) {
    // The named profiles are listed whether or not they exist on disk; only numbered ones come
    // from a listing. With two numbered profiles that makes 5 profiles x 6 caches = 30 paths, less
    // the 3 already in the first row, so 27.
    std::vector<fs::path> profiles{user_data / "Default"};
    for (const fs::path& name : numbered) {
        profiles.push_back(user_data / name);
    }
    profiles.push_back(user_data / "Guest Profile");
    profiles.push_back(user_data / "System Profile");
    std::vector<fs::path> paths;
    for (const fs::path& profile : profiles) {
        for (const std::string& cache : PROFILE_CACHES) {
            // Compares full paths and not cache names, so a first row naming Default's Cache drops
            // that one folder and keeps the Cache of each other profile. Without this the same
            // folder would be expected in two rows.
            if (std::find(first_row.begin(), first_row.end(), profile / cache) == first_row.end()) {
                paths.push_back(profile / cache);
            }
        }
    }
    return paths;
}

// These folders sit directly in User Data, beside the profiles, and belong to none of them.
std::vector<fs::path> shared_candidates(const fs::path& user_data) {
    return {user_data / "GPUPersistentCache", user_data / "ShaderCache", user_data / "GrShaderCache",
            user_data / "component_crx_cache"};
}

// Numbered profile folders below a User Data folder, in listing order.
std::vector<fs::path> numbered_profiles(const fs::path& user_data) {
    std::vector<fs::path> names;
    for (const fs::path& name : test::listing_order(user_data)) {
        // The trailing space is part of the test. "Guest Profile" and "System Profile" do not
        // begin this way, so they are not listed a second time.
        if (name.string().starts_with("Profile ")) {
            names.push_back(name);
        }
    }
    return names;
}

TEST(BrowserCache, TheCatalogueIsExactlyAsTabledWithOneCachePerFirefoxProfile) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const auto& local = fake.local;
    const fs::path profiles = local / "Mozilla" / "Firefox" / "Profiles";
    // Two profiles whose names differ in case and first character, so the listing order of the
    // file system may differ from a plain sort. The expected list is therefore read back from the
    // folder.
    fs::create_directories(profiles / "a1b2.default-release" / "cache2");
    fs::create_directories(profiles / "Z9Y8.Work" / "cache2");
    std::vector<fs::path> firefox;
    for (const fs::path& name : test::listing_order(profiles)) {
        firefox.push_back(profiles / name / "cache2");
    }
    const fs::path chrome = local / "Google" / "Chrome" / "User Data" / "Default";
    const fs::path edge = local / "Microsoft" / "Edge" / "User Data" / "Default";
    const fs::path brave = local / "BraveSoftware" / "Brave-Browser" / "User Data" / "Default";
    const fs::path vivaldi = local / "Vivaldi" / "User Data" / "Default";
    const fs::path chrome_data = chrome.parent_path();
    const fs::path edge_data = edge.parent_path();
    const fs::path brave_data = brave.parent_path();
    const fs::path vivaldi_data = vivaldi.parent_path();
    // The numbers 2 and 10 sort differently as text and as numbers, which makes a hidden sort in
    // either direction visible when the listing order differs from it.
    fs::create_directories(chrome_data / "Profile 2");
    fs::create_directories(chrome_data / "Profile 10");
    // A cache name inside a folder that is no profile. It must not add a row or a candidate,
    // although its last part matches a per-profile cache.
    fs::create_directories(chrome_data / "GPUPersistentCache" / "GPUCache");
    fs::create_directories(edge_data / "Profile 1");
    // What each browser's first row already names under the default profile. Two browsers name
    // three caches and two name only two, so for the latter the default profile's GPUCache is
    // expected in the profiles row.
    const std::vector<fs::path> chrome_first{chrome / "Cache", chrome / "Code Cache", chrome / "GPUCache"};
    const std::vector<fs::path> edge_first{edge / "Cache", edge / "Code Cache", edge / "GPUCache"};
    const std::vector<fs::path> brave_first{brave / "Cache", brave / "Code Cache"};
    const std::vector<fs::path> vivaldi_first{vivaldi / "Cache", vivaldi / "Code Cache"};
    // Rows that span several profiles need the profile in the label, or Cache of one profile would
    // read like Cache of another.
    const auto per_profile = FolderLabel::PROFILE_AND_FOLDER;
    // The catalogue is built here, after all folders above exist. Rows are given in catalogue
    // order: the six first rows, then a profiles row and a shared row for each of four browsers.
    // Ids, names, safety levels and descriptions are spelled out, so a change to any of them has
    // to be made here as well.
    test::expect_catalogue(
        browser_cache_catalogue(fake.local, fake.roaming),
        {
            {"browser_chrome", "Google Chrome Cache", {chrome / "Cache", chrome / "Code Cache", chrome / "GPUCache"},
             SafetyLevel::SAFE, "Google Chrome web cache, script bytecode cache, and GPU shader cache."},
            {"browser_edge", "Microsoft Edge Cache", {edge / "Cache", edge / "Code Cache", edge / "GPUCache"},
             SafetyLevel::SAFE, "Microsoft Edge browser HTTP cache, script cache, and shader cache."},
            {"browser_firefox", "Mozilla Firefox Cache", firefox, SafetyLevel::SAFE,
             "Mozilla Firefox offline web cache and media cache files."},
            {"browser_brave", "Brave Browser Cache", {brave / "Cache", brave / "Code Cache"}, SafetyLevel::SAFE,
             "Brave privacy browser disk cache and V8 JS code cache."},
            {"browser_opera", "Opera Browser Cache",
             {local / "Opera Software" / "Opera Stable" / "Cache",
              fake.roaming / "Opera Software" / "Opera Stable" / "Cache"},
             SafetyLevel::SAFE, "Opera web browser cache and asset storage."},
            {"browser_vivaldi", "Vivaldi Browser Cache", {vivaldi / "Cache", vivaldi / "Code Cache"},
             SafetyLevel::SAFE, "Vivaldi web browser cache data."},
            {"browser_chrome_profiles", "Google Chrome Cache",
             profile_candidates(chrome_data, chrome_first, numbered_profiles(chrome_data)), SafetyLevel::SAFE,
             "Web, script and GPU shader caches of every Google Chrome profile. Chrome fills them again as pages are "
             "visited.",
             per_profile},
            {"browser_chrome_shared", "Google Chrome Cache", shared_candidates(chrome_data), SafetyLevel::SAFE,
             "GPU shader caches and downloaded component updates shared by all Google Chrome profiles. Rebuilt or "
             "downloaded again as Chrome needs them."},
            {"browser_edge_profiles", "Microsoft Edge Cache", profile_candidates(edge_data, edge_first, {"Profile 1"}),
             SafetyLevel::SAFE,
             "Web, script and GPU shader caches of every Microsoft Edge profile. Edge fills them again as pages are "
             "visited.",
             per_profile},
            {"browser_edge_shared", "Microsoft Edge Cache", shared_candidates(edge_data), SafetyLevel::SAFE,
             "GPU shader caches and downloaded component updates shared by all Microsoft Edge profiles. Rebuilt or "
             "downloaded again as Edge needs them."},
            {"browser_brave_profiles", "Brave Browser Cache", profile_candidates(brave_data, brave_first, {}),
             SafetyLevel::SAFE,
             "Web, script and GPU shader caches of every Brave profile. Brave fills them again as pages are visited.",
             per_profile},
            {"browser_brave_shared", "Brave Browser Cache", shared_candidates(brave_data), SafetyLevel::SAFE,
             "GPU shader caches and downloaded component updates shared by all Brave profiles. Rebuilt or downloaded "
             "again as Brave needs them."},
            {"browser_vivaldi_profiles", "Vivaldi Browser Cache", profile_candidates(vivaldi_data, vivaldi_first, {}),
             SafetyLevel::SAFE,
             "Web, script and GPU shader caches of every Vivaldi profile. Vivaldi fills them again as pages are "
             "visited.",
             per_profile},
            {"browser_vivaldi_shared", "Vivaldi Browser Cache", shared_candidates(vivaldi_data), SafetyLevel::SAFE,
             "GPU shader caches and downloaded component updates shared by all Vivaldi profiles. Rebuilt or "
             "downloaded again as Vivaldi needs them."},
        });
}

TEST(BrowserCache, EveryCacheIsATargetIncludingBothFirefoxProfilesAndBothOperaFolders) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const fs::path profiles = fake.local / "Mozilla" / "Firefox" / "Profiles";
    // Both kinds of folder found by listing are created first; built earlier, the catalogue would
    // have no row entries for them. The filling then works from the finished catalogue, and the
    // scan comes last so that it sees the files.
    fs::create_directories(profiles / "a1b2.default-release" / "cache2");
    fs::create_directories(profiles / "Z9Y8.Work" / "cache2");
    fs::create_directories(fake.local / "Google" / "Chrome" / "User Data" / "Profile 2");
    const Catalogue catalogue = browser_cache_catalogue(fake.local, fake.roaming);
    const auto filled = test::fill_catalogue(catalogue);
    const TargetList found = scan_browser_cache(fake.local, fake.roaming, test::this_machines_locations());
    // Compares the targets found with the catalogue and with what was filled in; the name counts
    // below add the exact labels.
    test::expect_targets(found, catalogue, CategoryType::BROWSER_CACHE, TargetNaming::ENTRY_NAME_AND_FOLDER, filled);

    std::map<std::string, int> names;
    for (const TargetPtr& target : found) {
        // A name that was never found is created with 0 when it is looked up below, so a missing
        // target fails as 0 against 1.
        ++names[target->name];
    }
    EXPECT_EQ(names["Google Chrome Cache (Cache)"], 1);
    EXPECT_EQ(names["Google Chrome Cache (Code Cache)"], 1);
    EXPECT_EQ(names["Google Chrome Cache (GPUCache)"], 1);
    // Names are not unique. The label shows just the last folder, so both Firefox profiles end in
    // cache2, and the local and roaming Opera folders both end in Cache; a count of 2 proves that
    // neither was dropped as a duplicate.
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
    // A folder called Default deeper down, with a Cache in it, must be ignored: profiles count
    // only directly below User Data. Its 500 bytes may not turn up in any target.
    test::write_file(user_data / "Snapshots" / "150.0" / "Default" / "Cache" / "data_1", 500);
    test::write_file(user_data / "Profile 3" / "Code Cache" / "js" / "index", 40);
    const TargetList found = scan_browser_cache(fake.local, fake.roaming, test::this_machines_locations());
    // Exactly two targets for three written files; the assertion also guards the indexing below.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->name, "Google Chrome Cache (Profile 3: Code Cache)");
    // One row can give many targets, so the id is the row's id plus a hash of the folder's path,
    // which keeps the targets of a row apart.
    EXPECT_EQ(found[0]->id, "browser_chrome_profiles_" + path_hash(user_data / "Profile 3" / "Code Cache"));
    EXPECT_EQ(found[1]->name, "Google Chrome Cache (GPUPersistentCache)");
    EXPECT_EQ(found[1]->size_bytes, 300);
}

TEST(BrowserCache, FirefoxWithoutProfilesOrCachesGivesNothing) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    // Three steps towards a cache that never appears. First there is a profile list but no
    // Profiles folder, then a profile without a cache2 folder, and at the end root folders that do
    // not exist. None of them may throw or give a target.
    test::write_file(fake.local / "Mozilla" / "Firefox" / "profiles.ini", 100);
    EXPECT_TRUE(scan_browser_cache(fake.local, fake.roaming, test::this_machines_locations()).empty());
    test::write_file(fake.local / "Mozilla" / "Firefox" / "Profiles" / "x.default" / "prefs.js", 100);
    EXPECT_TRUE(scan_browser_cache(fake.local, fake.roaming, test::this_machines_locations()).empty());
    EXPECT_TRUE(scan_browser_cache(dir / "missing", dir / "missing", test::this_machines_locations()).empty());
}

TEST(BrowserCache, OperaIsFoundUnderTheRoamingFolderAlone) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    // Nothing is written under the local folder, so the row has to try its second location even
    // though the first is missing.
    test::write_file(fake.roaming / "Opera Software" / "Opera Stable" / "Cache" / "data_1", 700);
    const TargetList found = scan_browser_cache(fake.local, fake.roaming, test::this_machines_locations());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->name, "Opera Browser Cache (Cache)");
    // The name is the same for both possible locations, so the path is what tells that the roaming
    // one was found.
    EXPECT_EQ(found[0]->path, fake.roaming / "Opera Software" / "Opera Stable" / "Cache");
    EXPECT_EQ(found[0]->size_bytes, 700);
}

}  // namespace
}  // namespace sorvanta
