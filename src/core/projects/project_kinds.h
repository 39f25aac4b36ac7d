#pragma once

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace sorvanta {

// What must lie inside a folder, beyond its name, before it counts as a tool's output.
enum class ArtifactSignature {
    NONE,
    CARGO_TARGET,        // CACHEDIR.TAG or .rustc_info.json, which cargo writes into every target
    DOTNET_RESTORE,      // obj holding project.assets.json or *.nuget.*: bin with such an obj beside it
    PYTHON_VENV,         // pyvenv.cfg, which venv writes at the top of every environment
    UNITY_LIBRARY,       // the editor's own databases (ArtifactDB, SourceAssetDB...)
    UNREAL_INTERMEDIATE, // the build tool's own folders (Build, ProjectFiles, Config...)
};

// A folder a project's tools make beside its marker and make again: its name as they write it (one
// '/' for a folder inside another, ".angular/cache"), what must be in it, and whether it may hold
// what nothing makes again (a virtual environment, fetched dependencies), so it is never ticked.
struct ArtifactKind {
    std::string_view folder;
    ArtifactSignature signature = ArtifactSignature::NONE;
    bool always_caution = false;
};

// A kind of project: the files at its top that say what it is ('*' for any run of characters,
// without regard to case), the folders that must be there too (Unity's Assets and
// ProjectSettings), and its tools' output folders beside them.
struct ProjectKind {
    std::string_view name;
    std::vector<std::string_view> marker_files;
    std::vector<std::string_view> marker_folders;
    std::vector<ArtifactKind> artifacts;
};

// Every kind of project the search knows, each with its output folders; CMake's build folders,
// told by the CMakeCache.txt inside them, are found apart.
std::span<const ProjectKind> project_kinds();

// The name of the file CMake writes into every build folder it configures.
inline constexpr std::string_view CMAKE_CACHE_FILE = "CMakeCache.txt";

// Which kinds a folder's top entries say it is: every kind whose marker files (one of them) and
// marker folders (all of them) are there. CMakeLists.txt alone makes a project too, with no
// output beside it, so that an in-source build is never offered.
std::vector<const ProjectKind*> kinds_marked_by(const std::vector<std::filesystem::path>& files,
                                                const std::vector<std::filesystem::path>& folders);

// Whether a folder's top entries hold the marker of any kind of project, CMakeLists.txt included.
bool holds_a_marker(const std::vector<std::filesystem::path>& files, const std::vector<std::filesystem::path>& folders);

}  // namespace sorvanta
