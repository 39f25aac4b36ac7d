#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/cleaner.h"
#include "core/detector_rows.h"
#include "core/rules/rule_fixture.h"
#include "core/rules/rule_targets.h"
#include "core/scanner.h"
#include "support/deletion_fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

// The targets of a scan of this machine by the rules row alone, as the engine runs it: under the
// precious-file veto and one row per byte.
TargetList scanned_by_rules(const std::string& text) {
    const Winapp2Document rules = parse_winapp2(text);
    EXPECT_EQ(rules.problems, Lines{});
    Machine machine = *test::this_machine();
    take_cleaning_rules(machine, {rules});
    std::ostringstream errors;
    const ScanResult result = SystemScanner(std::make_shared<const Machine>(std::move(machine)),
                                                         {cleaning_rules_row()}, errors)
                                  .run_scan({});
    EXPECT_EQ(errors.str(), "");
    TargetList targets;
    for (const auto& [category, group] : result.groups) {
        targets.insert(targets.end(), group.targets.begin(), group.targets.end());
    }
    return targets;
}

std::map<std::string, std::int64_t> sizes_below(const fs::path& folder, const TargetList& targets) {
    std::map<std::string, std::int64_t> sizes;
    for (const TargetPtr& target : targets) {
        sizes[target->path.lexically_relative(folder).generic_string()] = target->size_bytes;
    }
    return sizes;
}

// Every variable the format names finds an installed program, and the system's own folders stay
// places to look in: a FileKey there gives nothing, present or not.
TEST_F(RuleFixture, EveryVariableDetectsAndOnlyTheProfilesFoldersAreCleaned) {
    struct Case {
        const char* variable;
        fs::path RuleFolders::*folder;
    };
    const Case cases[] = {
        {"ProgramFiles", &RuleFolders::program_files},
        {"ProgramFiles", &RuleFolders::program_files_x86},
        {"ProgramFiles(x86)", &RuleFolders::program_files_x86},
        {"CommonProgramFiles", &RuleFolders::common_program_files},
        {"ProgramData", &RuleFolders::common_app_data},
        {"CommonAppData", &RuleFolders::common_app_data},
        {"SystemDrive", &RuleFolders::system_drive},
        {"Public", &RuleFolders::public_folder},
    };
    test::write_file(fake_.local / "Vendor" / "Cache" / "blob", 30);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variable);
        const RuleFolders blank = folders_;
        const fs::path system = dir_.path() / ("system" + std::to_string(n++));
        folders_.*c.folder = system;
        test::write_file(system / "Vendor" / "Cache" / "machine.bin", 500);
        const std::string var = std::string("%") + c.variable + "%";
        const RuleScan scan = rules_scan("[Present Cache *]\nDetectFile=" + var + "\\Vendor\n" +
                                         "FileKey1=%LocalAppData%\\Vendor\\Cache|*.*\n" +
                                         "FileKey2=" + var + "\\Vendor\\Cache|*.*\n" +
                                         "[Absent Cache *]\nDetectFile=" + var + "\\Nobody\n" +
                                         "FileKey1=%LocalAppData%\\Vendor\\Cache|*.*\n");
        EXPECT_EQ(scan.refusals, Lines{});
        ASSERT_EQ(scan.targets.size(), 1U);
        EXPECT_EQ(scan.targets[0]->name, "Present Cache");
        EXPECT_EQ(scan.targets[0]->path, fake_.local / "Vendor" / "Cache");
        folders_ = blank;
    }
}

// A key's folder is junk when any folder from the app's own down is: the reports below Crashpad,
// the blobs below a Cache, whatever a Cache's wildcard matches. Site data below them stays.
TEST_F(RuleFixture, JunkIsJudgedOverThePathFromTheAppsFolderDown) {
    const fs::path app = fake_.local / "Editor";
    test::write_file(app / "Crashpad" / "Reports" / "a1.dmp", 10);
    test::write_file(app / "Crashpad" / "Reports" / "report.json", 20);
    test::write_file(app / "Cache" / "blob_storage" / "x" / "b", 40);
    test::write_file(app / "EBWebview" / "Default" / "Cache" / "Cache_Data" / "f_000001", 80);
    test::write_file(app / "updates" / "setup-2.1.exe", 160);
    test::write_file(app / "Reports" / "summary.json", 1000);
    test::write_file(app / "Data" / "startup-log-1.txt", 3);
    test::write_file(app / "Data" / "project.json", 1000);
    test::write_file(app / "Cache" / "Service Worker" / "CacheStorage" / "site", 1000);
    test::Sentinel::write_text(app / "Cache" / "blob_storage" / "id_ed25519",
                     "-----BEGIN OPENSSH PRIVATE KEY-----\nkey\n-----END OPENSSH PRIVATE KEY-----\n");
    const TargetList targets = scanned_by_rules(
        "[Editor *]\n"
        "FileKey1=%LocalAppData%\\Editor\\Crashpad\\Reports|*.*\n"
        "FileKey2=%LocalAppData%\\Editor\\Cache\\blob_storage|*.*|RECURSE\n"
        "FileKey3=%LocalAppData%\\Editor\\EBWebview\\*\\Cache\\*|*.*\n"
        "FileKey4=%LocalAppData%\\Editor\\updates|*.*\n"
        "FileKey5=%LocalAppData%\\Editor\\Reports|*.*\n"
        "FileKey6=%LocalAppData%\\Editor\\Data|*log*.txt;*.json\n"
        "FileKey7=%LocalAppData%\\Editor\\Cache\\Service Worker\\CacheStorage|*.*\n");
    EXPECT_EQ(sizes_below(app, targets), (std::map<std::string, std::int64_t>{{"Crashpad/Reports", 30},
                                                          {"Cache/blob_storage", 40},
                                                          {"EBWebview/Default/Cache/Cache_Data", 80},
                                                          {"updates", 160},
                                                          {"Data", 3}}));
}

// A folder an entry names whole is its own target below a rule target that takes only some of
// its files: the scan offers both, the outer leaves the inner's bytes out, the clean empties the
// inner and takes the outer's matches, and an outer with nothing else is not offered.
TEST_F(RuleFixture, AFolderNamedWholeIsATargetBelowAPatternRule) {
    const fs::path data = fake_.local / "Browser" / "User Data";
    test::write_file(data / "LOG", 5);
    test::write_file(data / "Default" / "Code Cache" / "js" / "a", 100);
    test::write_file(data / "Default" / "Code Cache" / "js" / "LOG", 7);
    test::write_file(data / "Other" / "Code Cache" / "b", 50);
    test::write_file(data / "Other" / "Code Cache" / "LOG", 7);
    test::Sentinel::write_text(data / "Default" / "Preferences", "{}");
    test::Sentinel::write_text(data / "Default" / "Current-journal", "j");
    const test::Sentinel sentinel(fake_.profile / "Documents" / "kept");
    const TargetList targets = scanned_by_rules(
        "[Browser Logs *]\n"
        "FileKey1=%LocalAppData%\\Browser\\User Data|*-journal;LOG|RECURSE\n"
        "[Browser Code Cache *]\n"
        "FileKey1=%LocalAppData%\\Browser\\User Data\\*\\Code Cache|*.*|RECURSE\n"
        "[Lone Logs *]\n"
        "FileKey1=%LocalAppData%\\Browser\\User Data\\Other|LOG|RECURSE\n"
        "FileKey2=%LocalAppData%\\Browser\\User Data\\Other\\Code Cache|*.*|RECURSE\n");
    EXPECT_EQ(sizes_below(data, targets), (std::map<std::string, std::int64_t>{
                         {".", 5}, {"Default/Code Cache", 107}, {"Other/Code Cache", 57}}));

    const CleanProgressReport report = SystemCleaner(DiskOperations{}).clean_targets(targets);
    EXPECT_EQ(report.errors, Lines{});
    EXPECT_EQ(report.freed_bytes, 169);
    EXPECT_EQ(files_below(data), (std::set<std::string>{"Default/Current-journal", "Default/Preferences"}));
    EXPECT_TRUE(sentinel.intact());
}

}  // namespace
}  // namespace sorvanta
