#include "core/detectors/dev_caches.h"

#include "core/detectors/catalogue_tables.h"

namespace sorvanta {

Catalogue dev_caches_catalogue(const std::filesystem::path& user_profile, const std::filesystem::path& local_app_data,
                               const std::filesystem::path& app_data) {
    const auto& profile = user_profile;
    const auto& local = local_app_data;
    const auto& roaming = app_data;
    return {
        {"dev_npm_cache", "NPM Package Cache", catalogue_paths({{local, "npm-cache"}, {roaming, "npm-cache"}}),
         SafetyLevel::SAFE, "Downloaded NPM packages and tarballs. Automatically re-downloaded when npm install runs."},
        {"dev_yarn_cache", "Yarn Cache", catalogue_paths({{local, "Yarn/Cache"}, {local, "Yarn/v6"}}), SafetyLevel::SAFE,
         "Yarn package manager cached tarballs and metadata."},
        {"dev_pnpm_store", "PNPM Cache Store", catalogue_paths({{local, "pnpm-store"}, {local, "pnpm/cache"}}),
         SafetyLevel::SAFE, "PNPM global package content addressable store."},
        {"dev_pip_cache", "Python Pip Wheel Cache", catalogue_paths({{local, "pip/cache"}, {local, "pip/http-v2"}}),
         SafetyLevel::SAFE, "Cached Python wheels and PyPI HTTP download cache."},
        {"dev_poetry_uv", "Poetry & UV Cache", catalogue_paths({{local, "pypoetry/Cache"}, {local, "uv/cache"}}),
         SafetyLevel::SAFE, "Poetry virtual environment artifact cache and UV fast-pip package cache."},
        {"dev_gradle_caches", "Gradle Build & Dependency Cache",
         catalogue_paths({{profile, ".gradle/caches"}, {profile, ".gradle/daemon"}}), SafetyLevel::SAFE,
         "Downloaded Gradle JARs, transformed classes, and daemon build logs."},
        {"dev_maven_repo", "Maven Local Build Cache", catalogue_paths({{profile, ".m2/repository"}}),
         SafetyLevel::RECOMMENDED, "Maven local repository dependency cache."},
        {"dev_cargo_cache", "Rust Cargo Registry Cache",
         catalogue_paths({{profile, ".cargo/registry/cache"}, {profile, ".cargo/git/db"}}), SafetyLevel::SAFE,
         "Rust cargo downloaded crate source archives and git index databases."},
        {"dev_go_cache", "Go Build Cache", catalogue_paths({{local, "go-build"}, {profile, "go/pkg/mod/cache"}}),
         SafetyLevel::SAFE, "Compiled Go object files, packages, and module download archives."},
        {"dev_vscode_storage", "VS Code Workspace Storage & Cache",
         catalogue_paths({{roaming, "Code/User/workspaceStorage"},
                          {roaming, "Code/CachedData"},
                          {roaming, "Code/Cache"},
                          {roaming, "Code/CachedExtensions"}}),
         SafetyLevel::RECOMMENDED, "VS Code state history, extension caches, and binary updates."},
        {"dev_jetbrains_cache", "JetBrains / Android Studio System Caches",
         catalogue_paths({{local, "Google/AndroidStudio*"}, {local, "JetBrains"}}), SafetyLevel::RECOMMENDED,
         "Indexing data, build caches, and compiled bytecode for IntelliJ, PyCharm, and Android Studio."},
    };
}

TargetList scan_dev_caches(const std::filesystem::path& user_profile, const std::filesystem::path& local_app_data,
                           const std::filesystem::path& app_data) {
    return scan_catalogue(dev_caches_catalogue(user_profile, local_app_data, app_data), CategoryType::DEV_CACHE,
                          TargetNaming::ENTRY_NAME_AND_FOLDER);
}

}  // namespace sorvanta
