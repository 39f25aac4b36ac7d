// The cleaner's word on a target whose walk from its standard folder is not clear, on every lane:
// the walk is stood in for, so the verdicts need no links the lane cannot make.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cleaner.h"
#include "core/text/path_text.h"
#include "support/deletion_fixture.h"
#include "support/recording_disk.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

TEST(LinkFreeClean, AWalkThatIsNotClearStopsTheDeleteAndTheRecycleAlike) {
    test::TempDir dir;
    const fs::path link = dir / "Roaming" / "discord";
    struct Case {
        PathWalk walk;
        CleanOutcome outcome;
        std::string error;  // empty: none
    };
    const std::vector<Case> cases{
        {{WalkOutcome::through_link, link}, CleanOutcome::refused,
         "Failed to clean 'Discord': a folder on its path is a link (" + path_to_utf8(link) +
             "); links are never followed"},
        {{WalkOutcome::climbs, {}}, CleanOutcome::refused,
         "Failed to clean 'Discord': its path climbs out of its folder with '..'"},
        {{WalkOutcome::unreadable, link}, CleanOutcome::refused,
         "Failed to clean 'Discord': a folder on its path could not be examined (" + path_to_utf8(link) + ")"},
        // Gone between the check that it exists and the walk: nothing was freed, nothing to report.
        {{WalkOutcome::missing, link}, CleanOutcome::already_gone, ""},
    };
    for (const bool recycling : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.walk.outcome)) + (recycling ? " recycling" : ""));
            test::write_file(link / "Cache" / "blob", 10);
            test::RecordingDisk disk;
            DiskOperations operations = disk.operations();
            std::vector<fs::path> walked;
            operations.walk = [&](const fs::path& path) {
                walked.push_back(path);
                return c.walk;
            };
            const auto report = SystemCleaner(operations).clean_targets(
                {test::target_at(link / "Cache", 10, "Discord", SafetyLevel::RECOMMENDED)}, false, recycling);
            EXPECT_EQ(walked, std::vector<fs::path>{link / "Cache"});
            EXPECT_TRUE(disk.removed.empty());
            EXPECT_TRUE(disk.recycled.empty());
            ASSERT_EQ(report.outcomes.size(), 1u);
            EXPECT_EQ(report.outcomes[0].outcome, c.outcome);
            EXPECT_EQ(report.errors, c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error});
            EXPECT_EQ(report.freed_bytes, 0);
            EXPECT_TRUE(fs::exists(link / "Cache" / "blob"));
        }
    }
}

// A target that is itself a link is refused by the remover, through the handle it holds, with the
// words it has always used; the walk only stops a link above the target.
TEST(LinkFreeClean, ALinkAtTheTargetItselfIsLeftToTheRemover) {
    test::TempDir dir;
    test::write_file(dir / "Local" / "Yarn" / "Cache" / "blob", 10);
    test::RecordingDisk disk;
    disk.really_remove = false;
    DiskOperations operations = disk.operations();
    operations.walk = [&](const fs::path& path) { return PathWalk{WalkOutcome::through_link, path, true}; };
    const auto report = SystemCleaner(operations).clean_targets(
        {test::target_at(dir / "Local" / "Yarn" / "Cache", 10, "Yarn Cache")});
    EXPECT_EQ(disk.removed, std::vector<fs::path>{dir / "Local" / "Yarn" / "Cache"});
    EXPECT_TRUE(report.errors.empty());
}

TEST(LinkFreeClean, AClearWalkLetsTheCleanGoOn) {
    test::TempDir dir;
    test::write_file(dir / "Local" / "app" / "Cache" / "blob", 10);
    const auto report = SystemCleaner(DiskOperations{}).clean_targets(
        {test::target_at(dir / "Local" / "app" / "Cache", 10, "App Cache")});
    EXPECT_TRUE(report.errors.empty());
    EXPECT_EQ(report.freed_bytes, 10);
    EXPECT_FALSE(fs::exists(dir / "Local" / "app" / "Cache"));
}

}  // namespace
}  // namespace sorvanta
