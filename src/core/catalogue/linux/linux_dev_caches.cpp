#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/linux/linux_catalogue.h"
#include "core/catalogue/maven_repository.h"

namespace sorvanta {

namespace {

// The folder each JetBrains IDE version keeps its own state in ("IntelliJIdea2024.1", named product
// and release), and only the named folders inside: Local History lives there too.
std::vector<std::filesystem::path> jetbrains_folders(const std::filesystem::path& cache,
                                                     std::initializer_list<std::string_view> inside) {
    return catalogue_paths_inside(cache, {"JetBrains/*20*.*"}, inside);
}

}  // namespace

Catalogue linux_dev_caches_catalogue(const LinuxFolders& folders) {
    const auto& home = folders.home;
    const auto& cache = folders.cache;
    const auto& config = folders.config;
    const auto& data = folders.data;
    return {
        {"dev_npm_cache", "NPM Package Cache", catalogue_paths({{home, ".npm/_cacache"}}), SafetyLevel::SAFE,
         "Downloaded NPM packages and tarballs. Automatically re-downloaded when npm install runs."},
        {"dev_yarn_cache", "Yarn Cache", catalogue_paths({{cache, "yarn"}, {home, ".yarn/berry/cache"}}), SafetyLevel::SAFE,
         "Yarn package manager cached tarballs and metadata."},
        {"dev_pnpm_store", "PNPM Cache Store", catalogue_paths({{data, "pnpm/store"}, {cache, "pnpm"}}), SafetyLevel::SAFE,
         "PNPM global package content addressable store."},
        {"dev_pip_cache", "Python Pip Wheel Cache", catalogue_paths({{cache, "pip"}}), SafetyLevel::SAFE,
         "Cached Python wheels and PyPI HTTP download cache."},
        // Poetry keeps the virtual environments of projects beside its caches: those stay.
        {"dev_poetry_uv", "Poetry & UV Cache",
         catalogue_paths({{cache, "pypoetry/cache"}, {cache, "pypoetry/artifacts"}, {cache, "uv"}}), SafetyLevel::SAFE,
         "Poetry virtual environment artifact cache and UV fast-pip package cache."},
        {"dev_gradle_caches", "Gradle Build & Dependency Cache",
         catalogue_paths({{home, ".gradle/caches"}, {home, ".gradle/daemon"}}), SafetyLevel::SAFE,
         "Downloaded Gradle JARs, transformed classes, and daemon build logs."},
        {MAVEN_REPOSITORY_ROW, "Maven Local Build Cache", catalogue_paths({{home, ".m2/repository"}}),
         SafetyLevel::RECOMMENDED,
         "Maven local repository: downloaded dependencies, and the builds of your own projects that mvn install put "
         "there. Dependencies download again on the next build; your own builds must be built again."},
        {"dev_cargo_cache", "Rust Cargo Registry Cache",
         catalogue_paths({{home, ".cargo/registry/cache"}, {home, ".cargo/git/db"}}), SafetyLevel::SAFE,
         "Rust cargo downloaded crate source archives and git index databases."},
        {"dev_go_cache", "Go Build Cache", catalogue_paths({{cache, "go-build"}, {home, "go/pkg/mod/cache"}}),
         SafetyLevel::SAFE, "Compiled Go object files, packages, and module download archives."},
        {"dev_vscode_storage", "VS Code Caches",
         catalogue_paths({{config, "Code/Cache"}, {config, "Code/CachedData"}, {config, "Code/CachedExtensionVSIXs"}}),
         SafetyLevel::RECOMMENDED,
         "VS Code web cache, compiled code of past versions, and downloaded extension packages."},
        labelled_with_parent_folder(
            {"dev_jetbrains_cache", "JetBrains System Caches", jetbrains_folders(cache, {"index", "log", "tmp"}),
             SafetyLevel::RECOMMENDED,
             "Indexes, logs and temporary files of each IntelliJ, PyCharm and other JetBrains IDE "
             "version. Projects are indexed again when next opened."}),
        // The virtual file system cache also holds the file contents behind Local History.
        labelled_with_parent_folder(
            {"dev_jetbrains_cache", "JetBrains System Caches", jetbrains_folders(cache, {"caches"}),
             SafetyLevel::CAUTION,
             "File system caches of each IntelliJ, PyCharm and other JetBrains IDE version. They hold "
             "the file contents of the IDE's Local History too, which is lost with them."}),
        {"dev_nuget_packages", "NuGet Global Packages", catalogue_paths({{home, ".nuget/packages"}}),
         SafetyLevel::RECOMMENDED,
         "Extracted NuGet packages used by .NET builds. Restored again by the next dotnet restore."},
        {"dev_nuget_http_cache", "NuGet HTTP Cache", catalogue_paths({{data, "NuGet/v3-cache"}}), SafetyLevel::SAFE,
         "Downloaded NuGet package files and feed responses."},
        {"dev_bun_cache", "Bun Install Cache", catalogue_paths({{home, ".bun/install/cache"}}),
         SafetyLevel::RECOMMENDED,
         "Packages downloaded by bun install. Bun hard-links them into projects, so the size shown counts files that "
         "projects may share; deleting the cache frees only what no project links to."},
        // Deno's whole folder is its cache except location_data, where scripts keep their own
        // stored data (local storage, key-value databases).
        {"dev_deno_cache", "Deno Module Cache",
         catalogue_paths({{cache, "deno/remote"},
                          {cache, "deno/deps"},
                          {cache, "deno/npm"},
                          {cache, "deno/gen"},
                          {cache, "deno/registries"}}),
         SafetyLevel::SAFE, "Remote modules, npm packages and compiled code cached by Deno."},
        {"dev_test_browsers", "Test Automation Browsers",
         catalogue_paths({{cache, "ms-playwright/chromium-*"},
                          {cache, "ms-playwright/chromium_headless_shell-*"},
                          {cache, "ms-playwright/firefox-*"},
                          {cache, "ms-playwright/webkit-*"},
                          {cache, "ms-playwright/ffmpeg-*"},
                          {home, ".cache/puppeteer"}}),
         SafetyLevel::SAFE,
         "Browser builds downloaded by Playwright and Puppeteer. Downloaded again on the next install."},
        {"dev_cypress_cache", "Cypress Binary Cache", catalogue_paths({{cache, "Cypress"}}), SafetyLevel::RECOMMENDED,
         "Cypress test runner binaries for every installed version."},
        {"dev_electron_cache", "Electron Download Cache", catalogue_paths({{cache, "electron"}}), SafetyLevel::SAFE,
         "Electron release archives downloaded for builds and installs."},
        {"dev_node_gyp", "node-gyp Headers Cache", catalogue_paths({{cache, "node-gyp"}}), SafetyLevel::SAFE,
         "Node.js headers downloaded to build native addons."},
        // Not the older ~/.ccache: ccache keeps its configuration file in that one.
        {"dev_ccache", "ccache Compiler Cache", catalogue_paths({{cache, "ccache"}}), SafetyLevel::SAFE,
         "Cached C and C++ compiler outputs. Builds run slower until it fills again."},
        {"dev_composer_cache", "Composer Cache", catalogue_paths({{cache, "composer"}, {home, ".composer/cache"}}),
         SafetyLevel::SAFE, "PHP packages and metadata downloaded by Composer."},
    };
}

TargetList scan_linux_dev_caches(const LinuxFolders& folders, const ProtectedLocations& protected_locations) {
    TargetList found = scan_catalogue(guarded(linux_dev_caches_catalogue(folders), folders, protected_locations),
                                      CategoryType::DEV_CACHE, TargetNaming::ENTRY_NAME_AND_FOLDER,
                                      protected_locations);
    rate_maven_repositories(found);
    return found;
}

}  // namespace sorvanta
