/*
 * Holds the fixed list of project kinds and tells, from the names at a folder's top, which of them
 * that folder is. The caller lists the folder and passes its file names and folder names in
 * separately, since a marker file and a marker folder are different things. Both kinds_marked_by
 * and holds_a_marker go through the same test, so what makes a folder a project and what bars it
 * from being an output cannot drift apart.
 */
#include "core/projects/project_kinds.h"

#include <algorithm>

#include "core/catalogue/catalogue.h"

namespace sorvanta {

namespace {

using enum ArtifactSignature;

// Built once, at the first call, and kept until the program ends, so the pointers kinds_marked_by
// hands out stay valid.
const std::vector<ProjectKind>& table() {
    static const std::vector<ProjectKind> kinds{
        {"Node",
         {"package.json"},
         {},
         {{"node_modules"}, {".next"}, {".nuxt"}, {".svelte-kit"}, {".parcel-cache"}, {".turbo"}, {".angular/cache"}}},
        {"Rust", {"Cargo.toml"}, {}, {{"target", CARGO_TARGET}}},
        {"Maven", {"pom.xml"}, {}, {{"target"}}},
        {"Gradle",
         {"build.gradle", "build.gradle.kts", "settings.gradle", "settings.gradle.kts"},
         {},
         {{"build"}, {".gradle"}}},
        {".NET", {"*.csproj", "*.fsproj", "*.vbproj"}, {}, {{"bin", DOTNET_RESTORE}, {"obj", DOTNET_RESTORE}}},
        {"Python",
         {"pyproject.toml", "setup.py", "setup.cfg", "requirements*.txt"},
         {},
         {{"__pycache__"},
          {".pytest_cache"},
          {".mypy_cache"},
          {".ruff_cache"},
          {".tox"},
          {".nox"},
          {".venv", PYTHON_VENV, true},
          {"venv", PYTHON_VENV, true}}},
        {"Unity", {}, {"Assets", "ProjectSettings"}, {{"Library", UNITY_LIBRARY}, {"Temp"}, {"Obj"}, {"Logs"}}},
        // Saved holds the project's own saves, screenshots and settings: never offered.
        {"Unreal",
         {"*.uproject"},
         {},
         {{"Intermediate", UNREAL_INTERMEDIATE}, {"DerivedDataCache"}, {"Binaries"}}},
        {"Godot", {"project.godot"}, {}, {{".godot"}}},
        {"Dart", {"pubspec.yaml"}, {}, {{".dart_tool"}, {"build"}}},
        {"Swift", {"Package.swift"}, {}, {{".build"}}},
        {"Zig", {"build.zig"}, {}, {{"zig-cache"}, {".zig-cache"}, {"zig-out"}}},
        {"Haskell", {"stack.yaml"}, {}, {{".stack-work"}}},
        {"Haskell", {"cabal.project"}, {}, {{"dist-newstyle"}}},
        // deps holds the fetched sources of every dependency, which a private one may not give again.
        {"Elixir", {"mix.exs"}, {}, {{"_build"}, {"deps", NONE, true}}},
        {"Terraform", {"*.tf"}, {}, {{".terraform"}}},
        {"CMake", {"CMakeLists.txt"}, {}, {}},
    };
    return kinds;
}

// An empty list of names matches nothing, whatever the pattern.
bool any_matches(const std::vector<std::filesystem::path>& names, std::string_view pattern) {
    const std::filesystem::path wanted(pattern);
    return std::any_of(names.begin(), names.end(),
                       [&](const std::filesystem::path& name) { return matches_wildcard(name, wanted); });
}

// One marker file is enough, but every marker folder must be there. A kind without marker files
// passes the first half at once, so Unity rests on its folders alone; a kind with both lists empty
// would mark every folder there is.
bool marks(const ProjectKind& kind, const std::vector<std::filesystem::path>& files,
           const std::vector<std::filesystem::path>& folders) {
    const bool file_marker =
        kind.marker_files.empty() || std::any_of(kind.marker_files.begin(), kind.marker_files.end(),
                                                 [&](std::string_view marker) { return any_matches(files, marker); });
    return file_marker && std::all_of(kind.marker_folders.begin(), kind.marker_folders.end(),
                                      [&](std::string_view marker) { return any_matches(folders, marker); });
}

}  // namespace

std::span<const ProjectKind> project_kinds() { return table(); }

// A folder can be several kinds at once: with package.json and Cargo.toml at its top it gives Node
// and Rust, in the table's order.
std::vector<const ProjectKind*> kinds_marked_by(const std::vector<std::filesystem::path>& files,
                                                const std::vector<std::filesystem::path>& folders) {
    std::vector<const ProjectKind*> kinds;
    for (const ProjectKind& kind : table()) {
        if (marks(kind, files, folders)) {
            kinds.push_back(&kind);
        }
    }
    return kinds;
}

// Judged by names alone, so a folder holding Assets and ProjectSettings counts here even without
// Unity's version file.
bool holds_a_marker(const std::vector<std::filesystem::path>& files, const std::vector<std::filesystem::path>& folders) {
    return !kinds_marked_by(files, folders).empty();
}

}  // namespace sorvanta
