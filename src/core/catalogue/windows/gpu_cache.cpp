#include "core/catalogue/windows/gpu_cache.h"

#include "core/catalogue/windows/catalogue_tables.h"

namespace sorvanta {

Catalogue gpu_cache_catalogue(const std::filesystem::path& local_app_data, const std::filesystem::path& app_data) {
    const auto& local = local_app_data;
    const auto& roaming = app_data;
    return {
        {"gpu_nvidia_dxcache", "NVIDIA DirectX Shader Cache",
         catalogue_paths({{local, "NVIDIA/DXCache"}, {local, "NVIDIA Corporation/NV_Cache"}}), SafetyLevel::SAFE,
         "Compiled DirectX shader cache for NVIDIA GeForce GPUs. Automatically re-compiled by games as needed."},
        {"gpu_nvidia_glcache", "NVIDIA OpenGL & Vulkan Cache",
         catalogue_paths({{local, "NVIDIA/GLCache"}, {roaming, "NVIDIA/ComputeCache"}}), SafetyLevel::SAFE,
         "Compiled OpenGL, Vulkan, and CUDA compute shader cache."},
        {"gpu_amd_dxcache", "AMD Radeon Shader Cache",
         catalogue_paths({{local, "AMD/DxCache"}, {local, "AMD/OglCache"}, {local, "AMD/VkCache"}}), SafetyLevel::SAFE,
         "Compiled DirectX, OpenGL, and Vulkan shader pipeline caches for AMD Radeon graphics."},
        {"gpu_directx_d3d", "DirectX D3D Shader Cache", catalogue_paths({{local, "D3DSCache"}}), SafetyLevel::SAFE,
         "Universal Windows DirectX 11/12 graphics pipeline compiled shader cache."},
        {"gpu_intel_cache", "Intel Arc & HD Graphics Shader Cache", catalogue_paths({{local, "Intel/ShaderCache"}}),
         SafetyLevel::SAFE, "Compiled shader cache for Intel Arc and Iris Xe graphics processors."},
    };
}

TargetList scan_gpu_cache(const std::filesystem::path& local_app_data, const std::filesystem::path& app_data,
                          const ProtectedLocations& protected_locations) {
    return scan_catalogue(gpu_cache_catalogue(local_app_data, app_data), CategoryType::SYSTEM_JUNK,
                          TargetNaming::ENTRY_NAME_AND_FOLDER, protected_locations);
}

}  // namespace sorvanta
