// The Linux catalogue's folders as the environment steers them, the scanner's choice of catalogue,
// and hostile values of the variables.
#ifndef _WIN32

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/catalogue_check.h"
#include "core/catalogue/linux/linux_catalogue.h"
#include "core/detector_rows.h"
#include "core/optimizer.h"
#include "core/optimizer.h"
#include "core/scanner.h"
#include "core/machine/linux_folders.h"
#include "core/platform/scanned_disk.h"
#include "core/platform/standard_folders.h"
#include "support/fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;
using test::EnvOverride;

// HOME in a fixture, TMPDIR beside it, the XDG variables and USERPROFILE unset.
class FakeHome {
public:
    explicit FakeHome(const fs::path& root) : home(root / "home" / "tester"), temp(root / "tmp") {
        fs::create_directories(home);
        fs::create_directories(temp);
        overrides_.emplace_back("HOME", home);
        overrides_.emplace_back("TMPDIR", temp);
        for (const char* name :
             {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "USERPROFILE", "LOCALAPPDATA", "APPDATA", "TEMP"}) {
            overrides_.emplace_back(name, std::nullopt);
        }
    }

    fs::path home, temp;

private:
    std::deque<EnvOverride> overrides_;
};

TEST(LinuxFolders, DefaultsFollowTheHomeFolder) {
    test::TempDir dir;
    const FakeHome fake(dir.path());
    const LinuxFolders folders = read_linux_folders();
    EXPECT_EQ(folders.home, fake.home);
    EXPECT_EQ(folders.cache, fake.home / ".cache");
    EXPECT_EQ(folders.config, fake.home / ".config");
    EXPECT_EQ(folders.data, fake.home / ".local" / "share");
    EXPECT_EQ(folders.temp, fake.temp);
}

TEST(LinuxFolders, UsableVariablesSteerTheirFolders) {
    test::TempDir dir;
    const FakeHome fake(dir.path());
    const EnvOverride cache("XDG_CACHE_HOME", dir / "xdg/cache");
    const EnvOverride config("XDG_CONFIG_HOME", dir / "xdg/config");
    const EnvOverride data("XDG_DATA_HOME", dir / "xdg/data");
    const LinuxFolders folders = read_linux_folders();
    EXPECT_EQ(folders.cache, dir / "xdg/cache");
    EXPECT_EQ(folders.config, dir / "xdg/config");
    EXPECT_EQ(folders.data, dir / "xdg/data");
}

// Values that must never make a base folder: empty, relative, the root, the home, the folders above
// it in many spellings, links to them, and the other XDG folders.
TEST(LinuxFolders, HostileValuesFallBackToTheDefaults) {
    test::TempDir dir;
    const FakeHome fake(dir.path());
    const fs::path& home = fake.home;
    fs::create_directories(home / ".config");
    fs::create_directories(home / ".local" / "share");
    fs::create_directories(home / ".cache");
    fs::create_symlink(home, dir / "link-to-home");
    fs::create_symlink("/", dir / "link-to-root");
    const std::string h = home.string();
    const std::vector<std::string> hostile{
        "",
        "relative/cache",
        ".",
        "/",
        "//",
        "/./",
        "/..",
        h,
        h + "/",
        h + "//",
        h + "/.",
        h + "/./",
        h + "/.cache/..",
        h + "/..",
        h + "/../..",
        home.parent_path().string(),
        (dir / "link-to-home").string(),
        (dir / "link-to-home").string() + "/",
        (dir / "link-to-root").string(),
        "/etc",
        "/usr/share",
        "/var/lib",
        dir.path().string() + "/../" + dir.path().filename().string() + "/home/tester",
    };
    for (const std::string& value : hostile) {
        SCOPED_TRACE("'" + value + "'");
        const EnvOverride cache("XDG_CACHE_HOME", fs::path(value));
        const EnvOverride config("XDG_CONFIG_HOME", fs::path(value));
        const EnvOverride data("XDG_DATA_HOME", fs::path(value));
        const EnvOverride temp("TMPDIR", fs::path(value));
        const LinuxFolders folders = read_linux_folders();
        EXPECT_EQ(folders.cache, home / ".cache");
        EXPECT_EQ(folders.config, home / ".config");
        EXPECT_EQ(folders.data, home / ".local" / "share");
        EXPECT_EQ(folders.temp, fs::path("/tmp"));
    }
}

TEST(LinuxFolders, OneXdgFolderCannotStandForAnother) {
    test::TempDir dir;
    const FakeHome fake(dir.path());
    const fs::path& home = fake.home;
    fs::create_directories(home / ".config");
    fs::create_directories(home / ".local" / "share");
    fs::create_directories(home / ".cache");
    {
        // Configuration would be offered as cache: ~/.config/pip holds pip.conf.
        const EnvOverride cache("XDG_CACHE_HOME", home / ".config");
        EXPECT_EQ(read_linux_folders().cache, home / ".cache");
    }
    {
        const EnvOverride cache("XDG_CACHE_HOME", home / ".local");
        EXPECT_EQ(read_linux_folders().cache, home / ".cache");
    }
    {
        const EnvOverride data("XDG_DATA_HOME", home / ".cache");
        const EnvOverride config("XDG_CONFIG_HOME", home / ".cache/..//.cache");
        const LinuxFolders folders = read_linux_folders();
        EXPECT_EQ(folders.data, home / ".local" / "share");
        EXPECT_EQ(folders.config, home / ".config");
    }
    {
        const EnvOverride cache("XDG_CACHE_HOME", dir / "shared");
        const EnvOverride config("XDG_CONFIG_HOME", dir / "shared");
        fs::create_directories(dir / "shared");
        const LinuxFolders folders = read_linux_folders();
        EXPECT_EQ(folders.cache, home / ".cache");
        EXPECT_EQ(folders.config, home / ".config");
    }
}

TEST(LinuxFolders, ACacheFolderLinkedToTheHomeIsDropped) {
    test::TempDir dir;
    const FakeHome fake(dir.path());
    fs::create_symlink(fake.home, fake.home / ".cache");
    test::write_file(fake.home / "pip" / "my-notes.txt", 100);
    test::write_file(fake.home / "thumbnails" / "holiday.jpg", 100);
    const LinuxFolders folders = read_linux_folders();
    EXPECT_TRUE(folders.cache.empty());
    EXPECT_TRUE(scan_linux_dev_caches(folders, test::this_machines_locations()).empty());
    EXPECT_TRUE(scan_linux_system_junk(folders, std::nullopt, test::this_machines_locations()).empty());
}

TEST(LinuxFolders, SteeredToTheHomeNoChildOfTheHomeBecomesATarget) {
    test::TempDir dir;
    const FakeHome fake(dir.path());
    for (const char* mine : {"pip/notes.txt", "thumbnails/holiday.jpg", "Trash/keep.txt", "Code/Cache/project.c",
                             "electron/main.js", "yarn/a.txt", "deno/mod.ts"}) {
        test::write_file(fake.home / mine, 100);
    }
    const EnvOverride cache("XDG_CACHE_HOME", fake.home);
    const EnvOverride config("XDG_CONFIG_HOME", fake.home.string() + "/.");
    const EnvOverride data("XDG_DATA_HOME", fake.home.string() + "//");
    const SystemScanner scanner = test::scanner_of_this_machine();
    const ScanResult result = scanner.run_scan();
    for (const auto& [category, group] : result.groups) {
        EXPECT_TRUE(test::targets_below(group.targets, dir.path()).empty()) << to_string(category);
    }
}

TEST(LinuxFolders, AFolderOnTheWayLinkedToTheHomeOffersNothingOfTheHome) {
    test::TempDir dir;
    const FakeHome fake(dir.path());
    for (const char* mine :
         {"Projects/Cache/main.c", "Projects/Code Cache/notes.txt", "_cacache/keep.bin", "GPUCache/keep.bin"}) {
        test::write_file(fake.home / mine, 100);
    }
    fs::create_directories(fake.home / ".cache");
    fs::create_directories(fake.home / ".config");
    fs::create_symlink(fake.home, fake.home / ".cache/google-chrome");
    fs::create_symlink(fake.home, fake.home / ".config/google-chrome");
    fs::create_symlink(".", fake.home / ".npm");
    fs::create_symlink(dir.path(), fake.home / ".cache/chromium");
    const LinuxFolders folders = read_linux_folders();
    ASSERT_EQ(folders.cache, fake.home / ".cache");
    // What the catalogue alone would offer through the links...
    const Catalogue browsers = linux_browser_cache_catalogue(folders);
    EXPECT_TRUE(std::any_of(browsers.front().paths.begin(), browsers.front().paths.end(), [&](const fs::path& path) {
        return path == fake.home / ".cache/google-chrome/Projects/Cache";
    }));
    // ...the scans never measure.
    EXPECT_TRUE(scan_linux_browser_cache(folders, test::this_machines_locations()).empty());
    EXPECT_TRUE(scan_linux_dev_caches(folders, test::this_machines_locations()).empty());
}

TEST(LinuxScanner, WithoutUserProfileTheLinuxCatalogueCoversTheHome) {
    test::TempDir dir;
    const FakeHome fake(dir.path());
    test::write_file(fake.home / ".npm/_cacache/content-v2/sha512/aa/bb", 2048);
    test::write_file(fake.home / ".cache/mesa_shader_cache/index", 1024);
    // Nothing for the Windows detectors to find, and nothing the orphan search or the
    // suspicious-temp detector would report on Windows.
    test::write_file(fake.home / "AppData/Local/npm-cache/x", 4096);
    test::write_file(fake.home / ".local/share/SomeOldApp/big.bin", 6 * 1024 * 1024);
    test::write_file(fake.temp / "setup.exe", 100);
    test::write_file(fake.temp / "dropped" / "tool.exe", 100);

    const SystemScanner scanner = test::scanner_of_this_machine();
    EXPECT_EQ(scanner.machine().folders.user_profile, fake.home);
    EXPECT_EQ(scanner.machine().folders.temp_dir, fake.temp);
    EXPECT_TRUE(scanner.machine().folders.local_app_data.empty());
    std::vector<std::string> labels;
    const ScanResult result = scanner.run_scan([&](std::string_view label, double) { labels.emplace_back(label); });
    EXPECT_EQ(labels.size(), 8U);
    // Run as root, the scan also looks at the system's own package downloads; only the fixture counts here.
    EXPECT_FALSE(result.groups.contains(CategoryType::APP_LEFTOVERS));
    EXPECT_FALSE(result.groups.contains(CategoryType::SUSPICIOUS_TEMP));
    const TargetList dev = test::targets_below(result.groups.at(CategoryType::DEV_CACHE).targets, dir.path());
    ASSERT_EQ(dev.size(), 1U);
    EXPECT_EQ(dev.front()->path, fake.home / ".npm/_cacache");
    const TargetList junk = test::targets_below(result.groups.at(CategoryType::SYSTEM_JUNK).targets, dir.path());
    ASSERT_EQ(junk.size(), 1U);
    EXPECT_EQ(junk.front()->path, fake.home / ".cache/mesa_shader_cache");
}

TEST(LinuxScanner, WithUserProfileTheWindowsCatalogueApplies) {
    test::TempDir dir;
    const FakeHome fake(dir.path());
    test::write_file(fake.home / ".npm/_cacache/x", 2048);
    const test::FakeProfile profile(dir / "win");
    test::write_file(profile.local / "npm-cache" / "y", 4096);
    EXPECT_TRUE(windows_catalogue_applies());
    const ScanResult result = test::scanner_of_this_machine().run_scan();
    const auto& dev = result.groups.at(CategoryType::DEV_CACHE).targets;
    ASSERT_EQ(dev.size(), 1U);
    EXPECT_EQ(dev.front()->path, profile.local / "npm-cache");
}

TEST(LinuxScanner, TheBoostCleansTheLinuxShaderCaches) {
    test::TempDir dir;
    const FakeHome fake(dir.path());
    test::write_file(fake.home / ".nv/GLCache/a/b.bin", 3000);
    test::write_file(fake.home / ".cache/mesa_shader_cache/index", 1000);
    std::vector<fs::path> cleaned;
    const auto machine = test::this_machine();
    EXPECT_EQ(machine->catalogue, CatalogueKind::LINUX);
    // The machine's steps, with the clean recorded instead of done.
    BoostSteps steps = system_boost_steps(machine);
    steps.trim_memory = [] { return TrimResult{}; };
    steps.flush_dns = [] { return DnsFlush{true, {}}; };
    steps.clean = [&](const TargetList& targets) {
        std::int64_t total = 0;
        for (const TargetPtr& target : targets) {
            cleaned.push_back(target->path);
            total += target->size_bytes;
        }
        return total;
    };
    const BoostResult result = SystemOptimizer(steps).run_game_boost();
    EXPECT_EQ(result.gpu_freed_bytes, 4000);
    EXPECT_EQ(cleaned, (std::vector<fs::path>{fake.home / ".nv/GLCache", fake.home / ".cache/mesa_shader_cache"}));
}

TEST(ScannedDisk, IsTheFilesystemHoldingTheHomeFolder) {
    test::TempDir dir;
    const FakeHome fake(dir.path());
    const ScannedDisk disk = scanned_disk();
    const fs::path mount = mount_point_of(fake.home);
    EXPECT_EQ(disk.path, mount);
    EXPECT_EQ(disk.name, "Disk " + mount.string());
    const auto inside = fake.home.lexically_relative(mount);
    ASSERT_FALSE(inside.empty());
    EXPECT_NE(*inside.begin(), "..");
    EXPECT_EQ(fs::status(mount).type(), fs::file_type::directory);
    if (mount != "/") {
        EXPECT_NE(fs::equivalent(mount, mount.parent_path()), true);
    }
    EXPECT_EQ(mount_point_of(dir / "does-not-exist"), fs::path("/"));
}

}  // namespace
}  // namespace sorvanta

#endif
