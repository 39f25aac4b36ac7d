// Every byte in one row: what lies inside another target is the inner target's alone, at scan
// time in the sizes and at clean time in what each clean takes.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/catalogue/filtered_targets.h"
#include "core/cleaner.h"
#include "core/one_row_per_byte.h"
#include "core/platform/path_checks.h"
#include "core/records/target_nesting.h"
#include "core/text/path_text.h"
#include "support/deletion_fixture.h"
#include "support/fixture.h"
#include "support/recording_disk.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

const EntriesInUse NOTHING_IN_USE({}, std::chrono::system_clock::now() + std::chrono::hours(48));

TargetPtr measured(const fs::path& path, std::string name, SafetyLevel safety = SafetyLevel::SAFE) {
    TargetPtr target = test::target_at(path, 0, std::move(name), safety);
    const DirStats stats = filtered_stats(path, CleanFilter{});
    target->size_bytes = stats.total_bytes;
    target->item_count = stats.file_count;
    return target;
}

std::vector<std::string> names_of(const TargetList& targets) {
    std::vector<std::string> names;
    for (const TargetPtr& target : targets) {
        names.push_back(target->name + "=" + std::to_string(target->size_bytes) + "/" +
                        std::to_string(target->item_count));
    }
    return names;
}

// Sizes over a tree: each row gives up what the rows inside it hold, the nearest holder taking
// the subtraction, whatever order the rows came in; a holder with nothing of its own and a second
// finder of one place are not offered.
TEST(OneRowPerByte, EachHolderLeavesOutWhatTheTargetsInsideItHold) {
    test::TempDir dir;
    const fs::path temp = dir / "Temp";
    test::write_file(temp / "old.tmp", 100);
    test::write_file(temp / "installer_x.exe", 40);
    test::write_file(temp / "tool" / "run.bat", 7);
    test::write_file(temp / "tool" / "cache" / "blob", 5);
    test::write_file(dir / "gpu" / "GPUCache" / "data_0", 894);
    struct Case {
        std::string label;
        std::vector<std::pair<fs::path, std::string>> rows;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"a dropped executable in Temp",
         {{temp, "Temp"}, {temp / "installer_x.exe", "Exe"}},
         {"Temp=112/3", "Exe=40/1"}},
        {"the inner row found first",
         {{temp / "installer_x.exe", "Exe"}, {temp, "Temp"}},
         {"Exe=40/1", "Temp=112/3"}},
        {"three deep, each to its nearest holder",
         {{temp, "Temp"}, {temp / "tool", "Tool"}, {temp / "tool" / "cache", "Cache"}},
         {"Temp=140/2", "Tool=7/1", "Cache=5/1"}},
        {"a folder whose every byte is its child's",
         {{dir / "gpu", "GPUPersistentCache"}, {dir / "gpu" / "GPUCache", "GPUCache"}},
         {"GPUCache=894/1"}},
        {"one place found twice", {{temp / "tool", "Tool"}, {temp / "tool/", "Tool again"}}, {"Tool=12/2"}},
        {"a sibling with a common prefix is not inside", {{temp / "tool", "Tool"}, {dir / "Temp2", "Other"}},
         {"Tool=12/2", "Other=0/1"}},
    };
    test::write_file(dir / "Temp2" / "x", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TargetList targets;
        for (const auto& [path, name] : c.rows) {
            targets.push_back(measured(path, name));
        }
        const TargetList result = one_row_per_byte(targets, NOTHING_IN_USE);
        EXPECT_EQ(names_of(result), c.expected);
        // The sums are plain: nothing counts as nested any more.
        const TargetNesting nesting(result);
        std::int64_t plain = 0;
        for (const TargetPtr& target : result) {
            plain += target->size_bytes;
        }
        EXPECT_EQ(nesting.total_size_bytes(), plain);
    }
}

// A holder whose own rule narrows what it takes is measured again rather than subtracted from.
TEST(OneRowPerByte, AHolderThatTakesOnlySomeNamesIsMeasuredAgain) {
    test::TempDir dir;
    test::write_file(dir / "app" / "a.log", 10);
    test::write_file(dir / "app" / "keep.dat", 20);
    test::write_file(dir / "app" / "Cache" / "b.log", 30);
    test::write_file(dir / "app" / "Cache" / "c.bin", 40);
    TargetPtr logs = test::target_at(dir / "app", 40, "Logs");
    auto only_logs = std::make_shared<CleanFilter>();
    only_logs->keep_files_not_named({"*.log"});
    logs->filter = only_logs;
    logs->item_count = 2;
    const TargetList result = one_row_per_byte({logs, measured(dir / "app" / "Cache", "Cache")}, NOTHING_IN_USE);
    EXPECT_EQ(names_of(result), (std::vector<std::string>{"Logs=10/1", "Cache=70/2"}));
}

// At clean time the holder keeps the inner paths: unticked, the inner target stays whole; ticked
// and not Safe with the bin, it goes to the bin while the Safe holder is deleted around it.
TEST(OneRowPerByte, TheHolderCleansAroundTheTargetsInsideIt) {
    for (const bool inner_ticked : {false, true}) {
        SCOPED_TRACE(inner_ticked ? "inner ticked, to the bin" : "inner unticked");
        test::TempDir dir;
        const fs::path temp = dir / "Temp";
        test::write_file(temp / "old.tmp", 100);
        test::write_file(temp / "installer_x.exe", 40);
        TargetPtr whole = measured(temp, "User Temporary Files");
        whole->keep_folder = true;
        TargetPtr exe = measured(temp / "installer_x.exe", "Temp Binary/Script: installer_x.exe", SafetyLevel::RECOMMENDED);
        exe->is_directory = false;
        const TargetList result = one_row_per_byte({whole, exe}, NOTHING_IN_USE);
        ASSERT_EQ(result.size(), 2u);
        TargetList chosen{whole};
        if (inner_ticked) {
            chosen.push_back(exe);
        }
        test::RecordingDisk disk;
        disk.bin = dir / "bin";
        const auto report = SystemCleaner(disk.operations()).clean_targets(chosen, false, true);
        EXPECT_FALSE(path_exists(temp / "old.tmp"));
        EXPECT_EQ(report.freed_bytes, 100);
        EXPECT_TRUE(report.skipped.empty());
        if (inner_ticked) {
            EXPECT_EQ(disk.recycled, std::vector<fs::path>{temp / "installer_x.exe"});
            EXPECT_EQ(report.recycled, std::vector<std::string>{"Temp Binary/Script: installer_x.exe"});
            EXPECT_FALSE(path_exists(temp / "installer_x.exe"));
        } else {
            EXPECT_TRUE(disk.recycled.empty());
            EXPECT_TRUE(path_exists(temp / "installer_x.exe"));
            EXPECT_EQ(report.kept_by_filter,
                      std::vector<std::string>{"Kept 1 item other targets take: User Temporary Files"});
        }
        // A dry run frees what the sizes say.
        EXPECT_EQ(SystemCleaner(disk.operations()).clean_targets(result, true).freed_bytes, 140);
    }
}

}  // namespace
}  // namespace sorvanta
