/*
 * Runs a scan and a clean over temporary trees with a filter that holds back files changed within
 * the last week and paths the user excluded. Files are written with a chosen age, the scan stores
 * the filter on the targets it offers, and the clean applies that stored filter again to the disk
 * as it then stands. Sizes, reported sentences and surviving files are compared with totals worked
 * out from the fixture. Ages must be set after writing, because a write dates a file to the
 * present.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/catalogue/filtered_targets.h"
#include "core/cleaner.h"
#include "core/scanner.h"
#include "support/deletion_fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;
using std::chrono::hours;

// Writes the file and dates its last change the given number of hours back.
void write_aged(const fs::path& path, std::uintmax_t size, int hours_ago) {
    test::write_file(path, size);
    fs::last_write_time(path, fs::file_time_type::clock::now() - hours(hours_ago));
}

constexpr int DAYS = 24;

// Dates every folder below root back, as a folder nobody wrote to lately is: in a temporary folder
// a folder's own time tells whether a program is at work in it.
void age_folders(const fs::path& root, int hours_ago) {
    // The walk yields what lies below root, not root itself. Call this after the files are
    // written, since adding an entry dates its folder to now.
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_directory()) {
            test::set_folder_time(entry.path(), fs::file_time_type::clock::now() - hours(hours_ago));
        }
    }
}

// The week is counted back from the moment of this call, and "7d" is the wording that reappears in
// the report's sentences. A pattern the filter turns down fails the test with the filter's own
// error text.
std::shared_ptr<CleanFilter> older_than_a_week(std::vector<std::string> exclusions = {}) {
    auto filter = std::make_shared<CleanFilter>();
    filter->keep_changed_within(hours(7 * DAYS), std::chrono::system_clock::now(), "7d");
    for (const std::string& pattern : exclusions) {
        std::string error;
        EXPECT_TRUE(filter->add_exclusion(pattern, error)) << error;
    }
    return filter;
}

// Compares paths by spelling without asking the disk, and gives null when no target has this path,
// so callers must check before they dereference.
TargetPtr find(const ScanResult& scan, const fs::path& path) {
    for (const TargetPtr& target : scan.all_targets()) {
        if (target->path == path) {
            return target;
        }
    }
    return nullptr;
}

// Names come back relative with forward slashes, so one expected set serves every platform.
// Folders are not listed: an empty one left behind has to be checked on its own.
std::set<std::string> files_below(const fs::path& folder) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            const std::u8string relative = entry.path().lexically_relative(folder).generic_u8string();
            files.insert(std::string(relative.begin(), relative.end()));
        }
    }
    return files;
}

// The whole way: a real scan measures what the filter lets go, and the clean removes exactly that,
// leaving newer and excluded files in their folders.
TEST(FilteredClean, OffersAndRemovesExactlyTheOldFilesAndKeepsTheFoldersOfNewerOnes) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const test::Sentinel sentinel(fake.profile / "Documents");
    const fs::path npm = fake.local / "npm-cache";
    write_aged(npm / "_cacache" / "content" / "aa" / "old", 3000, 30 * DAYS);
    write_aged(npm / "_cacache" / "content" / "bb" / "new", 1000, 2 * DAYS);
    write_aged(npm / "_cacache" / "content" / "bb" / "old", 400, 30 * DAYS);
    write_aged(npm / "_cacache" / "content" / "cc" / "old", 2000, 30 * DAYS);
    write_aged(fake.temp / "oldsession" / "a.tmp", 4000, 10 * DAYS);
    write_aged(fake.temp / "three-days.log", 700, 3 * DAYS);
    write_aged(fake.temp / "keepme" / "important.dat", 900, 10 * DAYS);
    age_folders(fake.temp, 10 * DAYS);
    test::write_file(fake.temp / "fresh.tmp", 5);

    // By its whole path: the removers walk the folder by another spelling of it (on Windows the
    // extended \\?\ form), and must still see the path the user gave.
    const std::u8string keepme = (fake.temp / "keepme").u8string();
    const auto filter = older_than_a_week({std::string(keepme.begin(), keepme.end())});
    const ScanResult scan = test::scanner_of_this_machine().run_scan({}, filter);
    const TargetPtr npm_target = find(scan, npm);
    const TargetPtr temp_target = find(scan, fake.temp);
    ASSERT_TRUE(npm_target && temp_target);
    // The three old files give 3000 + 400 + 2000 = 5400; the 1000 bytes changed two days ago are
    // left out.
    EXPECT_EQ(npm_target->size_bytes, 5400);
    EXPECT_EQ(npm_target->item_count, 3);
    // Of the files here just a.tmp counts: three-days.log and fresh.tmp are too new, and
    // important.dat is old enough but excluded.
    EXPECT_EQ(temp_target->size_bytes, 4000);
    EXPECT_EQ(npm_target->filter, filter);
    EXPECT_EQ(scan.total_size_bytes(), 9400);

    const auto report = SystemCleaner(DiskOperations{}).clean_targets(scan.all_targets());
    EXPECT_EQ(report.freed_bytes, 9400);
    EXPECT_TRUE(report.errors.empty());
    EXPECT_TRUE(report.skipped.empty());
    EXPECT_EQ(report.kept_by_filter,
              (std::vector<std::string>{"Kept 1 item changed in the last 7d or excluded: NPM Package Cache (npm-cache)",
                                        "Kept 2 items changed in the last 7d or excluded: User Temporary Files"}));
    EXPECT_EQ(files_below(npm), std::set<std::string>{"_cacache/content/bb/new"});
    EXPECT_EQ(files_below(fake.temp),
              (std::set<std::string>{"fresh.tmp", "keepme/important.dat", "three-days.log"}));
    // The folder aa held nothing but an old file and goes with it, while bb stays for the newer
    // file in it.
    EXPECT_FALSE(fs::exists(npm / "_cacache" / "content" / "aa"));
    EXPECT_FALSE(fs::exists(fake.temp / "oldsession"));
    EXPECT_TRUE(sentinel.intact());
}

// Two ways for a target to drop out: npm-cache is old enough but excluded by its whole path, and
// pip's one file changed 24 hours ago, inside the 168 the filter keeps, which leaves nothing to
// take.
TEST(FilteredClean, AnExcludedOrWhollyNewTargetIsNotOffered) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    write_aged(fake.local / "npm-cache" / "index", 3000, 30 * DAYS);
    write_aged(fake.local / "pip" / "cache" / "wheel", 3000, 1 * DAYS);
    const std::u8string npm = (fake.local / "npm-cache").u8string();
    const ScanResult scan =
        test::scanner_of_this_machine().run_scan({}, older_than_a_week({std::string(npm.begin(), npm.end())}));
    for (const TargetPtr& target : scan.all_targets()) {
        EXPECT_NE(target->path, fake.local / "npm-cache");
        EXPECT_NE(target->path, fake.local / "pip" / "cache");
    }
    EXPECT_TRUE(fs::exists(fake.local / "pip" / "cache" / "wheel"));
}

// Between the scan and the clean a file may be written again: the clean judges it as it is then.
TEST(FilteredClean, TheCleanJudgesEveryEntryAgainAndAWholeFileTargetToo) {
    test::TempDir dir;
    write_aged(dir / "cache" / "a.bin", 100, 30 * DAYS);
    write_aged(dir / "cache" / "b.bin", 200, 30 * DAYS);
    write_aged(dir / "single.dmp", 50, 30 * DAYS);
    const auto filter = older_than_a_week();
    TargetList targets{make_target("c", "Cache", dir / "cache", 300, CategoryType::SYSTEM_JUNK, SafetyLevel::SAFE, "d"),
                       make_target("f", "Dump", dir / "single.dmp", 50, CategoryType::SYSTEM_JUNK, SafetyLevel::SAFE, "d")};
    // A target made by hand must be told it is one file, so that the clean judges the file itself
    // and not the contents of a folder.
    targets[1]->is_directory = false;
    for (const TargetPtr& target : targets) {
        target->filter = filter;
    }
    // Both files are a month old here, so the filter would let 100 + 200 = 300 bytes go.
    EXPECT_EQ(filtered_stats(dir / "cache", *filter).total_bytes, 300);
    test::write_file(dir / "cache" / "b.bin", 200);
    test::write_file(dir / "single.dmp", 50);

    const auto report = SystemCleaner(DiskOperations{}).clean_targets(targets);
    EXPECT_EQ(report.freed_bytes, 100);
    EXPECT_TRUE(report.skipped.empty());
    EXPECT_EQ(report.kept_by_filter, (std::vector<std::string>{"Kept 1 item changed in the last 7d: Cache",
                                                               "Kept Dump: changed in the last 7d"}));
    EXPECT_EQ(files_below(dir.path()), (std::set<std::string>{"cache/b.bin", "single.dmp"}));
    // A folder that lost some of its files counts as removed; a single file the filter holds back
    // counts as refused, without an entry in skipped.
    EXPECT_EQ(report.outcomes[0].outcome, CleanOutcome::removed);
    EXPECT_EQ(report.outcomes[1].outcome, CleanOutcome::refused);
}

}  // namespace
}  // namespace sorvanta
