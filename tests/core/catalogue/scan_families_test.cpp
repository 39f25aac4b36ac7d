#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/catalogue_check.h"
#include "core/scanner.h"
#include "support/fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

bool has_target(const CategoryGroup& group, const std::string& name) {
    return std::any_of(group.targets.begin(), group.targets.end(),
                       [&](const TargetPtr& target) { return target->name == name; });
}

// One piece of junk of every family in a fake profile, scanned by the real detector table.
TEST(ScanFamilies, AScanReportsEveryFamilyInItsGroup) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    test::write_file(fake.local / "npm-cache" / "_cacache" / "content-v2" / "sha512" / "ab" / "cd" / "blob", 4000);
    test::write_file(fake.temp / "leftover.tmp", 100);
    test::write_file(fake.temp / "setup.exe", 900);
    test::make_old(fake.temp);
    test::write_file(fake.local / "NVIDIA" / "DXCache" / "shader.bin", 300);
    test::write_file(fake.local / "Google" / "Chrome" / "User Data" / "Default" / "Cache" / "data_0", 700);
    test::write_file(fake.roaming / "discord" / "Cache" / "data_1", 500);
    std::ostringstream errors;
    const SystemScanner scanner = test::scanner_of_this_machine(errors);
    const ScanResult result = scanner.run_scan();
    EXPECT_TRUE(errors.str().empty()) << errors.str();

    std::vector<CategoryType> categories;
    for (const auto& [category, group] : result.groups) {
        categories.push_back(category);
    }
    EXPECT_EQ(categories, (std::vector<CategoryType>{CategoryType::DEV_CACHE, CategoryType::SYSTEM_JUNK,
                                                     CategoryType::BROWSER_CACHE, CategoryType::APP_LEFTOVERS,
                                                     CategoryType::SUSPICIOUS_TEMP}));
    const auto group = [&](CategoryType category) { return result.groups.at(category); };
    EXPECT_TRUE(has_target(group(CategoryType::DEV_CACHE), "NPM Package Cache (npm-cache)"));
    EXPECT_TRUE(has_target(group(CategoryType::SYSTEM_JUNK), "User Temporary Files"));
    EXPECT_TRUE(has_target(group(CategoryType::SYSTEM_JUNK), "NVIDIA DirectX Shader Cache (DXCache)"));
    EXPECT_TRUE(has_target(group(CategoryType::BROWSER_CACHE), "Google Chrome Cache (Cache)"));
    EXPECT_TRUE(has_target(group(CategoryType::APP_LEFTOVERS), "Discord Media & GPU Cache (Cache)"));
    EXPECT_TRUE(has_target(group(CategoryType::SUSPICIOUS_TEMP), "Temp Binary/Script: setup.exe"));

    // The executable is its own row's alone: the temporary folder counts the rest of what it holds.
    const TargetList below = test::targets_below(group(CategoryType::SYSTEM_JUNK).targets, dir.path());
    const auto temp = std::find_if(below.begin(), below.end(),
                                   [](const TargetPtr& target) { return target->name == "User Temporary Files"; });
    ASSERT_NE(temp, below.end());
    EXPECT_EQ((*temp)->size_bytes, 100);
    EXPECT_EQ(group(CategoryType::SUSPICIOUS_TEMP).total_size_bytes(), 900);
    EXPECT_EQ(result.total_size_bytes(), [&] {
        std::int64_t sum = 0;
        for (const auto& [category, each] : result.groups) {
            sum += each.total_size_bytes();
        }
        return sum;
    }());
}

}  // namespace
}  // namespace sorvanta
