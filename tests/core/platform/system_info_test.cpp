#include <gtest/gtest.h>

#include "core/records/format.h"
#include "core/platform/system_info.h"
#include "support/fixture.h"

namespace sorvanta {
namespace {

TEST(SystemInfo, DiskOfAMissingVolumeFallsBackToZeros) {
    test::TempDir dir;
    const DiskInfo info = get_disk_info(dir.path() / "no" / "such" / "volume");
    EXPECT_EQ(info.total_bytes, 0);
    EXPECT_EQ(info.used_bytes, 0);
    EXPECT_EQ(info.free_bytes, 0);
    EXPECT_EQ(info.percent_used, 0.0);
    EXPECT_EQ(format_size(info.used_bytes) + " currently used (" + short_decimal(info.percent_used) + "%)", "0 B currently used (0.0%)");
}

TEST(SystemInfo, ReadsTheDefaultDiskAndMemory) {
    const DiskInfo disk = get_disk_info();
    EXPECT_GT(disk.total_bytes, 0);
    EXPECT_EQ(disk.used_bytes + disk.free_bytes, disk.total_bytes);
    EXPECT_GE(disk.percent_used, 0.0);
    EXPECT_LE(disk.percent_used, 100.0);

    const RamInfo ram = get_ram_info();
    EXPECT_GT(ram.total_bytes, 0);
    EXPECT_EQ(ram.used_bytes + ram.available_bytes, ram.total_bytes);
}

TEST(SystemInfo, PercentagesHaveOneDecimal) {
    const DiskInfo disk = make_disk_info(3000, 1000);
    EXPECT_DOUBLE_EQ(disk.percent_used, 66.7);
    EXPECT_EQ(format_size(disk.used_bytes), "1.95 KB");
    const RamInfo ram = make_ram_info(0, 0);
    EXPECT_EQ(format_size(ram.available_bytes), "0 B");
    EXPECT_DOUBLE_EQ(make_ram_info(8, 2).percent_used, 75.0);
}

}  // namespace
}  // namespace sorvanta
