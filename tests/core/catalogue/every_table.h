#pragma once

// Every table of both catalogues, built over one throwaway profile and home in which a few
// folders of each wildcard exist (IDE versions, browser and Firefox profiles, Playwright's
// browsers, Flatpak and snap apps), so every row has its places. The golden test and the table
// rules read the same tables.

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/catalogue/linux/linux_catalogue.h"
#include "core/catalogue/windows/catalogue_tables.h"
#include "core/platform/standard_folders.h"
#include "support/fixture.h"

namespace sorvanta::test {

struct NamedTable {
    std::string name;
    Catalogue rows;
};

// The standard folders of both catalogues, each with the placeholder a golden line shows for it.
struct EveryTable {
    explicit EveryTable(const std::filesystem::path& root)
        : fake(root),
          linux_folders{root / "home", root / "home" / ".cache", root / "home" / ".config",
                        root / "home" / ".local" / "share", root / "tmp"},
          system_base(root / "system"),
          recycle_bins{root / "C" / "$Recycle.Bin" / "S-1-5-21-7-8-9-1001",
                       root / "D" / "$Recycle.Bin" / "S-1-5-21-7-8-9-1001"} {
        const auto& local = fake.local;
        for (const char* folder :
             {"Google/AndroidStudio2023.1", "Google/androidstudio2024.2", "Google/Chrome/User Data/Profile 2",
              "Google/Chrome/User Data/Profile 10", "Google/Chrome/User Data/GPUPersistentCache/GPUCache",
              "Microsoft/Edge/User Data/Profile 1", "JetBrains/IntelliJIdea2024.1", "JetBrains/PyCharmCE2023.3",
              "JetBrains/Toolbox", "ms-playwright/chromium-1208", "ms-playwright/mcp-chrome-profile",
              "ms-playwright/chromium_headless_shell-1208", "ms-playwright/firefox-1509", "ms-playwright/webkit-2248",
              "ms-playwright/ffmpeg-1011", "ms-playwright/mcp-firefox-profile",
              "Mozilla/Firefox/Profiles/a1b2.default-release/cache2", "Mozilla/Firefox/Profiles/Z9Y8.Work/cache2",
              "Packages/MSTeams_8wekyb3d8bbwe/LocalCache/Microsoft/MSTeams/EBWebView/WV2Profile_tfw"}) {
            std::filesystem::create_directories(join_under(local, folder));
        }
        const LinuxFolders& xdg = linux_folders;
        for (const auto& [base, folder] : std::vector<std::pair<std::filesystem::path, const char*>>{
                 {xdg.cache, "JetBrains/IntelliJIdea2024.1"},
                 {xdg.cache, "ms-playwright/chromium-1100"},
                 {xdg.cache, "mozilla/firefox/abc123.default-release"},
                 {xdg.cache, "thunderbird/xyz789.default-esr"},
                 {xdg.cache, "google-chrome/Default"},
                 {xdg.config, "google-chrome/Default"},
                 {xdg.config, "chromium/Profile 1"},
                 {xdg.home, ".mozilla/firefox/abc123.default-release"},
                 {xdg.home, ".var/app/org.gnome.Maps/cache"},
                 {xdg.home, "snap/firefox/4336/.cache"}}) {
            std::filesystem::create_directories(join_under(base, folder));
        }
    }

    // The names above made for a wildcard to match, whose order in a row is the listing's.
    static bool matches_a_wildcard(const std::filesystem::path& name) {
        static const std::vector<std::filesystem::path> made{
            "AndroidStudio2023.1", "androidstudio2024.2", "Profile 2", "Profile 10", "Profile 1",
            "IntelliJIdea2024.1", "PyCharmCE2023.3", "chromium-1208", "chromium_headless_shell-1208",
            "firefox-1509", "webkit-2248", "ffmpeg-1011", "a1b2.default-release", "Z9Y8.Work",
            "WV2Profile_tfw", "chromium-1100", "abc123.default-release", "xyz789.default-esr",
            "org.gnome.Maps", "firefox", "4336"};
        return std::find(made.begin(), made.end(), name) != made.end();
    }

    std::vector<NamedTable> windows_tables() const {
        return {{"windows/system_junk", system_junk_catalogue(fake.temp, fake.local, fake.windows, recycle_bins)},
                {"windows/gpu_cache", gpu_cache_catalogue(fake.local, fake.roaming, fake.local_low)},
                {"windows/dev_caches", dev_caches_catalogue(fake.profile, fake.local, fake.roaming)},
                {"windows/browser_cache", browser_cache_catalogue(fake.local, fake.roaming)},
                {"windows/app_caches", app_caches_catalogue(fake.local, fake.roaming)}};
    }

    std::vector<NamedTable> linux_tables() const {
        return {{"linux/system_junk", linux_system_junk_catalogue(linux_folders)},
                {"linux/root_junk", linux_root_junk_catalogue(system_base)},
                {"linux/gpu_cache", linux_gpu_cache_catalogue(linux_folders)},
                {"linux/dev_caches", linux_dev_caches_catalogue(linux_folders)},
                {"linux/browser_cache", linux_browser_cache_catalogue(linux_folders)},
                {"linux/app_caches", linux_app_caches_catalogue(linux_folders)}};
    }

    // The folders a Windows row may build its paths from, deepest first.
    std::vector<std::pair<std::string, std::filesystem::path>> windows_folders() const {
        return {{"<temp>", fake.temp},       {"<local>", fake.local},     {"<low>", fake.local_low},
                {"<roaming>", fake.roaming}, {"<profile>", fake.profile}, {"<windows>", fake.windows},
                {"<bin C>", recycle_bins[0]}, {"<bin D>", recycle_bins[1]}};
    }

    // The folders a Linux row may build its paths from, deepest first.
    std::vector<std::pair<std::string, std::filesystem::path>> linux_folders_named() const {
        return {{"<cache>", linux_folders.cache}, {"<config>", linux_folders.config}, {"<data>", linux_folders.data},
                {"<home>", linux_folders.home},   {"<tmp>", linux_folders.temp},      {"<system>", system_base}};
    }

    FakeProfile fake;
    LinuxFolders linux_folders;
    std::filesystem::path system_base;
    std::vector<std::filesystem::path> recycle_bins;
};

}  // namespace sorvanta::test
