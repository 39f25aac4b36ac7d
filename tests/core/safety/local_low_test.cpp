#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/cleaner.h"
#include "core/safety/protected_paths.h"
#include "support/fixture.h"
#include "support/this_machine.h"

// AppData\LocalLow is the user's own folder like Local and Roaming: what games and sandboxed
// programs keep there (saves, settings) is never junk for lying there.
namespace sorvanta {
namespace {

namespace fs = std::filesystem;
using test::write_file;

fs::path with_trailing_separator(const fs::path& folder) {
    return fs::path(folder.native() + fs::path::string_type(1, fs::path::preferred_separator));
}

TEST(LocalLow, IsAStandardFolderOfThePictureBelowItsProfile) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    EXPECT_EQ(test::this_machine()->folders.local_low, fake.local_low);
}

TEST(LocalLow, IsProtectedAsItselfAndWhatLiesInItIsNotJunkByPlace) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const fs::path game = fake.local_low / "Team Cherry" / "Hollow Knight";
    write_file(game / "user1.dat", 300);
    write_file(fake.local_low / "Temp" / "session.tmp", 200);
    const ProtectedLocations locations = test::this_machines_locations();
    for (const fs::path& spelling :
         {fake.local_low, with_trailing_separator(fake.local_low), fake.local_low / ".", game / ".." / ".."}) {
        EXPECT_TRUE(locations.guards(spelling)) << spelling;
        EXPECT_TRUE(locations.forbids_emptying(spelling)) << spelling;
        EXPECT_FALSE(locations.is_temporary_folder(spelling)) << spelling;
        EXPECT_FALSE(locations.is_app_data_folder(spelling)) << spelling;
    }
    for (const fs::path& child : {fake.local_low / "Team Cherry", game, fake.local_low / "Temp"}) {
        EXPECT_TRUE(locations.forbids_emptying(child)) << child;
        EXPECT_FALSE(locations.is_temporary_folder(child)) << child;
    }
}

TEST(LocalLow, ACleanRefusesItAndEmptiesNothingInIt) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const fs::path save = fake.local_low / "Team Cherry" / "Hollow Knight" / "user1.dat";
    write_file(save, 300);
    TargetList targets;
    targets.push_back(make_target("local_low", "LocalLow", fake.local_low, 300, CategoryType::SYSTEM_JUNK,
                                  SafetyLevel::SAFE, "d"));
    for (const fs::path& folder : {fake.local_low, fake.local_low / "Team Cherry"}) {
        TargetPtr emptied =
            make_target("emptied", "Emptied", folder, 300, CategoryType::SYSTEM_JUNK, SafetyLevel::SAFE, "d");
        emptied->keep_folder = true;
        targets.push_back(std::move(emptied));
    }
    const CleanProgressReport report = SystemCleaner(DiskOperations{}).clean_targets(targets);
    ASSERT_EQ(report.outcomes.size(), targets.size());
    for (const auto& outcome : report.outcomes) {
        EXPECT_EQ(outcome.outcome, CleanOutcome::refused);
    }
    EXPECT_EQ(report.freed_bytes, 0);
    EXPECT_TRUE(fs::exists(save));
}

}  // namespace
}  // namespace sorvanta
