#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/catalogue/filtered_targets.h"
#include "core/cleaner.h"
#include "core/platform/registry_keys.h"
#include "core/rules/rule_fixture.h"
#include "core/rules/rule_targets.h"
#include "support/deletion_fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

TEST_F(RuleFixture, ACacheEntryTakesEveryKeyMeasuredExactly) {
    const fs::path discord = fake_.roaming / "discord";
    test::write_file(discord / "Cache" / "data_0", 100);
    test::write_file(discord / "Cache" / "index" / "deep", 20);
    test::write_file(discord / "Code Cache" / "js" / "a", 7);
    test::write_file(discord / "Code Cache" / "b", 3);
    test::write_file(discord / "settings.json", 5000);
    const RuleScan scan = rules_scan(
        "[Discord Cache *]\n"
        "LangSecRef=3021\n"
        "DetectFile=%AppData%\\discord\n"
        "FileKey1=%AppData%\\discord\\Cache|*.*|RECURSE\n"
        "FileKey2=%AppData%\\discord\\Code Cache|*|REMOVESELF\n"
        "FileKey3=%AppData%\\discord\\Empty|*.*\n");
    EXPECT_EQ(scan.refusals, Lines{});
    auto targets = by_name(scan);
    ASSERT_EQ(targets.size(), 2U);
    const TargetPtr cache = targets["Discord Cache (Cache)"];
    const TargetPtr code = targets["Discord Cache (Code Cache)"];
    ASSERT_TRUE(cache && code);
    EXPECT_EQ(cache->path, discord / "Cache");
    EXPECT_EQ(cache->size_bytes, 120);
    EXPECT_EQ(cache->item_count, 2);
    EXPECT_TRUE(cache->keep_folder);
    // Every file at every depth: only the safety net of personal names is left in its filter.
    ASSERT_TRUE(cache->filter);
    EXPECT_TRUE(cache->filter->takes_whole_folders());
    EXPECT_EQ(cache->filter->what_it_keeps(), "");
    EXPECT_EQ(code->size_bytes, 10);
    EXPECT_FALSE(code->keep_folder);
    EXPECT_TRUE(code->named_by_rule);
    EXPECT_EQ(code->category, CategoryType::APP_LEFTOVERS);
    EXPECT_EQ(code->safety_level, SafetyLevel::RECOMMENDED);
    EXPECT_TRUE(code->checked);
    EXPECT_EQ(code->id.rfind("rule_discord_cache_", 0), 0U) << code->id;
    EXPECT_NE(code->id, cache->id);
    EXPECT_NE(code->description.find("rules file entry 'Discord Cache'"), std::string::npos) << code->description;
}

TEST_F(RuleFixture, APatternTakesOnlyTheMatchingFilesAndRecurseDecidesTheDepth) {
    const fs::path flat = fake_.local / "Flat";
    const fs::path deep = fake_.local / "Deep";
    for (const fs::path& folder : {flat, deep}) {
        test::write_file(folder / "a.log", 11);
        test::write_file(folder / "B.LOG", 13);
        test::write_file(folder / "keep.txt", 1000);
        test::write_file(folder / "sub" / "c.log", 17);
        test::write_file(folder / "sub" / "keep.dat", 1000);
    }
    const RuleScan scan = rules_scan(
        "[App Logs *]\n"
        "LangSecRef=3024\n"
        "FileKey1=%LocalAppData%\\Flat|*.log\n"
        "FileKey2=%LocalAppData%\\Deep|*.log|RECURSE\n");
    auto targets = by_name(scan);
    ASSERT_EQ(targets.size(), 2U);
    const TargetPtr flat_target = targets["App Logs (Flat)"];
    const TargetPtr deep_target = targets["App Logs (Deep)"];
    ASSERT_TRUE(flat_target && deep_target);
    EXPECT_EQ(flat_target->size_bytes, 24);
    EXPECT_EQ(flat_target->item_count, 2);
    EXPECT_EQ(flat_target->filter->what_it_keeps(), "not matching *.log or in subfolders");
    EXPECT_EQ(deep_target->size_bytes, 41);
    EXPECT_EQ(deep_target->filter->what_it_keeps(), "not matching *.log");
    EXPECT_EQ(deep_target->category, CategoryType::APP_LEFTOVERS);
}

TEST_F(RuleFixture, ExclusionsWarningsAndTheSameFolderNamedTwice) {
    const fs::path cache = fake_.local / "Thing" / "Cache";
    test::write_file(cache / "blob", 100);
    test::write_file(cache / "keep.dat", 1000);
    test::write_file(cache / "pinned" / "p", 1000);
    test::write_file(cache / "x" / "index.idx", 1000);
    test::write_file(cache / "x" / "more", 10);
    const fs::path logs = fake_.local / "Shared" / "logs";
    test::write_file(logs / "a.log", 1);
    test::write_file(logs / "b.tmp", 2);
    test::write_file(logs / "c.txt", 4);
    const RuleScan scan = rules_scan(
        "[Thing Cache *]\n"
        "LangSecRef=3029\n"
        "Warning=Signs you out of Thing.\n"
        "FileKey1=%LocalAppData%\\Thing\\Cache|*.*|RECURSE\n"
        "ExcludeKey1=FILE|%LocalAppData%\\Thing\\Cache\\|keep.dat\n"
        "ExcludeKey2=PATH|%LocalAppData%\\Thing\\Cache\\pinned\n"
        "ExcludeKey3=PATH|%LocalAppData%\\Thing|*.idx\n"
        "[Shared Logs *]\n"
        "FileKey1=%LocalAppData%\\Shared\\logs|*.log\n"
        "[Shared Temp Files *]\n"
        "FileKey1=%LocalAppData%\\Shared\\logs|*.tmp;*.LOG\n");
    auto targets = by_name(scan);
    ASSERT_EQ(targets.size(), 2U);
    const TargetPtr thing = targets["Thing Cache"];
    ASSERT_TRUE(thing);
    EXPECT_EQ(thing->size_bytes, 110);
    EXPECT_EQ(thing->safety_level, SafetyLevel::CAUTION);
    EXPECT_FALSE(thing->checked);
    EXPECT_EQ(thing->category, CategoryType::BROWSER_CACHE);
    EXPECT_NE(thing->description.find("Signs you out of Thing."), std::string::npos);
    const TargetPtr shared = targets["Shared Logs"];
    ASSERT_TRUE(shared) << "the second naming of the folder joins the first";
    EXPECT_EQ(shared->size_bytes, 3);
    EXPECT_EQ(shared->filter->what_it_keeps(), "not matching *.log, *.tmp or in subfolders");
}

TEST_F(RuleFixture, DetectionDecidesWhetherAnEntryCountsAtAll) {
    test::write_file(fake_.local / "Present" / "logs" / "a.log", 5);
    test::write_file(fake_.local / "Present" / "other logs" / "b.log", 5);
    test::write_file(fake_.local / "Google" / "Chrome" / "User Data" / "Default" / "Cache" / "data_1", 9);
    const std::string rules =
        "[Absent Logs *]\n"
        "DetectFile=%LocalAppData%\\Absent\n"
        "Detect=HKCU\\Software\\Absent\n"
        "FileKey1=%LocalAppData%\\Present\\logs|*.*\n"
        "[Registry Logs *]\n"
        "Detect=HKCU\\Software\\Present\n"
        "FileKey1=%LocalAppData%\\Present\\logs|*.*\n"
        "[Wildcard Logs *]\n"
        "DetectFile=%LocalAppData%\\Pres*\n"
        "FileKey1=%LocalAppData%\\Present\\other logs|*.log\n"
        "[Chrome Caches *]\n"
        "SpecialDetect=DET_CHROME\n"
        "FileKey1=%LocalAppData%\\Google\\Chrome\\User Data\\*\\Cache|*.*\n"
        "[Opera Caches *]\n"
        "SpecialDetect=DET_OPERA\n"
        "FileKey1=%LocalAppData%\\Google\\Chrome\\User Data\\*\\Cache|*.*\n"
        "[Odd Caches *]\n"
        "SpecialDetect=DET_SOMETHING_ELSE\n"
        "FileKey1=%LocalAppData%\\Google\\Chrome\\User Data\\*\\Cache|*.*\n";
    auto targets = by_name(rules_scan(rules, {"HKCU\\Software\\Present"}));
    EXPECT_EQ(targets.size(), 3U);
    EXPECT_TRUE(targets.contains("Registry Logs"));
    EXPECT_TRUE(targets.contains("Wildcard Logs"));
    EXPECT_TRUE(targets.contains("Chrome Caches"));
    EXPECT_FALSE(by_name(rules_scan(rules)).contains("Registry Logs"));
}

// A disk cleaner, not a privacy tool: only what plainly takes space for nothing.
TEST_F(RuleFixture, PrivacyEntriesGiveNothingAndOtherEntriesOnlyTheirPlainJunk) {
    const fs::path chrome = fake_.local / "Google" / "Chrome" / "User Data" / "Default";
    test::write_file(chrome / "History", 500);
    test::write_file(chrome / "Cache" / "data_0", 500);
    const fs::path editor = fake_.local / "Editor";
    test::write_file(editor / "crash.dmp", 3);
    test::write_file(editor / "notes.txt", 1000);
    test::write_file(editor / "Data" / "project.db", 1000);
    test::write_file(editor / "Logs" / "today.txt", 7);
    const RuleScan scan = rules_scan(
        "[Chrome History *]\n"
        "FileKey1=%LocalAppData%\\Google\\Chrome\\User Data\\Default|History\n"
        "FileKey2=%LocalAppData%\\Google\\Chrome\\User Data\\Default\\Cache|*.*\n"
        "[Chrome Caches *]\n"
        "Section=Recent Documents\n"
        "FileKey1=%LocalAppData%\\Google\\Chrome\\User Data\\Default\\Cache|*.*\n"
        "[Editor *]\n"
        "FileKey1=%LocalAppData%\\Editor|*.dmp;*.txt\n"
        "FileKey2=%LocalAppData%\\Editor\\Data|*.*\n"
        "FileKey3=%LocalAppData%\\Editor\\Logs|*.*\n");
    EXPECT_EQ(scan.refusals, Lines{});
    auto targets = by_name(scan);
    ASSERT_EQ(targets.size(), 2U);
    const TargetPtr top = targets["Editor (Editor)"];
    const TargetPtr logs = targets["Editor (Logs)"];
    ASSERT_TRUE(top && logs);
    EXPECT_EQ(top->size_bytes, 3) << "of *.dmp;*.txt only *.dmp is plainly junk";
    EXPECT_EQ(logs->size_bytes, 7);
}

TEST_F(RuleFixture, ProtectedFoldersAndClimbingRulesAreRefusedWithALineEach) {
    test::write_file(fake_.profile / "Documents" / "thesis.log", 100);
    test::write_file(fake_.profile / "ntuser.log", 100);
    test::write_file(fake_.local / "App" / "a.log", 100);
    const RuleScan scan = rules_scan(
        "[Docs Logs *]\n"
        "FileKey1=%Documents%|*.log\n"
        "[Profile Logs *]\n"
        "FileKey1=%UserProfile%\\|*.log\n"
        "FileKey2=%UserProfile%\\AppData|*.log\n"
        "[Climbing Logs *]\n"
        "FileKey1=%LocalAppData%\\App\\..\\..|*.log\n"
        "[Mystery Logs *]\n"
        "FileKey1=%Mystery%\\App|*.log\n"
        "FileKey2=C:\\App|*.log\n"
        "FileKey3=%LocalLowAppData%\\App|*.log\n");
    EXPECT_TRUE(scan.targets.empty());
    EXPECT_EQ(scan.refusals,
              (Lines{"Rule 'Docs Logs' names a protected folder: " + utf8(fake_.profile / "Documents") + "; left out.",
                     "Rule 'Profile Logs' names a protected folder: " + utf8(fake_.profile) + "; left out.",
                     "Rule 'Profile Logs' names a protected folder: " + utf8(fake_.profile / "AppData") + "; left out.",
                     "Rule 'Climbing Logs' climbs out of its folder with '..': %LocalAppData%\\App\\..\\..; left out."}));
}

// A rule names the junk it cleans: a wildcard that takes whole every folder it matches would take
// every program's settings with it, unless it lies below a folder of junk.
TEST_F(RuleFixture, AWildcardThatTakesEveryFolderWholeIsRefused) {
    test::write_file(fake_.local / "Editor" / "settings.json", 100);
    test::write_file(fake_.local / "Editor" / "Cache" / "old" / "blob", 40);
    const RuleScan scan = rules_scan(
        "[Everything Cache *]\n"
        "FileKey1=%LocalAppData%\\*|*.*|RECURSE\n"
        "FileKey2=%LocalAppData%\\Editor\\Cache\\*|*.*|RECURSE\n"
        "FileKey3=%LocalAppData%\\*|*.log|RECURSE\n");
    EXPECT_EQ(scan.refusals,
              Lines{"Rule 'Everything Cache' would take whole every folder %LocalAppData%\\* matches; a rule must "
                    "name its junk; left out."});
    ASSERT_EQ(scan.targets.size(), 1U);
    EXPECT_EQ(scan.targets[0]->path, fake_.local / "Editor" / "Cache" / "old");
    EXPECT_EQ(scan.targets[0]->size_bytes, 40);
}

TEST_F(RuleFixture, AnExclusionThatCannotBePlacedLeavesTheWholeEntryOut) {
    test::write_file(fake_.local / "App" / "cache" / "a", 100);
    const RuleScan scan = rules_scan(
        "[App Cache *]\n"
        "FileKey1=%LocalAppData%\\App\\cache|*.*\n"
        "ExcludeKey1=PATH|%Elsewhere%\\App\n");
    EXPECT_TRUE(scan.targets.empty());
    EXPECT_EQ(scan.refusals, Lines{"Rule 'App Cache' has an exclusion this machine cannot place: %Elsewhere%\\App; left out."});
}

// The whole way: what the scan measured is what the clean removes, and nothing else moves.
TEST_F(RuleFixture, ACleanRemovesOnlyTheMatchingFilesAndKeepsTheFolder) {
    const fs::path app = fake_.local / "App";
    test::write_file(app / "a.log", 11);
    test::write_file(app / "b.Log", 13);
    test::Sentinel::write_text(app / "settings.ini", "theme=dark");
    test::Sentinel::write_text(app / "sub" / "inner.log", "below the folder");
    test::Sentinel::write_text(app / "sub" / "state.bin", "state");
    const test::Sentinel sentinel(fake_.profile / "Documents" / "kept");
    const RuleScan scan = rules_scan("[App Logs *]\nFileKey1=%LocalAppData%\\App|*.log\n");
    ASSERT_EQ(scan.targets.size(), 1U);
    EXPECT_EQ(scan.targets[0]->size_bytes, 24);

    const CleanProgressReport report = SystemCleaner(DiskOperations{}).clean_targets(scan.targets);
    EXPECT_EQ(report.errors, Lines{});
    EXPECT_EQ(report.freed_bytes, 24);
    EXPECT_EQ(report.outcomes.at(0).outcome, CleanOutcome::removed);
    EXPECT_EQ(report.kept_by_filter, Lines{"Kept 2 items not matching *.log or in subfolders: App Logs"});
    EXPECT_EQ(files_below(app), (std::set<std::string>{"settings.ini", "sub/inner.log", "sub/state.bin"}));
    std::ifstream settings(app / "settings.ini");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(settings), {}), "theme=dark");
    EXPECT_TRUE(sentinel.intact());
}

// The clean judges a rule's folder again on its own: a protected one is refused, kept or not.
TEST_F(RuleFixture, TheCleanJudgesARulesFolderAgain) {
    const fs::path documents = fake_.profile / "Documents";
    test::write_file(documents / "thesis.log", 100);
    TargetPtr target = make_target("rule_x_1", "Docs Logs", documents, 100, CategoryType::APP_LEFTOVERS,
                                   SafetyLevel::RECOMMENDED, "d");
    target->keep_folder = true;
    target->named_by_rule = true;
    const CleanProgressReport report = SystemCleaner(DiskOperations{}).clean_targets({target});
    EXPECT_EQ(report.outcomes.at(0).outcome, CleanOutcome::refused);
    EXPECT_EQ(report.freed_bytes, 0);
    EXPECT_TRUE(fs::exists(documents / "thesis.log"));
}

// The user's own filter narrows a rule's target further: whatever either keeps stays.
TEST_F(RuleFixture, TheUsersFilterCombinesWithTheRulesOwn) {
    const fs::path app = fake_.local / "App";
    test::write_file(app / "old.log", 100);
    test::write_file(app / "new.log", 10);
    test::write_file(app / "old.txt", 1000);
    const auto a_month_ago = fs::file_time_type::clock::now() - std::chrono::hours(24 * 30);
    fs::last_write_time(app / "old.log", a_month_ago);
    fs::last_write_time(app / "old.txt", a_month_ago);
    const RuleScan scan = rules_scan("[App Logs *]\nFileKey1=%LocalAppData%\\App|*.log\n");
    ASSERT_EQ(scan.targets.size(), 1U);
    EXPECT_EQ(scan.targets[0]->size_bytes, 110);

    auto user = std::make_shared<CleanFilter>();
    user->keep_changed_within(std::chrono::hours(24 * 7), std::chrono::system_clock::now(), "7d");
    const TargetList narrowed = narrowed_targets(scan.targets, user, test::in_use_now());
    ASSERT_EQ(narrowed.size(), 1U);
    EXPECT_EQ(narrowed[0]->size_bytes, 100);
    EXPECT_EQ(narrowed[0]->filter->what_it_keeps(), "changed in the last 7d or not matching *.log or in subfolders or that may be personal files");
    const CleanProgressReport report = SystemCleaner(DiskOperations{}).clean_targets(narrowed);
    EXPECT_EQ(report.freed_bytes, 100);
    EXPECT_EQ(files_below(app), (std::set<std::string>{"new.log", "old.txt"}));
}

TEST(RegistryKeys, OnlyWindowsHasKeysAndOnlyKnownRootsAreAsked) {
    EXPECT_FALSE(registry_key_exists("HKCU\\Software\\Sorvanta Test\\No Such Key 7c1f"));
    EXPECT_FALSE(registry_key_exists("HKXX\\Software"));
    EXPECT_FALSE(registry_key_exists(""));
#ifdef _WIN32
    EXPECT_TRUE(registry_key_exists("HKCU\\Software"));
    EXPECT_TRUE(registry_key_exists("hkey_current_user\\Software"));
    EXPECT_TRUE(registry_key_exists("HKLM\\SOFTWARE\\Microsoft"));
#else
    EXPECT_FALSE(registry_key_exists("HKCU\\Software"));
#endif
}

}  // namespace
}  // namespace sorvanta
