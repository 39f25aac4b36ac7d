/*
 * Checks which graphics shader caches scan_gpu_cache offers, with their order, exact sizes and
 * file counts, and that it stays out of folders reached through a link. Unlike a scan that is
 * handed its paths, this one gets its folders from test::this_machine(). The fake profile
 * therefore has to exist before that call, and the call is repeated after a change to the
 * environment. The tests go from the full catalogue to single caches, then to odd spellings of the
 * profile path and a link in place of LocalLow.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

#include "support/catalogue_check.h"
#include "core/catalogue/windows/catalogue_tables.h"
#include "core/catalogue/windows/gpu_cache.h"
#include "support/fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

TEST(GpuCache, EachCacheIsATargetNamedWithItsFolderUnderSystemJunk) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const Catalogue catalogue = gpu_cache_catalogue(fake.local, fake.roaming, fake.local_low);
    const auto filled = test::fill_catalogue(catalogue);
    const TargetList found = scan_gpu_cache(test::this_machine()->folders, test::this_machines_locations());
    test::expect_targets(found, catalogue, CategoryType::SYSTEM_JUNK, TargetNaming::ENTRY_NAME_AND_FOLDER, filled);
    // The name ends in the last folder, so found[0] and found[2] read the same though they are
    // different places; their paths tell them apart.
    ASSERT_EQ(found.size(), 13u);
    EXPECT_EQ(found[0]->name, "NVIDIA DirectX Shader Cache (DXCache)");
    EXPECT_EQ(found[1]->name, "NVIDIA DirectX Shader Cache (NV_Cache)");
    EXPECT_EQ(found[2]->name, "NVIDIA DirectX Shader Cache (DXCache)");
    EXPECT_EQ(found[5]->name, "NVIDIA OpenGL & Vulkan Cache (ComputeCache)");
}

TEST(GpuCache, OnlyPlacesHoldingDataCount) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    // Three states of a cache: one with data, one existing but empty, and one whose single file
    // has no bytes. Just the first is a target, so a file of size 0 does not make a place worth
    // offering.
    test::write_file(fake.local / "D3DSCache" / "pipeline.bin", 4096);
    fs::create_directories(fake.local / "NVIDIA" / "DXCache");
    test::write_file(fake.local / "AMD" / "VkCache" / "empty.bin", 0);
    const TargetList found = scan_gpu_cache(test::this_machine()->folders, test::this_machines_locations());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->name, "DirectX D3D Shader Cache (D3DSCache)");
    EXPECT_EQ(found[0]->size_bytes, 4096);
    EXPECT_EQ(found[0]->item_count, 1);
}

// The paths of the targets, in order.
std::vector<fs::path> paths_of(const TargetList& targets) {
    std::vector<fs::path> paths;
    for (const TargetPtr& target : targets) {
        paths.push_back(target->path);
    }
    return paths;
}

TEST(GpuCache, EachLocalLowCacheIsOfferedItselfAtItsExactSizeAndNeverTheVendorsFolder) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const fs::path nvidia = fake.local_low / "NVIDIA";
    // Listed in the order the scan must return them, since the paths are compared as a sequence
    // below.
    const std::vector<fs::path> caches{nvidia / "PerDriverVersion" / "DXCache", nvidia / "DXCache",
                                       fake.local_low / "AMD" / "DxCache", fake.local_low / "Intel" / "ShaderCache"};
    // Every cache gets a size of its own, so a mix-up between two would show. The second holds
    // 2000 bytes plus the 24 in deeper, and 1000 * (1 + 1) + 24 gives the 2024 expected.
    std::int64_t size = 1000;
    for (const fs::path& cache : caches) {
        test::write_file(cache / "a.nvph", static_cast<std::uintmax_t>(size));
        test::write_file(cache / "deeper" / "b.bin", 24);
        size += 1000;
    }
    // These files lie beside the caches. Offering the NVIDIA or PerDriverVersion folder instead of
    // the cache in it would add their 5000 bytes to a size.
    test::write_file(nvidia / "PerDriverVersion" / "driver-state.bin", 5000);
    test::write_file(nvidia / "settings.json", 5000);
    const TargetList found = scan_gpu_cache(test::this_machine()->folders, test::this_machines_locations());
    EXPECT_EQ(paths_of(found), caches);
    // Bounded by both lists, because the EXPECT above does not stop the test when their lengths
    // differ. The count of 2 is the two files; the folder deeper is not an item.
    for (std::size_t index = 0; index < found.size() && index < caches.size(); ++index) {
        EXPECT_EQ(found[index]->size_bytes, 1000 * static_cast<std::int64_t>(index + 1) + 24) << caches[index];
        EXPECT_EQ(found[index]->item_count, 2) << caches[index];
        EXPECT_EQ(found[index]->safety_level, SafetyLevel::SAFE);
    }
}

TEST(GpuCache, LocalLowIsTheProfilesWhateverSpellingTheProfileIsGivenIn) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const fs::path cache = fake.local_low / "Intel" / "ShaderCache";
    test::write_file(cache / "c.bin", 3000);
    fs::path trailing = fake.profile;
    // += adds the separator to the text without starting a new path component, which gives the
    // same folder with a trailing slash.
    trailing += fs::path::preferred_separator;
    for (const fs::path& spelling : {trailing, fake.profile / ".", fake.profile / ".." / "tester"}) {
        // Set before this_machine() is called, so that the folders are worked out from this
        // spelling.
        const test::EnvOverride profile("USERPROFILE", spelling);
        const TargetList found = scan_gpu_cache(test::this_machine()->folders, test::this_machines_locations());
        ASSERT_EQ(found.size(), 1u) << spelling;
        // Asks whether both paths lead to the same folder, as the target's path may still carry
        // the "." or ".." it was given.
        EXPECT_TRUE(fs::equivalent(found[0]->path, cache)) << found[0]->path;
        EXPECT_EQ(found[0]->size_bytes, 3000);
    }
}

// A link in place of LocalLow may lead into the user's own files: no row is read through it.
TEST(GpuCache, ALinkInPlaceOfLocalLowOffersNothingThroughIt) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const fs::path documents = fake.profile / "Documents";
    test::write_file(documents / "Intel" / "ShaderCache" / "thesis-figures.bin", 3000);
    // Makes just the parent, since the link itself has to take the place of LocalLow.
    fs::create_directories(fake.local_low.parent_path());
    std::error_code error;
    // The error_code form reports a refusal instead of throwing, so a system that does not let
    // this user make links skips the test and does not fail it.
    fs::create_directory_symlink(documents, fake.local_low, error);
    if (error || !fs::is_symlink(fake.local_low)) {
        GTEST_SKIP() << "no folder links here";
    }
    EXPECT_TRUE(scan_gpu_cache(test::this_machine()->folders, test::this_machines_locations()).empty());
    EXPECT_TRUE(fs::exists(documents / "Intel" / "ShaderCache" / "thesis-figures.bin"));
}

}  // namespace
}  // namespace sorvanta
