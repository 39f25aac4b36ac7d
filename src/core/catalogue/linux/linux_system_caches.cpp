#include "core/catalogue/linux/linux_catalogue.h"

#include "core/text/engine_text.h"

namespace sorvanta {

namespace {

constexpr std::string_view TRASH_ID = "sys_trash";

}  // namespace

Catalogue linux_system_junk_catalogue(const LinuxFolders& folders) {
    return {
        {"sys_thumbnails", SORVANTA_TEXT("Engine", "Thumbnail Cache"),
         catalogue_paths({{folders.cache, "thumbnails"}, {folders.home, ".thumbnails"}}), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Cached previews of images and documents made by file managers. Made again when needed.")},
        {"sys_fontconfig", SORVANTA_TEXT("Engine", "Font Cache"), catalogue_paths({{folders.cache, "fontconfig"}}), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Lists of the fonts in your font folders that fontconfig keeps so programs start faster. Made again "
         "when a program next looks for fonts.")},
        {"sys_babl", SORVANTA_TEXT("Engine", "Colour Conversion Cache"), catalogue_paths({{folders.cache, "babl"}}), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "The fastest pixel format conversions babl measured for GIMP and GEGL. Measured again when needed.")},
        // Not the settings in the configuration folder's dconf/user: without a runtime folder dconf
        // keeps here only the flag file its readers watch for changes.
        {"sys_dconf_cache", SORVANTA_TEXT("Engine", "dconf Change Flag"), catalogue_paths({{folders.cache, "dconf"}}), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "The file dconf marks when settings change, kept in the cache folder when there is no runtime folder. "
         "Your settings are kept elsewhere and stay.")},
        holding_bin({std::string(TRASH_ID), SORVANTA_TEXT("Engine", "Trash"), catalogue_paths({{folders.data, "Trash"}}), SafetyLevel::CAUTION,
                     SORVANTA_TEXT("Engine", "Files and folders you moved to the Trash, waiting to be permanently deleted."), KEEP_FOLDER},
                    BinLayout::trash),
    };
}

Catalogue linux_root_junk_catalogue(const std::filesystem::path& system_base) {
    return {
        // apt's download folder holds its lock and its partial/ folder beside the packages: the target
        // is the folder, and only the packages in it go, as apt-get clean takes them.
        taking_only_files({"sys_apt_archives", SORVANTA_TEXT("Engine", "APT Package Downloads"),
                           catalogue_paths({{system_base, "var/cache/apt/archives"}}), SafetyLevel::SAFE,
                           SORVANTA_TEXT("Engine", "Package files downloaded by apt for installs and upgrades already done."), KEEP_FOLDER},
                          {"*.deb"}),
        {"sys_coredumps", SORVANTA_TEXT("Engine", "systemd Core Dumps"), catalogue_paths({{system_base, "var/lib/systemd/coredump"}}),
         SafetyLevel::SAFE, SORVANTA_TEXT("Engine", "Memory images of crashed programs kept by systemd-coredump for debugging."), KEEP_FOLDER},
    };
}

Catalogue linux_gpu_cache_catalogue(const LinuxFolders& folders) {
    const auto& home = folders.home;
    const auto& cache = folders.cache;
    return {
        {"gpu_nvidia_glcache", SORVANTA_TEXT("Engine", "NVIDIA OpenGL & Vulkan Cache"),
         catalogue_paths({{home, ".nv/GLCache"}, {home, ".nv/ComputeCache"}, {cache, "nvidia/GLCache"}}),
         SafetyLevel::SAFE, SORVANTA_TEXT("Engine", "Compiled OpenGL, Vulkan, and CUDA compute shader cache.")},
        // Mesa's caches by kind: one file per shader, one database, one single file.
        {"gpu_mesa_cache", SORVANTA_TEXT("Engine", "Mesa Shader Cache"),
         catalogue_paths({{cache, "mesa_shader_cache"}, {cache, "mesa_shader_cache_db"}, {cache, "mesa_shader_cache_sf"}}),
         SafetyLevel::RECOMMENDED,
         SORVANTA_TEXT("Engine", "Compiled OpenGL and Vulkan shaders of the Mesa drivers (AMD, Intel and others). Games recompile them on "
         "their next start.")},
        {"gpu_steam_shadercache", SORVANTA_TEXT("Engine", "Steam Shader Pre-Caching"),
         catalogue_paths({{home, ".steam/steam/steamapps/shadercache"}}), SafetyLevel::RECOMMENDED,
         SORVANTA_TEXT("Engine", "Shaders Steam compiled or downloaded for each game. Games recompile them on their next start.")},
    };
}

TargetList scan_linux_system_junk(const LinuxFolders& folders,
                                  const std::optional<std::filesystem::path>& system_base,
                                  const ProtectedLocations& protected_locations) {
    TargetList found = scan_catalogue(guarded(linux_system_junk_catalogue(folders), folders, protected_locations), CategoryType::SYSTEM_JUNK,
                                      TargetNaming::ENTRY_NAME, protected_locations);
    for (const TargetPtr& target : found) {
        if (target->id.starts_with(std::string(TRASH_ID) + "_")) {
            target->checked = false;
        }
    }
    if (system_base) {
        for (TargetPtr& target :
             scan_catalogue(without_protected_passages(linux_root_junk_catalogue(*system_base), {*system_base}, protected_locations),
                            CategoryType::SYSTEM_JUNK, TargetNaming::ENTRY_NAME_AND_FOLDER, protected_locations)) {
            found.push_back(std::move(target));
        }
    }
    return found;
}

TargetList scan_linux_gpu_cache(const LinuxFolders& folders, const ProtectedLocations& protected_locations) {
    return scan_catalogue(guarded(linux_gpu_cache_catalogue(folders), folders, protected_locations), CategoryType::SYSTEM_JUNK,
                          TargetNaming::ENTRY_NAME_AND_FOLDER, protected_locations);
}

}  // namespace sorvanta
