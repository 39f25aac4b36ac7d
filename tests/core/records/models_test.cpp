#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "core/records/clean_filter.h"
#include "core/records/models.h"
#include "core/records/target_nesting.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

// Each target in a place of its own unless a path is given.
TargetPtr target(std::int64_t size, bool checked, CategoryType category = CategoryType::SYSTEM_JUNK,
                 fs::path path = {}) {
    static int count = 0;
    if (path.empty()) {
        path = fs::path("data") / ("t" + std::to_string(++count));
    }
    auto t = make_target("id", "name", fs::absolute(path), size, category, SafetyLevel::SAFE, "desc");
    t->checked = checked;
    return t;
}

TEST(Models, DisplayTextsAreTheEnumerationValues) {
    EXPECT_EQ(to_string(SafetyLevel::RECOMMENDED), "Recommended");
    EXPECT_EQ(to_string(CategoryType::APP_LEFTOVERS), "App Leftovers & Logs");
    EXPECT_EQ(to_string(CategoryType::SUSPICIOUS_TEMP), "Suspicious Temp Executables");
    EXPECT_EQ(ALL_CATEGORIES.front(), CategoryType::DEV_CACHE);
    EXPECT_EQ(ALL_CATEGORIES.back(), CategoryType::CUSTOM);
}

TEST(Models, TargetDefaults) {
    const auto t = make_target("sys_x_1", "X", "C:/x", 1536, CategoryType::SYSTEM_JUNK, SafetyLevel::SAFE, "d");
    EXPECT_TRUE(t->is_directory);
    EXPECT_TRUE(t->checked);
    EXPECT_EQ(t->item_count, 1);
    EXPECT_FALSE(t->last_modified.has_value());
    EXPECT_EQ(t->formatted_size(), "1.5 KB");
}

TEST(Models, EveryTargetStartsTickedButACautionOne) {
    for (const auto& [safety, checked] : {std::pair{SafetyLevel::SAFE, true}, std::pair{SafetyLevel::RECOMMENDED, true},
                                          std::pair{SafetyLevel::CAUTION, false}}) {
        SCOPED_TRACE(to_string(safety));
        EXPECT_EQ(make_target("x", "X", "C:/x", 1, CategoryType::SYSTEM_JUNK, safety, "d")->checked, checked);
    }
}

TEST(Models, GroupTotalsFollowTheTargetsNotTheGroupFlag) {
    CategoryGroup group{CategoryType::SYSTEM_JUNK, {target(10, false), target(20, false)}, true};
    EXPECT_EQ(group.total_size_bytes(), 30);
    EXPECT_EQ(group.total_count(), 2);
    EXPECT_EQ(group.selected_size_bytes(), 0);
    EXPECT_EQ(group.selected_count(), 0);

    group.targets[1]->checked = true;  // recomputed on every read
    EXPECT_EQ(group.selected_size_bytes(), 20);
    EXPECT_EQ(group.selected_count(), 1);
}

TEST(Models, ScanResultSumsOverGroupsAndSharesTargets) {
    ScanResult empty;
    EXPECT_EQ(empty.total_targets(), 0);
    EXPECT_EQ(empty.total_size_bytes(), 0);
    EXPECT_EQ(empty.selected_targets(), 0);
    EXPECT_EQ(empty.selected_size_bytes(), 0);

    ScanResult result;
    const auto shared = target(5, true, CategoryType::DEV_CACHE);
    result.groups[CategoryType::DEV_CACHE] = {CategoryType::DEV_CACHE, {shared, target(7, false, CategoryType::DEV_CACHE)}};
    result.groups[CategoryType::SYSTEM_JUNK] = {CategoryType::SYSTEM_JUNK, {target(100, true)}};
    EXPECT_EQ(result.total_targets(), 3);
    EXPECT_EQ(result.total_size_bytes(), 112);
    EXPECT_EQ(result.selected_targets(), 2);
    EXPECT_EQ(result.selected_size_bytes(), 105);

    TargetList selection{shared};
    selection.front()->checked = false;
    EXPECT_EQ(result.selected_size_bytes(), 100);
}

TEST(Models, TotalsCountATargetInsideAnotherOnceAndGroupRowsStayAsTheyAre) {
    const fs::path temp = fs::absolute("profile") / "Temp";
    ScanResult result;
    result.groups[CategoryType::SYSTEM_JUNK] = {CategoryType::SYSTEM_JUNK, {target(1000, true, CategoryType::SYSTEM_JUNK, temp)}};
    const auto inside = target(200, true, CategoryType::SUSPICIOUS_TEMP, temp / "setup.exe");
    const auto deeper = target(30, true, CategoryType::SUSPICIOUS_TEMP, temp / "drop" / ".." / "drop");
    // A sibling whose name starts like the folder's is not inside it.
    const auto beside = target(5, true, CategoryType::SUSPICIOUS_TEMP, fs::absolute("profile") / "Temp2");
    result.groups[CategoryType::SUSPICIOUS_TEMP] = {CategoryType::SUSPICIOUS_TEMP, {inside, deeper, beside}};

    EXPECT_EQ(result.total_size_bytes(), 1005);
    EXPECT_EQ(result.selected_size_bytes(), 1005);
    EXPECT_EQ(result.groups[CategoryType::SUSPICIOUS_TEMP].total_size_bytes(), 235);
    EXPECT_EQ(result.total_targets(), 4);

    // Once the holder is not selected, what lies in it counts for the selection on its own.
    result.groups[CategoryType::SYSTEM_JUNK].targets[0]->checked = false;
    EXPECT_EQ(result.selected_size_bytes(), 235);
    EXPECT_EQ(result.total_size_bytes(), 1005);

    // The same place found twice counts once.
    const TargetList twice{target(50, true, CategoryType::DEV_CACHE, temp / "x"),
                           target(50, true, CategoryType::DEV_CACHE, temp / "x" / "")};
    EXPECT_EQ(distinct_size_bytes(twice, [](const CleanTarget&) { return true; }), 50);

    // A rule's target that takes only some files of its folder holds nothing of a cache below it;
    // under the user's own filter alone a folder still holds what lies in it.
    auto journals = std::make_shared<CleanFilter>();
    journals->keep_files_not_named({"*-journal"});
    auto old_only = std::make_shared<CleanFilter>();
    old_only->keep_changed_within(std::chrono::hours(24), std::chrono::system_clock::now(), "1d");
    const auto user_data = target(10, true, CategoryType::BROWSER_CACHE, temp / "User Data");
    const auto gpu_cache = target(700, true, CategoryType::BROWSER_CACHE, temp / "User Data" / "GPUCache");
    user_data->filter = journals;
    EXPECT_EQ(distinct_size_bytes({user_data, gpu_cache}, [](const CleanTarget&) { return true; }), 710);
    user_data->filter = old_only;
    EXPECT_EQ(distinct_size_bytes({user_data, gpu_cache}, [](const CleanTarget&) { return true; }), 10);
}

// The window works the nesting out once per result and sums under changing check marks.
TEST(TargetNesting, OneNestingFollowsEveryChangeOfTheCheckMarks) {
    const fs::path temp = fs::path("/tmp") / "nesting";
    const auto holder = target(1000, true, CategoryType::SYSTEM_JUNK, temp);
    const auto inside = target(200, true, CategoryType::DEV_CACHE, temp / "a" / ".." / "b");
    const auto again = target(200, true, CategoryType::DEV_CACHE, temp / "b" / "");
    const auto beside = target(7, true, CategoryType::DEV_CACHE, fs::path("/tmp") / "nesting-other");
    const TargetNesting nesting({holder, inside, again, beside});
    const auto checked = [](const CleanTarget& t) { return t.checked; };

    EXPECT_EQ(nesting.distinct_size_bytes(checked), 1007);
    EXPECT_EQ(nesting.nested(checked), (std::vector<bool>{false, true, true, false}));
    holder->checked = false;
    EXPECT_EQ(nesting.distinct_size_bytes(checked), 207);
    inside->checked = false;
    EXPECT_EQ(nesting.distinct_size_bytes(checked), 207);
    again->checked = false;
    beside->checked = false;
    EXPECT_EQ(nesting.distinct_size_bytes(checked), 0);
    holder->checked = true;
    EXPECT_EQ(nesting.distinct_size_bytes(checked), 1000);
}

}  // namespace
}  // namespace sorvanta
