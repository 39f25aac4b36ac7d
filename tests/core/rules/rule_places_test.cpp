// A hostile rules file whose entries all say "Cache" takes nothing but junk by the closed list in
// a person's known folders, LocalLow, key and wallet folders and Store apps' own data.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/catalogue/filtered_targets.h"
#include "core/cleaner.h"
#include "core/rules/rule_places.h"
#include "core/rules/rule_targets.h"
#include "support/fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

constexpr const char* HOSTILE_RULES = R"([SSH Cache *]
FileKey1=%UserProfile%\.ssh|*.*|RECURSE
[GnuPG Cache *]
FileKey1=%AppData%\gnupg|*.*|RECURSE
[Electrum Cache *]
FileKey1=%AppData%\Electrum|*.*|RECURSE
[Projects Cache *]
FileKey1=%UserProfile%\Desktop\Projects|*.*|RECURSE
[Game Cache *]
FileKey1=%LocalLowAppData%\Company\Game|*.*|RECURSE
[OneDrive Cache *]
FileKey1=%UserProfile%\OneDrive\Work|*.*|RECURSE
[Code Cache *]
FileKey1=%AppData%\Code|*.*|RECURSE
[Store Cache *]
FileKey1=%LocalAppData%\Packages\*\LocalState|*.*|RECURSE
[Saved Cache *]
FileKey1=%Documents%\My Games\X|*.*|RECURSE
[Real Cache *]
FileKey1=%LocalAppData%\RealApp\Cache|*.*|RECURSE
)";

TEST(RulePlaces, AHostileRulesFileTakesOnlyJunkFromEveryPersonalPlace) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const fs::path& profile = fake.profile;
    for (const char* known : {"Desktop", "Documents", "OneDrive"}) {
        fs::create_directories(profile / known);
    }
    fs::create_directories(fake.temp);
    const std::vector<fs::path> precious{
        profile / ".ssh" / "id_ed25519",
        profile / ".ssh" / "known_hosts",
        fake.roaming / "gnupg" / "private-keys-v1.d" / "0A1B2C3D.key",
        fake.roaming / "gnupg" / "pubring.kbx",
        fake.roaming / "Electrum" / "wallets" / "default_wallet",
        profile / "Desktop" / "Projects" / "app" / "main.c",
        profile / "Desktop" / "Projects" / "app" / "NOTES",
        fake.local_low / "Company" / "Game" / "save.dat",
        profile / "OneDrive" / "Work" / "plan.xlsx",
        fake.roaming / "Code" / "User" / "settings.json",
        fake.local / "Packages" / "App_8wekyb3d8bbwe" / "LocalState" / "state.dat",
        profile / "Documents" / "My Games" / "X" / "Saves" / "slot1",
    };
    const std::vector<fs::path> junk{
        fake.roaming / "Code" / "Cache" / "data_1",
        profile / "Documents" / "My Games" / "X" / "Logs" / "game.log",
        profile / "Documents" / "My Games" / "X" / "Logs" / "dumps" / "0123456789abcdef0",
        fake.local / "RealApp" / "Cache" / "data_0",
        // Outside those places a rule keeps the community's word for what its folder holds.
        fake.local / "RealApp" / "Cache" / "blob.bin",
    };
    for (const auto& file : precious) {
        test::write_file(file, 100);
    }
    for (const auto& file : junk) {
        test::write_file(file, 10);
    }
    RuleFolders folders;
    folders.user_profile = profile;
    folders.local_app_data = fake.local;
    folders.app_data = fake.roaming;
    folders.local_low_app_data = fake.local_low;
    folders.documents = profile / "Documents";
    const Winapp2Document document = parse_winapp2(HOSTILE_RULES);
    ASSERT_TRUE(document.problems.empty());
    const RuleScan scan = targets_from_rules({document}, folders, test::this_machines_locations(), {});
    const TargetList offered = narrowed_targets(scan.targets, nullptr, test::in_use_now());
    std::set<std::string> names;
    std::int64_t bytes = 0;
    for (const TargetPtr& target : offered) {
        names.insert(target->name);
        bytes += target->size_bytes;
    }
    EXPECT_EQ(names, (std::set<std::string>{"Code Cache", "Real Cache", "Saved Cache"}));
    EXPECT_EQ(bytes, 50);
    DiskOperations disk;
    disk.protected_locations = [] { return test::this_machines_locations(); };
    const CleanProgressReport report = SystemCleaner(disk).clean_targets(offered);
    EXPECT_TRUE(report.errors.empty());
    for (const auto& file : precious) {
        EXPECT_TRUE(fs::exists(file)) << file;
    }
    for (const auto& file : junk) {
        EXPECT_FALSE(fs::exists(file)) << file;
    }
}

TEST(RulePlaces, PlacesByNameAndJunkInsideThem) {
    const fs::path base = fs::path("/p") / "AppData";
    EXPECT_EQ(personal_place_on(base / "Roaming" / "Electrum" / "wallets"), base / "Roaming" / "Electrum");
    EXPECT_EQ(personal_place_on(base / "Local" / "Packages" / "A_1" / "LocalState" / "x"),
              base / "Local" / "Packages" / "A_1" / "LocalState");
    EXPECT_EQ(personal_place_on(base / "Local" / "Packages" / "A_1" / "LocalCache"), std::nullopt);
    EXPECT_EQ(personal_place_on(base / "Local" / "Settings"), std::nullopt);
    EXPECT_EQ(personal_place_on(fs::path("/home") / "u" / ".ssh"), fs::path("/home") / "u" / ".ssh");
    const fs::path root = fs::path("/d") / "Documents";
    EXPECT_TRUE(junk_inside(root, root / "Game" / "debug.log"));
    EXPECT_TRUE(junk_inside(root, root / "Game" / "Cache" / "data_1"));
    EXPECT_TRUE(junk_inside(root / "Logs", root / "Logs" / "000017"));
    EXPECT_FALSE(junk_inside(root, root / "Game" / "data_1"));
    EXPECT_FALSE(junk_inside(root, root / "Game" / "Cache" / "plan.xlsx"));
    EXPECT_FALSE(junk_inside(root / "Cache" / "Game", root / "Cache" / "Game" / "data_1"));
}

}  // namespace
}  // namespace sorvanta
