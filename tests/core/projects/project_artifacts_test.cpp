#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/catalogue/filtered_targets.h"
#include "core/platform/dir_stats_many.h"
#include "core/projects/project_artifacts.h"
#include "core/projects/project_search.h"
#include "support/fixture.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;
using test::write_file;

// Every file of the layout, one per line: a path below the root, its size.
using Layout = std::vector<std::pair<std::string, std::uintmax_t>>;

void lay_out(const fs::path& root, const Layout& layout) {
    for (const auto& [path, size] : layout) {
        if (path.ends_with('/')) {
            fs::create_directories(root / path);
        } else {
            write_file(root / path, size);
        }
    }
}

// What the search offers below root, by path relative to it, with the kind.
std::map<std::string, std::string> offered(const fs::path& root, const std::vector<fs::path>& passed_over = {},
                                           const std::vector<fs::path>& elsewhere = {}) {
    std::map<std::string, std::string> found;
    for (const ArtifactFind& find : find_artifacts({root}, passed_over, elsewhere, ProtectedLocations{})) {
        found[fs::relative(find.folder, root).generic_string()] = find.kind + " " + find.inside_project;
    }
    return found;
}

TEST(ProjectArtifacts, EveryKindIsOfferedBesideItsMarker) {
    test::TempDir dir;
    lay_out(dir.path(), {
        {"node/package.json", 10}, {"node/node_modules/a/index.js", 100}, {"node/.next/cache/x", 10},
        {"node/.nuxt/x", 10}, {"node/.svelte-kit/x", 10}, {"node/.parcel-cache/x", 10}, {"node/.turbo/x", 10},
        {"node/.angular/cache/x", 10},
        {"rust/Cargo.toml", 10}, {"rust/target/CACHEDIR.TAG", 10},
        {"maven/pom.xml", 10}, {"maven/target/classes/A.class", 10},
        {"gradle/build.gradle.kts", 10}, {"gradle/build/libs/a.jar", 10}, {"gradle/.gradle/x", 10},
        {"net/app.csproj", 10}, {"net/obj/project.assets.json", 10}, {"net/bin/Debug/app.dll", 10},
        {"cmake/CMakeLists.txt", 10}, {"cmake/out/CMakeCache.txt", 10}, {"cmake/out/CMakeFiles/x", 10},
        {"py/requirements-dev.txt", 10}, {"py/__pycache__/a.pyc", 10}, {"py/.pytest_cache/x", 10},
        {"py/.mypy_cache/x", 10}, {"py/.ruff_cache/x", 10}, {"py/.tox/x", 10}, {"py/.nox/x", 10},
        {"py/.venv/pyvenv.cfg", 10}, {"py/venv/pyvenv.cfg", 10},
        {"unity/Assets/a.cs", 10}, {"unity/ProjectSettings/ProjectVersion.txt", 10}, {"unity/Library/ArtifactDB", 10},
        {"unity/Temp/x", 10}, {"unity/Obj/x", 10}, {"unity/Logs/x", 10},
        {"unreal/Game.uproject", 10}, {"unreal/Intermediate/Build/x", 10}, {"unreal/DerivedDataCache/x", 10},
        {"unreal/Binaries/x", 10}, {"unreal/Saved/SaveGames/a.sav", 10},
        {"godot/project.godot", 10}, {"godot/.godot/x", 10},
        {"dart/pubspec.yaml", 10}, {"dart/.dart_tool/x", 10}, {"dart/build/x", 10},
        {"swift/Package.swift", 10}, {"swift/.build/x", 10},
        {"zig/build.zig", 10}, {"zig/zig-cache/x", 10}, {"zig/.zig-cache/x", 10}, {"zig/zig-out/x", 10},
        {"stack/stack.yaml", 10}, {"stack/.stack-work/x", 10},
        {"cabal/cabal.project", 10}, {"cabal/dist-newstyle/x", 10},
        {"mix/mix.exs", 10}, {"mix/_build/x", 10}, {"mix/deps/x", 10},
        {"tf/main.tf", 10}, {"tf/.terraform/x", 10},
    });
    const std::map<std::string, std::string> expected{
        {"node/node_modules", "Node node_modules"}, {"node/.next", "Node .next"}, {"node/.nuxt", "Node .nuxt"},
        {"node/.svelte-kit", "Node .svelte-kit"}, {"node/.parcel-cache", "Node .parcel-cache"},
        {"node/.turbo", "Node .turbo"}, {"node/.angular/cache", "Node .angular/cache"},
        {"rust/target", "Rust target"}, {"maven/target", "Maven target"}, {"gradle/build", "Gradle build"},
        {"gradle/.gradle", "Gradle .gradle"}, {"net/obj", ".NET obj"}, {"net/bin", ".NET bin"},
        {"cmake/out", "CMake out"}, {"py/__pycache__", "Python __pycache__"},
        {"py/.pytest_cache", "Python .pytest_cache"}, {"py/.mypy_cache", "Python .mypy_cache"},
        {"py/.ruff_cache", "Python .ruff_cache"}, {"py/.tox", "Python .tox"}, {"py/.nox", "Python .nox"},
        {"py/.venv", "Python .venv"}, {"py/venv", "Python venv"}, {"unity/Library", "Unity Library"},
        {"unity/Temp", "Unity Temp"}, {"unity/Obj", "Unity Obj"}, {"unity/Logs", "Unity Logs"},
        {"unreal/Intermediate", "Unreal Intermediate"}, {"unreal/DerivedDataCache", "Unreal DerivedDataCache"},
        {"unreal/Binaries", "Unreal Binaries"}, {"godot/.godot", "Godot .godot"},
        {"dart/.dart_tool", "Dart .dart_tool"}, {"dart/build", "Dart build"}, {"swift/.build", "Swift .build"},
        {"zig/zig-cache", "Zig zig-cache"}, {"zig/.zig-cache", "Zig .zig-cache"}, {"zig/zig-out", "Zig zig-out"},
        {"stack/.stack-work", "Haskell .stack-work"}, {"cabal/dist-newstyle", "Haskell dist-newstyle"},
        {"mix/_build", "Elixir _build"}, {"mix/deps", "Elixir deps"}, {"tf/.terraform", "Terraform .terraform"},
    };
    EXPECT_EQ(offered(dir.path()), expected);
}

TEST(ProjectArtifacts, LookAlikesAndTheNeverRulesAreNotOffered) {
    struct Case {
        const char* what;
        Layout layout;
    };
    const std::vector<Case> cases{
        {"a build of documents with no marker", {{"docs/build/report.odt", 10}}},
        {"a target of photos with no marker", {{"photos/target/a.jpg", 10}}},
        {"a Cargo target without cargo's files", {{"r/Cargo.toml", 1}, {"r/target/notes.txt", 10}}},
        {"a .NET bin and obj never restored", {{"n/a.csproj", 1}, {"n/obj/x.txt", 1}, {"n/bin/x.dll", 1}}},
        {"a venv without pyvenv.cfg", {{"p/setup.py", 1}, {"p/.venv/lib/x.py", 10}}},
        {"Unity's folder names without its version file",
         {{"u/Assets/a", 1}, {"u/ProjectSettings/x", 1}, {"u/Library/ArtifactDB", 1}, {"u/Temp/x", 1}}},
        {"a Unity Library without the editor's files",
         {{"u/Assets/a", 1}, {"u/ProjectSettings/ProjectVersion.txt", 1}, {"u/Library/books.epub", 1}}},
        {"an Unreal Intermediate without the build tool's folders",
         {{"g/G.uproject", 1}, {"g/Intermediate/mine.txt", 1}}},
        {"a build that is itself a project", {{"g/build.gradle", 1}, {"g/build/package.json", 1}, {"g/build/x", 1}}},
        {"an output holding a repository", {{"n/package.json", 1}, {"n/node_modules/.git/HEAD", 1}}},
        {"an in-source CMake build", {{"c/CMakeLists.txt", 1}, {"c/CMakeCache.txt", 1}, {"c/CMakeFiles/x", 1}}},
        {"a CMakeCache.txt without CMake's folder", {{"c/notes/CMakeCache.txt", 1}, {"c/notes/mine.txt", 1}}},
        {"a project below a repository's .git", {{"r/.git/modules/package.json", 1}, {"r/.git/modules/node_modules/x", 1}}},
        {"a project below a media folder", {{"Music/p/package.json", 1}, {"Music/p/node_modules/x", 1}}},
        {"a project nine folders down",
         {{"1/2/3/4/5/6/7/8/9/package.json", 1}, {"1/2/3/4/5/6/7/8/9/node_modules/x", 1}}},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        lay_out(dir.path(), c.layout);
        EXPECT_EQ(offered(dir.path(), {dir.path() / "Music"}), (std::map<std::string, std::string>{})) << c.what;
    }
}

TEST(ProjectArtifacts, NestedAndWorkspaceNodeModulesBelongToTheOuterTarget) {
    test::TempDir dir;
    lay_out(dir.path(), {
        {"app/package.json", 10}, {"app/node_modules/a/package.json", 10},
        {"app/node_modules/a/node_modules/b/index.js", 10},
        {"ws/package.json", 0}, {"ws/packages/lib/package.json", 10}, {"ws/packages/lib/node_modules/c/x.js", 10},
        {"ws/node_modules/d/x.js", 10},
        {"deep/package.json", 10}, {"deep/1/2/3/4/5/6/7/package.json", 10}, {"deep/1/2/3/4/5/6/7/node_modules/x", 10},
    });
    std::ofstream(dir.path() / "ws" / "package.json") << R"({"private": true, "workspaces": ["packages/*"]})";
    const std::map<std::string, std::string> expected{
        {"app/node_modules", "Node node_modules"},
        {"ws/node_modules", "Node node_modules"},
        {"ws/packages/lib/node_modules", "Node packages/lib/node_modules"},
        {"deep/1/2/3/4/5/6/7/node_modules", "Node node_modules"},
    };
    EXPECT_EQ(offered(dir.path()), expected);
}

TEST(ProjectArtifacts, LinksArePassedByAndOtherRowsPlacesNotSearched) {
    test::TempDir dir;
    lay_out(dir.path(), {{"real/package.json", 1}, {"real/node_modules/x", 10}, {"cache/p/package.json", 1},
                         {"cache/p/node_modules/x", 10}, {"p/package.json", 1}, {"elsewhere/x", 1}});
    std::error_code error;
    fs::create_directory_symlink(dir.path() / "real", dir.path() / "linked", error);
    fs::create_directory_symlink(dir.path() / "elsewhere", dir.path() / "p" / "node_modules", error);
    if (error) {
        GTEST_SKIP() << "no links here: " << error.message();
    }
    const std::map<std::string, std::string> expected{{"real/node_modules", "Node node_modules"}};
    EXPECT_EQ(offered(dir.path(), {}, {dir.path() / "cache"}), expected);
}

TEST(ProjectArtifacts, RatedByTheProjectsAge) {
    const auto now = std::chrono::system_clock::now();
    const auto seconds_ago = [&](std::int64_t days) {
        return std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count() - days * 86400;
    };
    struct Case {
        std::int64_t days;
        bool always_caution;
        SafetyLevel safety;
        std::string text;
    };
    const std::vector<Case> cases{
        {212, false, SafetyLevel::RECOMMENDED, "projA: not touched for 212 days."},
        {30, false, SafetyLevel::RECOMMENDED, "projA: not touched for 30 days."},
        {29, false, SafetyLevel::CAUTION, "in use: changed 29 days ago; the next build recreates it, which takes time."},
        {2, false, SafetyLevel::CAUTION, "in use: changed 2 days ago; the next build recreates it, which takes time."},
        {0, false, SafetyLevel::CAUTION, "in use: changed today; the next build recreates it, which takes time."},
        {400, true, SafetyLevel::CAUTION, "projA: not touched for 400 days."},
    };
    for (const Case& c : cases) {
        const ProjectRating rating = rate_project(seconds_ago(c.days), c.always_caution, now);
        EXPECT_EQ(rating.safety, c.safety) << c.days;
        TextPattern from;
        const std::string description =
            project_output_description(rating, c.always_caution, "projA", "Node", "/code/projA", from);
        EXPECT_TRUE(description.starts_with(c.text + " Node ")) << description;
        EXPECT_FALSE(from.pattern.empty());
    }
}

TEST(ProjectArtifacts, TargetsAreNamedAfterTheProjectMeasuredAndAgedByItsSources) {
    test::TempDir dir;
    const fs::path home = dir / "home";
    lay_out(home, {{"code/projA/package.json", 10}, {"code/projA/src/index.js", 10},
                   {"code/projA/node_modules/a/index.js", 1000}, {"code/projA/node_modules/a/README.md", 24},
                   {"code/projA/node_modules/a/test/server.pem", 5}, {".config/p/package.json", 1},
                   {".config/p/node_modules/x", 1}, {"Music/p/package.json", 1}, {"Music/p/node_modules/x", 1}});
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 100);
    for (const char* file : {"package.json", "src/index.js"}) {
        fs::last_write_time(home / "code/projA" / file, old);
    }
    Machine machine;
    machine.catalogue = CatalogueKind::LINUX;
    machine.linux_folders.home = home;
    const TargetList targets = scan_project_artifacts(machine, {});
    ASSERT_EQ(targets.size(), 1u);
    const CleanTarget& target = *targets.front();
    EXPECT_EQ(target.name, "projA: node_modules");
    EXPECT_EQ(target.path, home / "code/projA/node_modules");
    EXPECT_EQ(target.size_bytes, 1024);  // the key stays: a person's, wherever it lies
    EXPECT_EQ(target.item_count, 2);
    EXPECT_EQ(target.safety_level, SafetyLevel::RECOMMENDED);
    EXPECT_TRUE(target.checked);
    EXPECT_EQ(target.category, CategoryType::DEV_CACHE);
    EXPECT_TRUE(target.description.starts_with("projA: not touched for 100 days.")) << target.description;
    ASSERT_TRUE(target.project_changed.has_value());
    ASSERT_TRUE(target.filter);
    EXPECT_TRUE(target.filter->keeps(target.path / "a/test/server.pem", false, 0));
}

TEST(ProjectArtifacts, RootsComeFromThePictureAndTheUsersFolders) {
    test::TempDir dir;
    const fs::path profile = dir / "profile";
    lay_out(profile, {{"source/repos/", 0}, {"Documents/Visual Studio 2022/Projects/", 0}, {"AppData/Local/", 0}});
    Machine machine;
    machine.catalogue = CatalogueKind::WINDOWS;
    machine.folders.user_profile = profile;
    machine.project_roots = {dir / "mine", profile / "source" / "repos" / "inner"};
    const std::vector<fs::path> roots = project_roots_of(machine);
    const auto has = [&](const fs::path& path) { return std::find(roots.begin(), roots.end(), path) != roots.end(); };
    EXPECT_TRUE(has(profile / "source"));
    EXPECT_TRUE(has(profile / "GitHub"));
    EXPECT_TRUE(has(profile / "Documents" / "Visual Studio 2022" / "Projects"));
    EXPECT_TRUE(has(dir / "mine"));
    EXPECT_FALSE(has(profile / "source" / "repos"));  // the walk from source reaches it
    EXPECT_FALSE(has(profile / "source" / "repos" / "inner"));
    EXPECT_FALSE(has(profile));
    EXPECT_FALSE(has(profile / "AppData"));
}

}  // namespace
}  // namespace sorvanta

namespace sorvanta {
namespace {

// An age limit asks the project's age: an idle project's output goes whole, files of any date
// included; an active one's is not offered at all.
TEST(ProjectArtifacts, AnAgeLimitAsksTheProjectsAge) {
    test::TempDir dir;
    write_file(dir / "node_modules/fresh.js", 100);
    write_file(dir / "node_modules/old.js", 50);
    fs::last_write_time(dir / "node_modules/old.js", fs::file_time_type::clock::now() - std::chrono::hours(24 * 400));
    auto filter = std::make_shared<CleanFilter>();
    const auto now = std::chrono::system_clock::now();
    filter->keep_changed_within(std::chrono::hours(24 * 30), now, "30d");
    struct Case {
        int project_days;
        bool offered;
    };
    for (const Case c : {Case{100, true}, Case{10, false}}) {
        TargetPtr target = make_target("dev_project_output_1", "p: node_modules", dir / "node_modules", 150,
                                       CategoryType::DEV_CACHE, SafetyLevel::RECOMMENDED, "");
        target->project_changed = now - std::chrono::hours(24 * c.project_days);
        const TargetList narrowed = narrowed_targets({target}, filter, EntriesInUse({}, now));
        ASSERT_EQ(narrowed.size(), c.offered ? 1u : 0u) << c.project_days;
        if (c.offered) {
            EXPECT_EQ(narrowed.front()->size_bytes, 150);
            EXPECT_TRUE(!narrowed.front()->filter || !narrowed.front()->filter->older_than());
        }
    }
}

}  // namespace
}  // namespace sorvanta

namespace sorvanta {
namespace {

// The search measures each output on its own walkers: every output, however deep, nested in
// another project or holding a personal file, sums as get_dir_stats_of sums it alone, and a search
// not asked to measure leaves every size at zero.
TEST(ProjectArtifacts, EachOutputMeasuresAsItsOwnMeasurement) {
    test::TempDir dir;
    Layout layout{{"ws/package.json", 10}, {"ws/CMakeLists.txt", 10}, {"ws/build/CMakeCache.txt", 40},
                  {"ws/build/CMakeFiles/a/b/c/d/e/f/g/h/i/j/k/deep.o", 7}, {"ws/build/id_rsa", 3},
                  {"ws/packages/a/package.json", 10}, {"ws/packages/a/src/a.js", 10}, {"net/app.csproj", 10},
                  {"net/obj/project.assets.json", 11}, {"net/bin/Debug/app.dll", 13}, {"net/bin/.ssh/key", 17}};
    for (int package = 0; package < 40; ++package) {
        for (int file = 0; file < 3; ++file) {
            const std::string name = "ws/packages/a/node_modules/p" + std::to_string(package) + "/f" +
                                     std::to_string(file) + ".js";
            layout.emplace_back(name, static_cast<std::uintmax_t>(package * 3 + file + 1));
        }
    }
    lay_out(dir.path(), layout);
    const std::vector<ArtifactFind> measured =
        find_artifacts({dir.path()}, {}, {}, ProtectedLocations{}, is_personal_name);
    const std::map<std::string, std::pair<std::int64_t, std::int64_t>> expected{
        {"net/bin", {13, 1}}, {"net/obj", {11, 1}}, {"ws/build", {40, 1}},
        {"ws/packages/a/node_modules", {120 * 121 / 2, 120}}};
    std::map<std::string, std::pair<std::int64_t, std::int64_t>> sizes;
    for (const ArtifactFind& find : measured) {
        const DirStats alone = get_dir_stats_of({find.folder}, is_personal_name).front();
        EXPECT_EQ(find.size.total_bytes, alone.total_bytes) << find.folder;
        EXPECT_EQ(find.size.file_count, alone.file_count) << find.folder;
        sizes[fs::relative(find.folder, dir.path()).generic_string()] = {find.size.total_bytes, find.size.file_count};
    }
    EXPECT_EQ(sizes, expected);
    for (const ArtifactFind& find : find_artifacts({dir.path()}, {}, {}, ProtectedLocations{})) {
        EXPECT_EQ(find.size.total_bytes, 0) << find.folder;
        EXPECT_EQ(find.size.file_count, 0) << find.folder;
    }
}

TEST(ProjectArtifacts, PersonalFilesInAnOutputAreToldByName) {
    const std::vector<std::tuple<std::string, bool, bool>> cases{
        {"server.PEM", false, true},    {"README.md", false, false},       {"index.js", false, false},
        {"settings.json", false, false}, {"id_rsa", false, true},          {"id_ed25519.pub", false, true},
        {"wallet.dat", false, true},    {"slot1.sav", false, true},        {".pem", false, false},
        {"a_very_long_name_of_a_report_for_the_board.docx", false, true}, {"a_very_long_name.unknownextension", false, false},
        {".ssh", true, true},           {"config", true, false},           {"settings", true, false},
        {"Wallets", true, true},
    };
    for (const auto& [name, folder, personal] : cases) {
        EXPECT_EQ(is_personal_name(name, folder), personal) << name;
        EXPECT_EQ(is_personal_in_output(fs::path("x") / name, folder), personal) << name;
    }
}

}  // namespace
}  // namespace sorvanta
