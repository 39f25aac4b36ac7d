/*
 * Checks that Chromium caches are recognised by the names of the files in them, and that the scans
 * turn such folders into targets named after their app. The first test puts small folders straight
 * to is_chromium_disk_cache. The following ones build whole trees from the same two file lists and
 * run scan_app_leftovers, scan_linux_app_leftovers and find_chromium_caches over them, with
 * look-alikes and excluded places mixed in. The last covers the naming of store packages by
 * itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/catalogue/chromium_caches.h"
#include "core/catalogue/linux/linux_catalogue.h"
#include "core/detectors/app_leftovers.h"
#include "support/fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;
using test::write_file;

// A name may contain slashes, as "index-dir/the-real-index" does, and then lands in a subfolder.
// Each file is written with the same size argument, so the cases differ in names and not in sizes.
void make_files(const fs::path& folder, const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        write_file(folder / file, 100);
    }
}

// The block format: an index, the four files data_0 to data_3, and an f_ file with a hexadecimal
// number.
const std::vector<std::string> BLOCKFILE{"index", "data_0", "data_1", "data_2", "data_3", "f_00001a"};
// The simple format: an index, its copy in index-dir, and entries named by sixteen lowercase
// hexadecimal digits with the suffix _0, _1 or _s.
const std::vector<std::string> SIMPLE{"index", "index-dir/the-real-index", "0123456789abcdef_0", "0123456789abcdef_1",
                                      "fedcba9876543210_s"};

// Takes the list by value, so the shared constant stays as it is and the additions of different
// cases do not pile up.
std::vector<std::string> with(std::vector<std::string> files, const std::string& more) {
    files.push_back(more);
    return files;
}

TEST(ChromiumCaches, OnlyTheFilesOfChromiumsTwoCacheFormatsMakeACache) {
    // Each case pairs a folder's files with the expected answer. A simple cache without entries
    // still counts, while a block cache lacking data_3 does not. One foreign file is enough to
    // refuse a folder, also when it lies in a subfolder or nearly fits: "0123456789abcdef_2" fails
    // by its suffix and "00112233AABBCCDD_0" by its capitals.
    const std::vector<std::pair<std::vector<std::string>, bool>> cases{
        {BLOCKFILE, true},
        {SIMPLE, true},
        {{"index", "index-dir/the-real-index"}, true},
        {{"index", "data_0", "data_1", "data_2"}, false},
        {with(BLOCKFILE, "notes.txt"), false},
        {with(BLOCKFILE, "sub/data_4"), false},
        {with(SIMPLE, "index-dir/extra"), false},
        {with(SIMPLE, "0123456789abcdef_2"), false},
        {with(SIMPLE, "00112233AABBCCDD_0"), false},
        {with(SIMPLE, "Local Storage/leveldb/000003.log"), false},
        {{"report.docx"}, false},
        {{"index-dir/the-real-index"}, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // A fresh folder for each case, as files left from the one before would change the answer.
        test::TempDir dir;
        make_files(dir / "Cache", cases[i].first);
        EXPECT_EQ(is_chromium_disk_cache(dir / "Cache"), cases[i].second) << "case " << i;
    }
#ifndef _WIN32
    test::TempDir dir;
    make_files(dir / "GPUCache", BLOCKFILE);
    // The link's name fits the block format and the other files are a complete cache, so the
    // refusal comes from its being a link. Windows may deny link creation to an ordinary user,
    // hence the guard.
    fs::create_symlink(dir / "elsewhere", dir / "GPUCache" / "f_00001b");
    EXPECT_FALSE(is_chromium_disk_cache(dir / "GPUCache"));
#endif
}

// Apps' caches wherever their data lies, named after the app; look-alikes, what a row offers, the
// folders right below the roots and what lies too deep are not.
TEST(ChromiumCaches, CachesAreFoundByShapeAndNamedAfterTheirApp) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    // AppOne gathers the layouts that must give one target each: Cache with Cache_Data and
    // No_Vary_Search inside is offered as "AppOne: Cache", and js and wasm together as "AppOne:
    // Code Cache". The cache below Partitions/work is named for the app, without the partition.
    // Local Storage is data of the app and gives nothing.
    const fs::path app_one = fake.roaming / "AppOne";
    make_files(app_one / "GPUCache", BLOCKFILE);
    make_files(app_one / "Cache" / "Cache_Data", SIMPLE);
    make_files(app_one / "Cache" / "No_Vary_Search", {"snapshot.baf", "journal.baj"});
    make_files(app_one / "Code Cache" / "js", SIMPLE);
    make_files(app_one / "Code Cache" / "wasm", SIMPLE);
    make_files(app_one / "Partitions" / "work" / "DawnGraphiteCache", BLOCKFILE);
    make_files(app_one / "Local Storage" / "leveldb", {"000003.log", "CURRENT", "LOCK", "MANIFEST-000001"});
    make_files(app_one / "Crashpad", {"settings.dat"});
    make_files(app_one / "Crashpad" / "reports", {"a1.dmp", "b2.DMP"});
    make_files(app_one / "Crashpad" / "pending", {"c3.dmp"});
    // A Cache holding something else beside its cache is searched inside, not taken whole.
    make_files(fake.roaming / "AppSix" / "Cache" / "Cache_Data", SIMPLE);
    write_file(fake.roaming / "AppSix" / "Cache" / "keep.json", 10);
    make_files(fake.local / "Packages" / "5319275A.AppTwo_cv1g1gvanyjgm" / "LocalCache" / "Roaming" / "AppTwo" /
                   "GPUCache",
               BLOCKFILE);
    make_files(fake.local / "SteamLike" / "htmlcache" / "Cache" / "Cache_Data", SIMPLE);
    // The User Data/Default layout marks a browser profile, so this one is expected under
    // BROWSER_CACHE while the others are APP_LEFTOVERS.
    make_files(fake.local / "AppFour" / "User Data" / "Default" / "GPUCache", BLOCKFILE);
    // Not offered: a row's place, a look-alike, a cache right below the root, one too deep, a
    // folder shaped right but under another name.
    make_files(fake.roaming / "discord" / "GPUCache", BLOCKFILE);
    make_files(fake.roaming / "DocTool" / "Cache", {"report.docx"});
    make_files(fake.roaming / "GPUCache", BLOCKFILE);
    // Five folders lie between the app's folder and the cache, which is beyond the depth searched.
    make_files(fake.roaming / "Deep" / "a" / "b" / "c" / "d" / "e" / "GPUCache", BLOCKFILE);
    make_files(fake.roaming / "AppOne" / "Saves", BLOCKFILE);

    const auto machine = test::this_machine();
    std::set<std::pair<std::string, CategoryType>> found;
    for (const TargetPtr& target :
         scan_app_leftovers(fake.local, fake.roaming, machine->program_claims, machine->protected_locations)) {
        // The scan may return other kinds of leftovers too; the id prefix picks out those of the
        // cache search. Collecting into a set makes the comparison independent of order.
        if (target->id.starts_with("chromium_")) {
            found.insert({target->name, target->category});
            EXPECT_EQ(target->safety_level, SafetyLevel::SAFE) << target->name;
            EXPECT_TRUE(target->checked) << target->name;
        }
    }
    const auto app = CategoryType::APP_LEFTOVERS;
    EXPECT_EQ(found, (std::set<std::pair<std::string, CategoryType>>{
                         {"AppOne: GPUCache", app},
                         {"AppOne: Cache", app},
                         {"AppOne: Code Cache", app},
                         {"AppOne: DawnGraphiteCache", app},
                         {"AppOne: Crashpad reports", app},
                         {"AppSix: Cache", app},
                         {"AppTwo: GPUCache", app},
                         {"SteamLike: Cache", app},
                         {"AppFour: GPUCache", CategoryType::BROWSER_CACHE},
                     }));
}

// On Linux Electron apps keep their data in ~/.config and some caches in ~/.cache.
TEST(ChromiumCaches, ALinuxHomesConfigurationAndCacheFoldersAreSearched) {
    test::TempDir dir;
    const fs::path home = dir / "home";
    // The fields are filled by position: home, cache, config, data, temp. Swapping two would still
    // compile, as they are all paths.
    const LinuxFolders folders{home, home / ".cache", home / ".config", home / ".local" / "share", dir / "tmp"};
    make_files(folders.config / "Obsidian" / "GPUCache", BLOCKFILE);
    make_files(folders.config / "Obsidian" / "Local Storage" / "leveldb", {"000003.log", "CURRENT"});
    make_files(folders.cache / "Tool" / "Code Cache" / "js", SIMPLE);
    // The Linux catalogue's own row for Discord.
    make_files(folders.config / "discord" / "GPUCache", BLOCKFILE);
    std::set<std::string> found;
    for (const TargetPtr& target : scan_linux_app_leftovers(folders, test::this_machines_locations())) {
        if (target->id.starts_with("chromium_")) {
            found.insert(target->name);
        }
    }
    EXPECT_EQ(found, (std::set<std::string>{"Obsidian: GPUCache", "Tool: Code Cache"}));
}

// Enough apps that the search is shared between walkers: every cache is found once, in path
// order, and nothing at, inside or around a place given as offered elsewhere, also a root that
// lies inside one, in another spelling of its path.
TEST(ChromiumCaches, ManyAppsAreSearchedSideBySideAndOfferedPlacesPassedBy) {
    test::TempDir dir;
    const fs::path roots = dir / "roots";
    std::vector<std::string> expected;
    // Counting from 100 keeps the numbers at three digits, so App100 to App179 sort as text in the
    // order they are made. With bare numbers App10 would come before App9 and the expected list
    // would not be in path order.
    for (int i = 0; i < 80; ++i) {
        const std::string app = "App" + std::to_string(100 + i);
        make_files(roots / "first" / app / "GPUCache", BLOCKFILE);
        expected.push_back(app + ": GPUCache");
    }
    make_files(roots / "first" / "Offered" / "Tool" / "GPUCache", BLOCKFILE);
    make_files(roots / "first" / "Around" / "GPUCache", BLOCKFILE);
    make_files(roots / "second" / "Sub" / "Viewer" / "GPUCache", BLOCKFILE);
    // One entry for each way a cache can touch an offered place: Tool's cache lies inside Offered,
    // Around's GPUCache contains the offered data_0, and the whole second root lies inside
    // "second/". That root is passed as "second/./Sub", so comparing the paths as plain text would
    // miss the match.
    const std::vector<fs::path> offered{roots / "first" / "Offered", roots / "first" / "Around" / "GPUCache" / "data_0",
                                        roots / "second/"};
    const TargetList found = find_chromium_caches(
        {{roots / "first", {}, {}}, {roots / "second" / "." / "Sub", {}, {}}}, offered, test::this_machines_locations());
    // A vector and not a set, so a cache found twice or out of order fails the comparison.
    std::vector<std::string> names;
    for (const TargetPtr& target : found) {
        names.push_back(target->name);
    }
    EXPECT_EQ(names, expected);
}

// What remains is the part after the last dot and before the underscore: "A.B.C_x" loses "_x" and
// then "A.B.", leaving "C". A name with neither mark comes back unchanged.
TEST(ChromiumCaches, AStorePackageIsNamedByItsDisplayPart) {
    for (const auto& [folder, name] : std::vector<std::pair<std::string, std::string>>{
             {"5319275A.WhatsAppDesktop_cv1g1gvanyjgm", "WhatsAppDesktop"},
             {"MSTeams_8wekyb3d8bbwe", "MSTeams"},
             {"Plain", "Plain"},
             {"A.B.C_x", "C"}}) {
        EXPECT_EQ(store_package_display_name(folder), name) << folder;
    }
}

}  // namespace
}  // namespace sorvanta
