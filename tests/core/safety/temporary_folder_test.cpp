#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/cleaner.h"
#include "core/safety/protected_paths.h"
#include "support/fixture.h"
#include "support/this_machine.h"

// Which folders a TEMP variable may name for the temporary-folder row to empty them: the defaults
// and folders plainly named Temp or Tmp outside the user's own folders, whatever the spelling.
namespace sorvanta {
namespace {

namespace fs = std::filesystem;
using test::write_file;

constexpr auto SEPARATOR = fs::path::preferred_separator;

fs::path with_trailing_separator(const fs::path& folder) {
    return fs::path(folder.native() + fs::path::string_type(1, SEPARATOR));
}

// A link made here, or an empty path where this system cannot make one (Wine).
fs::path link_to(const fs::path& target, const fs::path& link) {
    std::error_code error;
    fs::create_directories(link.parent_path(), error);
    fs::create_directory_symlink(target, link, error);
    return !error && fs::is_symlink(link) ? link : fs::path{};
}

struct Case {
    std::string label;
    fs::path folder;
    bool temporary;
};

TEST(TemporaryFolder, OnlyDefaultsAndPlainTempFoldersOutsideTheUsersOwnFoldersAreTemporary) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const fs::path documents = fake.profile / "Documents";
    for (const fs::path& folder :
         {fake.temp, fake.windows / "Temp", documents / "Temp" / "Temp", fake.profile / "Saved Games", fake.profile / "Temp",
          fake.local / "Google" / "Temp", fake.roaming / "Zoom", dir / "Temp", dir / "tmp", dir / "stuff"}) {
        write_file(folder / "file.txt", 10);
    }
    const ProtectedLocations locations = ProtectedLocations::of_this_system();
    std::vector<Case> cases{
        {"the default", fake.temp, true},
        {"the Windows folder's", fake.windows / "Temp", true},
        {"Temp on its own", dir / "Temp", true},
        {"tmp on its own", dir / "tmp", true},
        {"Local", fake.local, false},
        {"Local with a trailing separator", with_trailing_separator(fake.local), false},
        {"Temp\\..", fake.temp / "..", false},
        {"AppData", fake.profile / "AppData", false},
        {"Roaming", fake.roaming, false},
        {"an application's folder", fake.roaming / "Zoom", false},
        {"the profile", fake.profile, false},
        {"Documents", documents, false},
        {"Saved Games", fake.profile / "Saved Games", false},
        {"Temp in Documents", documents / "Temp", false},
        {"Temp in the profile, Wine's default", fake.profile / "Temp", true},
        {"Temp in a temporary folder in Documents", documents / "Temp" / "Temp", false},
        {"Temp in an application's folder", fake.local / "Google" / "Temp", false},
        {"a folder of another name", dir / "stuff", false},
        {"the root", dir.path().root_path(), false},
    };
    if (const fs::path link = link_to(documents, dir / "links" / "Temp"); !link.empty()) {
        cases.push_back({"a link named Temp to Documents", link, false});
    }
    if (const fs::path link = link_to(dir / "stuff", dir / "other-links" / "Temp"); !link.empty()) {
        cases.push_back({"a link named Temp to another folder", link, false});
    }
    for (const Case& c : cases) {
        EXPECT_EQ(locations.is_temporary_folder(c.folder), c.temporary) << c.label << ": " << c.folder;
    }
}

TEST(TemporaryFolder, AFolderToEmptyIsRefusedAtCleanTimeUnlessItIsTemporary) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    write_file(fake.local / "Google" / "Chrome" / "User Data" / "Default" / "Bookmarks", 300);
    write_file(fake.temp / "old.tmp", 200);
    TargetList targets;
    for (const fs::path& folder : {fake.local, fake.temp}) {
        TargetPtr target = make_target("sys_user_temp", "User Temporary Files", folder, 1, CategoryType::SYSTEM_JUNK,
                                       SafetyLevel::SAFE, "d");
        target->keep_folder = true;
        targets.push_back(std::move(target));
    }
    const CleanProgressReport report = SystemCleaner(DiskOperations{}).clean_targets(targets);
    ASSERT_EQ(report.outcomes.size(), 2u);
    EXPECT_EQ(report.outcomes[0].outcome, CleanOutcome::refused);
    EXPECT_TRUE(fs::exists(fake.local / "Google" / "Chrome" / "User Data" / "Default" / "Bookmarks"));
    EXPECT_EQ(report.outcomes[1].outcome, CleanOutcome::removed);
    EXPECT_FALSE(fs::exists(fake.temp / "old.tmp"));
    EXPECT_TRUE(fs::is_directory(fake.temp));
}

}  // namespace
}  // namespace sorvanta
