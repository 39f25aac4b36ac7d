#include "core/catalogue/windows/dev_caches.h"

#include "core/text/engine_text.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/maven_repository.h"
#include "core/catalogue/windows/catalogue_tables.h"

namespace sorvanta {

namespace {

// The folders each IDE version keeps its own state in: Android Studio's ("AndroidStudio2024.1")
// and JetBrains' ("IntelliJIdea2024.1", named product and release), never the Toolbox app beside
// them with the IDEs it installed. Only the named folders inside each are taken: Local History
// and settings live there too.
std::vector<std::filesystem::path> ide_folders(const std::filesystem::path& local,
                                               std::initializer_list<std::string_view> inside) {
    return catalogue_paths_inside(local, {"Google/AndroidStudio*", "JetBrains/*20*.*"}, inside);
}

}  // namespace

Catalogue dev_caches_catalogue(const std::filesystem::path& user_profile, const std::filesystem::path& local_app_data,
                               const std::filesystem::path& app_data) {
    const auto& profile = user_profile;
    const auto& local = local_app_data;
    const auto& roaming = app_data;
    return {
        {"dev_npm_cache", SORVANTA_TEXT("Engine", "NPM Package Cache"), catalogue_paths({{local, "npm-cache"}, {roaming, "npm-cache"}}),
         SafetyLevel::SAFE, SORVANTA_TEXT("Engine", "Downloaded NPM packages and tarballs. Automatically re-downloaded when npm install runs.")},
        {"dev_yarn_cache", SORVANTA_TEXT("Engine", "Yarn Cache"), catalogue_paths({{local, "Yarn/Cache"}, {local, "Yarn/v6"}}),
         SafetyLevel::SAFE, SORVANTA_TEXT("Engine", "Yarn package manager cached tarballs and metadata.")},
        // pnpm/store is where pnpm keeps its store by default; pnpm itself, with the programs it
        // installed globally, lives in pnpm beside it and is never taken.
        {"dev_pnpm_store", SORVANTA_TEXT("Engine", "PNPM Cache Store"),
         catalogue_paths({{local, "pnpm-store"}, {local, "pnpm/cache"}, {local, "pnpm/store"}}), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "PNPM global package content addressable store.")},
        {"dev_pip_cache", SORVANTA_TEXT("Engine", "Python Pip Wheel Cache"), catalogue_paths({{local, "pip/cache"}, {local, "pip/http-v2"}}),
         SafetyLevel::SAFE, SORVANTA_TEXT("Engine", "Cached Python wheels and PyPI HTTP download cache.")},
        // Poetry keeps the virtual environments of projects in its cache folder, beside its caches:
        // those stay.
        {"dev_poetry_uv", SORVANTA_TEXT("Engine", "Poetry & UV Cache"),
         catalogue_paths({{local, "pypoetry/Cache/cache"}, {local, "pypoetry/Cache/artifacts"}, {local, "uv/cache"}}),
         SafetyLevel::SAFE, SORVANTA_TEXT("Engine", "Poetry virtual environment artifact cache and UV fast-pip package cache.")},
        {"dev_gradle_caches", SORVANTA_TEXT("Engine", "Gradle Build & Dependency Cache"),
         catalogue_paths({{profile, ".gradle/caches"}, {profile, ".gradle/daemon"}}), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Downloaded Gradle JARs, transformed classes, and daemon build logs.")},
        {MAVEN_REPOSITORY_ROW, SORVANTA_TEXT("Engine", "Maven Local Build Cache"), catalogue_paths({{profile, ".m2/repository"}}),
         SafetyLevel::RECOMMENDED,
         SORVANTA_TEXT("Engine", "Maven local repository: downloaded dependencies, and the builds of your own projects that mvn install put "
         "there. Dependencies download again on the next build; your own builds must be built again.")},
        {"dev_cargo_cache", SORVANTA_TEXT("Engine", "Rust Cargo Registry Cache"),
         catalogue_paths({{profile, ".cargo/registry/cache"}, {profile, ".cargo/git/db"}}), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Rust cargo downloaded crate source archives and git index databases.")},
        {"dev_go_cache", SORVANTA_TEXT("Engine", "Go Build Cache"), catalogue_paths({{local, "go-build"}, {profile, "go/pkg/mod/cache"}}),
         SafetyLevel::SAFE, SORVANTA_TEXT("Engine", "Compiled Go object files, packages, and module download archives.")},
        {"dev_vscode_storage", SORVANTA_TEXT("Engine", "VS Code Workspace Storage & Cache"),
         catalogue_paths({{roaming, "Code/User/workspaceStorage"}}), SafetyLevel::CAUTION,
         SORVANTA_TEXT("Engine", "What VS Code and its extensions keep for each folder or workspace opened: open editors, layout, extension "
         "data and chat sessions. Every workspace starts afresh without it.")},
        {"dev_vscode_storage", SORVANTA_TEXT("Engine", "VS Code Workspace Storage & Cache"),
         catalogue_paths({{roaming, "Code/CachedData"}, {roaming, "Code/Cache"}, {roaming, "Code/CachedExtensions"}}),
         SafetyLevel::RECOMMENDED,
         SORVANTA_TEXT("Engine", "VS Code web cache, compiled code of past versions, and extension caches. Made again as VS Code needs them.")},
        labelled_with_parent_folder(
            {"dev_jetbrains_cache", "JetBrains / Android Studio System Caches",
             ide_folders(local, {"index", "log", "tmp"}), SafetyLevel::RECOMMENDED,
             SORVANTA_TEXT("Engine", "Indexes, logs and temporary files of each IntelliJ, PyCharm and Android Studio version. "
             "Projects are indexed again when next opened.")}),
        // The virtual file system cache also holds the file contents behind Local History.
        labelled_with_parent_folder(
            {"dev_jetbrains_cache", "JetBrains / Android Studio System Caches", ide_folders(local, {"caches"}),
             SafetyLevel::CAUTION,
             SORVANTA_TEXT("Engine", "File system caches of each IntelliJ, PyCharm and Android Studio version. They hold the "
             "file contents of the IDE's Local History too, which is lost with them.")}),
        {"dev_nuget_http", SORVANTA_TEXT("Engine", "NuGet HTTP & Plugin Cache"),
         catalogue_paths({{local, "NuGet/v3-cache"}, {local, "NuGet/plugins-cache"}}), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Downloaded NuGet package files and plugin query results. Downloaded again when a restore needs them.")},
        {"dev_nuget_packages", SORVANTA_TEXT("Engine", "NuGet Global Packages"), catalogue_paths({{profile, ".nuget/packages"}}),
         SafetyLevel::RECOMMENDED,
         SORVANTA_TEXT("Engine", "Every NuGet package restored on this machine, unpacked. Each .NET project downloads its packages again on "
         "its next restore.")},
        {"dev_bun_cache", SORVANTA_TEXT("Engine", "Bun Install Cache"), catalogue_paths({{profile, ".bun/install/cache"}}), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Packages downloaded by bun install. Downloaded again when bun install next runs.")},
        // Deno's whole folder is its cache except location_data, where scripts keep their own
        // stored data (local storage, key-value databases).
        {"dev_deno_cache", SORVANTA_TEXT("Engine", "Deno Module Cache"),
         catalogue_paths({{local, "deno/remote"},
                          {local, "deno/deps"},
                          {local, "deno/npm"},
                          {local, "deno/gen"},
                          {local, "deno/registries"}}),
         SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Remote modules, npm packages and compiled code cached by Deno. Downloaded and compiled again on the next "
         "run.")},
        {"dev_composer_cache", SORVANTA_TEXT("Engine", "Composer Package Cache"), catalogue_paths({{local, "Composer"}}), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "PHP package archives and repository metadata cached by Composer. Downloaded again on the next install.")},
        {"dev_node_gyp", SORVANTA_TEXT("Engine", "node-gyp Headers Cache"), catalogue_paths({{local, "node-gyp/Cache"}}), SafetyLevel::SAFE,
         SORVANTA_TEXT("Engine", "Node.js headers and libraries downloaded to build native addons. Downloaded again at the next native "
         "build.")},
        {"dev_electron_cache", SORVANTA_TEXT("Engine", "Electron Download Cache"), catalogue_paths({{local, "electron/Cache"}}),
         SafetyLevel::SAFE, SORVANTA_TEXT("Engine", "Electron release archives downloaded by npm installs. Downloaded again when needed.")},
        // Only the browser builds: the mcp-*-profile folders beside them are browser profiles
        // holding sign-ins.
        {"dev_playwright_browsers", SORVANTA_TEXT("Engine", "Playwright Test Browsers"),
         catalogue_paths({{local, "ms-playwright/chromium*"},
                          {local, "ms-playwright/firefox*"},
                          {local, "ms-playwright/webkit*"},
                          {local, "ms-playwright/ffmpeg*"},
                          {local, "ms-playwright/winldd*"}}),
         SafetyLevel::RECOMMENDED,
         SORVANTA_TEXT("Engine", "Browser builds downloaded by playwright install. Tests cannot start until they are installed again.")},
        {"dev_puppeteer_browsers", SORVANTA_TEXT("Engine", "Puppeteer Test Browsers"), catalogue_paths({{profile, ".cache/puppeteer"}}),
         SafetyLevel::RECOMMENDED,
         SORVANTA_TEXT("Engine", "Chrome and Firefox builds downloaded for Puppeteer. Scripts cannot start them until they are installed "
         "again.")},
        {"dev_cypress_cache", SORVANTA_TEXT("Engine", "Cypress Binary Cache"), catalogue_paths({{local, "Cypress/Cache"}}),
         SafetyLevel::RECOMMENDED,
         SORVANTA_TEXT("Engine", "Cypress app versions downloaded for test projects. Each project needs cypress install before its next run.")},
        {"dev_gradle_wrapper", SORVANTA_TEXT("Engine", "Gradle Wrapper Distributions"), catalogue_paths({{profile, ".gradle/wrapper/dists"}}),
         SafetyLevel::RECOMMENDED,
         SORVANTA_TEXT("Engine", "Whole Gradle versions downloaded by gradlew. Each project downloads its version again on its next build.")},
    };
}

TargetList scan_dev_caches(const std::filesystem::path& user_profile, const std::filesystem::path& local_app_data,
                           const std::filesystem::path& app_data, const ProtectedLocations& protected_locations) {
    TargetList found = scan_catalogue(dev_caches_catalogue(user_profile, local_app_data, app_data),
                                      CategoryType::DEV_CACHE, TargetNaming::ENTRY_NAME_AND_FOLDER,
                                      protected_locations);
    rate_maven_repositories(found);
    return found;
}

}  // namespace sorvanta
