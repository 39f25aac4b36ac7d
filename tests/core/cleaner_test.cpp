#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/cleaner.h"
#include "core/engine.h"
#include "core/platform/path_checks.h"
#include "core/scanner.h"
#include "core/platform/recycle_bin.h"
#include "core/platform/standard_folders.h"
#include "core/text/path_text.h"
#include "support/deletion_fixture.h"
#include "support/recording_disk.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

using test::RecordingDisk;
using test::target_at;

TEST(SystemCleaner, DryRunReportsEveryTargetInOrderAndTouchesNothing) {
    test::TempDir dir;
    test::Sentinel::write_text(dir / "exists.txt", "x");
    const TargetList targets{target_at(dir / "exists.txt", 10, "A"), target_at(dir / "missing", 20, "B"),
                             target_at("relative/never/looked/at", 30, "C")};
    std::vector<CleanProgressReport> calls;
    const auto report =
        SystemCleaner(DiskOperations{}).clean_targets(targets, true, false, [&](CleanProgressReport r) { calls.push_back(std::move(r)); });

    ASSERT_EQ(calls.size(), 3u);
    const std::int64_t freed[] = {10, 30, 60};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].completed_items, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(calls[i].freed_bytes, freed[i]);
        EXPECT_EQ(calls[i].total_items, 3);
        EXPECT_EQ(calls[i].finished, i == 2);
    }
    EXPECT_EQ(calls[0].current_item, "A (10.0 B)");
    EXPECT_EQ(report.freed_bytes, 60);
    EXPECT_TRUE(report.finished);
    EXPECT_TRUE(report.errors.empty());
    EXPECT_TRUE(path_exists(dir / "exists.txt"));
}

TEST(SystemCleaner, AnEmptyListFinishesAtOnceWithoutACallback) {
    int calls = 0;
    for (const bool dry_run : {true, false}) {
        const auto report = SystemCleaner(DiskOperations{}).clean_targets({}, dry_run, false, [&](CleanProgressReport) { ++calls; });
        EXPECT_TRUE(report.finished);
        EXPECT_EQ(report.total_items, 0);
        EXPECT_EQ(report.completed_items, 0);
        EXPECT_EQ(report.freed_bytes, 0);
    }
    EXPECT_EQ(calls, 0);
}

TEST(SystemCleaner, RealRunCountsTheBytesItRemovedAndNothingForVanishedTargets) {
    test::TempDir dir;
    const test::Sentinel sentinel(dir / "sentinel");
    test::fill_target(dir / "cache");
    test::Sentinel::write_text(dir / "single.log", "x");
    fs::permissions(dir / "single.log", fs::perms::owner_read, fs::perm_options::replace);
    const TargetList targets{target_at(dir / "cache", 100), target_at(dir / "gone", 20),
                             target_at(dir / "single.log", 3)};
    std::vector<CleanProgressReport> calls;
    const auto report =
        SystemCleaner(DiskOperations{}).clean_targets(targets, false, false, [&](CleanProgressReport r) { calls.push_back(std::move(r)); });

    EXPECT_EQ(calls.size(), 3u);
    // What the files held, not what the scan said.
    EXPECT_EQ(report.freed_bytes, test::FILL_TARGET_BYTES + 1);
    ASSERT_EQ(report.outcomes.size(), 3u);
    EXPECT_EQ(report.outcomes[0].outcome, CleanOutcome::removed);
    EXPECT_EQ(report.outcomes[0].freed_bytes, test::FILL_TARGET_BYTES);
    EXPECT_EQ(report.outcomes[1].outcome, CleanOutcome::already_gone);
    EXPECT_EQ(report.outcomes[1].freed_bytes, 0);
    EXPECT_EQ(report.outcomes[2].outcome, CleanOutcome::removed);
    EXPECT_EQ(report.outcomes[2].freed_bytes, 1);
    EXPECT_TRUE(report.errors.empty());
    EXPECT_TRUE(report.skipped.empty());
    EXPECT_FALSE(path_exists(dir / "cache"));
    EXPECT_FALSE(path_exists(dir / "single.log"));
    EXPECT_TRUE(sentinel.intact());
}

TEST(SystemCleaner, FilesTargetThatIsNowAFolderIsRemovedAsAFolder) {
    test::TempDir dir;
    test::fill_target(dir / "was-a-file");
    auto target = target_at(dir / "was-a-file", 5);
    target->is_directory = false;
    const auto report = SystemCleaner(DiskOperations{}).clean_targets({target});
    EXPECT_EQ(report.freed_bytes, test::FILL_TARGET_BYTES);
    EXPECT_FALSE(path_exists(dir / "was-a-file"));
}

TEST(SystemCleaner, ProtectedLocationsAreRefusedBeforeAnyDeletionCall) {
    RecordingDisk disk;
    disk.really_remove = false;
    const SystemCleaner cleaner(disk.operations());
    const StandardFolders folders = read_standard_folders();
    TargetList targets{target_at(fs::path(fs::current_path().root_path()), 1, "Root")};
    if (!folders.user_profile.empty()) {
        targets.push_back(target_at(folders.user_profile, 1, "Profile"));
    }
    if (const auto home = read_environment_path("HOME")) {
        targets.push_back(target_at(*home, 1, "Home"));
    }
    const auto report = cleaner.clean_targets(targets, false, true);
    EXPECT_TRUE(disk.removed.empty());
    EXPECT_TRUE(disk.recycled.empty());
    ASSERT_EQ(report.errors.size(), targets.size());
    EXPECT_EQ(report.errors[0], "Failed to clean 'Root': protected location");
    EXPECT_EQ(report.freed_bytes, 0);
}

TEST(SystemCleaner, ProtectedFixtureFolderAndItsParentsAreReportedAndNothingUnderThemIsTouched) {
    test::TempDir dir;
    test::FakeProfile fake(dir.path());
    test::fill_target(fake.profile / "Documents");
    test::fill_target(fake.temp / "junk");
    const TargetList targets{target_at(fake.profile, 1, "Profile"), target_at(dir / "Users", 2, "Users"),
                             target_at(dir.path(), 3, "Fixture"), target_at(fake.temp, 4, "Temp")};
    const auto report = SystemCleaner(DiskOperations{}).clean_targets(targets);
    ASSERT_EQ(report.errors.size(), 3u);
    EXPECT_EQ(report.errors[0], "Failed to clean 'Profile': protected location");
    EXPECT_EQ(report.errors[1], "Failed to clean 'Users': protected location");
    EXPECT_EQ(report.errors[2], "Failed to clean 'Fixture': protected location");
    EXPECT_EQ(report.freed_bytes, test::FILL_TARGET_BYTES);
    EXPECT_TRUE(path_exists(fake.profile / "Documents" / "sub" / "readonly.txt"));
    EXPECT_FALSE(path_exists(fake.temp));
}

// Whatever TEMP says, the "User Temporary Files" target never takes more than the fixture's own
// temporary folder.
TEST(SystemCleaner, TempPointingAtTheRootTheProfileOrNowhereUsableDeletesNothingElse) {
    struct Case {
        std::string label;
        std::function<fs::path(const test::FakeProfile&)> temp_value;
        bool expect_protected;
    };
    const std::vector<Case> cases{
        {"root", [](const test::FakeProfile& f) { return f.profile.root_path(); }, true},
        {"profile", [](const test::FakeProfile& f) { return f.profile; }, true},
        {"relative", [](const test::FakeProfile&) { return fs::path("Temp"); }, false},
        {"unexpanded", [](const test::FakeProfile&) { return fs::path("%TEMP%"); }, false},
        {"unexpanded inside", [](const test::FakeProfile& f) { return f.profile / "%TEMP%"; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        test::TempDir dir;
        test::FakeProfile fake(dir.path());
        const test::Sentinel sentinel(fake.profile / "Documents");
        test::fill_target(fake.temp / "junk");
        test::EnvOverride temp("TEMP", c.temp_value(fake));
        const fs::path temp_dir = read_standard_folders().temp_dir;

        RecordingDisk disk;
        // The root is only ever judged, never handed to a real removal.
        disk.really_remove = !c.expect_protected || temp_dir != temp_dir.root_path();
        const auto report = SystemCleaner(disk.operations()).clean_targets({target_at(temp_dir, 9, "User Temporary Files")});
        if (c.expect_protected) {
            EXPECT_TRUE(disk.removed.empty());
            ASSERT_EQ(report.errors.size(), 1u);
            EXPECT_EQ(report.errors[0], "Failed to clean 'User Temporary Files': protected location");
            EXPECT_TRUE(path_exists(fake.temp / "junk" / "a.txt"));
        } else {
            EXPECT_EQ(temp_dir, fake.temp);
            EXPECT_TRUE(report.errors.empty());
            EXPECT_FALSE(path_exists(fake.temp));
        }
        EXPECT_TRUE(sentinel.intact());
    }
}

TEST(SystemCleaner, RelativeTargetsAreRefused) {
    RecordingDisk disk;
    const auto report = SystemCleaner(disk.operations()).clean_targets({target_at("cache", 5, "Rel")});
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0], "Failed to clean 'Rel': not an absolute path");
    EXPECT_TRUE(disk.removed.empty());
}

TEST(SystemCleaner, UnexpectedFailuresBecomeErrorTextsAndTheRunGoesOn) {
    test::TempDir dir;
    test::fill_target(dir / "a");
    test::fill_target(dir / "b");
    DiskOperations disk;
    disk.remove = [](const fs::path& path, const ProtectedLocations& locations, const RetryHook& hook,
                     TopFolder top, const SpareEntry& spare, const KeepEntry& keep,
                     const WalkedFolder* holder) -> RemovalResult {
        if (path.filename() == "a") {
            throw std::runtime_error("disk on fire");
        }
        return remove_tree(path, locations, hook, top, spare, keep, holder);
    };
    std::vector<CleanProgressReport> calls;
    const auto report = SystemCleaner(disk).clean_targets({target_at(dir / "a", 1, "A"), target_at(dir / "b", 2, "B")},
                                                          false, false, [&](CleanProgressReport r) { calls.push_back(r); });
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0], "Failed to clean 'A': disk on fire");
    EXPECT_EQ(report.freed_bytes, test::FILL_TARGET_BYTES);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls.back().finished);
}

TEST(SystemCleaner, ATargetInsideAnotherCountsOnceInADryRunAndInARealOne) {
    for (const bool dry_run : {true, false}) {
        SCOPED_TRACE(dry_run ? "dry run" : "real run");
        test::TempDir dir;
        const auto temp = dir / "Temp";
        test::write_file(temp / "cache.bin", 1000);
        test::write_file(temp / "setup.exe", 200);
        test::write_file(temp / "drop" / "tool.dll", 30);
        TargetPtr whole = target_at(temp, 1230, "User Temporary Files");
        whole->keep_folder = true;
        // Given with another spelling of the same folder, as a differently built path may be.
        const TargetList targets{target_at(temp / "setup.exe", 200, "Temp Binary/Script: setup.exe"), whole,
                                 target_at(dir / "Temp" / "." / "drop", 30, "Temp Dropped Executable Folder: drop")};
        const auto report = SystemCleaner(DiskOperations{}).clean_targets(targets, dry_run);
        EXPECT_EQ(report.freed_bytes, 1230);
        EXPECT_TRUE(report.errors.empty());
        EXPECT_TRUE(report.skipped.empty());
        if (!dry_run) {
            EXPECT_TRUE(fs::is_directory(temp));
            EXPECT_TRUE(fs::is_empty(temp));
        }
    }
}

// An installer at work unpacks into the temporary folder and runs from there minutes later: what
// changed in the last day is neither offered nor taken, whichever detector found it, while old
// junk beside it goes and the folders themselves stay.
TEST(SystemCleaner, TheTemporaryFoldersOfARealScanAreEmptiedOfOldJunkAndKept) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const test::Sentinel sentinel(fake.profile / "Documents");
    test::write_file(fake.temp / "a.tmp", 100);
    test::write_file(fake.temp / "installer.msi", 40);
    test::write_file(fake.temp / "unpacked" / "bin" / "run.exe", 60);
    test::write_file(fake.temp / "old-then-touched" / "x.tmp", 3);
    test::write_file(fake.windows / "Temp" / "cab.log", 7);
    test::make_old(fake.temp);
    test::make_old(fake.windows / "Temp");
    // The installer's payload, unpacked a minute ago.
    const test::Sentinel installer(fake.temp / "setup-4711");
    test::write_file(fake.temp / "fresh.tmp", 5);
    const test::Sentinel busy_windows_temp(fake.windows / "Temp" / "busy");

    const ScanResult scan = test::scanner_of_this_machine().run_scan();
    ASSERT_EQ(scan.total_size_bytes(), 210);
    std::string note;
    for (const TargetPtr& target : scan.all_targets()) {
        EXPECT_NE(target->path, fake.temp / "setup-4711") << target->name;
        if (target->name == "User Temporary Files") {
            note = target->kept_in_use;
        }
    }
    EXPECT_EQ(note, "Kept 2 items changed in the last 24 hours");

    const auto dry = SystemCleaner(DiskOperations{}).clean_targets(scan.all_targets(), true);
    EXPECT_EQ(dry.freed_bytes, 210);
    // Written to after the scan: judged again, and kept.
    test::write_file(fake.temp / "old-then-touched" / "y.tmp", 1);
    const auto report = SystemCleaner(DiskOperations{}).clean_targets(scan.all_targets());
    EXPECT_EQ(report.freed_bytes, 207);
    EXPECT_TRUE(report.errors.empty());
    EXPECT_TRUE(report.skipped.empty());
    EXPECT_EQ(report.kept_in_use, (std::vector<std::string>{"Kept 3 items in use: User Temporary Files",
                                                             "Kept 1 item in use: Windows System Temp"}));
    std::set<fs::path> left;
    for (const auto& entry : fs::directory_iterator(fake.temp)) {
        left.insert(entry.path().filename());
    }
    EXPECT_EQ(left, (std::set<fs::path>{"setup-4711", "fresh.tmp", "old-then-touched"}));
    EXPECT_TRUE(fs::is_directory(fake.windows / "Temp"));
    EXPECT_TRUE(sentinel.intact());
    EXPECT_TRUE(installer.intact());
    EXPECT_TRUE(busy_windows_temp.intact());
}

// A program a sign-in command starts from the temporary folder is in use however old it is.
TEST(SystemCleaner, WhatASignInCommandRunsFromTheTemporaryFolderIsKept) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    test::write_file(fake.temp / "Updater" / "update.exe", 10);
    test::write_file(fake.temp / "agent.exe", 20);
    test::write_file(fake.temp / "Update" / "old.tmp", 30);
    test::make_old(fake.temp);
    Machine machine = picture_of_windows_profile(read_standard_folders());
    machine.startup_commands = {"\"" + lower_case_name(fake.temp / "updater" / "update.exe") + "\" /silent",
                                lower_case_name(fake.temp / "agent.exe")};
    const auto shared = std::make_shared<const Machine>(std::move(machine));
    std::ostringstream messages;
    const Engine engine = engine_for(shared, messages);
    const TargetList targets = engine.scanner.run_scan().all_targets();
    const auto report = engine.cleaner.clean_targets(targets);
    EXPECT_TRUE(fs::exists(fake.temp / "Updater" / "update.exe"));
    EXPECT_TRUE(fs::exists(fake.temp / "agent.exe"));
    EXPECT_FALSE(fs::exists(fake.temp / "Update"));
    EXPECT_EQ(report.freed_bytes, 30);
}

TEST(SystemCleaner, AFolderToEmptyInsideTheWindowsFolderIsRefusedExceptItsTemp) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    test::fill_target(fake.windows / "System32");
    test::fill_target(fake.windows / "Temp");
    TargetPtr system = target_at(fake.windows / "System32", 23, "User Temporary Files");
    TargetPtr temp = target_at(fake.windows / "Temp", 23, "Windows System Temp");
    system->keep_folder = temp->keep_folder = true;
    const auto report = SystemCleaner(DiskOperations{}).clean_targets({system, temp});
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0], "Failed to clean 'User Temporary Files': protected location");
    EXPECT_TRUE(path_exists(fake.windows / "System32" / "a.txt"));
    EXPECT_EQ(report.freed_bytes, test::FILL_TARGET_BYTES);
    EXPECT_TRUE(fs::is_empty(fake.windows / "Temp"));
}

TEST(SystemCleaner, ALinkTargetIsReportedAndLeftInPlace) {
    test::TempDir dir;
    const test::Sentinel sentinel(dir / "sentinel");
    std::error_code error;
    fs::create_directory_symlink(sentinel.root(), dir / "link", error);
    if (error || !fs::is_symlink(dir / "link")) {
        GTEST_SKIP() << "this system cannot make links from inside the program";
    }
    RecordingDisk disk;
    const auto report = SystemCleaner(disk.operations())
                            .clean_targets({target_at(dir / "link", 5, "Link", SafetyLevel::CAUTION)}, false, true);
    EXPECT_TRUE(disk.recycled.empty());
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0].rfind("Failed to clean 'Link': ", 0), 0u);
    EXPECT_EQ(report.freed_bytes, 0);
    EXPECT_TRUE(fs::is_symlink(dir / "link"));
    EXPECT_TRUE(sentinel.intact());
}

}  // namespace
}  // namespace sorvanta
