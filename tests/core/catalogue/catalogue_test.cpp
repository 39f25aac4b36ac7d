/*
 * Checks how catalogue entries become clean-up targets, from path patterns to finished targets.
 * The lower steps are tested alone first: hashing a path, matching a star, expanding a base and a
 * relative pattern into candidate paths, and labelling a folder. The scan_catalogue tests then
 * join them: candidates are measured, those without data are dropped, and the rest get an id made
 * of the entry's id and the path's hash. Nearly every test that touches the disk builds its own
 * tree in a TempDir and writes files of known sizes, so expected totals can be added up by hand.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/platform/dir_stats.h"
#include "core/platform/standard_folders.h"
#include "support/catalogue_check.h"
#include "support/fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::write_file;

// The id of a target is built from this hash, so its text form matters as much as its value. The
// test pins both: equal paths give equal text, and the text is a plain signed 64-bit decimal.
TEST(PathHash, IsTheSameSignedDecimalForTheSamePathThroughoutTheRun) {
    const fs::path path = join_under(fs::path("C:") / "Users", "tester/AppData/Local/CrashDumps");
    const std::string hash = path_hash(path);
    // A second path object built from the same native string must hash alike, so the result
    // depends on the path's text and not on the object.
    EXPECT_EQ(path_hash(fs::path(path.native())), hash);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(hash.data(), hash.data() + hash.size(), value);
    EXPECT_EQ(error, std::errc{});
    EXPECT_EQ(end, hash.data() + hash.size()) << hash;
    // Printing the parsed number again rules out spellings that from_chars would accept but
    // to_string never writes, such as leading zeros. The end check above rules out trailing
    // characters.
    EXPECT_EQ(std::to_string(value), hash);
    EXPECT_NE(path_hash(path / "other"), hash);
    EXPECT_EQ(target_id("sys_crash_dumps", path), "sys_crash_dumps_" + hash);
}

// A pattern has to cover the whole name, not just a part of it: "MyAndroidStudio" fails for its
// extra start and "cache22" for its extra end. A star may also stand for nothing, which is why
// "ANDROIDSTUDIO" matches "AndroidStudio*" and the empty name matches "*".
TEST(MatchesWildcard, StarIsAnyRunWithinOneNameAndCaseIsIgnored) {
    const struct {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"AndroidStudio2023.1", "AndroidStudio*", true},
        {"androidstudio2024.2", "AndroidStudio*", true},
        {"ANDROIDSTUDIO", "AndroidStudio*", true},
        {"AndroidStudi", "AndroidStudio*", false},
        {"MyAndroidStudio", "AndroidStudio*", false},
        {"abc.default-release", "*", true},
        {"", "*", true},
        {"", "a*", false},
        {"cache2", "cache2", true},
        {"Cache2", "cache2", true},
        {"cache22", "cache2", false},
        {"xaybzc", "x*y*z*", true},
        {"xaybz", "x*y*zc", false},
        {"aaaab", "*a*b", true},
    };
    // The last rows need care with several stars. For "xaybzc" and "x*y*z*" the stars take "a",
    // "b" and "c". "xaybz" fails against "x*y*zc" because nothing is left for the final c. In
    // "aaaab" against "*a*b" the first star can take several letters or none, and the match must
    // be found either way.
    for (const auto& c : cases) {
        EXPECT_EQ(matches_wildcard(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
    }
}

TEST(CataloguePaths, JoinPlainPathsWhetherOrNotTheyExist) {
    TempDir dir;
    EXPECT_EQ(catalogue_paths(dir.path(), "Yarn/Cache"), std::vector<fs::path>{dir.path() / "Yarn" / "Cache"});
    // An empty relative part means the base folder itself, so one candidate comes back, not none.
    EXPECT_EQ(catalogue_paths(dir.path(), ""), std::vector<fs::path>{dir.path()});
    // An empty base stands for a folder that is not known and gives no candidates. Joining it
    // anyway would leave the bare relative path "Temp", which would be resolved against the
    // working directory.
    EXPECT_TRUE(catalogue_paths(fs::path{}, "Temp").empty());
    EXPECT_TRUE(catalogue_paths(fs::path{}, "").empty());
    // The overload for several pairs keeps their order and drops the pair with the empty base, so
    // three pairs give two paths.
    const std::vector<fs::path> both{dir.path() / "a", dir.path() / "b" / "c"};
    EXPECT_EQ(catalogue_paths({{dir.path(), "a"}, {fs::path{}, "skipped"}, {dir.path(), "b/c"}}), both);
}

TEST(CataloguePaths, ExpandStarsCaseInsensitivelyInListingOrder) {
    TempDir dir;
    for (const char* name : {"AndroidStudio2023.1", "androidstudio2024.2", "Chrome", "AndroidStudioPreview"}) {
        fs::create_directories(dir / "Google" / name);
    }
    // The expected order is read from the disk through the same helper the other star tests use,
    // because the order in which a folder lists its entries differs between file systems.
    std::vector<fs::path> expected;
    for (const fs::path& name : test::listing_order(dir / "Google")) {
        if (name != "Chrome") {
            expected.push_back(dir / "Google" / name);
        }
    }
    // Four folders were made and Chrome is left out. Without this check, a failed set-up could
    // make the comparison below pass on two empty lists.
    ASSERT_EQ(expected.size(), 3u);
    EXPECT_EQ(catalogue_paths(dir.path(), "Google/AndroidStudio*"), expected);
    EXPECT_TRUE(catalogue_paths(dir.path(), "Google/IntelliJ*").empty());
    // A missing parent folder is an ordinary case: the result is empty and no exception may
    // escape.
    EXPECT_TRUE(catalogue_paths(dir.path(), "Absent/AndroidStudio*").empty());
}

TEST(CataloguePaths, AStarInTheMiddleDescendsIntoFoldersOnly) {
    TempDir dir;
    const fs::path profiles = dir / "Mozilla" / "Firefox" / "Profiles";
    write_file(profiles / "abcd.default-release" / "cache2" / "entries" / "x", 10);
    write_file(profiles / "WXYZ.Second" / "cache2" / "y", 20);
    fs::create_directories(profiles / "no-cache-here");
    // A plain file beside the profile folders. The star matches its name, but nothing can lie
    // below a file, so it must not give profiles.ini/cache2.
    write_file(profiles / "profiles.ini", 5);
    std::vector<fs::path> expected;
    for (const fs::path& name : test::listing_order(profiles)) {
        if (name != "profiles.ini") {
            expected.push_back(profiles / name / "cache2");
        }
    }
    // Every profile folder gives a candidate; the one without a cache is dropped when measured.
    EXPECT_EQ(catalogue_paths(dir.path(), "Mozilla/Firefox/Profiles/*/cache2"), expected);
}

// The first entry lists four paths and only one of them holds bytes, so two entries must give
// exactly two targets, in the order of the entries.
TEST(ScanCatalogue, MakesOneTargetPerPathHoldingDataInCatalogueOrder) {
    TempDir dir;
    write_file(dir / "first" / "a.bin", 10);
    write_file(dir / "first" / "deeper" / "b.bin", 20);
    write_file(dir / "single.log", 300);
    // Two ways of holding no data: folders without files, and a file of zero bytes. Neither may
    // become a target.
    fs::create_directories(dir / "empty" / "inside");
    write_file(dir / "zero" / "empty.bin", 0);
    const Catalogue catalogue{
        {"dev_one", "First Entry", {dir / "absent", dir / "first", dir / "empty", dir / "zero"}, SafetyLevel::CAUTION,
         "First description."},
        {"dev_two", "Second Entry", {dir / "single.log"}, SafetyLevel::RECOMMENDED, "Second description."},
    };
    // The naming mode may change the name and nothing else, so the same expectations run under
    // both modes.
    for (const TargetNaming naming : {TargetNaming::ENTRY_NAME, TargetNaming::ENTRY_NAME_AND_FOLDER}) {
        const TargetList targets = scan_catalogue(catalogue, CategoryType::DEV_CACHE, naming, test::this_machines_locations());
        // This has to be an ASSERT: the lines below index the list, and a shorter one would be
        // read past its end.
        ASSERT_EQ(targets.size(), 2u);
        const CleanTarget& folder = *targets[0];
        EXPECT_EQ(folder.id, "dev_one_" + path_hash(dir / "first"));
        EXPECT_EQ(folder.name, naming == TargetNaming::ENTRY_NAME ? "First Entry" : "First Entry (first)");
        EXPECT_EQ(folder.path, dir / "first");
        // 10 bytes in a.bin and 20 in deeper/b.bin make 30. The count below is 2 because files are
        // counted and the folder "deeper" is not.
        EXPECT_EQ(folder.size_bytes, 30);
        EXPECT_EQ(folder.item_count, 2);
        EXPECT_TRUE(folder.is_directory);
        EXPECT_FALSE(folder.checked) << "a Caution target starts unticked";
        EXPECT_EQ(folder.category, CategoryType::DEV_CACHE);
        EXPECT_EQ(folder.safety_level, SafetyLevel::CAUTION);
        EXPECT_EQ(folder.description, "First description.");
        EXPECT_FALSE(folder.last_modified.has_value());

        const CleanTarget& file = *targets[1];
        EXPECT_EQ(file.name, naming == TargetNaming::ENTRY_NAME ? "Second Entry" : "Second Entry (single.log)");
        EXPECT_EQ(file.size_bytes, 300);
        EXPECT_EQ(file.item_count, 1);
        EXPECT_FALSE(file.is_directory);
        EXPECT_EQ(file.safety_level, SafetyLevel::RECOMMENDED);
        EXPECT_TRUE(file.checked);
    }
}

TEST(FolderLabel, ShowsTheProfileFolderExceptTheDefaultProfile) {
    const fs::path user_data = fs::path("Chrome") / "User Data";
    const struct {
        fs::path path;
        FolderLabel label;
        std::string text;
    } cases[] = {
        {user_data / "Profile 2" / "Code Cache", FolderLabel::FOLDER, "Code Cache"},
        {user_data / "Profile 2" / "Code Cache", FolderLabel::PROFILE_AND_FOLDER, "Profile 2: Code Cache"},
        {user_data / "Guest Profile" / "GPUCache", FolderLabel::PROFILE_AND_FOLDER, "Guest Profile: GPUCache"},
        {user_data / "Default" / "DawnWebGPUCache", FolderLabel::PROFILE_AND_FOLDER, "DawnWebGPUCache"},
        {user_data / "default" / "Cache", FolderLabel::PROFILE_AND_FOLDER, "Cache"},
        {fs::path("Cache"), FolderLabel::PROFILE_AND_FOLDER, "Cache"},
    };
    // With PROFILE_AND_FOLDER the parent folder's name goes in front, as in "Profile 2: Code
    // Cache". It is left out when it is "Default" in either case, or when the path has no parent,
    // as with the bare "Cache".
    for (const auto& one : cases) {
        EXPECT_EQ(folder_label(one.path, one.label), one.text) << one.path;
    }
}

// The folder label joins the name only through the entry that asks for it.
TEST(ScanCatalogue, AnEntryAskingForTheProfileNamesItsTargetsWithIt) {
    TempDir dir;
    write_file(dir / "Profile 2" / "Cache" / "data_0", 10);
    write_file(dir / "Default" / "DawnGraphiteCache" / "data_1", 20);
    Catalogue catalogue{{"browser_x_profiles", "X Cache",
                         {dir / "Profile 2" / "Cache", dir / "Default" / "DawnGraphiteCache"}, SafetyLevel::SAFE, "d"}};
    // Set after construction because the initialiser above stops at the description. This makes
    // the label the one thing that turns "Cache" into "Profile 2: Cache" in the names.
    catalogue[0].label = FolderLabel::PROFILE_AND_FOLDER;
    const TargetList targets =
        scan_catalogue(catalogue, CategoryType::BROWSER_CACHE, TargetNaming::ENTRY_NAME_AND_FOLDER, test::this_machines_locations());
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0]->name, "X Cache (Profile 2: Cache)");
    EXPECT_EQ(targets[1]->name, "X Cache (DawnGraphiteCache)");
    // ENTRY_NAME shows no folder, so the entry's label has no effect there.
    EXPECT_EQ(scan_catalogue(catalogue, CategoryType::BROWSER_CACHE, TargetNaming::ENTRY_NAME, test::this_machines_locations())[0]->name, "X Cache");
}

TEST(ScanCatalogue, SamePathsGiveTheSameIdsOnEveryScan) {
    TempDir dir;
    write_file(dir / "CrashDumps" / "app.dmp", 64);
    const Catalogue catalogue{{"sys_crash_dumps", "Windows Crash Dumps & WER", {dir / "CrashDumps"},
                               SafetyLevel::SAFE, "d"}};
    const TargetList first = scan_catalogue(catalogue, CategoryType::SYSTEM_JUNK, TargetNaming::ENTRY_NAME, test::this_machines_locations());
    const TargetList second = scan_catalogue(catalogue, CategoryType::SYSTEM_JUNK, TargetNaming::ENTRY_NAME, test::this_machines_locations());
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(first[0]->id, second[0]->id);
    EXPECT_EQ(first[0]->id, "sys_crash_dumps_" + path_hash(dir / "CrashDumps"));
}

#ifndef _WIN32
// Links made in-process; the Windows lane checks the same with links made from the Linux side.
TEST(ScanCatalogue, FoldersHoldingOnlyLinksAndLinkedPathsYieldNothing) {
    // The 5000 bytes in real/big.bin can be reached through every link made here. An empty result
    // shows that links are neither followed nor counted, whether they lie inside a listed folder
    // or are the listed path themselves.
    TempDir dir;
    write_file(dir / "real" / "big.bin", 5000);
    fs::create_directories(dir / "links_only");
    fs::create_directory_symlink(dir / "real", dir / "links_only" / "folder");
    fs::create_symlink(dir / "real" / "big.bin", dir / "links_only" / "file");
    fs::create_directory_symlink(dir / "real", dir / "linked");
    const Catalogue catalogue{{"dev_links", "Links", {dir / "links_only", dir / "linked"}, SafetyLevel::SAFE, "d"}};
    EXPECT_TRUE(scan_catalogue(catalogue, CategoryType::DEV_CACHE, TargetNaming::ENTRY_NAME, test::this_machines_locations()).empty());
}
#endif

}  // namespace
}  // namespace sorvanta
