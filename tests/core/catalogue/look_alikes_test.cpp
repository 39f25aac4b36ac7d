#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/catalogue_check.h"
#include "core/detectors/app_leftovers.h"
#include "core/catalogue/windows/browser_cache.h"
#include "core/catalogue/windows/catalogue_tables.h"
#include "core/catalogue/windows/dev_caches.h"
#include "core/catalogue/windows/gpu_cache.h"
#include "core/catalogue/windows/system_junk.h"
#include "support/fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t LARGE = 300 * 1024 * 1024;

// User data and things that break when deleted, each placed where it lives on a real machine,
// next to caches that are junk.
struct LookAlike {
    const char* what;
    fs::path file;
};

std::vector<LookAlike> look_alikes(const test::FakeProfile& fake, const fs::path& root) {
    const fs::path& local = fake.local;
    const fs::path& roaming = fake.roaming;
    const fs::path chrome = local / "Google" / "Chrome" / "User Data";
    const fs::path edge = local / "Microsoft" / "Edge" / "User Data";
    const fs::path teams = local / "Packages" / "MSTeams_8wekyb3d8bbwe" / "LocalCache" / "Microsoft" / "MSTeams";
    return {
        {"Docker Desktop disk image", local / "Docker" / "wsl" / "disk" / "docker_data.vhdx"},
        {"Docker Desktop WSL distribution", local / "Docker" / "wsl" / "main" / "ext4.vhdx"},
        {"Windows Defender scan history",
         root / "ProgramData" / "Microsoft" / "Windows Defender" / "Scans" / "mpcache.bin"},
        {"Windows Security app state",
         local / "Packages" / "Microsoft.SecHealthUI_8wekyb3d8bbwe" / "LocalState" / "s.dat"},
        {"per-user installed font", local / "Microsoft" / "Windows" / "Fonts" / "Handwriting.ttf"},
        {"font cache service",
         fake.windows / "ServiceProfiles" / "LocalService" / "AppData" / "Local" / "FontCache" / "f.dat"},
        {"system font cache", fake.windows / "System32" / "FNTCACHE.DAT"},
        {"Chrome service worker storage", chrome / "Default" / "Service Worker" / "CacheStorage" / "a" / "index"},
        {"Chrome second profile IndexedDB",
         chrome / "Profile 2" / "IndexedDB" / "https_mail.example_0.indexeddb.leveldb" / "000003.log"},
        {"Chrome second profile service worker", chrome / "Profile 2" / "Service Worker" / "Database" / "000003.log"},
        {"Edge IndexedDB", edge / "Default" / "IndexedDB" / "https_app.example_0.indexeddb.blob" / "1"},
        {"Gradle settings", fake.profile / ".gradle" / "gradle.properties"},
        {"Gradle toolchain JDK", fake.profile / ".gradle" / "jdks" / "temurin-21" / "bin" / "java.exe"},
        {"NuGet credential provider",
         fake.profile / ".nuget" / "plugins" / "netcore" / "CredentialProvider" / "cp.dll"},
        {"Cargo installed tool", fake.profile / ".cargo" / "bin" / "cargo-watch.exe"},
        {"Cargo settings", fake.profile / ".cargo" / "config.toml"},
        {"Playwright MCP browser profile", local / "ms-playwright" / "mcp-chrome-profile" / "Default" / "Cookies"},
        {"Playwright MCP Firefox profile", local / "ms-playwright" / "mcp-firefox-profile" / "cookies.sqlite"},
        {"Deno stored script data", local / "deno" / "location_data" / "4f1a" / "kv.sqlite3"},
        {"IDE installed by JetBrains Toolbox",
         local / "JetBrains" / "Toolbox" / "apps" / "IDEA-U" / "ch-0" / "241.14494.240" / "bin" / "idea64.exe"},
        {"JetBrains Toolbox state", local / "JetBrains" / "Toolbox" / "state.json"},
        {"IntelliJ IDEA Local History",
         local / "JetBrains" / "IntelliJIdea2024.1" / "LocalHistory" / "changes.storageData"},
        {"Android Studio Local History",
         local / "Google" / "AndroidStudio2024.1" / "LocalHistory" / "changes.storageData"},
        {"IntelliJ IDEA settings", roaming / "JetBrains" / "IntelliJIdea2024.1" / "options" / "editor.xml"},
        {"Zoom account and meeting history database", roaming / "Zoom" / "data" / "zoomus.enc.db"},
        {"Zoom meeting database", roaming / "Zoom" / "data" / "zoommeeting.enc.db"},
        {"Poetry project environment",
         local / "pypoetry" / "Cache" / "virtualenvs" / "app-Xy12AbCd-py3.12" / "Scripts" / "python.exe"},
        {"Unity game save in LocalLow", fake.local_low / "Team Cherry" / "Hollow Knight" / "user1.dat"},
        {"NVIDIA driver's own file beside its LocalLow caches", fake.local_low / "NVIDIA" / "PerDriverVersion" / "state.bin"},
        {"Teams uploaded background", teams / "Backgrounds" / "Uploads" / "beach.png"},
        {"Teams message store",
         teams / "EBWebView" / "WV2Profile_tfw" / "IndexedDB" / "https_teams.microsoft.com_0.indexeddb.leveldb" /
             "000003.log"},
    };
}

// User data the catalogue offers only as Caution targets, never among the ones rated Safe or
// Recommended.
std::vector<LookAlike> caution_only(const test::FakeProfile& fake) {
    const fs::path workspace = fake.roaming / "Code" / "User" / "workspaceStorage" / "5f2e0c1d9a";
    return {
        {"VS Code chat session", workspace / "chatSessions" / "0b9e.json"},
        {"VS Code workspace state", workspace / "state.vscdb"},
        {"IntelliJ IDEA Local History contents",
         fake.local / "JetBrains" / "IntelliJIdea2024.1" / "caches" / "content.dat"},
        {"Android Studio Local History contents",
         fake.local / "Google" / "AndroidStudio2024.1" / "caches" / "content.dat"},
    };
}

bool lies_in(const fs::path& file, const CleanTarget& target) {
    const fs::path inside = file.lexically_relative(target.path);
    return !inside.empty() && *inside.begin() != "..";
}

// Every catalogue detector's targets over a profile holding every cache they know, each filled.
TargetList scan_filled_profile(const test::TempDir& dir, const test::FakeProfile& fake) {
    for (const char* profile : {"Profile 2", "Profile 7"}) {
        fs::create_directories(fake.local / "Google" / "Chrome" / "User Data" / profile);
    }
    for (const char* browser : {"chromium-1208", "firefox-1509", "webkit-2248"}) {
        fs::create_directories(fake.local / "ms-playwright" / browser);
    }
    for (const Catalogue& catalogue :
         {dev_caches_catalogue(fake.profile, fake.local, fake.roaming),
          browser_cache_catalogue(fake.local, fake.roaming), gpu_cache_catalogue(fake.local, fake.roaming, fake.local_low),
          app_caches_catalogue(fake.local, fake.roaming)}) {
        test::fill_catalogue(catalogue);
    }
    TargetList found = scan_dev_caches(fake.profile, fake.local, fake.roaming, test::this_machines_locations());
    for (TargetList more :
         {scan_browser_cache(fake.local, fake.roaming, test::this_machines_locations()), scan_gpu_cache(test::this_machine()->folders, test::this_machines_locations()),
          scan_catalogue(app_caches_catalogue(fake.local, fake.roaming), CategoryType::APP_LEFTOVERS,
                         TargetNaming::ENTRY_NAME_AND_FOLDER, test::this_machines_locations()),
          test::targets_below(scan_system_junk(fake.profile, fake.temp, fake.local, fake.windows, test::this_machines_locations(), test::in_use_now()), dir.path())}) {
        for (TargetPtr& target : more) {
            found.push_back(std::move(target));
        }
    }
    return found;
}

// Every catalogue detector over a profile holding every cache they know, each filled, plus the
// look-alikes at a size that would top any list: none of the look-alikes lies in a target.
TEST(LookAlikes, NoneIsEverInsideATargetEvenWhenLarge) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const auto alikes = look_alikes(fake, dir.path());
    for (const LookAlike& alike : alikes) {
        test::make_sized_file(alike.file, LARGE);
    }
    const TargetList found = scan_filled_profile(dir, fake);
    ASSERT_GT(found.size(), 100u);
    for (const LookAlike& alike : alikes) {
        for (const TargetPtr& target : found) {
            EXPECT_FALSE(lies_in(alike.file, *target))
                << alike.what << " lies in " << target->name << " at " << target->path;
        }
    }
    for (const fs::path& whole :
         {fake.profile / ".gradle", fake.profile / ".nuget", fake.profile / ".cargo", fake.local / "deno",
          fake.local / "ms-playwright", fake.local / "JetBrains", fake.local / "JetBrains" / "IntelliJIdea2024.1",
          fake.local / "pypoetry" / "Cache", fake.roaming / "Zoom" / "data",
          fake.local / "Packages" / "MSTeams_8wekyb3d8bbwe" / "LocalCache"}) {
        for (const TargetPtr& target : found) {
            EXPECT_NE(target->path, whole) << target->name;
        }
    }
}

// What the user would miss is offered, when at all, only as a Caution target.
TEST(LookAlikes, SomeUserDataIsOfferedOnlyAsCaution) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const auto cautious = caution_only(fake);
    for (const LookAlike& data : cautious) {
        test::write_file(data.file, 100);
    }
    const TargetList found = scan_filled_profile(dir, fake);
    for (const LookAlike& data : cautious) {
        int offered = 0;
        for (const TargetPtr& target : found) {
            if (lies_in(data.file, *target)) {
                EXPECT_EQ(target->safety_level, SafetyLevel::CAUTION) << data.what << " in " << target->name;
                ++offered;
            }
        }
        EXPECT_EQ(offered, 1) << data.what;
    }
}

}  // namespace
}  // namespace sorvanta
