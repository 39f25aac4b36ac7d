// A folder on a target's way swapped, under Wine, for a link made from the Linux side by
// make_swap_fixture.sh (a CTest fixture step), after the clean has walked the path and before the
// remover opens it: what the link leads to must come through untouched.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "core/cleaner.h"
#include "core/text/path_text.h"
#include "support/deletion_fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

TEST(PathWalkSwap, AFolderSwappedForALinkAfterTheWalkIsRefusedAndWhatItLeadsToStays) {
    const fs::path fixture = test::test_program_folder() / "path-walk-swap";
    if (!fs::exists(fixture / "0" / "staging")) {
        GTEST_SKIP() << "run through CTest: the path_walk_swap_fixture step makes the links";
    }
    struct Case {
        std::string label;
        std::string target;  // below the folder that is swapped
        bool keep_folder;
    };
    // As many as the fixture step makes links.
    const std::vector<Case> cases{
        {"folder", "inner", false},
        {"file", "keep.txt", false},
        {"emptied folder", "inner", true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.label);
        const fs::path root = fixture / std::to_string(i);
        const test::Sentinel sentinel(root / "decoy" / "way");
        const fs::path up = root / "base" / "up";
        const fs::path way = up / "way";
        test::fill_target(way / "inner");
        test::Sentinel::write_text(way / "keep.txt", "mine");
        const fs::path target = way / c.target;

        DiskOperations disk;
        disk.protected_locations = [] { return test::this_machines_locations(); };
        bool swapped = false;
        disk.walk = [&](const fs::path& path) {
            PathWalk walk = walk_path(root, path);
            if (!swapped) {
                // The folder holding "up" gives way to one where "up" is the link.
                EXPECT_TRUE(MoveFileW((root / "base").c_str(), (root / "base.real").c_str()));
                EXPECT_TRUE(MoveFileW((root / "staging").c_str(), (root / "base").c_str()));
                swapped = true;
            }
            return walk;
        };
        TargetPtr item = make_target("id", "T", target, 7, CategoryType::SYSTEM_JUNK, SafetyLevel::SAFE, "d");
        std::const_pointer_cast<CleanTarget>(item)->keep_folder = c.keep_folder;
        const auto report = SystemCleaner(disk).clean_targets({item});

        EXPECT_TRUE(sentinel.intact());
        ASSERT_EQ(report.outcomes.size(), 1u);
        EXPECT_EQ(report.outcomes[0].outcome, CleanOutcome::refused);
        EXPECT_EQ(report.freed_bytes, 0);
        EXPECT_TRUE(fs::exists(root / "base.real" / "up" / "way" / "inner" / "sub" / "b.txt"));
        EXPECT_TRUE(fs::exists(root / "base.real" / "up" / "way" / "keep.txt"));
        EXPECT_EQ(report.errors, std::vector<std::string>{"Failed to clean 'T': a folder on its path is a link (" +
                                                          path_to_utf8(up) + "); links are never followed"});
    }
}

}  // namespace
}  // namespace sorvanta
