#include "core/catalogue/windows/gpu_cache.h"

#include "core/text/engine_text.h"

#include "core/catalogue/windows/catalogue_tables.h"
#include "core/platform/dir_stats.h"

namespace sorvanta {

namespace {

// LocalLow is taken to be below the profile, not named by anything the user set: when it is a link
// (or anything but a folder) it may lead anywhere, the user's own files included, so its rows are
// left out. A cache missed costs nothing.
std::filesystem::path own_local_low(const std::filesystem::path& local_low) {
    const auto self = local_low.empty() ? std::nullopt : examine_path(local_low);
    return self && self->kind == EntryKind::DIRECTORY ? local_low : std::filesystem::path{};
}

}  // namespace

// A driver loaded by a process at low integrity (a sandboxed renderer) may write only below
// LocalLow, so the same caches appear there too. Each row names the cache folders themselves, never
// the vendor's folder above them, which holds more of the driver's than its caches.
Catalogue gpu_cache_catalogue(const std::filesystem::path& local_app_data, const std::filesystem::path& app_data,
                              const std::filesystem::path& local_low) {
    const auto& local = local_app_data;
    const auto& roaming = app_data;
    const auto& low = local_low;
    return {
        {"gpu_nvidia_dxcache", SORVANTA_TEXT("Engine", "NVIDIA DirectX Shader Cache"),
         catalogue_paths({{local, "NVIDIA/DXCache"},
                          {local, "NVIDIA Corporation/NV_Cache"},
                          {low, "NVIDIA/PerDriverVersion/DXCache"},
                          {low, "NVIDIA/DXCache"}}),
         SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Compiled DirectX shader cache for NVIDIA GeForce GPUs. Automatically re-compiled by games as needed.")},
        {"gpu_nvidia_glcache", SORVANTA_TEXT("Engine", "NVIDIA OpenGL & Vulkan Cache"),
         catalogue_paths({{local, "NVIDIA/GLCache"}, {roaming, "NVIDIA/ComputeCache"}}), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Compiled OpenGL, Vulkan, and CUDA compute shader cache.")},
        {"gpu_amd_dxcache", SORVANTA_TEXT("Engine", "AMD Radeon Shader Cache"),
         catalogue_paths({{local, "AMD/DxCache"}, {local, "AMD/OglCache"}, {local, "AMD/VkCache"}, {low, "AMD/DxCache"}}),
         SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Compiled DirectX, OpenGL, and Vulkan shader pipeline caches for AMD Radeon graphics.")},
        {"gpu_directx_d3d", SORVANTA_TEXT("Engine", "DirectX D3D Shader Cache"), catalogue_paths({{local, "D3DSCache"}}), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Universal Windows DirectX 11/12 graphics pipeline compiled shader cache.")},
        {"gpu_intel_cache", SORVANTA_TEXT("Engine", "Intel Arc & HD Graphics Shader Cache"),
         catalogue_paths({{local, "Intel/ShaderCache"}, {low, "Intel/ShaderCache"}}), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Compiled shader cache for Intel Arc and Iris Xe graphics processors.")},
    };
}

TargetList scan_gpu_cache(const StandardFolders& folders, const ProtectedLocations& protected_locations) {
    return scan_catalogue(gpu_cache_catalogue(folders.local_app_data, folders.app_data, own_local_low(folders.local_low)),
                          CategoryType::SYSTEM_JUNK, TargetNaming::ENTRY_NAME_AND_FOLDER, protected_locations);
}

}  // namespace sorvanta
