#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "catalogue_check.h"
#include "core/detectors/catalogue_tables.h"
#include "core/detectors/system_junk.h"
#include "core/utils/standard_folders.h"
#include "support/fixture.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;
using test::ExpectedEntry;

std::vector<ExpectedEntry> expected_table(const test::FakeProfile& fake, const fs::path& recycle_bin) {
    const auto& local = fake.local;
    const auto& windows = fake.windows;
    return {
        {"sys_user_temp", "User Temporary Files", {fake.temp}, SafetyLevel::SAFE,
         "Temporary files created by running applications. Safe to remove."},
        {"sys_windows_temp", "Windows System Temp", {windows / "Temp"}, SafetyLevel::SAFE,
         "System-level temporary files created by Windows OS services."},
        {"sys_crash_dumps", "Windows Crash Dumps & WER",
         {local / "CrashDumps", local / "Microsoft" / "Windows" / "WER", windows / "minidump"}, SafetyLevel::SAFE,
         "Memory dump files (.dmp) and error reporting diagnostics generated during app crashes."},
        {"sys_softwaredist", "Windows Update Download Cache", {windows / "SoftwareDistribution" / "Download"},
         SafetyLevel::RECOMMENDED, "Downloaded installation packages for Windows Updates already installed."},
        {"sys_prefetch", "Windows Prefetch Cache", {windows / "Prefetch"}, SafetyLevel::CAUTION,
         "Prefetch data used to speed up application launch times. Cleaning can free space but apps may launch "
         "slightly slower initially."},
        {"sys_windows_logs", "Windows System Logs & Setup Diagnostics",
         {windows / "Logs", windows / "debug", windows / "Panther"}, SafetyLevel::RECOMMENDED,
         "Diagnostic logs and installation history reports."},
        {"sys_thumbcache", "Windows Thumbnail & Icon Cache", {local / "Microsoft" / "Windows" / "Explorer"},
         SafetyLevel::RECOMMENDED, "Cached image and document thumbnail database files (thumbcache_*.db)."},
        {"sys_recycle_bin", "Recycle Bin", {recycle_bin}, SafetyLevel::RECOMMENDED,
         "Deleted files stored in the Windows Recycle Bin waiting to be permanently purged."},
    };
}

TEST(SystemJunk, TheCatalogueIsExactlyAsTabled) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const fs::path recycle_bin = dir / "$Recycle.Bin";
    test::expect_catalogue(system_junk_catalogue(fake.temp, fake.local, fake.windows, recycle_bin),
                           expected_table(fake, recycle_bin));
}

TEST(SystemJunk, PlacesOfAnAbsentFolderAreLeftOut) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const Catalogue catalogue = system_junk_catalogue(fake.temp, fake.local, fs::path{}, std::nullopt);
    ASSERT_EQ(catalogue.size(), 8u);
    EXPECT_EQ(catalogue[0].paths, std::vector<fs::path>{fake.temp});
    EXPECT_TRUE(catalogue[1].paths.empty());
    EXPECT_EQ(catalogue[2].paths.size(), 2u);
    EXPECT_TRUE(catalogue[7].paths.empty());
}

TEST(SystemJunk, EveryPlaceHoldingDataIsItsOwnTargetNamedByItsEntryAlone) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const Catalogue catalogue = system_junk_catalogue(fake.temp, fake.local, fake.windows, dir / "$Recycle.Bin");
    const auto filled = test::fill_catalogue(catalogue);
    const TargetList everything =
        scan_catalogue(catalogue, CategoryType::SYSTEM_JUNK, TargetNaming::ENTRY_NAME);
    test::expect_targets(everything, catalogue, CategoryType::SYSTEM_JUNK, TargetNaming::ENTRY_NAME, filled);

    // The detector itself looks at the fixed Recycle Bin of the machine, outside the fixture.
    const TargetList found =
        test::targets_below(scan_system_junk(fake.profile, fake.temp, fake.local, fake.windows), dir.path());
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

TEST(SystemJunk, NothingIsFoundInAnEmptyProfile) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    fs::create_directories(fake.temp);
    fs::create_directories(fake.windows / "Prefetch");
    EXPECT_TRUE(
        test::targets_below(scan_system_junk(fake.profile, fake.temp, fake.local, fake.windows), dir.path()).empty());
}

}  // namespace
}  // namespace sorvanta
