// A folder on a target's way swapped for a link after the clean has walked the path and before the
// remover or the bin opens it: what the link leads to must come through untouched.
#ifndef _WIN32

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/cleaner.h"
#include "core/text/path_text.h"
#include "support/deletion_fixture.h"
#include "support/recording_disk.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

TEST(WalkSwap, AFolderSwappedForALinkAfterTheWalkIsRefusedAndWhatItLeadsToStays) {
    struct Case {
        std::string label;
        std::string target;  // below the folder that is swapped
        bool target_is_link;  // a link the removers refuse, in the folder that must be the walked one
        bool keep_folder;
        bool use_recycle_bin;
        bool swap;
    };
    const std::vector<Case> cases{
        {"folder", "inner", false, false, false, true},
        {"file", "keep.txt", false, false, false, true},
        {"link", "keep.txt", true, false, false, true},
        {"emptied folder", "inner", false, true, false, true},
        {"folder to the bin", "inner", false, false, true, true},
        {"file to the bin", "keep.txt", false, false, true, true},
        {"link to the bin", "keep.txt", true, false, true, true},
        {"folder, nothing swapped", "inner", false, false, false, false},
        {"file to the bin, nothing swapped", "keep.txt", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        test::TempDir dir;
        const test::EnvOverride data_home("XDG_DATA_HOME", dir / "data");
        // The link takes the place of a folder above the one holding the target, and leads to a
        // tree holding the very names the clean is about to delete.
        const test::Sentinel sentinel(dir / "decoy" / "way");
        const fs::path up = dir / "base" / "up";
        const fs::path way = up / "way";
        test::fill_target(way / "inner");
        if (c.target_is_link) {
            fs::create_symlink("inner/a.txt", way / "keep.txt");
        } else {
            test::Sentinel::write_text(way / "keep.txt", "mine");
        }
        const fs::path target = way / c.target;

        DiskOperations disk;
        disk.protected_locations = [] { return test::this_machines_locations(); };
        bool swapped = false;
        disk.walk = [&](const fs::path& path) {
            PathWalk walk = walk_path(dir / "base", path);
            if (c.swap && !swapped) {
                fs::rename(up, dir / "base" / "up.real");
                fs::create_directory_symlink(dir / "decoy", up);
                swapped = true;
            }
            return walk;
        };
        const TargetPtr item = test::target_at(target, 7, "T", c.use_recycle_bin ? SafetyLevel::RECOMMENDED
                                                                                 : SafetyLevel::SAFE);
        std::const_pointer_cast<CleanTarget>(item)->keep_folder = c.keep_folder;
        const auto report = SystemCleaner(disk).clean_targets({item}, false, c.use_recycle_bin);

        EXPECT_TRUE(sentinel.intact());
        ASSERT_EQ(report.outcomes.size(), 1u);
        if (!c.swap) {
            EXPECT_TRUE(report.errors.empty()) << ::testing::PrintToString(report.errors);
            EXPECT_FALSE(fs::exists(target));
            continue;
        }
        EXPECT_EQ(report.outcomes[0].outcome, CleanOutcome::refused);
        EXPECT_EQ(report.freed_bytes, 0);
        // The folder that was walked still holds everything, moved aside with it.
        EXPECT_TRUE(fs::exists(dir / "base" / "up.real" / "way" / "inner" / "sub" / "b.txt"));
        EXPECT_TRUE(fs::exists(dir / "base" / "up.real" / "way" / "keep.txt"));
        if (c.use_recycle_bin) {
            EXPECT_EQ(report.skipped, std::vector<std::string>{
                                          "Could not move T to the Recycle Bin; left it in place: its path passes "
                                          "through a link or has a name Windows would change."});
        } else {
            EXPECT_EQ(report.errors, std::vector<std::string>{"Failed to clean 'T': a folder on its path is a link (" +
                                                              path_to_utf8(up) + "); links are never followed"});
        }
    }
}

}  // namespace
}  // namespace sorvanta

#endif
