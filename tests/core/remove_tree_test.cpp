#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cleaner.h"
#include "core/utils/remove_tree.h"
#include "deletion_fixture.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

RemovalResult remove_with_hook(const fs::path& path, const ProtectedLocations& protected_locations = {}) {
    return remove_tree(path, protected_locations, SystemCleaner::_force_remove_readonly);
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
    spellings.push_back(base + "\\Users\\tester.");
    spellings.push_back("\\\\?\\" + base + "\\Users\\tester");
#endif
    for (const auto& spelling : spellings) {
        SCOPED_TRACE(spelling);
        EXPECT_EQ(remove_with_hook(fs::path(spelling), protected_locations).outcome, RemovalOutcome::protected_location);
        EXPECT_TRUE(path_exists(profile / "a.txt"));
        EXPECT_TRUE(path_exists(profile / "sub" / "readonly.txt"));
    }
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

TEST(RemoveTree, LongNamesFiftyLevelsDeepAreRemoved) {
    test::TempDir dir;
    const auto target = dir / "target";
    fs::create_directories(target);
    ASSERT_TRUE(test::make_nested(target, std::string(200, 'n'), 50));
    const test::Sentinel sentinel(dir / "sentinel");

    EXPECT_EQ(remove_with_hook(target).outcome, RemovalOutcome::removed);
    EXPECT_FALSE(path_exists(target));
    EXPECT_TRUE(sentinel.intact());
}

TEST(RemoveTree, TenThousandLevelsDeepAreRemovedWithoutRecursion) {
    test::TempDir dir;
    const auto target = dir / "target";
    fs::create_directories(target);
    ASSERT_TRUE(test::make_nested(target, "d", 10000));

    EXPECT_EQ(remove_with_hook(target).outcome, RemovalOutcome::removed);
    EXPECT_FALSE(path_exists(target));
}

}  // namespace
}  // namespace sorvanta
