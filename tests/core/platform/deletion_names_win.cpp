// Names ending in dots or spaces in the Windows lane. Windows' own path handling drops those
// endings ("x." becomes its neighbour "x"), so make_name_fixture.sh makes the folders from the
// Linux side (a CTest fixture step) and checks from there, afterwards, that exactly the targets
// went and that every neighbour's content is unchanged.
#include <gtest/gtest.h>

#include <iterator>
#include <map>

#include "core/cleaner.h"
#include "core/detectors/orphan_search.h"
#include "core/platform/dir_stats.h"
#include "core/platform/path_checks.h"
#include "core/platform/remove_tree/remove_tree.h"
#include "support/deletion_fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

fs::path fixture_root() { return test::test_program_folder() / "name-fixture"; }

struct NamedEntry {
    const wchar_t* name;
    DirStats stats;
};

// What make_name_fixture.sh puts in each entry of tree; every one has sizes of its own.
const NamedEntry TREE[] = {
    {L"x.", {10, 2}}, {L"x ", {7, 1}}, {L"...", {23, 2}}, {L"f.", {4, 1}}, {L"x", {9, 1}}, {L"f", {10, 1}},
};

#define REQUIRE_FIXTURE(path)                                                                        \
    if (!fs::exists(path)) {                                                                         \
        GTEST_SKIP() << "run through CTest: the name_fixture_setup step makes the folders";          \
    }

TEST(DeletionNames, EachNameIsMeasuredAsItself) {
    const fs::path tree = fixture_root() / "tree";
    REQUIRE_FIXTURE(tree);
    for (const NamedEntry& entry : TREE) {
        SCOPED_TRACE(fs::path(entry.name).string() + "|");
        EXPECT_EQ(get_dir_stats(tree / entry.name), entry.stats);
        EXPECT_TRUE(path_exists(tree / entry.name));
        const auto examined = examine_path(tree / entry.name);
        ASSERT_TRUE(examined.has_value());
        EXPECT_EQ(examined->name, fs::path(entry.name));
    }
    // A spelling with an ending that no entry has names nothing, not its neighbour.
    EXPECT_FALSE(path_exists(tree / "x.."));
    EXPECT_FALSE(path_exists(tree / "f "));
    EXPECT_EQ(get_dir_stats(tree / "x  "), DirStats{});
    std::map<fs::path, DirStats> listed;
    EXPECT_TRUE(list_directory(tree, [&](const ListedEntry& entry) { listed[entry.name] = {entry.size_bytes, 0}; }));
    EXPECT_EQ(listed.size(), std::size(TREE));
    EXPECT_EQ(listed[L"f."].total_bytes, 4);
}

TEST(DeletionNames, EachNameIsRemovedAsItselfAndItsNeighboursStay) {
    const fs::path tree = fixture_root() / "tree";
    REQUIRE_FIXTURE(tree);
    const ProtectedLocations protected_locations = ProtectedLocations::of_this_system();
    for (const NamedEntry& entry : TREE) {
        const std::wstring name = entry.name;
        if (name == L"x" || name == L"f") {
            continue;
        }
        SCOPED_TRACE(fs::path(name).string() + "|");
        const auto result = remove_tree(tree / name, protected_locations, SystemCleaner::clear_readonly_and_retry);
        EXPECT_EQ(result.outcome, RemovalOutcome::removed);
        EXPECT_EQ(result.removed_bytes, entry.stats.total_bytes);
        EXPECT_FALSE(path_exists(tree / name));
        EXPECT_EQ(get_dir_stats(tree / "x"), (DirStats{9, 1}));
        EXPECT_EQ(get_dir_stats(tree / "f"), (DirStats{10, 1}));
    }
    EXPECT_EQ(get_dir_stats(tree), (DirStats{19, 2}));
}

// Under Wine a link to a file is opened as the file and reported by the file's name; a link
// called keep.txt inside "x." to "x\keep.txt" is reported exactly as that neighbour is.
TEST(DeletionNames, ALinkReportedByItsNeighboursNameLeavesTheNeighbourAlone) {
    const fs::path linked = fixture_root() / "linked";
    REQUIRE_FIXTURE(linked);
    const auto result =
        remove_tree(linked / "x.", ProtectedLocations::of_this_system(), SystemCleaner::clear_readonly_and_retry);
    EXPECT_EQ(result.outcome, RemovalOutcome::incomplete);
    EXPECT_EQ(result.removed_bytes, 3);
    EXPECT_FALSE(path_exists(linked / "x." / "own.txt"));
    EXPECT_EQ(get_dir_stats(linked / "x"), (DirStats{9, 1}));
}

TEST(DeletionNames, AnOrphanNamedWithDotsIsCleanedAndLocalAppDataStays) {
    const fs::path profile = fixture_root() / "profile";
    const fs::path local = profile / "AppData" / "Local";
    REQUIRE_FIXTURE(local);
    const test::EnvOverride user_profile("USERPROFILE", profile);
    const TargetList found = find_orphaned_app_data(local, {}, {}, test::this_machines_locations());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->path, local / "...");
    EXPECT_EQ(found[0]->size_bytes, 6000000);

    const auto report = SystemCleaner(DiskOperations{}).clean_targets(found);
    EXPECT_TRUE(report.errors.empty());
    EXPECT_TRUE(report.skipped.empty());
    EXPECT_EQ(report.freed_bytes, 6000000);
    EXPECT_FALSE(path_exists(local / "..."));
    EXPECT_EQ(get_dir_stats(local), (DirStats{17, 2}));
}

}  // namespace
}  // namespace sorvanta
