#include <gtest/gtest.h>

#include "core/models.h"

namespace sorvanta {
namespace {

TargetPtr target(std::int64_t size, bool checked, CategoryType category = CategoryType::SYSTEM_JUNK) {
    auto t = make_target("id", "name", "path", size, category, SafetyLevel::SAFE, "desc");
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

}  // namespace
}  // namespace sorvanta
