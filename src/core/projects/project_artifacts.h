#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/machine/machine.h"
#include "core/records/models.h"
#include "core/text/engine_text.h"

namespace sorvanta {

// A project untouched this long has its output ticked: nobody is building it.
inline constexpr int PROJECT_IDLE_DAYS = 30;

// The folders code lives in by the picture: under Windows Visual Studio's source\repos and the
// profile's usual code folders (src, code, dev, projects, repos, git, GitHub, workspace, work,
// the IDEs' own), Documents' GitHub, Projects and Visual Studio *\Projects; under Linux the home's
// own folders other than the media folders and the dot-folders; then the machine's project_roots.
// A folder lying in another one is left out: the walk from the other reaches it.
std::vector<std::filesystem::path> project_roots_of(const Machine& machine);

// The media folders of the picture's profile or home, which hold no projects.
std::vector<std::filesystem::path> media_folders_of(const Machine& machine);

// Which files in a tool's output are someone's all the same: keys, wallets, password databases,
// office documents, mail and saves, told by name alone. Source and settings files are what
// installed packages and builds are made of, so they do not count there.
bool is_personal_in_output(const std::filesystem::path& entry, bool folder);
// The same told by the entry's own name, in UTF-8.
bool is_personal_name(std::string_view utf8_name, bool folder);

// How the output of a project that last changed at changed_seconds is rated at now: its safety,
// and how old the project is for the description's opening words ("projA: not touched for 212
// days", "in use: changed 2 days ago; the next build recreates it, which takes time").
enum class ProjectAge { UNKNOWN, IDLE, CHANGED_TODAY, CHANGED_A_DAY_AGO, CHANGED_DAYS_AGO };
struct ProjectRating {
    SafetyLevel safety = SafetyLevel::CAUTION;
    ProjectAge age = ProjectAge::UNKNOWN;
    std::int64_t days = 0;
};
ProjectRating rate_project(std::int64_t changed_seconds, bool always_caution, std::chrono::system_clock::time_point now);

// The description of the output called kind of the project in project_folder, named project, so
// rated, the pattern it was filled in from kept in from for the front-ends to translate.
std::string project_output_description(const ProjectRating& rating, bool always_caution, const std::string& project,
                                       const std::string& kind, const std::filesystem::path& project_folder,
                                       TextPattern& from);

// The tools' output beside every project below the picture's project roots, under Developer
// Caches: "projA: node_modules", measured as its clean removes it (personal files kept), rated by
// the project's age, carrying that age so an age limit applies to the project rather than to the
// files. Places offered_elsewhere names are neither searched nor offered.
TargetList scan_project_artifacts(const Machine& machine, const std::vector<std::filesystem::path>& offered_elsewhere);

}  // namespace sorvanta
