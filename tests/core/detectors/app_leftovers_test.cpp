#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <utility>
#include <set>
#include <string>

#include "support/catalogue_check.h"
#include "core/detectors/app_leftovers.h"
#include "core/catalogue/windows/catalogue_tables.h"
#include "core/detectors/leftover_content.h"
#include "core/detectors/orphan_search.h"
#include "core/machine/program_claims.h"
#include "core/platform/installed_apps.h"
#include "core/text/path_text.h"
#include "support/fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;
using test::make_sized_file;
using test::write_file;

constexpr std::uintmax_t MIB = 1024 * 1024;

std::vector<std::string> names_of(const TargetList& targets) {
    std::vector<std::string> names;
    for (const TargetPtr& target : targets) {
        names.push_back(target->name);
    }
    return names;
}

// The known caches are small, so no application folder here reaches the orphan threshold.
TEST(AppLeftovers, EveryKnownCacheIsATargetNamedWithItsFolder) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const Catalogue catalogue = app_caches_catalogue(fake.local, fake.roaming);
    const auto filled = test::fill_catalogue(catalogue);
    const auto machine = test::this_machine();
    const TargetList found =        scan_app_leftovers(fake.local, fake.roaming, machine->program_claims, machine->protected_locations);
    test::expect_targets(found, catalogue, CategoryType::APP_LEFTOVERS, TargetNaming::ENTRY_NAME_AND_FOLDER, filled);
    EXPECT_EQ(found[0]->name, "Spotify Offline Cache & Data (Storage)");
}

// An application-data folder of a fake profile holding folders whose files are a year old.
struct OldFolders {
    explicit OldFolders(const fs::path& root) : fake(root) {}

    void add(const fs::path& file, std::uintmax_t size) {
        make_sized_file(file, size);
        test::make_old(file.parent_path());
    }

    test::FakeProfile fake;
};

TEST(OrphanSearch, ReportsOnlyFoldersAboveFiveMebibytesWithinThreeLevelsAtTheirFullSize) {
    test::TempDir dir;
    OldFolders old(dir.path());
    const fs::path local = old.fake.local;
    old.add(local / "ExactlyFive" / "blob.log", 5 * MIB);
    old.add(local / "OneByteMore" / "blob.log", 5 * MIB + 1);
    old.add(local / "SplitAcross" / "a" / "half.tmp", 3 * MIB);
    old.add(local / "SplitAcross" / "a" / "b" / "half.tmp", 3 * MIB);
    old.add(local / "TooDeep" / "a" / "b" / "c" / "blob.log", 50 * MIB);
    old.add(local / "TooDeep" / "small.log", 1024);
    old.add(local / "Deeper" / "blob.log", 6 * MIB);
    old.add(local / "Deeper" / "a" / "b" / "c" / "d" / "backup.dmp", 40 * MIB);
    old.add(local / "loose-file.log", 50 * MIB);
    std::map<std::string, std::int64_t> sizes;
    for (const TargetPtr& target : find_orphaned_app_data(local, old.fake.roaming, {}, test::this_machines_locations())) {
        sizes[target->name] = target->size_bytes;
    }
    // The whole tree goes in a clean, so the whole tree is what is shown.
    EXPECT_EQ(sizes, (std::map<std::string, std::int64_t>{
                         {"Orphaned AppData: Deeper", static_cast<std::int64_t>(46 * MIB)},
                         {"Orphaned AppData: OneByteMore", static_cast<std::int64_t>(5 * MIB + 1)},
                         {"Orphaned AppData: SplitAcross", static_cast<std::int64_t>(6 * MIB)},
                     }));
}

TEST(OrphanSearch, AnOrphanIsAnUncheckedCautionTargetInItsOwnCase) {
    test::TempDir dir;
    OldFolders old(dir.path());
    const fs::path folder = old.fake.roaming / "Qwerty Studio";
    old.add(folder / "Cache" / "data_1", 6 * MIB);
    old.add(folder / "logs" / "main.log", 10);
    const TargetList found = find_orphaned_app_data(old.fake.local, old.fake.roaming, {}, test::this_machines_locations());
    ASSERT_EQ(found.size(), 1u);
    const CleanTarget& orphan = *found[0];
    EXPECT_EQ(orphan.id, "app_orphan_" + path_hash(folder));
    EXPECT_EQ(orphan.name, "Orphaned AppData: Qwerty Studio");
    EXPECT_EQ(orphan.description,
              "Orphaned AppData directory from uninstalled application 'Qwerty Studio'. No matching installed app "
              "found in Windows Registry. It holds only caches, logs and temporary files, none changed for 365 "
              "days, and no installed program names it.");
    EXPECT_EQ(orphan.path, folder);
    EXPECT_EQ(orphan.size_bytes, static_cast<std::int64_t>(6 * MIB + 10));
    EXPECT_EQ(orphan.item_count, 2);
    EXPECT_EQ(orphan.category, CategoryType::APP_LEFTOVERS);
    EXPECT_EQ(orphan.safety_level, SafetyLevel::CAUTION);
    EXPECT_TRUE(orphan.is_directory);
    EXPECT_FALSE(orphan.checked);
}

// Allow-listed vendors, Windows' own folders, known folders and folders in use are never orphans.
TEST(OrphanSearch, OnlyFoldersEverySignalCallsAbandonedAreOrphans) {
    test::TempDir dir;
    OldFolders old(dir.path());
    const fs::path local = old.fake.local;
    for (const char* name : {"nodejs", "Adobe Acrobat", "Intel Corporation", "MyGitTool", "AMDSoftware", "npmrc",
                             "pipx", "Temporary", "yarnberry", "GoogleUpdater", "NVIDIAweb", "Python311",
                             "RealtekAudio", "WindowsApps", "Packages", "MicrosoftEdge", "Programs", "Comms",
                             "ConnectedDevicesPlatform", "VirtualStore", "D3DSCache", "CrashDumps",
                             "PlaceholderTileLogoFolder", "Publishers", "Unlisted"}) {
        old.add(local / name / "blob.log", 6 * MIB);
    }
    // A program run last week: one fresh log among old ones keeps the whole folder.
    old.add(local / "FactoryGame" / "Saved" / "Logs" / "old.log", 6 * MIB);
    write_file(local / "FactoryGame" / "Saved" / "Logs" / "new.log", 100);
    EXPECT_EQ(names_of(find_orphaned_app_data(local, fs::path{}, {}, test::this_machines_locations())),
              std::vector<std::string>{"Orphaned AppData: Unlisted"});
}

// A folder a row of the catalogue offers (the Go build cache, the Spotify row's folder's parent
// aside) is that row's: never an orphan, however much it looks like one.
TEST(OrphanSearch, APlaceARowOffersIsLeftToTheRow) {
    test::TempDir dir;
    OldFolders old(dir.path());
    const fs::path local = old.fake.local;
    for (const char* name : {"go-build", "Unlisted", "Unwanted"}) {
        old.add(local / name / "blob.log", 6 * MIB);
    }
    std::vector<std::string> orphans;
    for (const TargetPtr& target :
         scan_app_leftovers(local, old.fake.roaming, ProgramClaims{}, test::this_machines_locations())) {
        if (target->id.starts_with("app_orphan_")) {
            orphans.push_back(target->name);
        }
    }
    std::sort(orphans.begin(), orphans.end());
    EXPECT_EQ(orphans, (std::vector<std::string>{"Orphaned AppData: Unlisted", "Orphaned AppData: Unwanted"}));
    std::vector<std::string> named = names_of(find_orphaned_app_data(
        local, fs::path{}, {}, test::this_machines_locations(), {local / "Unwanted" / "", local / "Unlisted" / "blob.log"}));
    std::sort(named.begin(), named.end());
    EXPECT_EQ(named, (std::vector<std::string>{"Orphaned AppData: Unlisted", "Orphaned AppData: go-build"}));
}

// A lived-in profile: every folder a year old, none named by an uninstall entry, each holding a
// cache big enough to be seen. One program, key, wallet, save, settings or session file keeps the
// whole folder; only the folder of nothing but caches, logs and temporary files is offered.
TEST(OrphanSearch, AFolderIsOfferedOnlyWhenAllItHoldsIsJunkByEvidence) {
    test::TempDir dir;
    OldFolders old(dir.path());
    const fs::path& local = old.fake.local;
    const fs::path& roaming = old.fake.roaming;
    const std::vector<fs::path> kept{
        local / "Discord" / "app-1.0.9" / "Discord.exe",
        local / "Postman" / "Update.exe",
        local / "Android" / "Sdk" / "platform-tools" / "adb",
        roaming / "uv" / "python" / "python.dll",
        roaming / "gnupg" / "private-keys-v1.d" / "0A1B2C.key",
        roaming / ".ssh" / "id_ed25519",
        local / "mkcert" / "rootCA-key.pem",
        roaming / "Bitcoin" / "wallets" / "wallet.dat",
        roaming / "Electrum" / "wallets" / "default_wallet",
        roaming / ".minecraft" / "saves" / "World" / "level.dat",
        local / "FactoryGame" / "Saved" / "SaveGames" / "run.sav",
        roaming / "Notepad++" / "backup" / "new 1@2025-10-01_101500",
        roaming / "Sublime Text" / "Local" / "Session.sublime_session",
        roaming / "Code" / "User" / "settings.json",
        roaming / "KeePass" / "KeePass.config.xml",
        roaming / "FileZilla" / "sitemanager.xml",
        roaming / "discord" / "Local Storage" / "leveldb" / "000003.log.ldb",
        roaming / "Tool" / "log",
        roaming / "Dotted" / ".log",
        roaming / "Rotated" / "app.log.1",
    };
    for (const fs::path& file : kept) {
        const fs::path base = file.string().starts_with(roaming.string()) ? roaming : local;
        const fs::path top = base / *file.lexically_relative(base).begin();
        make_sized_file(file, 100);
        make_sized_file(top / "Cache" / "data_1", 6 * MIB);
        test::make_old(top);
    }
    const fs::path junk = roaming / "Gone Chat";
    for (const char* file : {"Cache/Cache_Data/data_0", "Code Cache/js/index", "GPUCache/data_1", "logs/main.log",
                             "Crashpad/settings.dat", "Crashpad/reports/a.dmp", "update.tmp", "trace.ETL"}) {
        make_sized_file(junk / file, MIB);
    }
    test::make_old(junk);
    const TargetList found = find_orphaned_app_data(local, roaming, {}, test::this_machines_locations());
    ASSERT_EQ(names_of(found), std::vector<std::string>{"Orphaned AppData: Gone Chat"});
    EXPECT_EQ(found[0]->size_bytes, static_cast<std::int64_t>(8 * MIB));
    EXPECT_EQ(found[0]->item_count, 8);
}

TEST(OrphanSearch, JunkIsAClosedListOfFolderNamesAndExtensions) {
    for (const char* name : {"Cache", "CACHES", "Code Cache", "GPUCache", "DawnGraphiteCache", "htmlcache", "logs",
                             "Log", "tmp", "Temp", "Crashpad", "CrashDumps", "crashes", "ShaderCache"}) {
        EXPECT_TRUE(is_junk_folder_name(name)) << name;
    }
    for (const char* name : {"Cache ", "Cache.", "cache2", "Saved", "User", "Local Storage", "backup", "", "."}) {
        EXPECT_FALSE(is_junk_folder_name(name)) << name;
    }
    for (const char* name : {"a.log", "A.LOG", "x.tmp", "setup.temp", "crash.dmp", "boot.etl", "..x.log"}) {
        EXPECT_TRUE(has_junk_extension(name)) << name;
    }
    for (const char* name : {".log", "..tmp", "log", "a.log.1", "a.logx", "a.ldb", "wallet.dat", "id_ed25519", "a.log "}) {
        EXPECT_FALSE(has_junk_extension(name)) << name;
    }
}

TEST(OrphanSearch, AFolderAnyInstalledProgramClaimsIsNoOrphan) {
    test::TempDir dir;
    OldFolders old(dir.path());
    const fs::path roaming = old.fake.roaming;
    for (const char* name : {"Zoom", "a", "Blender Foundation", "EldenRing", "obs-studio", "Apple Computer",
                             ".minecraft", "StardewValley", "Code", "JetBrains", "Spotify", "Qwerty"}) {
        old.add(roaming / name / "blob.log", 6 * MIB);
    }
    ProgramClaims claims;
    for (const char* installed : {"zoom workplace (64-bit)", "paint tool", "blender foundation blender"}) {
        claims.add_name(installed);
    }
    claims.add_program({"elden ring", "fromsoftware", "c:\\steam\\steamapps\\common\\elden ring", "", ""});
    claims.add_program({"obs studio", "obs project", "", "", ""});
    claims.add_program({"itunes", "apple inc.", "", "", ""});
    claims.add_program({"minecraft launcher", "mojang", "", "", ""});
    claims.add_program({"stardew valley", "concernedape", "", "", ""});
    claims.add_program({"microsoft visual studio code (user)", "microsoft corporation", "",
                        "c:\\users\\ana\\appdata\\local\\programs\\microsoft vs code\\code.exe",
                        "\"c:\\users\\ana\\appdata\\local\\programs\\microsoft vs code\\unins000.exe\" /silent"});
    claims.add_program({"intellij idea 2024.2", "jetbrains s.r.o.", "", "", ""});
    claims.add_store_package("spotifyab.spotifymusic_zpdnekdrzrea0");
    EXPECT_EQ(names_of(find_orphaned_app_data(old.fake.local, roaming, claims, test::this_machines_locations())),
              std::vector<std::string>{"Orphaned AppData: Qwerty"});
}

TEST(ProgramClaims, FolderNamesComeFromTheStartOfEachRegistryValue) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> files{
        {"\"c:\\program files\\obs studio\\uninstall.exe\" /s", {"program files", "obs studio"}},
        {"c:\\program files\\keepassxc\\keepassxc.exe,0", {"program files", "keepassxc"}},
        {"msiexec.exe /x{1234}", {}},
        {"c:\\tools\\godot.exe", {"tools"}},
    };
    for (const auto& [value, expected] : files) {
        EXPECT_EQ(trailing_folder_names(value, true), expected) << value;
    }
    EXPECT_EQ(trailing_folder_names("c:\\games\\steam\\steamapps\\common\\elden ring\\", false),
              (std::vector<std::string>{"common", "elden ring"}));
    ProgramClaims startup;
    startup.add_startup_command("\"c:\\users\\ana\\appdata\\local\\trayclock\\trayclock.exe\" --minimized");
    startup.add_startup_command("rundll32.exe c:\\windows\\system32\\shell32.dll,control_rundll");
    EXPECT_TRUE(startup.claims("trayclock"));
    EXPECT_FALSE(startup.claims("system32"));
    EXPECT_EQ(squashed("obs-studio_x.y z"), "obsstudioxyz");
    EXPECT_EQ(first_word("  apple inc."), "apple");
}

TEST(OrphanSearch, OnlyTheApplicationDataFoldersThemselvesAreSearched) {
    test::TempDir dir;
    OldFolders old(dir.path());
    const fs::path documents = old.fake.profile / "Documents";
    old.add(old.fake.local / "LocalThing" / "blob.log", 6 * MIB);
    old.add(old.fake.roaming / "RoamingThing" / "blob.log", 6 * MIB);
    old.add(documents / "Games" / "Old Save" / "blob.log", 6 * MIB);
    EXPECT_EQ(names_of(find_orphaned_app_data(old.fake.local, old.fake.roaming, {}, test::this_machines_locations())),
              (std::vector<std::string>{"Orphaned AppData: LocalThing", "Orphaned AppData: RoamingThing"}));
    old.add(old.fake.local / "Sub" / "Inner" / "blob.log", 6 * MIB);
    EXPECT_EQ(names_of(find_orphaned_app_data(dir / "absent", old.fake.roaming, {}, test::this_machines_locations())),
              std::vector<std::string>{"Orphaned AppData: RoamingThing"});
    for (const fs::path& base : {old.fake.profile / "AppData", old.fake.profile, documents, documents / "Games",
                                 old.fake.local / "Sub", dir.path()}) {
        EXPECT_TRUE(find_orphaned_app_data(base, base, {}, test::this_machines_locations()).empty()) << base;
    }
}

// A chat application's data folder left with nothing but caches: its cache is a known cache, its
// crash dumps a find of the Chromium search, and its whole folder an orphan, all reported.
TEST(AppLeftovers, KnownCachesComeFirstThenOrphansAndOneAppCanBeBoth) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    make_sized_file(fake.roaming / "discord" / "Cache" / "data_0", 2 * MIB);
    make_sized_file(fake.roaming / "discord" / "Crashpad" / "reports" / "a.dmp", 4 * MIB);
    test::make_old(fake.roaming / "discord");
    const auto machine = test::this_machine();
    const TargetList found =        scan_app_leftovers(fake.local, fake.roaming, machine->program_claims, machine->protected_locations);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0]->name, "Discord Media & GPU Cache (Cache)");
    EXPECT_TRUE(found[0]->checked);
    EXPECT_EQ(found[1]->name, "discord: Crashpad reports");
    EXPECT_TRUE(found[1]->checked);
    EXPECT_EQ(found[2]->name, "Orphaned AppData: discord");
    EXPECT_EQ(found[2]->size_bytes, static_cast<std::int64_t>(6 * MIB));
    EXPECT_FALSE(found[2]->checked);
}

// The entries of a search path as the platform separates them.
fs::path search_path(const std::vector<fs::path>& entries) {
    using Char = fs::path::value_type;
    const Char separator = fs::path::preferred_separator == Char('\\') ? Char(';') : Char(':');
    fs::path::string_type text;
    for (const fs::path& entry : entries) {
        if (!text.empty()) {
            text += separator;
        }
        text += entry.native();
    }
    return fs::path(text);
}

TEST(ProgramClaims, TheSearchPathClaimsTheFoldersItRunsProgramsFrom) {
    // "C:\" on Windows, "/" elsewhere: the entries must be absolute where the test runs.
    const fs::path root = fs::current_path().root_path() / "Users" / "ana" / "AppData";
    const fs::path local = root / "Local";
    const fs::path roaming = root / "Roaming";
    const auto upper = [](const fs::path& path) {
        std::string text = path.string();
        for (char& c : text) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        return fs::path(text);
    };
    const fs::path quoted = fs::path("\"" + (roaming / "Volta Shims" / "bin").string() + "\"");
    const std::vector<std::pair<fs::path, std::vector<std::string>>> cases{
        {search_path({local / "pnpm"}), {"pnpm"}},
        {search_path({upper(local / "fnm") / "aliases" / "default"}), {"fnm"}},
        {search_path({fs::path(local.string() + "/Gone/../pnpm/")}), {"pnpm"}},
        {search_path({quoted}), {"volta shims"}},
        {search_path({local, root, fs::path("/usr/bin"), fs::path("relative") / "Local" / "x", fs::path()}), {}},
        {search_path({local / "A", roaming / "B", fs::path("/opt/c")}), {"a", "b"}},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(folders_on_search_path(value, {local, roaming, fs::path()}), expected) << value;
    }
}

// A program installed without an uninstall entry that the search path runs (Volta's shims in
// Local, fnm's default Node.js in Roaming) is in use however old its files: only the folder
// nothing claims is an orphan, even where all that is left to see is logs.
TEST(AppLeftovers, AFolderTheSearchPathRunsProgramsFromIsNoOrphan) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    make_sized_file(fake.local / "Volta" / "bin" / "shim.log", 6 * MIB);
    make_sized_file(fake.roaming / "fnm" / "aliases" / "default" / "install.log", 6 * MIB);
    make_sized_file(fake.local / "Forgotten" / "blob.log", 6 * MIB);
    for (const fs::path& folder : {fake.local / "Volta", fake.roaming / "fnm", fake.local / "Forgotten"}) {
        test::make_old(folder);
    }
    const auto orphans = [&] {
        const auto machine = test::this_machine();
        std::set<std::string> names;
        for (const TargetPtr& target :
             scan_app_leftovers(fake.local, fake.roaming, machine->program_claims, machine->protected_locations)) {
            names.insert(target->name);
        }
        return names;
    };
    {
        const test::EnvOverride path("PATH", fs::path("/nowhere"));
        EXPECT_EQ(orphans(), (std::set<std::string>{"Orphaned AppData: Forgotten", "Orphaned AppData: Volta",
                                                    "Orphaned AppData: fnm"}));
    }
    const test::EnvOverride path("PATH", search_path({fs::path("/usr/bin"), fake.local / "Volta" / "bin",
                                                      fake.roaming / "fnm" / "aliases" / "default"}));
    EXPECT_EQ(orphans(), std::set<std::string>{"Orphaned AppData: Forgotten"});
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
