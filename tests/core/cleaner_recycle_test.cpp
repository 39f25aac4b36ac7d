// How a clean that may use the Recycle Bin treats each kind of target, over a disk whose bin
// answers as each case needs.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/cleaner.h"
#include "core/platform/path_checks.h"
#include "core/platform/recycle_bin.h"
#include "core/records/clean_filter.h"
#include "core/text/path_text.h"
#include "support/deletion_fixture.h"
#include "support/recording_disk.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;
using test::RecordingDisk;
using test::target_at;

// What the bin takes still takes its space, so it is never counted as freed; whatever it will not
// take, for any reason, stays where it is, skipped with the bin's reason, and nothing is deleted.
TEST(SystemCleaner, TheRecycleBinTakesTargetsThatAreNotSafeAndWhatItRefusesStays) {
    struct Case {
        std::string label;
        SafetyLevel safety;
        bool use_recycle_bin;
        std::optional<RecycleResult> answer;  // nothing: the bin takes it
        std::size_t recycle_calls;
        std::size_t remove_calls;
        CleanOutcome outcome;
        std::int64_t freed;
        std::int64_t recycled_bytes;
        std::string left_in_place;  // the skipped line, also in not_recycled
    };
    const std::string left = "Could not move T to the Recycle Bin; left it in place: ";
    const std::vector<Case> cases{
        {"safe", SafetyLevel::SAFE, true, {}, 0, 1, CleanOutcome::removed, test::FILL_TARGET_BYTES, 0, ""},
        {"recommended", SafetyLevel::RECOMMENDED, true, {}, 1, 0, CleanOutcome::recycled, 0, 7, ""},
        {"caution", SafetyLevel::CAUTION, true, {}, 1, 0, CleanOutcome::recycled, 0, 7, ""},
        {"refused", SafetyLevel::RECOMMENDED, true, RecycleResult::refused, 1, 0, CleanOutcome::refused, 0, 0,
         left + "the Recycle Bin refused it."},
        {"another drive", SafetyLevel::RECOMMENDED, true, RecycleResult::elsewhere, 1, 0, CleanOutcome::refused, 0, 0,
         left + "the Recycle Bin does not reach the drive it is on."},
        {"bin unusable", SafetyLevel::CAUTION, true, RecycleResult::bin_unusable, 1, 0, CleanOutcome::refused, 0, 0,
         left + "the Recycle Bin cannot be written."},
        {"unsafe path", SafetyLevel::CAUTION, true, RecycleResult::unsafe_path, 1, 0, CleanOutcome::refused, 0, 0,
         left + "its path passes through a link or has a name Windows would change."},
        {"too large", SafetyLevel::CAUTION, true, RecycleResult::too_large, 1, 0, CleanOutcome::refused, 0, 0,
         "T is too large for the Recycle Bin; left in place."},
        {"vanished", SafetyLevel::CAUTION, true, RecycleResult::already_gone, 1, 0, CleanOutcome::already_gone, 0, 0, ""},
        {"bin off", SafetyLevel::RECOMMENDED, false, {}, 0, 1, CleanOutcome::removed, test::FILL_TARGET_BYTES, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        test::TempDir dir;
        test::fill_target(dir / "t");
        RecordingDisk disk;
        if (c.answer) {
            disk.answers["t"] = *c.answer;
        }
        const auto report = SystemCleaner(disk.operations())
                                .clean_targets({target_at(dir / "t", 7, "T", c.safety)}, false, c.use_recycle_bin);
        EXPECT_EQ(disk.recycled.size(), c.recycle_calls);
        EXPECT_EQ(disk.removed.size(), c.remove_calls);
        ASSERT_EQ(report.outcomes.size(), 1u);
        EXPECT_EQ(report.outcomes[0].outcome, c.outcome);
        EXPECT_EQ(report.freed_bytes, c.freed);
        EXPECT_EQ(report.recycled_bytes, c.recycled_bytes);
        EXPECT_EQ(report.recycled, c.recycled_bytes > 0 ? std::vector<std::string>{"T"} : std::vector<std::string>{});
        const std::vector<std::string> lines =
            c.left_in_place.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.left_in_place};
        // Left undone, which the exit status counts.
        EXPECT_EQ(report.skipped, lines);
        EXPECT_EQ(report.not_recycled, lines);
        EXPECT_TRUE(report.errors.empty());
        // The bin answers without touching what it refuses or cannot find.
        EXPECT_EQ(path_exists(dir / "t" / "a.txt"),
                  c.outcome == CleanOutcome::refused || c.outcome == CleanOutcome::already_gone);
    }
}

// The bin of each system is emptied, as is what lies in it, and nothing is moved from the bin into
// itself.
TEST(SystemCleaner, WhatIsInTheRecycleBinIsDeletedNeverRecycledIntoItself) {
    test::TempDir dir;
    test::EnvOverride data_home("XDG_DATA_HOME", dir / "data");
    const fs::path trash = dir / "data" / "Trash";
    const fs::path bins[] = {trash, dir / "C" / "$Recycle.Bin" / "S-1-5-21-7-8-9-1001"};
    int judged = 0;
    for (const fs::path& bin : bins) {
        // Windows knows only its own kind of bin; elsewhere a Windows drive's bin is known too.
        if (!lies_in_recycle_bin(bin)) {
            continue;
        }
        ++judged;
        SCOPED_TRACE(path_to_utf8(bin));
        test::fill_target(bin / "files" / "old");
        test::fill_target(bin / "files" / "older");
        TargetPtr whole = target_at(bin, 46, "Trash", SafetyLevel::CAUTION);
        whole->keep_folder = true;
        RecordingDisk disk;
        const auto report = SystemCleaner(disk.operations())
                                .clean_targets({target_at(bin / "files" / "old", 23, "Inside", SafetyLevel::RECOMMENDED),
                                                whole},
                                               false, true);
        EXPECT_TRUE(disk.recycled.empty());
        EXPECT_EQ(report.freed_bytes, 2 * test::FILL_TARGET_BYTES);
        EXPECT_TRUE(report.recycled.empty());
        EXPECT_TRUE(report.not_recycled.empty());
        EXPECT_TRUE(fs::is_directory(bin));
        EXPECT_TRUE(fs::is_empty(bin));
    }
    EXPECT_GE(judged, 1);
}

// Emptied after the rest, the bin would take what this very run has just put in it.
TEST(SystemCleaner, ACleanThatRecyclesEmptiesTheBinBeforeItFillsIt) {
    test::TempDir dir;
    const fs::path bin = dir / "bin";
    test::fill_target(dir / "cache");
    test::write_file(bin / "last-week.txt", 9);
    TargetPtr emptied = target_at(bin, 9, "Recycle Bin", SafetyLevel::CAUTION);
    emptied->keep_folder = true;
    RecordingDisk disk;
    disk.bin = bin;
    DiskOperations operations = disk.operations();
    operations.in_recycle_bin = [bin](const fs::path& path) { return path == bin; };
    const auto report = SystemCleaner(operations)
                            .clean_targets({target_at(dir / "cache", 7, "Cache", SafetyLevel::RECOMMENDED), emptied},
                                           false, true);
    EXPECT_EQ(report.recycled, std::vector<std::string>{"Cache"});
    EXPECT_FALSE(path_exists(bin / "last-week.txt"));
    EXPECT_TRUE(path_exists(bin / "recycled-1" / "a.txt"));
    EXPECT_EQ(report.completed_items, 2);
    EXPECT_TRUE(report.finished);
}

// A temporary folder stays: what it holds goes to the bin entry by entry, and what is in use
// stays with it.
TEST(SystemCleaner, AFolderThatStaysHasItsEntriesRecycledOneByOne) {
    test::TempDir dir;
    const fs::path temp = dir / "Temp";
    test::write_file(temp / "a.tmp", 100);
    test::write_file(temp / "sub" / "b.tmp", 30);
    test::write_file(temp / "refused.tmp", 5);
    test::write_file(temp / "huge.iso", 7);
    test::write_file(temp / "busy" / "setup.exe", 9);
    TargetPtr target = target_at(temp, 151, "User Temporary Files", SafetyLevel::RECOMMENDED);
    target->keep_folder = true;
    target->spare_in_use = true;
    RecordingDisk disk;
    disk.bin = dir / "bin";
    disk.answers = {{"refused.tmp", RecycleResult::refused}, {"huge.iso", RecycleResult::too_large}};
    DiskOperations operations = disk.operations();
    operations.in_use = [](const fs::path& path) { return path.filename() == "busy"; };
    const auto report = SystemCleaner(operations).clean_targets({target}, false, true);

    EXPECT_EQ(std::set<fs::path>(disk.recycled.begin(), disk.recycled.end()),
              (std::set<fs::path>{temp / "a.tmp", temp / "sub", temp / "refused.tmp", temp / "huge.iso"}));
    EXPECT_TRUE(disk.removed.empty());
    EXPECT_EQ(report.recycled, std::vector<std::string>{"User Temporary Files"});
    EXPECT_EQ(report.recycled_bytes, 130);
    EXPECT_EQ(report.freed_bytes, 0);
    const std::vector<std::string> left{
        "Could not move 1 item of User Temporary Files to the Recycle Bin; left it in place: the Recycle Bin "
        "refused it.",
        "1 item of User Temporary Files is too large for the Recycle Bin; left in place."};
    EXPECT_EQ(report.not_recycled, left);
    EXPECT_EQ(report.skipped, left);
    EXPECT_EQ(report.kept_in_use, std::vector<std::string>{"Kept 1 item in use: User Temporary Files"});
    ASSERT_EQ(report.outcomes.size(), 1u);
    EXPECT_EQ(report.outcomes[0].outcome, CleanOutcome::partly_removed);
    std::set<fs::path> in_place;
    for (const auto& entry : fs::directory_iterator(temp)) {
        in_place.insert(entry.path().filename());
    }
    EXPECT_EQ(in_place, (std::set<fs::path>{"busy", "huge.iso", "refused.tmp"}));
}

// Under an age limit the bin gets every topmost entry with nothing new in it, whole; a folder with
// something new is entered, and the new files stay where they are.
TEST(SystemCleaner, AFilteredTargetSendsWhatTheFilterLetsGoWholeToTheBin) {
    test::TempDir dir;
    const fs::path cache = dir / "cache";
    test::write_file(cache / "old.bin", 10);
    test::write_file(cache / "all-old" / "x.bin", 20);
    test::write_file(cache / "mixed" / "old.bin", 30);
    test::make_old(cache);
    test::write_file(cache / "mixed" / "new.bin", 40);
    test::write_file(cache / "new.bin", 50);
    auto filter = std::make_shared<CleanFilter>();
    filter->keep_changed_within(std::chrono::hours(24), std::chrono::system_clock::now(), "1d");
    TargetPtr target = target_at(cache, 60, "Cache", SafetyLevel::RECOMMENDED);
    target->filter = filter;
    RecordingDisk disk;
    disk.bin = dir / "bin";
    const auto report = SystemCleaner(disk.operations()).clean_targets({target}, false, true);

    EXPECT_EQ(std::set<fs::path>(disk.recycled.begin(), disk.recycled.end()),
              (std::set<fs::path>{cache / "old.bin", cache / "all-old", cache / "mixed" / "old.bin"}));
    EXPECT_TRUE(disk.removed.empty());
    EXPECT_EQ(report.recycled_bytes, 60);
    EXPECT_EQ(report.freed_bytes, 0);
    EXPECT_EQ(report.kept_by_filter, std::vector<std::string>{"Kept 2 items changed in the last 1d: Cache"});
    EXPECT_TRUE(path_exists(cache / "new.bin"));
    EXPECT_TRUE(path_exists(cache / "mixed" / "new.bin"));
    EXPECT_FALSE(path_exists(cache / "mixed" / "old.bin"));
    ASSERT_EQ(report.outcomes.size(), 1u);
    EXPECT_EQ(report.outcomes[0].outcome, CleanOutcome::recycled);
}

}  // namespace
}  // namespace sorvanta
