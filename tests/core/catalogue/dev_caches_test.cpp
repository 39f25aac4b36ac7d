/*
 * Checks the Windows catalogue of developer tool caches, first as a table and then through scans
 * of a made-up profile. The table test compares every entry with its paths, safety level and
 * description, so any edit to the catalogue needs the same edit here. The scan tests place caches
 * beside things that must stay, such as installed programs, settings and browser profiles, and
 * check that the caches alone come back. Patterns with stars are expanded against the disk when
 * the catalogue is built, so each test creates its folders before it asks for the catalogue or the
 * scan.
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

// The folders of an IDE version the catalogue takes, in its order: per kind of version folder
// (Android Studio's, then JetBrains'), per folder inside, per version in listing order.
std::vector<fs::path> ide_version_folders(const fs::path& local, const std::vector<std::string>& inside) {
    // The nesting of the loops sets the order, and the comparison depends on it. For "index" and
    // "log" with two Android Studio versions A and B, the result is A/index, B/index, A/log,
    // B/log, and the JetBrains versions follow in the same way. The paths need not exist: the
    // version folders are listed, and the folder inside is merely joined on.
    std::vector<fs::path> paths;
    for (const char* parent : {"Google", "JetBrains"}) {
        for (const std::string& folder : inside) {
            for (const fs::path& name : test::listing_order(local / parent)) {
                // These two lie beside the version folders in the test trees but are no IDE
                // versions. Everything else found under the two parents is taken, so a test adding
                // another kind of folder there must exclude it here too.
                if (name != "Chrome" && name != "Toolbox") {
                    paths.push_back(local / parent / name / folder);
                }
            }
        }
    }
    return paths;
}

TEST(DevCaches, TheCatalogueIsExactlyAsTabledWithOneTargetPerAndroidStudioVersion) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    // The references point into the fake profile, which must outlive them. They keep the long
    // table below readable.
    const auto& profile = fake.profile;
    const auto& local = fake.local;
    const auto& roaming = fake.roaming;
    // These folders have to exist before the catalogue is built, as its stars match what is on
    // disk at that moment. The lower-case "androidstudio2024.2" checks that case is ignored, while
    // Chrome and Toolbox check that their neighbours are not taken.
    for (const char* folder : {"Google/AndroidStudio2023.1", "Google/androidstudio2024.2", "Google/Chrome",
                               "JetBrains/IntelliJIdea2024.1", "JetBrains/PyCharmCE2023.3", "JetBrains/Toolbox"}) {
        fs::create_directories(join_under(local, folder));
    }
    const fs::path playwright = local / "ms-playwright";
    // Five browser or tool builds mixed with two profile folders whose names start with "mcp-".
    // The mixed order shows that the result follows the catalogue's patterns and not the order of
    // creation.
    for (const char* name : {"chromium-1208", "mcp-chrome-profile", "chromium_headless_shell-1208", "firefox-1509",
                             "webkit-2248", "ffmpeg-1011", "mcp-firefox-profile"}) {
        fs::create_directories(playwright / name);
    }
    std::vector<fs::path> playwright_browsers;
    // The prefixes form the outer loop, so the paths are grouped by prefix and follow listing
    // order within a group. "chromium" takes both chromium-1208 and chromium_headless_shell-1208.
    // "winldd" matches nothing here and so adds no path. The "mcp-" folders contain browser names
    // but do not start with one, so they stay out.
    for (const std::string prefix : {"chromium", "firefox", "webkit", "ffmpeg", "winldd"}) {
        for (const fs::path& name : test::listing_order(playwright)) {
            if (name.string().starts_with(prefix)) {
                playwright_browsers.push_back(playwright / name);
            }
        }
    }
    // Two chromium folders and one each for firefox, webkit and ffmpeg make five. A wrong count
    // here means the expectation itself is off, so the test stops before comparing the table.
    ASSERT_EQ(playwright_browsers.size(), 5u);
    // Two ids appear twice, dev_vscode_storage and dev_jetbrains_cache, because one safety level
    // does not suit all of their folders. The part that can lose a user's work is a CAUTION entry
    // of its own, which starts unticked, and the rest is RECOMMENDED. Targets of such a pair still
    // get different ids, since the hash of the path is appended. The order of the entries counts
    // as well, because scans return targets in it.
    test::expect_catalogue(
        dev_caches_catalogue(fake.profile, fake.local, fake.roaming),
        {
            {"dev_npm_cache", "NPM Package Cache", {local / "npm-cache", roaming / "npm-cache"}, SafetyLevel::SAFE,
             "Downloaded NPM packages and tarballs. Automatically re-downloaded when npm install runs."},
            {"dev_yarn_cache", "Yarn Cache", {local / "Yarn" / "Cache", local / "Yarn" / "v6"}, SafetyLevel::SAFE,
             "Yarn package manager cached tarballs and metadata."},
            {"dev_pnpm_store", "PNPM Cache Store",
             {local / "pnpm-store", local / "pnpm" / "cache", local / "pnpm" / "store"}, SafetyLevel::SAFE,
             "PNPM global package content addressable store."},
            {"dev_pip_cache", "Python Pip Wheel Cache", {local / "pip" / "cache", local / "pip" / "http-v2"},
             SafetyLevel::SAFE, "Cached Python wheels and PyPI HTTP download cache."},
            {"dev_poetry_uv", "Poetry & UV Cache",
             {local / "pypoetry" / "Cache" / "cache", local / "pypoetry" / "Cache" / "artifacts",
              local / "uv" / "cache"},
             SafetyLevel::SAFE, "Poetry virtual environment artifact cache and UV fast-pip package cache."},
            {"dev_gradle_caches", "Gradle Build & Dependency Cache",
             {profile / ".gradle" / "caches", profile / ".gradle" / "daemon"}, SafetyLevel::SAFE,
             "Downloaded Gradle JARs, transformed classes, and daemon build logs."},
            {"dev_maven_repo", "Maven Local Build Cache", {profile / ".m2" / "repository"}, SafetyLevel::RECOMMENDED,
             "Maven local repository: downloaded dependencies, and the builds of your own projects that mvn install "
             "put there. Dependencies download again on the next build; your own builds must be built again."},
            {"dev_cargo_cache", "Rust Cargo Registry Cache",
             {profile / ".cargo" / "registry" / "cache", profile / ".cargo" / "git" / "db"}, SafetyLevel::SAFE,
             "Rust cargo downloaded crate source archives and git index databases."},
            {"dev_go_cache", "Go Build Cache", {local / "go-build", profile / "go" / "pkg" / "mod" / "cache"},
             SafetyLevel::SAFE, "Compiled Go object files, packages, and module download archives."},
            {"dev_vscode_storage", "VS Code Workspace Storage & Cache",
             {roaming / "Code" / "User" / "workspaceStorage"}, SafetyLevel::CAUTION,
             "What VS Code and its extensions keep for each folder or workspace opened: open editors, layout, "
             "extension data and chat sessions. Every workspace starts afresh without it."},
            {"dev_vscode_storage", "VS Code Workspace Storage & Cache",
             {roaming / "Code" / "CachedData", roaming / "Code" / "Cache", roaming / "Code" / "CachedExtensions"},
             SafetyLevel::RECOMMENDED,
             "VS Code web cache, compiled code of past versions, and extension caches. Made again as VS Code needs "
             "them."},
            {"dev_jetbrains_cache", "JetBrains / Android Studio System Caches",
             ide_version_folders(local, {"index", "log", "tmp"}), SafetyLevel::RECOMMENDED,
             "Indexes, logs and temporary files of each IntelliJ, PyCharm and Android Studio version. Projects are "
             "indexed again when next opened.",
             FolderLabel::PROFILE_AND_FOLDER},
            {"dev_jetbrains_cache", "JetBrains / Android Studio System Caches", ide_version_folders(local, {"caches"}),
             SafetyLevel::CAUTION,
             "File system caches of each IntelliJ, PyCharm and Android Studio version. They hold the file contents "
             "of the IDE's Local History too, which is lost with them.",
             FolderLabel::PROFILE_AND_FOLDER},
            {"dev_nuget_http", "NuGet HTTP & Plugin Cache",
             {local / "NuGet" / "v3-cache", local / "NuGet" / "plugins-cache"}, SafetyLevel::SAFE,
             "Downloaded NuGet package files and plugin query results. Downloaded again when a restore needs them."},
            {"dev_nuget_packages", "NuGet Global Packages", {profile / ".nuget" / "packages"}, SafetyLevel::RECOMMENDED,
             "Every NuGet package restored on this machine, unpacked. Each .NET project downloads its packages again "
             "on its next restore."},
            {"dev_bun_cache", "Bun Install Cache", {profile / ".bun" / "install" / "cache"}, SafetyLevel::SAFE,
             "Packages downloaded by bun install. Downloaded again when bun install next runs."},
            {"dev_deno_cache", "Deno Module Cache",
             {local / "deno" / "remote", local / "deno" / "deps", local / "deno" / "npm", local / "deno" / "gen",
              local / "deno" / "registries"},
             SafetyLevel::SAFE,
             "Remote modules, npm packages and compiled code cached by Deno. Downloaded and compiled again on the "
             "next run."},
            {"dev_composer_cache", "Composer Package Cache", {local / "Composer"}, SafetyLevel::SAFE,
             "PHP package archives and repository metadata cached by Composer. Downloaded again on the next install."},
            {"dev_node_gyp", "node-gyp Headers Cache", {local / "node-gyp" / "Cache"}, SafetyLevel::SAFE,
             "Node.js headers and libraries downloaded to build native addons. Downloaded again at the next native "
             "build."},
            {"dev_electron_cache", "Electron Download Cache", {local / "electron" / "Cache"}, SafetyLevel::SAFE,
             "Electron release archives downloaded by npm installs. Downloaded again when needed."},
            {"dev_playwright_browsers", "Playwright Test Browsers", playwright_browsers, SafetyLevel::RECOMMENDED,
             "Browser builds downloaded by playwright install. Tests cannot start until they are installed again."},
            {"dev_puppeteer_browsers", "Puppeteer Test Browsers", {profile / ".cache" / "puppeteer"},
             SafetyLevel::RECOMMENDED,
             "Chrome and Firefox builds downloaded for Puppeteer. Scripts cannot start them until they are installed "
             "again."},
            {"dev_cypress_cache", "Cypress Binary Cache", {local / "Cypress" / "Cache"}, SafetyLevel::RECOMMENDED,
             "Cypress app versions downloaded for test projects. Each project needs cypress install before its next "
             "run."},
            {"dev_gradle_wrapper", "Gradle Wrapper Distributions", {profile / ".gradle" / "wrapper" / "dists"},
             SafetyLevel::RECOMMENDED,
             "Whole Gradle versions downloaded by gradlew. Each project downloads its version again on its next "
             "build."},
        });
}

TEST(DevCaches, EveryCacheIsATargetNamedWithItsFolder) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    // Without version folders on disk the JetBrains patterns would expand to nothing, and the
    // names checked at the end would not exist.
    fs::create_directories(fake.local / "Google" / "AndroidStudio2023.1");
    fs::create_directories(fake.local / "Google" / "ANDROIDSTUDIO2024.2");
    const Catalogue catalogue = dev_caches_catalogue(fake.profile, fake.local, fake.roaming);
    // Data is put in after the catalogue is built, since its paths say where the data belongs. The
    // scan below works from the same three folders and should therefore arrive at the same paths.
    const auto filled = test::fill_catalogue(catalogue);
    const TargetList found = scan_dev_caches(fake.profile, fake.local, fake.roaming, test::this_machines_locations());
    test::expect_targets(found, catalogue, CategoryType::DEV_CACHE, TargetNaming::ENTRY_NAME_AND_FOLDER, filled);

    // A multiset keeps repeated names, so a folder offered twice would show up as a difference. A
    // plain set would hide it.
    std::multiset<std::string> jetbrains;
    for (const TargetPtr& target : found) {
        if (target->id.starts_with("dev_jetbrains_cache_")) {
            jetbrains.insert(target->name);
        }
    }
    std::multiset<std::string> expected;
    // Two versions with four folders each make eight names, taken from both JetBrains entries
    // because they share the id prefix. The version appears as it is spelled on disk, in capitals
    // for the second one, although the pattern was matched without regard to case.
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
    // Each of the four folders gets data, so none can drop out merely for being empty. Whatever is
    // missing from the result was never a candidate.
    test::write_file(playwright / "chromium-1208" / "chrome-win" / "chrome.exe", 900);
    test::write_file(playwright / "mcp-chrome-profile" / "Default" / "Cookies", 700);
    test::write_file(playwright / "mcp-msedge-profile" / "Default" / "Login Data", 600);
    test::write_file(playwright / ".links" / "abc", 10);
    const TargetList found = scan_dev_caches(fake.profile, fake.local, fake.roaming, test::this_machines_locations());
    // The browser build is the one target. The two "mcp-" folders hold cookies and logins, which
    // no download brings back, and .links matches none of the browser prefixes.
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
    const fs::path pnpm_home = fake.local / "pnpm";
    // The program, a globally installed package and the settings get data too, so offering the
    // whole pnpm folder, or any of these parts, would change the number of targets or the size
    // checked below.
    test::write_file(pnpm_home / "pnpm.exe", 800);
    test::write_file(pnpm_home / "global" / "5" / "node_modules" / "serve" / "index.js", 500);
    test::write_file(pnpm_home / "config" / "rc", 40);
    test::write_file(pnpm_home / "store" / "v10" / "files" / "00" / "3f9a", 300);
    const TargetList found = scan_dev_caches(fake.profile, fake.local, fake.roaming, test::this_machines_locations());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->path, pnpm_home / "store");
    EXPECT_EQ(found[0]->name, "PNPM Cache Store (store)");
    // 300 bytes is the store's file alone. Had the target been the pnpm folder, the size would be
    // 800 + 500 + 40 + 300 = 1640.
    EXPECT_EQ(found[0]->size_bytes, 300);
}

// Only what an IDE version makes again by itself, each folder its own target under its version;
// the Toolbox app with the IDEs it installed, and Local History, never.
TEST(DevCaches, JetBrainsOffersOnlyTheFoldersEachVersionRebuilds) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const fs::path jetbrains = fake.local / "JetBrains";
    // The largest file of the test lies in Google/Chrome, beside the place where Android Studio
    // versions are looked for. It must not be swept up with them.
    test::write_file(fake.local / "Google" / "Chrome" / "big.bin", 5000);
    // The caches folder and LocalHistory lie side by side in one version. The first is offered
    // with a caution and the second not at all, so the version folder can never be taken as a
    // whole.
    test::write_file(jetbrains / "IntelliJIdea2024.1" / "caches" / "content.dat", 300);
    test::write_file(jetbrains / "IntelliJIdea2024.1" / "LocalHistory" / "changes.storageData", 400);
    test::write_file(jetbrains / "PyCharm2024.1" / "log" / "idea.log", 200);
    test::write_file(jetbrains / "Toolbox" / "apps" / "IDEA-U" / "bin" / "idea64.exe", 600);
    // Toolbox has a folder named "caches" just like an IDE version. It must be kept out by its
    // parent's name, because the folder's own name would match.
    test::write_file(jetbrains / "Toolbox" / "caches" / "cache.bin", 50);
    const TargetList found = scan_dev_caches(fake.profile, fake.local, fake.roaming, test::this_machines_locations());
    ASSERT_EQ(found.size(), 2u);
    // PyCharm comes first although its folder is smaller and its name sorts later. The entry for
    // index, log and tmp stands before the entry for caches, and targets follow the order of the
    // entries. The positions checked here would change if those two entries were swapped.
    EXPECT_EQ(found[0]->name, "JetBrains / Android Studio System Caches (PyCharm2024.1: log)");
    EXPECT_EQ(found[0]->size_bytes, 200);
    EXPECT_EQ(found[0]->safety_level, SafetyLevel::RECOMMENDED);
    EXPECT_EQ(found[1]->name, "JetBrains / Android Studio System Caches (IntelliJIdea2024.1: caches)");
    EXPECT_EQ(found[1]->size_bytes, 300);
    // The caches folder also holds file contents that Local History relies on, so it carries the
    // stricter level, unlike the log folder above.
    EXPECT_EQ(found[1]->safety_level, SafetyLevel::CAUTION);
}

}  // namespace
}  // namespace sorvanta
