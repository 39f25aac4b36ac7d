// The walk down a target's path without links, as far as every platform lets a test arrange it
// alone; links and mounts are in path_walk_posix_test.cpp and, under Wine, path_walk_links_win.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/machine/walk_base.h"
#include "core/platform/path_walk.h"
#include "support/fixture.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

// base with the tail appended as spelled: doubled separators, "." and ".." stay as they are.
fs::path spelled(const fs::path& base, const std::string& tail) {
    return fs::path(base.native() + fs::path(tail).make_preferred().native());
}

TEST(PathWalk, TellsWhereAWalkDownRealFoldersEnds) {
    test::TempDir dir;
    const fs::path base = dir / "base";
    test::write_file(base / "a" / "b" / "c" / "file.bin", 3);
    test::write_file(base / "a" / "plain.txt", 1);
    fs::create_directories(base / "a" / "trailing");
    struct Case {
        std::string tail;
        WalkOutcome outcome;
        std::string at;  // where the walk stops, below base; empty when it is clear
    };
    const std::vector<Case> cases{
        {"", WalkOutcome::clear, ""},
        {"/a", WalkOutcome::clear, ""},
        {"/a/b/c", WalkOutcome::clear, ""},
        {"/a/b/c/file.bin", WalkOutcome::clear, ""},
        {"//a//b/./c/", WalkOutcome::clear, ""},
        {"/a/nothing", WalkOutcome::missing, "/a/nothing"},
        {"/a/nothing/below", WalkOutcome::missing, "/a/nothing"},
        // A file where a folder should be: nothing can be below it.
        {"/a/plain.txt/below", WalkOutcome::missing, "/a/plain.txt"},
        // Windows' own path handling would strip these and land on "trailing" itself.
        {"/a/trailing.", WalkOutcome::missing, "/a/trailing."},
        {"/a/trailing ", WalkOutcome::missing, "/a/trailing "},
        {"/a/trailing./x", WalkOutcome::missing, "/a/trailing."},
        {"/a/..", WalkOutcome::climbs, ""},
        {"/a/b/../../../elsewhere", WalkOutcome::climbs, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        const PathWalk walk = walk_path(base, spelled(base, c.tail));
        EXPECT_EQ(walk.outcome, c.outcome);
        if (c.outcome == WalkOutcome::clear) {
            EXPECT_TRUE(walk.at.empty());
        } else if (!c.at.empty()) {
            EXPECT_EQ(walk.at, spelled(base, c.at));
        }
    }
}

TEST(PathWalk, RefusesATargetOutsideItsBaseAndARelativeOne) {
    test::TempDir dir;
    fs::create_directories(dir / "base");
    fs::create_directories(dir / "base-sibling" / "x");
    EXPECT_EQ(walk_path(dir / "base", dir / "base-sibling" / "x").outcome, WalkOutcome::climbs);
    EXPECT_EQ(walk_path(dir / "base" / "x", dir / "base").outcome, WalkOutcome::climbs);
    EXPECT_EQ(walk_path(dir / "base", fs::path("relative") / "x").outcome, WalkOutcome::unreadable);
    // From the root, every folder of the fixture's own path is real.
    EXPECT_EQ(walk_path({}, dir / "base-sibling" / "x").outcome, WalkOutcome::clear);
    EXPECT_EQ(walk_path(dir / "missing-base", dir / "missing-base" / "x").outcome, WalkOutcome::missing);
}

TEST(WalkBase, IsTheDeepestStandardFolderTheTargetLiesIn) {
    test::TempDir dir;
    Machine machine;
    machine.folders.user_profile = dir / "Users" / "ana";
    machine.folders.local_app_data = dir / "Users" / "ana" / "AppData" / "Local";
    machine.folders.temp_dir = dir / "Users" / "ana" / "AppData" / "Local" / "Temp";
    machine.linux_folders.cache = dir / "home" / ".cache";
    // Where the system says Documents is; under Wine a link into the Unix home.
    machine.protected_folders.personal.push_back(dir / "Users" / "ana" / "Documents");
    struct Case {
        fs::path target;
        fs::path base;
    };
    const std::vector<Case> cases{
        {machine.folders.local_app_data / "discord" / "Cache", machine.folders.local_app_data},
        {machine.folders.temp_dir, machine.folders.temp_dir},
        {machine.folders.temp_dir / "x", machine.folders.temp_dir},
        {machine.folders.user_profile / ".gradle" / "caches", machine.folders.user_profile},
        // A name that merely begins like a standard folder does not lie in it.
        {dir / "Users" / "ana" / "AppData" / "LocalX" / "c", machine.folders.user_profile},
        {machine.linux_folders.cache / "pip", machine.linux_folders.cache},
        {dir / "Users" / "ana" / "Documents" / "My Games" / "X" / "Logs", dir / "Users" / "ana" / "Documents"},
        {dir / "elsewhere", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.string());
        EXPECT_EQ(walk_base(machine, c.target), c.base);
    }
}

}  // namespace
}  // namespace sorvanta
