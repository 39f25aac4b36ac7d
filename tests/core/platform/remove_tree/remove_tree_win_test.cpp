// Windows cases the program can arrange on its own: files held open by another handle and the
// read-only attribute on files and folders.
#ifdef _WIN32

#include <gtest/gtest.h>
#include <windows.h>

#include <iterator>

#include "core/cleaner.h"
#include "core/platform/path_checks.h"
#include "core/platform/remove_tree/remove_tree.h"
#include "core/platform/scoped_handle.h"
#include "support/deletion_fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

void set_readonly(const fs::path& path) {
    SetFileAttributesW(path.c_str(), GetFileAttributesW(path.c_str()) | FILE_ATTRIBUTE_READONLY);
}

TEST(RemoveTreeWin, ReadOnlyFilesAndFoldersAreRemoved) {
    test::TempDir dir;
    const auto target = dir / "target";
    test::fill_target(target);
    set_readonly(target / "a.txt");
    set_readonly(target / "sub" / "deeper");
    set_readonly(target / "sub");
    set_readonly(target);
    const test::Sentinel sentinel(dir / "sentinel");

    EXPECT_EQ(remove_tree(target, ProtectedLocations{}, SystemCleaner::clear_readonly_and_retry).outcome,
              RemovalOutcome::removed);
    EXPECT_FALSE(path_exists(target));
    EXPECT_TRUE(sentinel.intact());
}

TEST(RemoveTreeWin, AFileHeldOpenWithoutShareDeleteStaysAndOnlyTheBytesThatWentAreCounted) {
    test::TempDir dir;
    const auto target = dir / "cache";
    test::fill_target(target);
    test::Sentinel::write_text(target / "held" / "locked.db", "locked content");
    const ScopedHandle held(CreateFileW((target / "held" / "locked.db").c_str(), GENERIC_READ, FILE_SHARE_READ,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(held.valid());
    const test::Sentinel sentinel(dir / "sentinel");

    const auto report = SystemCleaner(DiskOperations{}).clean_targets(
        {make_target("id", "Locked Cache", target, 50, CategoryType::SYSTEM_JUNK, SafetyLevel::SAFE, "d")});
    ASSERT_EQ(report.skipped.size(), 1u);
    EXPECT_EQ(report.skipped[0], "Locked file in use: Locked Cache");
    EXPECT_TRUE(report.errors.empty());
    EXPECT_EQ(report.freed_bytes, test::FILL_TARGET_BYTES);
    ASSERT_EQ(report.outcomes.size(), 1u);
    EXPECT_EQ(report.outcomes[0].outcome, CleanOutcome::partly_removed);
    EXPECT_EQ(report.outcomes[0].freed_bytes, test::FILL_TARGET_BYTES);
    EXPECT_TRUE(path_exists(target / "held" / "locked.db"));
    // Only held and held\locked.db are left.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(target), fs::recursive_directory_iterator()), 2);
    EXPECT_TRUE(sentinel.intact());
}

TEST(RemoveTreeWin, ALockedFileTargetIsReportedAndARetryHookSeesIt) {
    test::TempDir dir;
    const auto file = dir / "single.log";
    test::Sentinel::write_text(file, "x");
    const ScopedHandle held(
        CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(held.valid());
    std::vector<RemovalStep> steps;
    const auto result = remove_tree(file, ProtectedLocations{}, [&](const FailedStep& step) {
        steps.push_back(step.step);
        SystemCleaner::clear_readonly_and_retry(step);
    });
    EXPECT_EQ(result.outcome, RemovalOutcome::incomplete);
    EXPECT_EQ(result.removed_bytes, 0);
    EXPECT_EQ(steps, std::vector<RemovalStep>{RemovalStep::delete_entry});
    EXPECT_TRUE(path_exists(file));
}

}  // namespace
}  // namespace sorvanta

#endif
