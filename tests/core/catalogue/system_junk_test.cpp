#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "support/catalogue_check.h"
#include "support/deletion_fixture.h"
#include "core/cleaner.h"
#include "core/catalogue/windows/catalogue_tables.h"
#include "core/catalogue/windows/system_junk.h"
#include "core/platform/standard_folders.h"
#include "support/fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

TEST(SystemJunk, PlacesOfAnAbsentFolderAreLeftOut) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const Catalogue catalogue = system_junk_catalogue(fake.temp, fake.local, fs::path{}, {});
    ASSERT_EQ(catalogue.size(), 8u);
    EXPECT_EQ(catalogue[0].paths, std::vector<fs::path>{fake.temp});
    EXPECT_TRUE(catalogue[1].paths.empty());
    EXPECT_EQ(catalogue[2].paths.size(), 2u);
    EXPECT_TRUE(catalogue[7].paths.empty());
}

TEST(SystemJunk, EveryPlaceHoldingDataIsItsOwnTargetNamedByItsEntryAlone) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const Catalogue catalogue =
        system_junk_catalogue(fake.temp, fake.local, fake.windows, {dir / "$Recycle.Bin" / "S-1-5-21-7-8-9-1001"});
    const auto filled = test::fill_catalogue(catalogue);
    const EntriesInUse in_use = test::in_use_now();
    const TargetList everything = scan_catalogue(catalogue, CategoryType::SYSTEM_JUNK, TargetNaming::ENTRY_NAME,
                                                 test::this_machines_locations(), &in_use);
    test::expect_targets(everything, catalogue, CategoryType::SYSTEM_JUNK, TargetNaming::ENTRY_NAME, filled);

    // The detector itself looks at the fixed Recycle Bin of the machine, outside the fixture.
    const TargetList found =
        test::targets_below(scan_system_junk(fake.profile, fake.temp, fake.local, fake.windows, test::this_machines_locations(), test::in_use_now()), dir.path());
    ASSERT_EQ(found.size(), everything.size() - 1);
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i]->id, everything[i]->id);
        EXPECT_EQ(found[i]->size_bytes, everything[i]->size_bytes);
    }
    int crash_dumps = 0;
    for (const TargetPtr& target : found) {
        if (target->name == "Windows Crash Dumps & WER") {
            EXPECT_EQ(target->id, "sys_crash_dumps_" + path_hash(target->path));
            ++crash_dumps;
        }
    }
    EXPECT_EQ(crash_dumps, 3);
}

// A drive's bin holds one folder per user who deleted something there, named by the user's SID.
// Only the current user's is named, offered and emptied; the folder itself stays, and a clean
// that may use the bin never sends it there.
TEST(SystemJunk, OnlyTheCurrentUsersRecycleBinFolderIsOfferedAndEmptied) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const fs::path user = "S-1-5-21-1004336348-1177238915-682003330-1001";
    const fs::path bin = dir / "C" / "$Recycle.Bin";
    test::write_file(bin / user / "$RX4K2QZ.docx", 700);
    test::write_file(bin / user / "$IX4K2QZ.docx", 100);
    const fs::path others[] = {bin / "S-1-5-21-1004336348-1177238915-682003330-1002" / "$RB7Q1AA.jpg",
                               bin / "S-1-5-18" / "$RC0FFEE.log"};
    for (const fs::path& file : others) {
        test::write_file(file, 900);
    }
    EXPECT_TRUE(recycle_bin_folders({dir / "C"}, fs::path{}).empty());
    const std::vector<fs::path> user_bins = recycle_bin_folders({dir / "C", dir / "D"}, user);
    EXPECT_EQ(user_bins, (std::vector<fs::path>{bin / user, dir / "D" / "$Recycle.Bin" / user}));

    const TargetList found = scan_catalogue(system_junk_catalogue({}, {}, {}, user_bins), CategoryType::SYSTEM_JUNK,
                                            TargetNaming::ENTRY_NAME, test::this_machines_locations());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->path, bin / user);
    EXPECT_EQ(found[0]->name, "Recycle Bin");
    EXPECT_EQ(found[0]->size_bytes, 800);
    EXPECT_EQ(found[0]->safety_level, SafetyLevel::RECOMMENDED);
    EXPECT_TRUE(found[0]->keep_folder);

    bool sent_to_bin = false;
    DiskOperations disk;
    disk.recycle = [&](const fs::path&, const WalkedFolder*) {
        sent_to_bin = true;
        return RecycleResult::recycled;
    };
    const auto report = SystemCleaner(disk).clean_targets(found, false, true);
    EXPECT_TRUE(report.errors.empty());
    EXPECT_EQ(report.freed_bytes, 800);
    EXPECT_FALSE(sent_to_bin);
    EXPECT_TRUE(fs::is_directory(bin / user));
    EXPECT_TRUE(fs::is_empty(bin / user));
    for (const fs::path& file : others) {
        EXPECT_EQ(fs::file_size(file), 900u) << file;
    }
}

// Explorer's folder as Windows 10 and 11 leave it: the caches' databases of every size beside the
// start-up logs, the notification area's icons and the folder of icons awaiting deletion. The row
// offers and a clean removes the databases (and journals) alone, at the folder's top.
TEST(SystemJunk, TheThumbnailRowTakesOnlyTheCachesDatabases) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const fs::path explorer = fake.local / "Microsoft" / "Windows" / "Explorer";
    const struct {
        const char* name;
        bool taken;
    } files[] = {
        {"thumbcache_16.db", true},        {"thumbcache_32.db", true},         {"thumbcache_256.db", true},
        {"thumbcache_1280.db", true},      {"thumbcache_idx.db", true},        {"thumbcache_sr.db", true},
        {"ThumbCache_96.DB", true},        {"iconcache_16.db", true},          {"iconcache_idx.db", true},
        {"iconcache_wide.db", true},       {"thumbcache_48.db-wal", true},     {"iconcache_32.db-shm", true},
        {"ExplorerStartupLog.etl", false}, {"ExplorerStartupLog_RunOnce.etl", false},
        {"thumbcache.db", false},          {"thumbcache_32.db.bak", false},    {"mythumbcache_32.db", false},
        {"iconcache_16.db.old", false},    {"notes.txt", false},               {"NotifyIcon/thumbcache_16.db", false},
        {"IconCacheToDelete/icn1A.tmp", false},
    };
    std::int64_t taken_bytes = 0;
    std::int64_t taken_count = 0;
    std::int64_t size = 100;
    for (const auto& file : files) {
        test::write_file(explorer / file.name, static_cast<std::uintmax_t>(size));
        taken_bytes += file.taken ? size : 0;
        taken_count += file.taken ? 1 : 0;
        size += 10;
    }
    const test::Sentinel sentinel(dir / "sentinel");
    const TargetList found =
        test::targets_below(scan_system_junk(fake.profile, fake.temp, fake.local, fake.windows,
                                             test::this_machines_locations(), test::in_use_now()),
                            dir.path());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->path, explorer);
    EXPECT_EQ(found[0]->size_bytes, taken_bytes);
    EXPECT_EQ(found[0]->item_count, taken_count);

    const auto report = SystemCleaner(DiskOperations{}).clean_targets(found);
    EXPECT_TRUE(report.errors.empty());
    EXPECT_EQ(report.freed_bytes, taken_bytes);
    for (const auto& file : files) {
        EXPECT_EQ(fs::exists(explorer / file.name), !file.taken) << file.name;
    }
    EXPECT_TRUE(sentinel.intact());
    EXPECT_TRUE(test::targets_below(scan_system_junk(fake.profile, fake.temp, fake.local, fake.windows,
                                                     test::this_machines_locations(), test::in_use_now()),
                                    dir.path())
                    .empty());
}

TEST(SystemJunk, NothingIsFoundInAnEmptyProfile) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    fs::create_directories(fake.temp);
    fs::create_directories(fake.windows / "Prefetch");
    EXPECT_TRUE(
        test::targets_below(scan_system_junk(fake.profile, fake.temp, fake.local, fake.windows, test::this_machines_locations(), test::in_use_now()), dir.path()).empty());
}

}  // namespace
}  // namespace sorvanta
