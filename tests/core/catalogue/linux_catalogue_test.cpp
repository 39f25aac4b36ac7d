#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/catalogue_check.h"
#include "core/catalogue/linux/linux_catalogue.h"
#include "core/cleaner.h"
#include "core/platform/standard_folders.h"
#include "support/fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

// A home folder below the test's own folder, with the three XDG folders where the caller wants them.
LinuxFolders fixture_folders(const fs::path& home, const fs::path& cache, const fs::path& config,
                             const fs::path& data) {
    return {home, cache, config, data, home.parent_path() / "tmp"};
}

TargetList scan_every_family(const LinuxFolders& folders, const std::optional<fs::path>& system_base = std::nullopt) {
    TargetList all;
    for (TargetList part :
         {scan_linux_dev_caches(folders, test::this_machines_locations()), scan_linux_system_junk(folders, system_base, test::this_machines_locations()),
          scan_linux_browser_cache(folders, test::this_machines_locations()), scan_linux_app_leftovers(folders, test::this_machines_locations()), scan_linux_gpu_cache(folders, test::this_machines_locations())}) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

const CleanTarget* target_at(const TargetList& targets, const fs::path& path) {
    const auto found =
        std::find_if(targets.begin(), targets.end(), [&](const TargetPtr& t) { return t->path == path; });
    return found == targets.end() ? nullptr : found->get();
}

// Where each program keeps its cache, as its own documentation says, relative to the folder that
// steers it; the id stem and rating the target must carry.
struct Place {
    char base;  // h home, c cache, g config, d data
    std::string relative;
    std::string id;
    SafetyLevel safety;
};

const std::vector<Place>& documented_places() {
    static const std::vector<Place> places{
        {'h', ".npm/_cacache", "dev_npm_cache", SafetyLevel::SAFE},
        {'c', "yarn", "dev_yarn_cache", SafetyLevel::SAFE},
        {'h', ".yarn/berry/cache", "dev_yarn_cache", SafetyLevel::SAFE},
        {'d', "pnpm/store", "dev_pnpm_store", SafetyLevel::SAFE},
        {'c', "pnpm", "dev_pnpm_store", SafetyLevel::SAFE},
        {'c', "pip", "dev_pip_cache", SafetyLevel::SAFE},
        {'c', "pypoetry/cache", "dev_poetry_uv", SafetyLevel::SAFE},
        {'c', "pypoetry/artifacts", "dev_poetry_uv", SafetyLevel::SAFE},
        {'c', "uv", "dev_poetry_uv", SafetyLevel::SAFE},
        {'h', ".gradle/caches", "dev_gradle_caches", SafetyLevel::SAFE},
        {'h', ".gradle/daemon", "dev_gradle_caches", SafetyLevel::SAFE},
        {'h', ".m2/repository", "dev_maven_repo", SafetyLevel::RECOMMENDED},
        {'h', ".cargo/registry/cache", "dev_cargo_cache", SafetyLevel::SAFE},
        {'h', ".cargo/git/db", "dev_cargo_cache", SafetyLevel::SAFE},
        {'c', "go-build", "dev_go_cache", SafetyLevel::SAFE},
        {'h', "go/pkg/mod/cache", "dev_go_cache", SafetyLevel::SAFE},
        {'g', "Code/Cache", "dev_vscode_storage", SafetyLevel::RECOMMENDED},
        {'g', "Code/CachedData", "dev_vscode_storage", SafetyLevel::RECOMMENDED},
        {'g', "Code/CachedExtensionVSIXs", "dev_vscode_storage", SafetyLevel::RECOMMENDED},
        {'c', "JetBrains/IntelliJIdea2024.1/index", "dev_jetbrains_cache", SafetyLevel::RECOMMENDED},
        {'c', "JetBrains/IntelliJIdea2024.1/log", "dev_jetbrains_cache", SafetyLevel::RECOMMENDED},
        {'c', "JetBrains/PyCharm2023.3/tmp", "dev_jetbrains_cache", SafetyLevel::RECOMMENDED},
        {'c', "JetBrains/IntelliJIdea2024.1/caches", "dev_jetbrains_cache", SafetyLevel::CAUTION},
        {'h', ".nuget/packages", "dev_nuget_packages", SafetyLevel::RECOMMENDED},
        {'d', "NuGet/v3-cache", "dev_nuget_http_cache", SafetyLevel::SAFE},
        {'h', ".bun/install/cache", "dev_bun_cache", SafetyLevel::RECOMMENDED},
        {'c', "deno/remote", "dev_deno_cache", SafetyLevel::SAFE},
        {'c', "deno/npm", "dev_deno_cache", SafetyLevel::SAFE},
        {'c', "deno/gen", "dev_deno_cache", SafetyLevel::SAFE},
        {'c', "ms-playwright/chromium-1140", "dev_test_browsers", SafetyLevel::SAFE},
        {'c', "ms-playwright/chromium_headless_shell-1140", "dev_test_browsers", SafetyLevel::SAFE},
        {'c', "ms-playwright/firefox-1466", "dev_test_browsers", SafetyLevel::SAFE},
        {'c', "ms-playwright/webkit-2083", "dev_test_browsers", SafetyLevel::SAFE},
        {'c', "ms-playwright/ffmpeg-1010", "dev_test_browsers", SafetyLevel::SAFE},
        {'h', ".cache/puppeteer", "dev_test_browsers", SafetyLevel::SAFE},
        {'c', "Cypress", "dev_cypress_cache", SafetyLevel::RECOMMENDED},
        {'c', "electron", "dev_electron_cache", SafetyLevel::SAFE},
        {'c', "node-gyp", "dev_node_gyp", SafetyLevel::SAFE},
        {'c', "ccache", "dev_ccache", SafetyLevel::SAFE},
        {'c', "composer", "dev_composer_cache", SafetyLevel::SAFE},
        {'h', ".composer/cache", "dev_composer_cache", SafetyLevel::SAFE},
        {'c', "google-chrome/Default/Cache", "browser_chrome", SafetyLevel::SAFE},
        {'c', "google-chrome/Profile 1/Code Cache", "browser_chrome", SafetyLevel::SAFE},
        {'g', "google-chrome/Default/GPUCache", "browser_chrome", SafetyLevel::SAFE},
        {'g', "google-chrome/ShaderCache", "browser_chrome", SafetyLevel::SAFE},
        {'g', "google-chrome/GrShaderCache", "browser_chrome", SafetyLevel::SAFE},
        {'g', "google-chrome/GraphiteDawnCache", "browser_chrome", SafetyLevel::SAFE},
        {'g', "google-chrome/GPUPersistentCache", "browser_chrome", SafetyLevel::SAFE},
        {'g', "google-chrome/Default/DawnGraphiteCache", "browser_chrome", SafetyLevel::SAFE},
        {'g', "google-chrome/Profile 1/DawnWebGPUCache", "browser_chrome", SafetyLevel::SAFE},
        {'h', ".var/app/com.google.Chrome/cache/google-chrome/Default/Cache", "browser_chrome", SafetyLevel::SAFE},
        {'c', "chromium/Default/Cache", "browser_chromium", SafetyLevel::SAFE},
        {'h', "snap/chromium/common/.cache/chromium/Default/Code Cache", "browser_chromium", SafetyLevel::SAFE},
        {'h', ".var/app/org.chromium.Chromium/cache/chromium/Default/Cache", "browser_chromium", SafetyLevel::SAFE},
        {'c', "microsoft-edge/Default/Cache", "browser_edge", SafetyLevel::SAFE},
        {'g', "microsoft-edge/Default/GPUCache", "browser_edge", SafetyLevel::SAFE},
        {'c', "mozilla/firefox/abcd1234.default-release/cache2", "browser_firefox", SafetyLevel::SAFE},
        {'h', ".var/app/org.mozilla.firefox/cache/mozilla/firefox/x.default/cache2", "browser_firefox",
         SafetyLevel::SAFE},
        {'h', "snap/firefox/common/.cache/mozilla/firefox/y.default/cache2", "browser_firefox", SafetyLevel::SAFE},
        {'h', ".mozilla/firefox/old.default/cache2", "browser_firefox", SafetyLevel::SAFE},
        {'g', "mozilla/firefox/moved.default-esr/cache2", "browser_firefox", SafetyLevel::SAFE},
        {'c', "mozilla/firefox/abcd1234.default-release/startupCache", "browser_firefox_startup", SafetyLevel::SAFE},
        {'h', ".mozilla/firefox/old.default/startupCache", "browser_firefox_startup", SafetyLevel::SAFE},
        {'g', "mozilla/firefox/moved.default-esr/startupCache", "browser_firefox_startup", SafetyLevel::SAFE},
        {'h', ".var/app/org.mozilla.firefox/cache/mozilla/firefox/x.default/startupCache", "browser_firefox_startup",
         SafetyLevel::SAFE},
        {'c', "BraveSoftware/Brave-Browser/Default/Cache", "browser_brave", SafetyLevel::SAFE},
        {'g', "BraveSoftware/Brave-Browser/Default/GPUCache", "browser_brave", SafetyLevel::SAFE},
        {'c', "vivaldi/Default/Code Cache", "browser_vivaldi", SafetyLevel::SAFE},
        {'c', "thumbnails", "sys_thumbnails", SafetyLevel::SAFE},
        {'c', "fontconfig", "sys_fontconfig", SafetyLevel::SAFE},
        {'c', "babl", "sys_babl", SafetyLevel::SAFE},
        {'c', "dconf", "sys_dconf_cache", SafetyLevel::SAFE},
        {'h', ".thumbnails", "sys_thumbnails", SafetyLevel::SAFE},
        {'d', "Trash", "sys_trash", SafetyLevel::CAUTION},
        {'h', ".nv/GLCache", "gpu_nvidia_glcache", SafetyLevel::SAFE},
        {'h', ".nv/ComputeCache", "gpu_nvidia_glcache", SafetyLevel::SAFE},
        {'c', "nvidia/GLCache", "gpu_nvidia_glcache", SafetyLevel::SAFE},
        {'c', "mesa_shader_cache", "gpu_mesa_cache", SafetyLevel::RECOMMENDED},
        {'c', "mesa_shader_cache_db", "gpu_mesa_cache", SafetyLevel::RECOMMENDED},
        {'c', "mesa_shader_cache_sf", "gpu_mesa_cache", SafetyLevel::RECOMMENDED},
        {'h', ".steam/steam/steamapps/shadercache", "gpu_steam_shadercache", SafetyLevel::RECOMMENDED},
        {'c', "spotify/Storage", "app_spotify", SafetyLevel::RECOMMENDED},
        {'g', "discord/Cache", "app_discord", SafetyLevel::SAFE},
        {'g', "discord/GPUCache", "app_discord", SafetyLevel::SAFE},
        {'g', "Slack/Service Worker/CacheStorage", "app_slack", SafetyLevel::SAFE},
        {'c', "thunderbird/k2x.default-default/cache2", "app_thunderbird", SafetyLevel::SAFE},
        {'c', "thunderbird/k2x.default-default/startupCache", "app_thunderbird", SafetyLevel::SAFE},
        {'h', ".thunderbird/outside.default/cache2", "app_thunderbird", SafetyLevel::SAFE},
        {'h', ".var/app/org.mozilla.Thunderbird/cache/thunderbird/t.default/cache2", "app_thunderbird",
         SafetyLevel::SAFE},
        {'h', "snap/thunderbird/common/.cache/thunderbird/s.default/startupCache", "app_thunderbird",
         SafetyLevel::SAFE},
        {'h', ".var/app/org.gimp.GIMP/cache", "app_flatpak_cache", SafetyLevel::RECOMMENDED},
        {'h', ".var/app/com.google.Chrome/cache", "app_flatpak_cache", SafetyLevel::RECOMMENDED},
        {'h', ".var/app/org.chromium.Chromium/cache", "app_flatpak_cache", SafetyLevel::RECOMMENDED},
        {'h', ".var/app/org.mozilla.firefox/cache", "app_flatpak_cache", SafetyLevel::RECOMMENDED},
        {'h', ".var/app/org.mozilla.Thunderbird/cache", "app_flatpak_cache", SafetyLevel::RECOMMENDED},
        {'h', "snap/chromium/common/.cache", "app_snap_cache", SafetyLevel::RECOMMENDED},
        {'h', "snap/firefox/common/.cache", "app_snap_cache", SafetyLevel::RECOMMENDED},
        {'h', "snap/thunderbird/common/.cache", "app_snap_cache", SafetyLevel::RECOMMENDED},
        {'h', "snap/inkscape/x1/.cache", "app_snap_cache", SafetyLevel::RECOMMENDED},
    };
    return places;
}

fs::path place_path(const LinuxFolders& folders, const Place& place) {
    switch (place.base) {
        case 'c':
            return join_under(folders.cache, place.relative);
        case 'g':
            return join_under(folders.config, place.relative);
        case 'd':
            return join_under(folders.data, place.relative);
        default:
            return join_under(folders.home, place.relative);
    }
}

// Fills every documented place of the layout, scans, and checks each is one target with its stem,
// rating and check mark, measuring what it holds with the places inside it (each row alone here:
// the scanner gives inner places their own bytes), and that nothing else was offered.
void expect_every_documented_place(const LinuxFolders& folders) {
    for (const Place& place : documented_places()) {
        // Maven's repository stays as rated only while it holds the resolver's own files alone.
        const bool maven = place.id == MAVEN_REPOSITORY_ROW;
        test::write_file(place_path(folders, place) / (maven ? "maven-metadata-central.xml" : "entry.bin"), 4096);
    }
    const TargetList targets = scan_every_family(folders);
    for (const Place& place : documented_places()) {
        const fs::path path = place_path(folders, place);
        SCOPED_TRACE(path.string());
        const CleanTarget* target = target_at(targets, path);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->id, place.id + "_" + path_hash(path));
        EXPECT_EQ(target->safety_level, place.safety);
        EXPECT_EQ(target->checked, place.safety != SafetyLevel::CAUTION);
        EXPECT_EQ(target->keep_folder,
                  place.id == "sys_trash" || place.id == "app_flatpak_cache" || place.id == "app_snap_cache");
        const auto holds = std::count_if(documented_places().begin(), documented_places().end(), [&](const Place& other) {
            const fs::path inside = place_path(folders, other).lexically_relative(path);
            return !inside.empty() && *inside.begin() != "..";
        });
        EXPECT_EQ(target->size_bytes, 4096 * holds);
    }
    EXPECT_EQ(targets.size(), documented_places().size());
}

TEST(LinuxCatalogue, EveryDocumentedPlaceUnderTheDefaultFoldersIsOneTarget) {
    test::TempDir dir;
    const fs::path home = dir / "home/tester";
    expect_every_documented_place(fixture_folders(home, home / ".cache", home / ".config", home / ".local/share"));
}

TEST(LinuxCatalogue, SteeredXdgFoldersMoveTheirRowsAndLeaveTheDefaultsAlone) {
    test::TempDir dir;
    const fs::path home = dir / "home/tester";
    const LinuxFolders steered = fixture_folders(home, dir / "xdg/cache", dir / "xdg/config", dir / "xdg/data");
    // What the programs left at the defaults before the variables were set is not theirs any more.
    for (const char* stale : {".cache/pip", ".cache/thumbnails", ".config/Code/Cache", ".local/share/Trash"}) {
        test::write_file(home / stale / "old.bin", 100);
    }
    expect_every_documented_place(steered);
}

TEST(LinuxCatalogue, NamesFollowTheCatalogueRule) {
    test::TempDir dir;
    const fs::path home = dir / "home/tester";
    const LinuxFolders folders = fixture_folders(home, home / ".cache", home / ".config", home / ".local/share");
    test::write_file(folders.cache / "pip" / "http-v2" / "a", 10);
    test::write_file(folders.data / "Trash" / "files" / "old.txt", 10);
    const TargetList targets = scan_every_family(folders);
    ASSERT_EQ(targets.size(), 2U);
    EXPECT_EQ(target_at(targets, folders.cache / "pip")->name, "Python Pip Wheel Cache (pip)");
    EXPECT_EQ(target_at(targets, folders.data / "Trash")->name, "Trash");
    EXPECT_EQ(target_at(targets, folders.data / "Trash")->category, CategoryType::SYSTEM_JUNK);
}

TEST(LinuxCatalogue, LookAlikesAndEverythingOutsideTheRowsAreNeverOffered) {
    test::TempDir dir;
    const fs::path home = dir / "home/tester";
    const LinuxFolders folders = fixture_folders(home, home / ".cache", home / ".config", home / ".local/share");
    const std::vector<std::string> never{
        ".cache/ibus/bus/registry",
        ".cache/kwin/qmlcache/a.qmlc",
        ".cache/plasmashell/qmlcache/b.qmlc",
        ".cache/keyring-ABC/control",
        ".cache/doc/portal.bin",
        ".cache/ms-playwright/mcp-chrome-profile/Default/Cookies",
        ".cache/ms-playwright/mcp-msedge-profile/Default/Cookies",
        ".cache/ms-playwright/ms-playwright/mcp-chrome-profile/Default/Cookies",
        ".cache/ms-playwright/.links/abc",
        ".cache/google-chrome/Default/Session Storage/000003.log",
        ".config/dconf/user",
        ".local/share/recently-used.xbel",
        ".cache/thunderbird/k2x.default/safebrowsing/google4/goog-phish-proto.vlpset",
        ".thunderbird/k2x.default/Mail/Local Folders/Inbox",
        ".thunderbird/k2x.default/prefs.js",
        ".mozilla/firefox/old.default/places.sqlite",
        ".config/mozilla/firefox/a.default-esr/logins.json",
        ".config/mozilla/firefox/a.default-esr/storage/default/site/idb/1.sqlite",
        ".var/app/org.gimp.GIMP/config/GIMP/2.10/sessionrc",
        ".var/app/org.gimp.GIMP/data/notes.txt",
        "snap/firefox/common/Downloads/report.pdf",
        "snap/inkscape/x1/Documents/drawing.svg",
        ".cache/gegl-0.4/swap/page",
        ".config/google-chrome/Default/Cookies",
        ".config/google-chrome/Default/Login Data",
        ".config/google-chrome/Local State",
        ".config/Code/User/settings.json",
        ".config/Code/User/workspaceStorage/abc/state.vscdb",
        ".config/discord/settings.json",
        ".config/pip/pip.conf",
        ".local/share/keyrings/login.keyring",
        ".local/share/doc/by-app/x",
        ".local/share/pnpm/global/5/node_modules/x",
        ".local/share/NuGet/plugins-cache/y",
        ".local/share/Steam/steamapps/common/Game/game.bin",
        ".npm/_logs/debug.log",
        ".cargo/bin/cargo",
        ".cargo/registry/src/index/crate/lib.rs",
        ".m2/settings.xml",
        ".cache/pypoetry/virtualenvs/project-py3.11/bin/python",
        ".cache/JetBrains/IntelliJIdea2024.1/LocalHistory/changes.storageData",
        ".cache/JetBrains/Toolbox/caches/cache.bin",
        ".config/JetBrains/IntelliJIdea2024.1/options/editor.xml",
        ".cache/deno/location_data/4f1a/kv.sqlite3",
        ".ccache/ccache.conf",
        ".composer/auth.json",
        ".gradle/gradle.properties",
        ".bun/bin/bun",
        "go/pkg/mod/github.com/x/y/go.mod",
        "Documents/pip/notes.txt",
        "thumbnails/holiday.jpg",
    };
    for (const std::string& relative : never) {
        test::write_file(join_under(home, relative), 50);
    }
    const TargetList targets = scan_every_family(folders);
    for (const TargetPtr& target : targets) {
        for (const std::string& relative : never) {
            const fs::path protected_file = join_under(home, relative);
            const auto inside = protected_file.lexically_relative(target->path);
            EXPECT_TRUE(inside.empty() || *inside.begin() == "..") << target->path << " would take " << protected_file;
        }
    }
    for (const fs::path& whole :
         {home, folders.cache, folders.config, folders.data, home / ".local", home / ".npm", home / ".cargo",
          home / ".cache/ms-playwright", home / ".cache/google-chrome", home / ".cache/JetBrains", home / ".cache/deno",
          home / ".ccache", home / ".var/app", home / ".var/app/org.gimp.GIMP", home / "snap", home / "snap/firefox",
          home / ".thunderbird", home / ".mozilla/firefox", home / ".cache/thunderbird"}) {
        EXPECT_EQ(target_at(targets, whole), nullptr) << whole;
    }
}

TEST(LinuxCatalogue, RootOnlyPlacesAreLookedAtOnlyWithASystemBase) {
    test::TempDir dir;
    const fs::path home = dir / "home/tester";
    const LinuxFolders folders = fixture_folders(home, home / ".cache", home / ".config", home / ".local/share");
    const fs::path system = dir / "system";
    const fs::path archives = system / "var/cache/apt/archives";
    test::write_file(archives / "chromium_156.0_amd64.deb", 3000);
    test::write_file(archives / "npm_9.2.0_all.deb", 2000);
    test::write_file(archives / "partial" / "half.deb", 1000);
    test::write_file(archives / "lock", 0);
    test::write_file(system / "var/lib/systemd/coredump/core.app.1000.zst", 5000);

    EXPECT_TRUE(scan_linux_system_junk(folders, std::nullopt, test::this_machines_locations()).empty());
    const TargetList targets = scan_linux_system_junk(folders, system, test::this_machines_locations());
    // One row for apt's downloads, however many packages: the folder, its packages alone.
    ASSERT_EQ(targets.size(), 2U);
    const CleanTarget* apt = target_at(targets, archives);
    ASSERT_NE(apt, nullptr);
    EXPECT_EQ(apt->name, "APT Package Downloads (archives)");
    EXPECT_EQ(apt->size_bytes, 5000);
    EXPECT_EQ(apt->item_count, 2);
    EXPECT_TRUE(apt->keep_folder);
    const CleanProgressReport report = SystemCleaner(DiskOperations{}).clean_targets({targets.begin(), targets.end()});
    EXPECT_EQ(report.freed_bytes, 10000);
    EXPECT_FALSE(fs::exists(archives / "npm_9.2.0_all.deb"));
    EXPECT_FALSE(fs::exists(archives / "chromium_156.0_amd64.deb"));
    EXPECT_TRUE(fs::exists(archives / "lock"));
    EXPECT_TRUE(fs::exists(archives / "partial" / "half.deb"));
    const CleanTarget* core = target_at(targets, system / "var/lib/systemd/coredump");
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->name, "systemd Core Dumps (coredump)");
    EXPECT_TRUE(core->keep_folder);
}

TEST(LinuxCatalogue, RealFoldersAboveProtectedOnesArePassedThrough) {
    test::TempDir dir;
    const fs::path system = dir / "system";
    test::write_file(system / "var/cache/apt/archives/npm_9.2.0_all.deb", 2000);
    // A system account whose home lies beside the package downloads, as man's /var/cache/man does.
    fs::create_directories(system / "var/cache/man");
    ProtectedLocations locations;
    locations.protect(system / "var/cache/man");
    const Catalogue kept = without_protected_passages(linux_root_junk_catalogue(system), {system}, locations);
    EXPECT_EQ(kept.front().paths, (std::vector<fs::path>{system / "var/cache/apt/archives"}));
}

TEST(LinuxCatalogue, EmptyFoldersLeaveTheirRowsOut) {
    test::TempDir dir;
    const fs::path home = dir / "home/tester";
    test::write_file(home / ".cache/pip/a", 10);
    test::write_file(home / ".npm/_cacache/b", 10);
    const TargetList targets = scan_every_family({home, {}, {}, {}, {}});
    ASSERT_EQ(targets.size(), 1U);
    EXPECT_EQ(targets.front()->path, home / ".npm/_cacache");
    EXPECT_TRUE(scan_every_family({}).empty());
}

}  // namespace
}  // namespace sorvanta
