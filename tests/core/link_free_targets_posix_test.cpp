// Links in the middle of a target's path, made by the test itself: the scan does not offer what
// lies through one, and a path swapped for one after the scan is refused by the clean.
#ifndef _WIN32

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <sstream>
#include <string>

#include "core/engine.h"
#include "core/rules/winapp2_file.h"
#include "core/text/path_text.h"
#include "support/deletion_fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

// True for a target at the path or below it, judged by spelling alone. The added slash keeps a
// sibling such as CodeOld from passing for something inside Code; a target that merely holds the
// path does not count.
bool offers(const ScanResult& result, const fs::path& path) {
    const TargetList targets = result.all_targets();
    return std::any_of(targets.begin(), targets.end(), [&](const TargetPtr& t) {
        return fs::path(t->path).lexically_normal() == path.lexically_normal() ||
               path_to_utf8(t->path).starts_with(path_to_utf8(path) + "/");
    });
}

bool told(const std::string& messages, const std::string& line) { return messages.find(line) != std::string::npos; }

TEST(LinkFreeScan, ABuiltInRowAndARuleReachedThroughALinkAreNotOffered) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const fs::path documents = fake.profile / "Documents";
    // The user's files sit where the rows would delete, had they followed the links.
    const test::Sentinel dl(documents / "dl" / "Cache");
    // A rule's link leads outside the known folders, which the rules refuse on their own, so that
    // only the walk stands between the rule and the files.
    const test::Sentinel linked(dir.path() / "elsewhere" / "linked" / "Cache");
    fs::create_directories(fake.roaming);
    fs::create_directories(fake.local / "LinkedApp");
    // Code/Cache under the roaming folder now resolves to the sentinel's dl/Cache in Documents, so
    // following the link would put the user's files up for deletion.
    fs::create_directory_symlink(documents / "dl", fake.roaming / "Code");
    fs::create_directory_symlink(dir.path() / "elsewhere" / "linked", fake.local / "LinkedApp" / "data");
    // Beside them, the same places as real folders are offered.
    test::write_file(fake.local / "RealApp" / "data" / "Cache" / "blob", 100);
    test::write_file(fake.local / "pip" / "cache" / "wheel", 200);

    std::ostringstream messages;
    // Apart from their names the two rules differ in one respect, whether data is a link or a real
    // folder, so a difference in what is offered comes from the link.
    const Engine engine = engine_for_this_machine(
        messages, {parse_winapp2("[LinkedApp Cache *]\nFileKey1=%LocalAppData%\\LinkedApp\\data\\Cache|*.*|RECURSE\n"
                                 "[RealApp Cache *]\nFileKey1=%LocalAppData%\\RealApp\\data\\Cache|*.*|RECURSE\n")});
    const ScanResult result = engine.scanner.run_scan();

    EXPECT_FALSE(offers(result, fake.roaming / "Code"));
    EXPECT_FALSE(offers(result, fake.local / "LinkedApp"));
    EXPECT_TRUE(offers(result, fake.local / "RealApp" / "data" / "Cache"));
    EXPECT_TRUE(offers(result, fake.local / "pip" / "cache"));
    // The message names both the place the row asked for and the link above it, here Code/Cache
    // and Code.
    EXPECT_TRUE(told(messages.str(), "VS Code Workspace Storage & Cache (Cache): " + path_to_utf8(fake.roaming / "Code" / "Cache") +
                                         " is reached through a link (" + path_to_utf8(fake.roaming / "Code") +
                                         "); skipped"))
        << messages.str();
    EXPECT_TRUE(told(messages.str(), path_to_utf8(fake.local / "LinkedApp" / "data" / "Cache") +
                                         " is reached through a link (" +
                                         path_to_utf8(fake.local / "LinkedApp" / "data") + "); skipped"))
        << messages.str();

    // Everything the scan offered goes; what lies through the links stays.
    const auto report = engine.cleaner.clean_targets(result.all_targets());
    // The offered pip cache is gone, which shows that the clean did run and that the sentinels did
    // not survive for want of one.
    EXPECT_FALSE(fs::exists(fake.local / "pip" / "cache"));
    EXPECT_TRUE(report.errors.empty()) << ::testing::PrintToString(report.errors);
    EXPECT_TRUE(dl.intact());
    EXPECT_TRUE(linked.intact());
}

TEST(LinkFreeScan, TheLinuxCatalogueGivesWayToALinkAsWell) {
    test::TempDir dir;
    const fs::path home = dir / "home" / "tester";
    // A deque builds each override in place and leaves the earlier ones where they are as it
    // grows.
    std::deque<test::EnvOverride> environment;
    environment.emplace_back("HOME", home);
    environment.emplace_back("TMPDIR", dir / "tmp");
    for (const char* name : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "USERPROFILE", "LOCALAPPDATA",
                             "APPDATA", "TEMP"}) {
        // Variables set on the machine running the test would otherwise steer the folders; without
        // USERPROFILE the Linux catalogue is chosen.
        environment.emplace_back(name, std::nullopt);
    }
    fs::create_directories(dir / "tmp");
    const test::Sentinel dl(home / "Documents" / "dl" / "Cache");
    fs::create_directories(home / ".config");
    fs::create_directory_symlink(home / "Documents" / "dl", home / ".config" / "discord");

    std::ostringstream messages;
    const Engine engine = engine_for_this_machine(messages);
    ASSERT_EQ(engine.scanner.machine().catalogue, CatalogueKind::LINUX);
    const ScanResult result = engine.scanner.run_scan();
    EXPECT_FALSE(offers(result, home / ".config" / "discord"));
    EXPECT_TRUE(told(messages.str(), "Discord Media & GPU Cache (Cache): " + path_to_utf8(home / ".config/discord/Cache") +
                                         " is reached through a link (" + path_to_utf8(home / ".config/discord") +
                                         "); skipped"))
        << messages.str();
    // Cleaning all that was offered checks the link's far side on disk as well as in the scan's
    // list.
    engine.cleaner.clean_targets(result.all_targets());
    EXPECT_TRUE(dl.intact());
}

TEST(LinkFreeScan, TheBoostLeavesAShaderCacheReachedThroughALink) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const test::Sentinel sentinel(dir / "elsewhere" / "DXCache");
    fs::create_directories(fake.local);
    // NVIDIA/DXCache now leads to the sentinel's folder, while D3DSCache beside it is a real
    // folder and must still be found.
    fs::create_directory_symlink(dir / "elsewhere", fake.local / "NVIDIA");
    test::write_file(fake.local / "D3DSCache" / "shader", 700);
    const TargetList found = system_boost_steps(test::this_machine()).find_shader_caches();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front()->path, fake.local / "D3DSCache");
    EXPECT_TRUE(sentinel.intact());
}

// The folder a target lies in is swapped for a link to the user's documents between the scan and
// the clean: deleted for good or sent to the bin, nothing through the link moves.
TEST(LinkFreeScan, AFolderSwappedForALinkAfterTheScanIsRefusedByTheClean) {
    // Each pass builds its own fixture, since the clean of the first one uses up the files.
    for (const bool recycling : {false, true}) {
        SCOPED_TRACE(recycling ? "recycling" : "deleting");
        test::TempDir dir;
        const test::FakeProfile fake(dir.path());
        const test::EnvOverride home("HOME", fake.profile);
        test::write_file(fake.local / "pip" / "cache" / "wheel", 200);
        test::write_file(fake.roaming / "Code" / "Cache" / "blob", 300);
        const Engine engine = engine_for_this_machine(std::cout);
        const ScanResult result = engine.scanner.run_scan();
        // The cache has to be offered while Code is a real folder, or the refusal below would
        // prove nothing.
        ASSERT_TRUE(offers(result, fake.roaming / "Code" / "Cache"));

        const fs::path documents = fake.profile / "Documents";
        const test::Sentinel sentinel(documents / "dl" / "Cache");
        fs::remove_all(fake.roaming / "Code");
        // The stored target path keeps its spelling, but Code/Cache now leads to
        // Documents/dl/Cache. The sentinel was put there first, so the swapped path exists and a
        // missing target cannot explain the result.
        fs::create_directory_symlink(documents / "dl", fake.roaming / "Code");

        TargetList targets = result.all_targets();
        // Safe targets are deleted even with the bin in use; raising the level sends these to the
        // bin in the recycling pass, so both ways of removal are tried.
        for (const TargetPtr& target : targets) {
            target->safety_level = SafetyLevel::CAUTION;
        }
        const auto report = engine.cleaner.clean_targets(targets, false, recycling);
        // Compared at the end of the line, because the error opens with the target's name.
        const std::string refusal = "a folder on its path is a link (" + path_to_utf8(fake.roaming / "Code") +
                                    "); links are never followed";
        EXPECT_TRUE(std::any_of(report.errors.begin(), report.errors.end(),
                                [&](const std::string& line) { return line.ends_with(refusal); }))
            << ::testing::PrintToString(report.errors);
        EXPECT_TRUE(sentinel.intact());
        // One refused target does not stop the rest: the real pip cache is cleaned in both passes.
        EXPECT_FALSE(fs::exists(fake.local / "pip" / "cache" / "wheel"));
    }
}

}  // namespace
}  // namespace sorvanta

#endif
