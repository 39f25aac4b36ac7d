/*
 * Checks the graphics shader cache catalogue at two levels: the table of entries itself, and the
 * targets a scan makes from it. Each test builds its own temporary folder with a fake profile
 * inside, so the local and roaming folders handed to the code are fixtures. The first test pins
 * ids, names, paths, ratings and descriptions word for word. The others write files first and scan
 * afterwards, because a place without data yields no target.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/catalogue_check.h"
#include "core/catalogue/windows/catalogue_tables.h"
#include "core/catalogue/windows/gpu_cache.h"
#include "support/fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

TEST(GpuCache, TheCatalogueIsExactlyAsTabled) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const auto& local = fake.local;
    test::expect_catalogue(
        gpu_cache_catalogue(fake.local, fake.roaming),
        {
            {"gpu_nvidia_dxcache", "NVIDIA DirectX Shader Cache",
             {local / "NVIDIA" / "DXCache", local / "NVIDIA Corporation" / "NV_Cache"}, SafetyLevel::SAFE,
             "Compiled DirectX shader cache for NVIDIA GeForce GPUs. Automatically re-compiled by games as needed."},
            {"gpu_nvidia_glcache", "NVIDIA OpenGL & Vulkan Cache",
             {local / "NVIDIA" / "GLCache", fake.roaming / "NVIDIA" / "ComputeCache"}, SafetyLevel::SAFE,
             "Compiled OpenGL, Vulkan, and CUDA compute shader cache."},
            {"gpu_amd_dxcache", "AMD Radeon Shader Cache",
             {local / "AMD" / "DxCache", local / "AMD" / "OglCache", local / "AMD" / "VkCache"}, SafetyLevel::SAFE,
             "Compiled DirectX, OpenGL, and Vulkan shader pipeline caches for AMD Radeon graphics."},
            {"gpu_directx_d3d", "DirectX D3D Shader Cache", {local / "D3DSCache"}, SafetyLevel::SAFE,
             "Universal Windows DirectX 11/12 graphics pipeline compiled shader cache."},
            {"gpu_intel_cache", "Intel Arc & HD Graphics Shader Cache", {local / "Intel" / "ShaderCache"},
             SafetyLevel::SAFE, "Compiled shader cache for Intel Arc and Iris Xe graphics processors."},
        });
}

TEST(GpuCache, EachCacheIsATargetNamedWithItsFolderUnderSystemJunk) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const Catalogue catalogue = gpu_cache_catalogue(fake.local, fake.roaming);
    const auto filled = test::fill_catalogue(catalogue);
    const TargetList found = scan_gpu_cache(fake.local, fake.roaming, test::this_machines_locations());
    test::expect_targets(found, catalogue, CategoryType::SYSTEM_JUNK, TargetNaming::ENTRY_NAME_AND_FOLDER, filled);
    // A target stands for one path, not for one entry: 2 + 2 + 3 + 1 + 1 paths give 9. The order
    // follows the table, so index 3 is ComputeCache, the second path of the second entry. Adding a
    // path to the catalogue shifts these numbers.
    ASSERT_EQ(found.size(), 9u);
    EXPECT_EQ(found[0]->name, "NVIDIA DirectX Shader Cache (DXCache)");
    EXPECT_EQ(found[1]->name, "NVIDIA DirectX Shader Cache (NV_Cache)");
    EXPECT_EQ(found[3]->name, "NVIDIA OpenGL & Vulkan Cache (ComputeCache)");
}

TEST(GpuCache, OnlyPlacesHoldingDataCount) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    test::write_file(fake.local / "D3DSCache" / "pipeline.bin", 4096);
    // Two ways of holding nothing: a folder that is empty, and one whose single file has zero
    // bytes. Neither may become a target, which leaves D3DSCache with its 4096 bytes alone.
    fs::create_directories(fake.local / "NVIDIA" / "DXCache");
    test::write_file(fake.local / "AMD" / "VkCache" / "empty.bin", 0);
    const TargetList found = scan_gpu_cache(fake.local, fake.roaming, test::this_machines_locations());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->name, "DirectX D3D Shader Cache (D3DSCache)");
    EXPECT_EQ(found[0]->size_bytes, 4096);
    EXPECT_EQ(found[0]->item_count, 1);
}

}  // namespace
}  // namespace sorvanta
