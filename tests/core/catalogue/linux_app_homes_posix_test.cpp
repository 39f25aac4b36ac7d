// The per-app homes of sandboxed apps and the caches of every thumbnail size, as the Linux
// catalogue names and measures them.
#ifndef _WIN32

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/catalogue/linux/linux_catalogue.h"
#include "support/fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

LinuxFolders folders_below(const fs::path& home) {
    return {home, home / ".cache", home / ".config", home / ".local/share", home.parent_path() / "tmp"};
}

const CleanTarget* target_at(const TargetList& targets, const fs::path& path) {
    const auto found =
        std::find_if(targets.begin(), targets.end(), [&](const TargetPtr& t) { return t->path == path; });
    return found == targets.end() ? nullptr : found->get();
}

// snapd keeps a "current" link to the revision in use beside the revisions: the revision is
// offered once, under its own name, and never through the link.
TEST(LinuxAppHomes, SnapRevisionsAreOfferedOnceAndNamedByAppAndFolder) {
    test::TempDir dir;
    const fs::path home = dir / "home/tester";
    test::write_file(home / "snap/inkscape/x1/.cache/inkscape/fonts.bin", 300);
    test::write_file(home / "snap/inkscape/common/.cache/mesa_shader_cache/ab/cd", 200);
    fs::create_directory_symlink("x1", home / "snap/inkscape/current");
    test::write_file(home / ".var/app/org.gimp.GIMP/cache/babl/babl-fishes", 100);
    const TargetList targets = scan_linux_app_leftovers(folders_below(home), test::this_machines_locations());
    ASSERT_EQ(targets.size(), 3U);
    const CleanTarget* revision = target_at(targets, home / "snap/inkscape/x1/.cache");
    ASSERT_NE(revision, nullptr);
    EXPECT_EQ(revision->name, "Snap App Caches (inkscape: x1/.cache)");
    EXPECT_EQ(revision->size_bytes, 300);
    EXPECT_TRUE(revision->keep_folder);
    EXPECT_EQ(revision->safety_level, SafetyLevel::RECOMMENDED);
    const CleanTarget* common = target_at(targets, home / "snap/inkscape/common/.cache");
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(common->name, "Snap App Caches (inkscape: common/.cache)");
    const CleanTarget* flatpak = target_at(targets, home / ".var/app/org.gimp.GIMP/cache");
    ASSERT_NE(flatpak, nullptr);
    EXPECT_EQ(flatpak->name, "Flatpak App Caches (org.gimp.GIMP: cache)");
    EXPECT_EQ(flatpak->safety_level, SafetyLevel::RECOMMENDED);
    EXPECT_EQ(target_at(targets, home / "snap/inkscape/current/.cache"), nullptr);
}

// The Thumbnail Managing Standard's folders of every size, and the failures of each thumbnailer:
// one row, measured as the sum of them all.
TEST(LinuxAppHomes, ThumbnailsOfEverySizeAreOneRow) {
    test::TempDir dir;
    const fs::path home = dir / "home/tester";
    std::int64_t total = 0;
    std::int64_t size = 100;
    for (const char* folder : {"normal", "large", "x-large", "xx-large", "fail/gnome-thumbnail-factory"}) {
        test::write_file(home / ".cache/thumbnails" / folder / "0a1b2c3d4e5f60718293a4b5c6d7e8f9.png",
                         static_cast<std::uintmax_t>(size));
        total += size;
        size += 100;
    }
    const TargetList targets =
        scan_linux_system_junk(folders_below(home), std::nullopt, test::this_machines_locations());
    ASSERT_EQ(targets.size(), 1U);
    EXPECT_EQ(targets.front()->path, home / ".cache/thumbnails");
    EXPECT_EQ(targets.front()->size_bytes, total);
    EXPECT_EQ(targets.front()->item_count, 5);
}

}  // namespace
}  // namespace sorvanta

#endif
