// Links and mounts on the way down a target's path, arranged by the test itself.
#ifndef _WIN32

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <string>
#include <vector>

#include "core/platform/path_walk.h"
#include "support/deletion_fixture.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

// Places links at several depths and checks that the walk reports the first one it meets, whatever
// the link points to and whatever follows it in the path.
TEST(PathWalkLinks, StopsAtTheFirstLinkAtAnyDepth) {
    test::TempDir dir;
    const test::Sentinel sentinel(dir / "sentinel");
    const fs::path base = dir / "base";
    fs::create_directories(base / "real" / "deeper");
    fs::create_directory_symlink(sentinel.root(), base / "top-link");
    fs::create_directory_symlink(sentinel.root(), base / "real" / "mid-link");
    fs::create_directory_symlink(sentinel.root(), base / "real" / "deeper" / "last-link");
    fs::create_symlink(sentinel / "keep.txt", base / "real" / "file-link");
    // The link's destination does not exist, so a check that followed it would see nothing there.
    // The walk has to notice the link itself.
    fs::create_symlink(base / "nowhere", base / "real" / "dangling");
    fs::create_directory_symlink("../real", base / "real" / "deeper" / "relative-link");
    struct Case {
        fs::path target;
        fs::path link;
        // True when the link is the last part of the target and false when more follows:
        // "top-link" gives true, "top-link/inner" gives false, and both report "top-link" as the
        // place.
        bool at_target;
    };
    const std::vector<Case> cases{
        {base / "top-link", base / "top-link", true},
        {base / "top-link" / "inner", base / "top-link", false},
        {base / "real" / "mid-link" / "inner" / "more", base / "real" / "mid-link", false},
        {base / "real" / "deeper" / "last-link", base / "real" / "deeper" / "last-link", true},
        {base / "real" / "file-link", base / "real" / "file-link", true},
        {base / "real" / "dangling", base / "real" / "dangling", true},
        {base / "real" / "deeper" / "relative-link" / "deeper", base / "real" / "deeper" / "relative-link", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.string());
        const PathWalk walk = walk_path(base, c.target);
        EXPECT_EQ(walk.outcome, WalkOutcome::through_link);
        EXPECT_EQ(walk.at, c.link);
        EXPECT_EQ(walk.at_target, c.at_target);
    }
    // The base is trusted as spelled, even when it is itself a link: the rules that chose it judged it.
    EXPECT_EQ(walk_path(base / "top-link", base / "top-link" / "inner").outcome, WalkOutcome::clear);
    EXPECT_TRUE(sentinel.intact());
}

TEST(PathWalkLinks, NamesThatAreNotUnicodeAndEndInDotsOrSpacesAreWalkedAsTheyAre) {
    test::TempDir dir;
    // The byte e9 followed by a dot is not valid UTF-8, and both names end in a dot or a space.
    // The walk has to use the bytes unchanged, without converting or trimming them.
    const fs::path odd = dir / "base" / std::string("caf\xe9. ") / "x.";
    fs::create_directories(odd);
    EXPECT_EQ(walk_path(dir / "base", odd).outcome, WalkOutcome::clear);
    // The second half makes sure that a link with such a name is still recognised as a link.
    fs::create_directory_symlink(dir / "base", dir / "base" / std::string("l\xff"));
    EXPECT_EQ(walk_path(dir / "base", dir / "base" / std::string("l\xff") / "x").outcome, WalkOutcome::through_link);
}

TEST(PathWalkLinks, AMountOnTheWayIsNoRealFolder) {
    test::TempDir dir;
    const test::Sentinel sentinel(dir / "sentinel");
    const fs::path mount_point = dir / "base" / "app" / "data";
    fs::create_directories(mount_point);
    // A bind mount shows the sentinel folder at mount_point without any symbolic link, so looking
    // for links alone would not reveal it.
    if (::mount(sentinel.root().c_str(), mount_point.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        GTEST_SKIP() << "bind mounts need root or a mount namespace";
    }
    // Both walks run while the mount is in place and their results are checked only after it is
    // detached, so the sentinel is no longer reachable through the temporary tree when that is
    // cleaned up.
    const PathWalk inside = walk_path(dir / "base", mount_point / "inner");
    const PathWalk at_top = walk_path(dir / "base", mount_point);
    ::umount2(mount_point.c_str(), MNT_DETACH);
    EXPECT_EQ(inside.outcome, WalkOutcome::through_link);
    // The place reported is the mount point, not the "inner" below it, just as with a link in the
    // middle of a path.
    EXPECT_EQ(inside.at, mount_point);
    EXPECT_EQ(at_top.outcome, WalkOutcome::through_link);
    EXPECT_TRUE(sentinel.intact());
}

}  // namespace
}  // namespace sorvanta

#endif
