// Link-safety tests of the Windows lane. The links are made from the Linux side by
// make_link_fixture.sh (a CTest fixture step), because Wine cannot make them itself.
#include <gtest/gtest.h>

#include "core/cleaner.h"
#include "core/platform/path_checks.h"
#include "core/platform/remove_tree/remove_tree.h"
#include "support/deletion_fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

fs::path fixture_root() { return test::test_program_folder() / "deletion-links"; }

TEST(DeletionLinks, LinksInsideATargetNeverLeadTheRemovalOut) {
    const fs::path root = fixture_root();
    if (!fs::exists(root / "target")) {
        GTEST_SKIP() << "run through CTest: the deletion_link_fixture step makes the links";
    }
    const test::Sentinel sentinel(root / "sentinel");
    const auto report = SystemCleaner(DiskOperations{}).clean_targets(
        {make_target("id", "Linked Cache", root / "target", 9, CategoryType::SYSTEM_JUNK, SafetyLevel::SAFE, "d")});

    EXPECT_TRUE(sentinel.intact());
    EXPECT_FALSE(path_exists(root / "target" / "a.txt"));
    EXPECT_FALSE(path_exists(root / "target" / "sub" / "b.txt"));
    EXPECT_TRUE(report.errors.empty());
    // The files that went are counted, links nothing. Under Wine a link may refuse to go; then the
    // target stays and is reported.
    EXPECT_EQ(report.freed_bytes, 9);
    if (path_exists(root / "target")) {
        ASSERT_EQ(report.skipped.size(), 1u);
        EXPECT_EQ(report.skipped[0], "Locked file in use: Linked Cache");
    }
}

TEST(DeletionLinks, ATargetThatIsItselfALinkIsLeftInPlace) {
    const fs::path root = fixture_root();
    if (!fs::exists(root / "top-link")) {
        GTEST_SKIP() << "run through CTest: the deletion_link_fixture step makes the links";
    }
    const test::Sentinel sentinel(root / "sentinel");
    for (const std::wstring spelling : {L"\\top-link", L"\\top-link\\", L"\\top-file-link"}) {
        SCOPED_TRACE(fs::path(spelling).string());
        const fs::path spelled(root.wstring() + spelling);
        EXPECT_EQ(remove_tree(spelled, ProtectedLocations{}, SystemCleaner::clear_readonly_and_retry).outcome,
                  RemovalOutcome::top_is_link);
    }
    EXPECT_TRUE(path_exists(root / "top-file-link"));
    const auto report = SystemCleaner(DiskOperations{}).clean_targets(
        {make_target("id", "Link", root / "top-link", 9, CategoryType::SYSTEM_JUNK, SafetyLevel::SAFE, "d")});
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0].rfind("Failed to clean 'Link': ", 0), 0u);
    EXPECT_TRUE(path_exists(root / "top-link"));
    EXPECT_TRUE(sentinel.intact());
}

TEST(DeletionLinks, JunctionsNeedAFixtureThisLaneCannotMake) {
    GTEST_SKIP() << "Wine has no junctions: a Unix link is the only reparse point it shows, covered above";
}

}  // namespace
}  // namespace sorvanta
