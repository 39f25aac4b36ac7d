// The browser catalogue over a user-data folder written by a real Chromium (Debian's headless
// chromium, run by chromium_profile.sh beside this executable before it starts): the default
// profile and "Profile 2", each with its caches and with the local storage and IndexedDB data a
// page left there.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "core/catalogue/windows/browser_cache.h"
#include "core/platform/dir_stats.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

fs::path executable_folder() {
#ifdef _WIN32
    std::wstring module(MAX_PATH, L'\0');
    module.resize(GetModuleFileNameW(nullptr, module.data(), static_cast<DWORD>(module.size())));
    return fs::path(module).parent_path();
#else
    return fs::read_symlink("/proc/self/exe").parent_path();
#endif
}

TEST(ChromiumProfile, EveryCacheOfBothProfilesIsATargetNamedForItsProfileAndNothingElse) {
    const fs::path local = executable_folder() / "chromium-fixture" / "Users" / "tester" / "AppData" / "Local";
    const fs::path user_data = local / "Google" / "Chrome" / "User Data";
    ASSERT_TRUE(fs::is_directory(user_data / "Profile 2")) << "run through ctest, which lets chromium make the fixture";
    // User data the page stored (when chromium got that far in its time budget): never a target.
    std::vector<fs::path> user_owned;
    for (const char* profile : {"Default", "Profile 2"}) {
        for (const char* data : {"Local Storage", "IndexedDB"}) {
            user_owned.push_back(user_data / profile / data);
        }
    }

    const std::map<fs::path, std::string> expected{
        {user_data / "Default" / "Cache", "Google Chrome Cache (Cache)"},
        {user_data / "Default" / "Code Cache", "Google Chrome Cache (Code Cache)"},
        {user_data / "Default" / "GPUCache", "Google Chrome Cache (GPUCache)"},
        {user_data / "Default" / "DawnGraphiteCache", "Google Chrome Cache (DawnGraphiteCache)"},
        {user_data / "Default" / "DawnWebGPUCache", "Google Chrome Cache (DawnWebGPUCache)"},
        {user_data / "Profile 2" / "Cache", "Google Chrome Cache (Profile 2: Cache)"},
        {user_data / "Profile 2" / "Code Cache", "Google Chrome Cache (Profile 2: Code Cache)"},
        {user_data / "Profile 2" / "GPUCache", "Google Chrome Cache (Profile 2: GPUCache)"},
        {user_data / "Profile 2" / "DawnGraphiteCache", "Google Chrome Cache (Profile 2: DawnGraphiteCache)"},
        {user_data / "Profile 2" / "DawnWebGPUCache", "Google Chrome Cache (Profile 2: DawnWebGPUCache)"},
        {user_data / "GPUPersistentCache", "Google Chrome Cache (GPUPersistentCache)"},
    };
    // Whether chromium fills its shared caches in a short headless run varies (component
    // downloads are off, yet component_crx_cache sometimes gets data); when it does, they are
    // targets too, and nothing else may be.
    std::map<fs::path, std::string> shared;
    for (const char* cache : {"GPUPersistentCache", "ShaderCache", "GrShaderCache", "component_crx_cache"}) {
        shared[user_data / cache] = std::string("Google Chrome Cache (") + cache + ")";
    }
    std::map<fs::path, std::string> found;
    for (const TargetPtr& target : scan_browser_cache(local, local.parent_path() / "Roaming", test::this_machines_locations())) {
        found[target->path] = target->name;
        EXPECT_EQ(target->size_bytes, get_dir_stats(target->path).total_bytes) << target->name;
        EXPECT_EQ(target->safety_level, SafetyLevel::SAFE) << target->name;
        if (!expected.contains(target->path)) {
            const auto known = shared.find(target->path);
            EXPECT_TRUE(known != shared.end() && known->second == target->name) << target->name << " " << target->path;
        }
    }
    // Which caches a short headless run fills depends on how far chromium got; each one it filled
    // is a target with its profile's name, and the main cache of both profiles always is.
    for (const auto& [path, name] : expected) {
        if (get_dir_stats(path).total_bytes > 0) {
            EXPECT_EQ(found[path], name) << path;
        }
    }
    EXPECT_TRUE(found.contains(user_data / "Default" / "Cache"));
    EXPECT_TRUE(found.contains(user_data / "Profile 2" / "Cache"));
    for (const fs::path& data : user_owned) {
        for (const auto& [path, name] : found) {
            EXPECT_NE(path, data) << name;
            EXPECT_FALSE(data.native().starts_with(path.native())) << name << " holds " << data;
        }
    }
}

}  // namespace
}  // namespace sorvanta
