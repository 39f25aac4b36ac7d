#include <gtest/gtest.h>

#include <filesystem>

#include "catalogue_check.h"
#include "core/detectors/browser_cache.h"
#include "core/detectors/catalogue_tables.h"
#include "support/fixture.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

TEST(BrowserCache, TheCatalogueIsExactlyAsTabledWithOneCachePerFirefoxProfile) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const auto& local = fake.local;
    const fs::path profiles = local / "Mozilla" / "Firefox" / "Profiles";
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
        });
}

TEST(BrowserCache, EveryCacheIsATargetIncludingBothFirefoxProfilesAndBothOperaFolders) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const fs::path profiles = fake.local / "Mozilla" / "Firefox" / "Profiles";
    fs::create_directories(profiles / "a1b2.default-release" / "cache2");
    fs::create_directories(profiles / "Z9Y8.Work" / "cache2");
    const Catalogue catalogue = browser_cache_catalogue(fake.local, fake.roaming);
    const auto filled = test::fill_catalogue(catalogue);
    const TargetList found = scan_browser_cache(fake.local, fake.roaming);
    test::expect_targets(found, catalogue, CategoryType::BROWSER_CACHE, TargetNaming::ENTRY_NAME_AND_FOLDER, filled);

    std::map<std::string, int> names;
    for (const TargetPtr& target : found) {
        ++names[target->name];
    }
    EXPECT_EQ(names["Google Chrome Cache (Cache)"], 1);
    EXPECT_EQ(names["Google Chrome Cache (Code Cache)"], 1);
    EXPECT_EQ(names["Google Chrome Cache (GPUCache)"], 1);
    EXPECT_EQ(names["Mozilla Firefox Cache (cache2)"], 2);
    EXPECT_EQ(names["Opera Browser Cache (Cache)"], 2);
}

TEST(BrowserCache, FirefoxWithoutProfilesOrCachesGivesNothing) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    test::write_file(fake.local / "Mozilla" / "Firefox" / "profiles.ini", 100);
    EXPECT_TRUE(scan_browser_cache(fake.local, fake.roaming).empty());
    test::write_file(fake.local / "Mozilla" / "Firefox" / "Profiles" / "x.default" / "prefs.js", 100);
    EXPECT_TRUE(scan_browser_cache(fake.local, fake.roaming).empty());
    EXPECT_TRUE(scan_browser_cache(dir / "missing", dir / "missing").empty());
}

TEST(BrowserCache, OperaIsFoundUnderTheRoamingFolderAlone) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    test::write_file(fake.roaming / "Opera Software" / "Opera Stable" / "Cache" / "data_1", 700);
    const TargetList found = scan_browser_cache(fake.local, fake.roaming);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->name, "Opera Browser Cache (Cache)");
    EXPECT_EQ(found[0]->path, fake.roaming / "Opera Software" / "Opera Stable" / "Cache");
    EXPECT_EQ(found[0]->size_bytes, 700);
}

}  // namespace
}  // namespace sorvanta
