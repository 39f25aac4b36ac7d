#include <gtest/gtest.h>

#include <filesystem>

#include "catalogue_check.h"
#include "core/detectors/catalogue_tables.h"
#include "core/detectors/dev_caches.h"
#include "support/fixture.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

TEST(DevCaches, TheCatalogueIsExactlyAsTabledWithOneTargetPerAndroidStudioVersion) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const auto& profile = fake.profile;
    const auto& local = fake.local;
    const auto& roaming = fake.roaming;
    fs::create_directories(local / "Google" / "AndroidStudio2023.1");
    fs::create_directories(local / "Google" / "androidstudio2024.2");
    fs::create_directories(local / "Google" / "Chrome");
    std::vector<fs::path> android_studio;
    for (const fs::path& name : test::listing_order(local / "Google")) {
        if (name != "Chrome") {
            android_studio.push_back(local / "Google" / name);
        }
    }
    std::vector<fs::path> jetbrains = android_studio;
    jetbrains.push_back(local / "JetBrains");
    test::expect_catalogue(
        dev_caches_catalogue(fake.profile, fake.local, fake.roaming),
        {
            {"dev_npm_cache", "NPM Package Cache", {local / "npm-cache", roaming / "npm-cache"}, SafetyLevel::SAFE,
             "Downloaded NPM packages and tarballs. Automatically re-downloaded when npm install runs."},
            {"dev_yarn_cache", "Yarn Cache", {local / "Yarn" / "Cache", local / "Yarn" / "v6"}, SafetyLevel::SAFE,
             "Yarn package manager cached tarballs and metadata."},
            {"dev_pnpm_store", "PNPM Cache Store", {local / "pnpm-store", local / "pnpm" / "cache"}, SafetyLevel::SAFE,
             "PNPM global package content addressable store."},
            {"dev_pip_cache", "Python Pip Wheel Cache", {local / "pip" / "cache", local / "pip" / "http-v2"},
             SafetyLevel::SAFE, "Cached Python wheels and PyPI HTTP download cache."},
            {"dev_poetry_uv", "Poetry & UV Cache", {local / "pypoetry" / "Cache", local / "uv" / "cache"},
             SafetyLevel::SAFE, "Poetry virtual environment artifact cache and UV fast-pip package cache."},
            {"dev_gradle_caches", "Gradle Build & Dependency Cache",
             {profile / ".gradle" / "caches", profile / ".gradle" / "daemon"}, SafetyLevel::SAFE,
             "Downloaded Gradle JARs, transformed classes, and daemon build logs."},
            {"dev_maven_repo", "Maven Local Build Cache", {profile / ".m2" / "repository"}, SafetyLevel::RECOMMENDED,
             "Maven local repository dependency cache."},
            {"dev_cargo_cache", "Rust Cargo Registry Cache",
             {profile / ".cargo" / "registry" / "cache", profile / ".cargo" / "git" / "db"}, SafetyLevel::SAFE,
             "Rust cargo downloaded crate source archives and git index databases."},
            {"dev_go_cache", "Go Build Cache", {local / "go-build", profile / "go" / "pkg" / "mod" / "cache"},
             SafetyLevel::SAFE, "Compiled Go object files, packages, and module download archives."},
            {"dev_vscode_storage", "VS Code Workspace Storage & Cache",
             {roaming / "Code" / "User" / "workspaceStorage", roaming / "Code" / "CachedData",
              roaming / "Code" / "Cache", roaming / "Code" / "CachedExtensions"},
             SafetyLevel::RECOMMENDED, "VS Code state history, extension caches, and binary updates."},
            {"dev_jetbrains_cache", "JetBrains / Android Studio System Caches", jetbrains, SafetyLevel::RECOMMENDED,
             "Indexing data, build caches, and compiled bytecode for IntelliJ, PyCharm, and Android Studio."},
        });
}

TEST(DevCaches, EveryCacheIsATargetNamedWithItsFolder) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    fs::create_directories(fake.local / "Google" / "AndroidStudio2023.1");
    fs::create_directories(fake.local / "Google" / "ANDROIDSTUDIO2024.2");
    const Catalogue catalogue = dev_caches_catalogue(fake.profile, fake.local, fake.roaming);
    const auto filled = test::fill_catalogue(catalogue);
    const TargetList found = scan_dev_caches(fake.profile, fake.local, fake.roaming);
    test::expect_targets(found, catalogue, CategoryType::DEV_CACHE, TargetNaming::ENTRY_NAME_AND_FOLDER, filled);

    std::multiset<std::string> jetbrains;
    for (const TargetPtr& target : found) {
        if (target->id.starts_with("dev_jetbrains_cache_")) {
            jetbrains.insert(target->name);
        }
    }
    const std::multiset<std::string> expected{
        "JetBrains / Android Studio System Caches (AndroidStudio2023.1)",
        "JetBrains / Android Studio System Caches (ANDROIDSTUDIO2024.2)",
        "JetBrains / Android Studio System Caches (JetBrains)",
    };
    EXPECT_EQ(jetbrains, expected);
}

TEST(DevCaches, WithoutAndroidStudioTheWildcardYieldsNothingAndJetBrainsIsOneTarget) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    test::write_file(fake.local / "Google" / "Chrome" / "big.bin", 5000);
    test::write_file(fake.local / "JetBrains" / "IntelliJIdea2024.1" / "caches" / "index.bin", 300);
    test::write_file(fake.local / "JetBrains" / "PyCharm2024.1" / "log" / "idea.log", 200);
    const TargetList found = scan_dev_caches(fake.profile, fake.local, fake.roaming);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->name, "JetBrains / Android Studio System Caches (JetBrains)");
    EXPECT_EQ(found[0]->size_bytes, 500);
    EXPECT_EQ(found[0]->item_count, 2);
    EXPECT_EQ(found[0]->safety_level, SafetyLevel::RECOMMENDED);
}

}  // namespace
}  // namespace sorvanta
