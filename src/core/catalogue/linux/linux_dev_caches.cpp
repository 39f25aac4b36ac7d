/*
 * Builds the table of developer tool caches under a Linux user's folders and turns it into
 * cleaning targets. Each row joins an id, a label and a description to paths below the home,
 * cache, configuration or data folder, with a safety level. The scan passes the table through
 * guarded and then scan_catalogue, and last has the Maven targets rated by what their repositories
 * hold. That order matters: the level in the Maven row is only a starting point, which the rating
 * can turn into Caution.
 */
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/linux/linux_catalogue.h"

#include "core/text/engine_text.h"
#include "core/catalogue/maven_repository.h"

namespace sorvanta {

namespace {

// The folder each JetBrains IDE version keeps its own state in ("IntelliJIdea2024.1", named product
// and release), and only the named folders inside: Local History lives there too.
std::vector<std::filesystem::path> jetbrains_folders(const std::filesystem::path& cache,
                                                     std::initializer_list<std::string_view> inside) {
    // The pattern asks for "20" with a dot somewhere after it, so "IntelliJIdea2024.1" fits
    // ("IntelliJIdea", "20", "24", ".", "1"), while a folder without a release in its name, such
    // as "Toolbox", does not.
    return catalogue_paths_inside(cache, {"JetBrains/*20*.*"}, inside);
}

}  // namespace

// The two JetBrains rows share one id and label but differ in level: index, log and tmp are
// Recommended, while caches is Caution because Local History goes with it. Merging them would give
// both the same level. The Maven row takes its id from MAVEN_REPOSITORY_ROW because
// rate_maven_repositories finds its targets by that same constant; a different id here would leave
// them unrated.
Catalogue linux_dev_caches_catalogue(const LinuxFolders& folders) {
    // Home, cache, configuration and data are separate bases, so rows follow a cache folder that
    // lies outside home. With home /home/me and cache /mnt/fast, the Yarn row names /mnt/fast/yarn
    // and /home/me/.yarn/berry/cache. Puppeteer's path is spelled from home, so it stays
    // /home/me/.cache/puppeteer.
    const auto& home = folders.home;
    // Playwright's folder is listed by browser pattern. "chromium-*" needs a hyphen right after
    // the name, so it does not cover "chromium_headless_shell-1200", which is why that build has a
    // pattern of its own.
    const auto& cache = folders.cache;
    // Used for VS Code, whose settings and snippets sit in Code/User beside the caches: the row
    // must name the cache folders one by one and never Code itself.
    const auto& config = folders.config;
    // pnpm's row names pnpm/store and not pnpm, since that data folder is also where pnpm puts
    // globally installed packages on Linux.
    const auto& data = folders.data;
    // A new row should name the narrowest folder that its tool can fill again. Cargo's row stops
    // at registry/cache and git/db because .cargo also holds installed programs, configuration and
    // credentials; Gradle's stops at caches and daemon because .gradle can hold the user's
    // gradle.properties.
    return {
        {"dev_npm_cache", SORVANTA_TEXT("Engine", "NPM Package Cache"), catalogue_paths({{home, ".npm/_cacache"}}), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Downloaded NPM packages and tarballs. Automatically re-downloaded when npm install runs.")},
        {"dev_yarn_cache", SORVANTA_TEXT("Engine", "Yarn Cache"), catalogue_paths({{cache, "yarn"}, {home, ".yarn/berry/cache"}}), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Yarn package manager cached tarballs and metadata.")},
        {"dev_pnpm_store", SORVANTA_TEXT("Engine", "PNPM Cache Store"), catalogue_paths({{data, "pnpm/store"}, {cache, "pnpm"}}), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "PNPM global package content addressable store.")},
        {"dev_pip_cache", SORVANTA_TEXT("Engine", "Python Pip Wheel Cache"), catalogue_paths({{cache, "pip"}}), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Cached Python wheels and PyPI HTTP download cache.")},
        // Poetry keeps the virtual environments of projects beside its caches: those stay.
        {"dev_poetry_uv", SORVANTA_TEXT("Engine", "Poetry & UV Cache"),
         catalogue_paths({{cache, "pypoetry/cache"}, {cache, "pypoetry/artifacts"}, {cache, "uv"}}), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Poetry virtual environment artifact cache and UV fast-pip package cache.")},
        {"dev_gradle_caches", SORVANTA_TEXT("Engine", "Gradle Build & Dependency Cache"),
         catalogue_paths({{home, ".gradle/caches"}, {home, ".gradle/daemon"}}), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Downloaded Gradle JARs, transformed classes, and daemon build logs.")},
        {MAVEN_REPOSITORY_ROW, SORVANTA_TEXT("Engine", "Maven Local Build Cache"), catalogue_paths({{home, ".m2/repository"}}),
         SafetyLevel::RECOMMENDED,
         SORVANTA_TEXT("Engine", "Maven local repository: downloaded dependencies, and the builds of your own projects that mvn install put "
         "there. Dependencies download again on the next build; your own builds must be built again.")},
        {"dev_cargo_cache", SORVANTA_TEXT("Engine", "Rust Cargo Registry Cache"),
         catalogue_paths({{home, ".cargo/registry/cache"}, {home, ".cargo/git/db"}}), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Rust cargo downloaded crate source archives and git index databases.")},
        {"dev_go_cache", SORVANTA_TEXT("Engine", "Go Build Cache"), catalogue_paths({{cache, "go-build"}, {home, "go/pkg/mod/cache"}}),
         SafetyLevel::SAFE, SORVANTA_TEXT("Engine", "Compiled Go object files, packages, and module download archives.")},
        {"dev_vscode_storage", SORVANTA_TEXT("Engine", "VS Code Caches"),
         catalogue_paths({{config, "Code/Cache"}, {config, "Code/CachedData"}, {config, "Code/CachedExtensionVSIXs"}}),
         SafetyLevel::RECOMMENDED,
         SORVANTA_TEXT("Engine", "VS Code web cache, compiled code of past versions, and downloaded extension packages.")},
        labelled_with_parent_folder(
            {"dev_jetbrains_cache", SORVANTA_TEXT("Engine", "JetBrains System Caches"), jetbrains_folders(cache, {"index", "log", "tmp"}),
             SafetyLevel::RECOMMENDED,
             SORVANTA_TEXT("Engine", "Indexes, logs and temporary files of each IntelliJ, PyCharm and other JetBrains IDE "
             "version. Projects are indexed again when next opened.")}),
        // The virtual file system cache also holds the file contents behind Local History.
        labelled_with_parent_folder(
            {"dev_jetbrains_cache", SORVANTA_TEXT("Engine", "JetBrains System Caches"), jetbrains_folders(cache, {"caches"}),
             SafetyLevel::CAUTION,
             SORVANTA_TEXT("Engine", "File system caches of each IntelliJ, PyCharm and other JetBrains IDE version. They hold "
             "the file contents of the IDE's Local History too, which is lost with them.")}),
        {"dev_nuget_packages", SORVANTA_TEXT("Engine", "NuGet Global Packages"), catalogue_paths({{home, ".nuget/packages"}}),
         SafetyLevel::RECOMMENDED,
         SORVANTA_TEXT("Engine", "Extracted NuGet packages used by .NET builds. Restored again by the next dotnet restore.")},
        {"dev_nuget_http_cache", SORVANTA_TEXT("Engine", "NuGet HTTP Cache"), catalogue_paths({{data, "NuGet/v3-cache"}}), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Downloaded NuGet package files and feed responses.")},
        {"dev_bun_cache", SORVANTA_TEXT("Engine", "Bun Install Cache"), catalogue_paths({{home, ".bun/install/cache"}}),
         SafetyLevel::RECOMMENDED,
         SORVANTA_TEXT("Engine", "Packages downloaded by bun install. Bun hard-links them into projects, so the size shown counts files that "
         "projects may share; deleting the cache frees only what no project links to.")},
        // Deno's whole folder is its cache except location_data, where scripts keep their own
        // stored data (local storage, key-value databases).
        {"dev_deno_cache", SORVANTA_TEXT("Engine", "Deno Module Cache"),
         catalogue_paths({{cache, "deno/remote"},
                          {cache, "deno/deps"},
                          {cache, "deno/npm"},
                          {cache, "deno/gen"},
                          {cache, "deno/registries"}}),
         SafetyLevel::SAFE, SORVANTA_TEXT("Engine", "Remote modules, npm packages and compiled code cached by Deno.")},
        {"dev_test_browsers", SORVANTA_TEXT("Engine", "Test Automation Browsers"),
         catalogue_paths({{cache, "ms-playwright/chromium-*"},
                          {cache, "ms-playwright/chromium_headless_shell-*"},
                          {cache, "ms-playwright/firefox-*"},
                          {cache, "ms-playwright/webkit-*"},
                          {cache, "ms-playwright/ffmpeg-*"},
                          {home, ".cache/puppeteer"}}),
         SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Browser builds downloaded by Playwright and Puppeteer. Downloaded again on the next install.")},
        {"dev_cypress_cache", SORVANTA_TEXT("Engine", "Cypress Binary Cache"), catalogue_paths({{cache, "Cypress"}}), SafetyLevel::RECOMMENDED,
         SORVANTA_TEXT("Engine", "Cypress test runner binaries for every installed version.")},
        {"dev_electron_cache", SORVANTA_TEXT("Engine", "Electron Download Cache"), catalogue_paths({{cache, "electron"}}), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Electron release archives downloaded for builds and installs.")},
        {"dev_node_gyp", SORVANTA_TEXT("Engine", "node-gyp Headers Cache"), catalogue_paths({{cache, "node-gyp"}}), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Node.js headers downloaded to build native addons.")},
        // Not the older ~/.ccache: ccache keeps its configuration file in that one.
        {"dev_ccache", SORVANTA_TEXT("Engine", "ccache Compiler Cache"), catalogue_paths({{cache, "ccache"}}), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Cached C and C++ compiler outputs. Builds run slower until it fills again.")},
        {"dev_composer_cache", SORVANTA_TEXT("Engine", "Composer Cache"), catalogue_paths({{cache, "composer"}, {home, ".composer/cache"}}),
         SafetyLevel::SAFE, SORVANTA_TEXT("Engine", "PHP packages and metadata downloaded by Composer.")},
    };
}

// Returns the targets found for the table above, in the state the Maven rating leaves them. The
// protected locations are needed twice, once by guarded for the table and once by the scan itself.
TargetList scan_linux_dev_caches(const LinuxFolders& folders, const ProtectedLocations& protected_locations) {
    // Several rows put more than one path under a single label, such as Composer's two folders, so
    // the naming includes the folder as well as the entry's name.
    TargetList found = scan_catalogue(guarded(linux_dev_caches_catalogue(folders), folders, protected_locations),
                                      CategoryType::DEV_CACHE, TargetNaming::ENTRY_NAME_AND_FOLDER,
                                      protected_locations);
    // Has to follow the scan, since it works on finished targets: it picks directories whose id
    // starts with "dev_maven_repo_" and walks each repository. The list is passed as const, but
    // its elements point to the targets, so changes show in found. A repository with
    // hand-installed artifacts comes back as Caution, unticked and with a description naming some
    // of them; the others keep the row's Recommended level. The walk visits the repository's
    // subfolders, so a large one lengthens this scan.
    rate_maven_repositories(found);
    return found;
}

}  // namespace sorvanta
