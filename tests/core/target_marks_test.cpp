/*
 * Checks the marks that are derived from a target's category, safety level and rule flag: whether
 * it wants a look, whether it is a custom find and whether it goes to the recycle bin. A table
 * drives the first test; the second covers the one case where the target's location overrides its
 * safety level.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/target_marks.h"

namespace sorvanta {
namespace {

// Sets only the fields the marks are tested on, plus a path that need not exist: the question
// about the bin is answered by a function the test passes in, not by the disk.
CleanTarget target_of(CategoryType category, SafetyLevel safety, bool named_by_rule = false) {
    CleanTarget target;
    target.path = std::filesystem::path("/nowhere") / "target";
    target.category = category;
    target.safety_level = safety;
    target.named_by_rule = named_by_rule;
    return target;
}

TEST(TargetMarks, EachTargetIsMarkedAsTheConfirmationShowsIt) {
    struct Case {
        CategoryType category;
        SafetyLevel safety;
        bool named_by_rule;
        bool wants_a_look;
        bool custom_find;
        bool recycled;
    };
    // In these rows SAFE targets are not recycled and the other two levels are. CAUTION wants a
    // look in every category listed, while leftovers and suspicious temp entries want one at a
    // milder level too. Leftovers at CAUTION count as a custom find without a rule.
    const Case cases[] = {
        {CategoryType::DEV_CACHE, SafetyLevel::SAFE, false, false, false, false},
        {CategoryType::BROWSER_CACHE, SafetyLevel::RECOMMENDED, false, false, false, true},
        {CategoryType::SYSTEM_JUNK, SafetyLevel::CAUTION, false, true, false, true},
        {CategoryType::APP_LEFTOVERS, SafetyLevel::SAFE, false, true, false, false},
        {CategoryType::APP_LEFTOVERS, SafetyLevel::CAUTION, false, true, true, true},
        {CategoryType::SUSPICIOUS_TEMP, SafetyLevel::RECOMMENDED, false, true, false, true},
        {CategoryType::CUSTOM, SafetyLevel::SAFE, true, false, true, false},
        {CategoryType::CUSTOM, SafetyLevel::CAUTION, true, true, true, true},
    };
    for (const Case& row : cases) {
        const CleanTarget target = target_of(row.category, row.safety, row.named_by_rule);
        const std::string where = std::to_string(static_cast<int>(row.category)) + "/" +
                                  std::to_string(static_cast<int>(row.safety)) + (row.named_by_rule ? "/rule" : "");
        EXPECT_EQ(wants_a_look(target), row.wants_a_look) << where;
        EXPECT_EQ(is_custom_find(target), row.custom_find) << where;
        EXPECT_EQ(goes_to_recycle_bin(target, [](const std::filesystem::path&) { return false; }), row.recycled)
            << where;
    }
}

TEST(TargetMarks, WhatLiesInTheBinIsEmptiedNeverRecycled) {
    // The same category and level are recycled in the table above; only the answer of the passed
    // function differs.
    const CleanTarget target = target_of(CategoryType::SYSTEM_JUNK, SafetyLevel::CAUTION);
    EXPECT_FALSE(goes_to_recycle_bin(target, [](const std::filesystem::path&) { return true; }));
}

}  // namespace
}  // namespace sorvanta
