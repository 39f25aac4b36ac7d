// The precious-file check below every inferred target: measured without the precious files, and
// neither the removal nor the Recycle Bin ever takes them; the folders holding them stay.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/filtered_targets.h"
#include "core/cleaner.h"
#include "support/fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

void write_bytes(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

struct VetoCase {
    bool inferred;
    bool recycle;
};

class PreciousVeto : public ::testing::TestWithParam<VetoCase> {};

TEST_P(PreciousVeto, AnInferredTargetKeepsItsPreciousFilesAndTheirFolders) {
    const VetoCase param = GetParam();
    test::TempDir dir;
    const fs::path cache = dir.path() / "App" / "Cache";
    test::write_file(cache / "data_0", 1000);
    test::write_file(cache / "sub" / "f_00a1b2", 500);
    write_bytes(cache / "sub" / "data_1", "-----BEGIN RSA PRIVATE KEY-----\nMIIE\n");
    write_bytes(cache / "deep" / "x" / "index", "%PDF-1.4\n");
    test::write_file(cache / "saves" / "slot.log", 10);
    TargetPtr target = make_target("t", "App Cache", cache, 0, CategoryType::APP_LEFTOVERS, SafetyLevel::CAUTION, "");
    target->inferred = param.inferred;
    const TargetList narrowed = narrowed_targets({target}, nullptr, test::in_use_now());
    ASSERT_EQ(narrowed.size(), 1U);
    if (!param.inferred) {
        EXPECT_EQ(narrowed[0]->filter, nullptr);
        return;
    }
    EXPECT_EQ(narrowed[0]->size_bytes, 1500);
    EXPECT_EQ(narrowed[0]->item_count, 2);
    DiskOperations disk;
    disk.protected_locations = [] { return test::this_machines_locations(); };
    std::vector<fs::path> recycled;
    disk.recycle = [&](const fs::path& path, const WalkedFolder*) {
        recycled.push_back(path);
        fs::remove_all(path);
        return RecycleResult::recycled;
    };
    disk.in_recycle_bin = [](const fs::path&) { return false; };
    const CleanProgressReport report = SystemCleaner(disk).clean_targets(narrowed, false, param.recycle);
    EXPECT_TRUE(report.errors.empty());
    EXPECT_FALSE(fs::exists(cache / "data_0"));
    EXPECT_FALSE(fs::exists(cache / "sub" / "f_00a1b2"));
    EXPECT_TRUE(fs::exists(cache / "sub" / "data_1"));
    EXPECT_TRUE(fs::exists(cache / "deep" / "x" / "index"));
    EXPECT_TRUE(fs::exists(cache / "saves" / "slot.log"));
    for (const fs::path& path : recycled) {
        EXPECT_NE(path, cache) << "the bin was handed the whole folder";
    }
    EXPECT_EQ(report.kept_by_filter.size(), 1U);
    if (!report.kept_by_filter.empty()) {
        EXPECT_EQ(report.kept_by_filter[0], "Kept 3 items that may be personal files: App Cache");
    }
}

INSTANTIATE_TEST_SUITE_P(, PreciousVeto,
                         ::testing::Values(VetoCase{false, false}, VetoCase{true, false}, VetoCase{true, true}));

// A target whose own folder the check holds, or that holds nothing but precious files, is not offered.
TEST(PreciousVetoTarget, ATargetOfNothingButPreciousFilesIsNotOffered) {
    test::TempDir dir;
    write_bytes(dir.path() / "Keys" / "Cache" / "data_1", "openssh-key-v1");
    test::write_file(dir.path() / "Game" / "SaveGames" / "data_0", 10);
    TargetList targets;
    for (const fs::path& folder : {dir.path() / "Keys" / "Cache", dir.path() / "Game" / "SaveGames"}) {
        targets.push_back(make_target(folder.generic_string(), "x", folder, 10, CategoryType::APP_LEFTOVERS,
                                      SafetyLevel::SAFE, ""));
        targets.back()->inferred = true;
    }
    EXPECT_TRUE(narrowed_targets(targets, nullptr, test::in_use_now()).empty());
}

}  // namespace
}  // namespace sorvanta
