// The walk down a path under Wine, through links made from the Linux side by make_link_fixture.sh
// (a CTest fixture step): Wine lists a Unix link as a reparse point but opens it as its target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/platform/path_walk.h"
#include "support/deletion_fixture.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

TEST(PathWalkLinks, StopsAtTheFirstLinkAtAnyDepth) {
    const fs::path root = test::test_program_folder() / "path-walk-links";
    if (!fs::exists(root / "target")) {
        GTEST_SKIP() << "run through CTest: the path_walk_link_fixture step makes the links";
    }
    const test::Sentinel sentinel(root / "sentinel");
    struct Case {
        fs::path target;
        WalkOutcome outcome;
        fs::path at;
    };
    const std::vector<Case> cases{
        {root / "target" / "sub", WalkOutcome::clear, {}},
        {root / "target" / "a.txt", WalkOutcome::clear, {}},
        {root / "top-link", WalkOutcome::through_link, root / "top-link"},
        {root / "top-link" / "inner" / "more", WalkOutcome::through_link, root / "top-link"},
        {root / "target" / "dir-link" / "inner", WalkOutcome::through_link, root / "target" / "dir-link"},
        {root / "target" / "sub" / "relative-link", WalkOutcome::through_link, root / "target" / "sub" / "relative-link"},
        {root / "target" / "sub" / "relative-link" / "more", WalkOutcome::through_link,
         root / "target" / "sub" / "relative-link"},
        // Wine lists a link to a file as the file itself: only the handle's name gives it away.
        {root / "target" / "file-link", WalkOutcome::through_link, root / "target" / "file-link"},
        {root / "top-file-link", WalkOutcome::through_link, root / "top-file-link"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.string());
        const PathWalk walk = walk_path(root, c.target);
        EXPECT_EQ(walk.outcome, c.outcome);
        EXPECT_EQ(walk.at, c.at);
    }
    EXPECT_TRUE(sentinel.intact());
}

}  // namespace
}  // namespace sorvanta
