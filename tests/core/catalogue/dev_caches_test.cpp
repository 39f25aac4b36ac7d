/*
 * Runs scan_dev_caches over throwaway profiles to check that developer tools' caches are offered
 * and the tools' own programs, settings and user data are not. One test fills the whole catalogue
 * and compares the scan with it. The others each build one tool's folder with caches and things to
 * keep side by side, then require the exact number of targets, so anything extra fails. The safety
 * levels are checked as well where they matter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/catalogue_check.h"
#include "core/catalogue/windows/catalogue_tables.h"
#include "core/catalogue/windows/dev_caches.h"
#include "core/platform/standard_folders.h"
#include "support/fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

TEST(DevCaches, EveryCacheIsATargetNamedWithItsFolder) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    // Made before the catalogue is built, so that it can find both versions. The differing
    // capitals check that the match ignores case, while the target's name keeps the spelling on
    // disk.
    fs::create_directories(fake.local / "Google" / "AndroidStudio2023.1");
    fs::create_directories(fake.local / "Google" / "ANDROIDSTUDIO2024.2");
    const Catalogue catalogue = dev_caches_catalogue(fake.profile, fake.local, fake.roaming);
    const auto filled = test::fill_catalogue(catalogue);
    const TargetList found = scan_dev_caches(fake.profile, fake.local, fake.roaming, test::this_machines_locations());
    test::expect_targets(found, catalogue, CategoryType::DEV_CACHE, TargetNaming::ENTRY_NAME_AND_FOLDER, filled);

    // A multiset, because a folder offered twice must show up as a difference, while the order in
    // which a directory lists its versions is not fixed. Two versions with four folders each make
    // eight names.
    std::multiset<std::string> jetbrains;
    for (const TargetPtr& target : found) {
        if (target->id.starts_with("dev_jetbrains_cache_")) {
            jetbrains.insert(target->name);
        }
    }
    std::multiset<std::string> expected;
    for (const char* version : {"AndroidStudio2023.1", "ANDROIDSTUDIO2024.2"}) {
        for (const char* folder : {"index", "log", "tmp", "caches"}) {
            expected.insert(std::string("JetBrains / Android Studio System Caches (") + version + ": " + folder + ")");
        }
    }
    EXPECT_EQ(jetbrains, expected);
}

TEST(DevCaches, PlaywrightBrowsersAreTargetsOneByOneAndItsBrowserProfilesNever) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const fs::path playwright = fake.local / "ms-playwright";
    test::write_file(playwright / "chromium-1208" / "chrome-win" / "chrome.exe", 900);
    // The two mcp profiles hold cookies and saved logins, which no download brings back, and
    // .links is not a browser. Of the four folders, just chromium-1208 may be offered.
    test::write_file(playwright / "mcp-chrome-profile" / "Default" / "Cookies", 700);
    test::write_file(playwright / "mcp-msedge-profile" / "Default" / "Login Data", 600);
    test::write_file(playwright / ".links" / "abc", 10);
    const TargetList found = scan_dev_caches(fake.profile, fake.local, fake.roaming, test::this_machines_locations());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->name, "Playwright Test Browsers (chromium-1208)");
    EXPECT_EQ(found[0]->path, playwright / "chromium-1208");
    EXPECT_EQ(found[0]->safety_level, SafetyLevel::RECOMMENDED);
}

// pnpm keeps its store in pnpm/store by default, beside pnpm itself (PNPM_HOME): its program, the
// programs installed with pnpm add --global and its settings stay.
TEST(DevCaches, PnpmOffersItsStoreAndNeverPnpmItself) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    // Everything lies under the one pnpm folder, so a target for that folder would take the
    // program along. The expected 300 bytes are those of the store alone; the 800, 500 and 40
    // beside it must not be counted.
    const fs::path pnpm_home = fake.local / "pnpm";
    test::write_file(pnpm_home / "pnpm.exe", 800);
    test::write_file(pnpm_home / "global" / "5" / "node_modules" / "serve" / "index.js", 500);
    test::write_file(pnpm_home / "config" / "rc", 40);
    test::write_file(pnpm_home / "store" / "v10" / "files" / "00" / "3f9a", 300);
    const TargetList found = scan_dev_caches(fake.profile, fake.local, fake.roaming, test::this_machines_locations());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->path, pnpm_home / "store");
    EXPECT_EQ(found[0]->name, "PNPM Cache Store (store)");
    EXPECT_EQ(found[0]->size_bytes, 300);
}

// Only what an IDE version makes again by itself, each folder its own target under its version;
// the Toolbox app with the IDEs it installed, and Local History, never.
TEST(DevCaches, JetBrainsOffersOnlyTheFoldersEachVersionRebuilds) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const fs::path jetbrains = fake.local / "JetBrains";
    // Chrome shares the Google folder with Android Studio, so this file checks that a neighbour is
    // not taken for an IDE version.
    test::write_file(fake.local / "Google" / "Chrome" / "big.bin", 5000);
    test::write_file(jetbrains / "IntelliJIdea2024.1" / "caches" / "content.dat", 300);
    test::write_file(jetbrains / "IntelliJIdea2024.1" / "LocalHistory" / "changes.storageData", 400);
    test::write_file(jetbrains / "PyCharm2024.1" / "log" / "idea.log", 200);
    test::write_file(jetbrains / "Toolbox" / "apps" / "IDEA-U" / "bin" / "idea64.exe", 600);
    // Toolbox has a caches folder too, named like one that is offered for an IDE. It must be left
    // out because of its parent, not its own name.
    test::write_file(jetbrains / "Toolbox" / "caches" / "cache.bin", 50);
    const TargetList found = scan_dev_caches(fake.profile, fake.local, fake.roaming, test::this_machines_locations());
    // Two of the five files under JetBrains count. The log comes before the caches although
    // PyCharm sorts after IntelliJ and is smaller, so the order follows neither version name nor
    // falling size. The levels differ by folder kind: RECOMMENDED for the log, CAUTION for the
    // caches.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->name, "JetBrains / Android Studio System Caches (PyCharm2024.1: log)");
    EXPECT_EQ(found[0]->size_bytes, 200);
    EXPECT_EQ(found[0]->safety_level, SafetyLevel::RECOMMENDED);
    EXPECT_EQ(found[1]->name, "JetBrains / Android Studio System Caches (IntelliJIdea2024.1: caches)");
    EXPECT_EQ(found[1]->size_bytes, 300);
    EXPECT_EQ(found[1]->safety_level, SafetyLevel::CAUTION);
}

}  // namespace
}  // namespace sorvanta
