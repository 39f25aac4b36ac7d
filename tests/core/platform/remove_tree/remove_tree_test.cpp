#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cleaner.h"
#include "core/platform/path_checks.h"
#include "core/platform/remove_tree/remove_tree.h"
#include "support/deletion_fixture.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

RemovalResult remove_with_hook(const fs::path& path, const ProtectedLocations& protected_locations = {}) {
    return remove_tree(path, protected_locations, SystemCleaner::clear_readonly_and_retry);
}

TEST(RemoveTree, RemovesEverythingInsideAndTheTopFolderButNothingBeside) {
    test::TempDir dir;
    const test::Sentinel sentinel(dir / "sentinel");
    test::fill_target(dir / "target");
    test::Sentinel::write_text(dir / "target-sibling.txt", "stays");

    const auto result = remove_with_hook(dir / "target");
    EXPECT_EQ(result.outcome, RemovalOutcome::removed);
    EXPECT_FALSE(path_exists(dir / "target"));
    EXPECT_TRUE(path_exists(dir / "target-sibling.txt"));
    EXPECT_TRUE(sentinel.intact());
}

// A cache's shape brings in the walkers that share its folders, several levels down: read-only
// files among them, every byte counted once, and the folder beside it untouched.
TEST(RemoveTree, AWideTreeIsRemovedExactlyByWalkersSideBySide) {
    test::TempDir dir;
    const test::Sentinel sentinel(dir / "sentinel");
    const auto target = dir / "cache";
    const std::int64_t content_bytes = test::make_cache_shaped_tree(target, 10);
    for (int a = 0; a < 10; ++a) {
        fs::permissions(target / "content" / "sha" / std::to_string(a) / "3" / "blob", fs::perms::owner_read,
                        fs::perm_options::replace);
    }

    const RemovalResult result = remove_with_hook(target / "content");
    EXPECT_EQ(result.outcome, RemovalOutcome::removed);
    EXPECT_EQ(result.removed_bytes, content_bytes);
    EXPECT_FALSE(path_exists(target / "content"));
    for (int a = 0; a < 10; ++a) {
        EXPECT_TRUE(path_exists(target / "index" / "sha" / std::to_string(a) / "9" / "blob"));
    }
    EXPECT_TRUE(sentinel.intact());
}

TEST(RemoveTree, RemovesAReadOnlyFileTarget) {
    test::TempDir dir;
    const auto file = dir / "lonely.log";
    test::Sentinel::write_text(file, "x");
    fs::permissions(file, fs::perms::owner_read, fs::perm_options::replace);

    EXPECT_EQ(remove_with_hook(file).outcome, RemovalOutcome::removed);
    EXPECT_FALSE(path_exists(file));
}

TEST(RemoveTree, AMissingPathCountsAsRemovedAndARelativeOneFails) {
    test::TempDir dir;
    EXPECT_EQ(remove_with_hook(dir / "never-was").outcome, RemovalOutcome::removed);
    EXPECT_EQ(remove_with_hook(dir / "never-was" / "below").outcome, RemovalOutcome::removed);
    EXPECT_EQ(remove_with_hook("relative-folder").outcome, RemovalOutcome::failed);
}

TEST(RemoveTree, EmptyFolderGoes) {
    test::TempDir dir;
    fs::create_directories(dir / "empty");
    EXPECT_EQ(remove_with_hook(dir / "empty").outcome, RemovalOutcome::removed);
    EXPECT_FALSE(path_exists(dir / "empty"));
}

// The protected folder and its ancestors are recognised by identity, however they are spelled.
TEST(RemoveTree, ProtectedFolderAndEveryFolderAboveItAreRefusedWhateverTheSpelling) {
    test::TempDir dir;
    const auto profile = dir / "Users/tester";
    test::fill_target(profile);
    test::fill_target(dir / "Users/other");
    fs::create_directories(profile / "sub");
    ProtectedLocations protected_locations;
    protected_locations.protect(profile);

    const std::string base = dir.path().string();
    const char sep = static_cast<char>(fs::path::preferred_separator);
    std::vector<std::string> spellings{
        base + sep + "Users" + sep + "tester",
        base + sep + "Users" + sep + "tester" + sep,
        base + sep + "Users" + sep + "." + sep + "tester",
        base + sep + "Users" + sep + "tester" + sep + "sub" + sep + "..",
        base + sep + "Users" + sep + "other" + sep + ".." + sep + "tester",
        base + sep + "Users",
        base,
    };
#ifdef _WIN32
    spellings.push_back(base + "\\USERS\\TESTER");
    spellings.push_back("\\\\?\\" + base + "\\Users\\tester");
#endif
    for (const auto& spelling : spellings) {
        SCOPED_TRACE(spelling);
        EXPECT_EQ(remove_with_hook(fs::path(spelling), protected_locations).outcome, RemovalOutcome::protected_location);
        EXPECT_TRUE(path_exists(profile / "a.txt"));
        EXPECT_TRUE(path_exists(profile / "sub" / "readonly.txt"));
    }
#ifdef _WIN32
    // Names are taken as spelled, never resolved the Windows way: "tester." is not "tester" but
    // another name, with nothing behind it.
    EXPECT_EQ(remove_with_hook(fs::path(base + "\\Users\\tester."), protected_locations).outcome,
              RemovalOutcome::removed);
    EXPECT_TRUE(path_exists(profile / "a.txt"));
#endif
    EXPECT_EQ(remove_with_hook(dir / "Users/other", protected_locations).outcome, RemovalOutcome::removed);
    EXPECT_TRUE(path_exists(profile / "a.txt"));
}

TEST(RemoveTree, NamesOutsideTheBasicPlaneAreRemoved) {
    test::TempDir dir;
    const auto target = dir / "target";
    const fs::path odd = fs::path(u8"emoji-\U0001F600-\U0001D11E");
    test::Sentinel::write_text(target / odd / odd, "x");
    test::Sentinel::write_text(target / fs::path(u8"caf\u00e9.txt"), "x");

    EXPECT_EQ(remove_with_hook(target).outcome, RemovalOutcome::removed);
    EXPECT_FALSE(path_exists(target));
}

struct DepthCase {
    const char* label;
    std::size_t name_length;
    int levels;
    bool beyond_unix_path_limit;
};

class RemoveTreeDepth : public ::testing::TestWithParam<DepthCase> {};

TEST_P(RemoveTreeDepth, RemovesTheWholeTreeAndNothingBeside) {
    const DepthCase& c = GetParam();
    if (c.beyond_unix_path_limit && test::running_under_wine()) {
        GTEST_SKIP() << "Wine cannot hold paths beyond 4096 bytes; the native lane runs this case";
    }
    test::TempDir dir;
    const auto target = dir / "target";
    fs::create_directories(target);
    ASSERT_TRUE(test::make_nested(target, std::string(c.name_length, 'n'), c.levels));
    const test::Sentinel sentinel(dir / "sentinel");

    EXPECT_EQ(remove_with_hook(target).outcome, RemovalOutcome::removed);
    EXPECT_FALSE(path_exists(target));
    EXPECT_TRUE(sentinel.intact());
}

INSTANTIATE_TEST_SUITE_P(Trees, RemoveTreeDepth,
                         ::testing::Values(DepthCase{"over260", 200, 15, false},
                                           DepthCase{"long_names_50_levels", 200, 50, true},
                                           DepthCase{"levels_300", 1, 300, false},
                                           DepthCase{"levels_10000", 1, 10000, true}),
                         [](const auto& param_info) { return std::string(param_info.param.label); });

}  // namespace
}  // namespace sorvanta
