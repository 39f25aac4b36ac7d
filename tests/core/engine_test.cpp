#include <gtest/gtest.h>

#include <sstream>

#include "core/engine.h"
#include "support/fixture.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> offered_paths(const ScanResult& result) {
    std::vector<fs::path> paths;
    for (const TargetPtr& target : result.all_targets()) {
        paths.push_back(target->path);
    }
    return paths;
}

bool offers(const ScanResult& result, const fs::path& path) {
    const auto paths = offered_paths(result);
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

// The scanner, the cleaner and the boost of one engine keep the machine they were made on, however
// the environment changes afterwards.
TEST(Engine, ScansAndCleansTheMachineItsPictureWasTakenOf) {
    test::TempDir dir;
    std::ostringstream messages;
    const test::FakeProfile first(dir / "first");
    test::write_file(first.local / "npm-cache/_cacache/index-v5/a", 4096);
    test::write_file(first.profile / "Documents/thesis.docx", 100);
    const Engine engine = engine_for_this_machine(messages);

    const test::FakeProfile second(dir / "second");
    test::write_file(second.local / "npm-cache/_cacache/index-v5/b", 4096);
    const ScanResult result = engine.scanner.run_scan();
    EXPECT_TRUE(offers(result, first.local / "npm-cache"));
    EXPECT_FALSE(offers(result, second.local / "npm-cache"));

    // The first profile's Documents stays protected for this engine's cleaner, whatever
    // USERPROFILE says now.
    const CleanProgressReport report = engine.cleaner.clean_targets(
        {make_target("doc", "Documents", first.profile / "Documents", 100, CategoryType::SYSTEM_JUNK,
                     SafetyLevel::SAFE, "d")});
    EXPECT_EQ(report.freed_bytes, 0);
    EXPECT_TRUE(fs::exists(first.profile / "Documents/thesis.docx"));
}

// A test, or a tool, pictures a profile of its choosing without touching the environment.
TEST(Engine, APictureOfAGivenProfileScansThatProfile) {
    test::TempDir dir;
    std::ostringstream messages;
    const test::FakeProfile environment(dir / "environment");
    test::write_file(environment.local / "npm-cache/_cacache/index-v5/a", 4096);
    StandardFolders given;
    given.user_profile = dir / "given/Users/ana";
    given.local_app_data = given.user_profile / "AppData/Local";
    given.app_data = given.user_profile / "AppData/Roaming";
    given.temp_dir = given.local_app_data / "Temp";
    test::write_file(given.local_app_data / "npm-cache/_cacache/index-v5/b", 4096);
    test::write_file(given.temp_dir / "setup.log", 2048);
    test::make_old(given.temp_dir);

    const Engine engine =
        engine_for(std::make_shared<const Machine>(picture_of_windows_profile(given)), messages);
    const ScanResult result = engine.scanner.run_scan();
    EXPECT_TRUE(offers(result, given.local_app_data / "npm-cache"));
    EXPECT_TRUE(offers(result, given.temp_dir));
    EXPECT_FALSE(offers(result, environment.local / "npm-cache"));
    EXPECT_TRUE(engine.machine->protected_locations.guards(given.user_profile));
    EXPECT_TRUE(engine.machine->protected_locations.guards(given.local_app_data));
}

}  // namespace
}  // namespace sorvanta
