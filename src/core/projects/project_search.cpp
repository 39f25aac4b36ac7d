/*
 * Walks the folders below the given roots with a shared stack of work, and collects the output
 * folders lying beside project markers. Each folder is listed once or twice, matched against the
 * project kinds, and its subfolders are then offered, skipped or pushed back for searching. The
 * walkers share one SearchState, whose list of finds grows under its mutex, while file times flow
 * up a chain of ProjectNodes through atomics. When measuring is asked for, the steps of measuring
 * an output go on the same stack as the search. Only after the walk has ended are workspaces
 * worked out and the finds named, dated and sorted.
 */
#include "core/projects/project_search.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>

#include "core/catalogue/catalogue.h"
#include "core/platform/dir_stats.h"
#include "core/platform/dir_stats_walk.h"
#include "core/platform/file_head.h"
#include "core/platform/installed_apps.h"
#include "core/projects/project_kinds.h"
#include "core/text/path_text.h"
#include "core/text/utf8.h"

namespace sorvanta {

namespace {

namespace fs = std::filesystem;

// A project met on the way down: the newest change seen in it is carried up to every project
// holding it, since a package changing is its workspace changing.
struct ProjectNode {
    fs::path folder;
    // Each node keeps the ones above it alive. Nothing points downwards, so no cycle of owners can
    // form.
    std::shared_ptr<ProjectNode> outer;
    // Whether a package.json or a pnpm-workspace.yaml lies at its top: it may be a workspace's root.
    bool node_manifest = false;
    bool pnpm_workspace = false;
    // Atomic because walkers in different subfolders of one project may report to it at the same
    // time.
    std::atomic<std::int64_t> newest{0};

    // Raises the newest time of this node and of every node above it, and never lowers one. A
    // failed exchange reloads known, so the inner loop ends as soon as another walker has stored
    // something as new. With 100 here and 200 in the outer project, a file of 150 sets this node
    // to 150 and leaves the outer one at 200.
    void saw(std::int64_t modified) {
        for (ProjectNode* node = this; node != nullptr; node = node->outer.get()) {
            std::int64_t known = node->newest.load();
            while (modified > known && !node->newest.compare_exchange_weak(known, modified)) {
            }
        }
    }

    // The outermost workspace holding this project, or the project itself. Asked once the walk is
    // over, so that only the manifests of projects holding others are read.
    const ProjectNode& named_after() const {
        // The loop goes on after a hit, so the last workspace met, the outermost, wins. Projects
        // between it and this one need not be workspaces themselves.
        const ProjectNode* named = this;
        for (const ProjectNode* node = outer.get(); node != nullptr; node = node->outer.get()) {
            if (node->is_workspace()) {
                named = node;
            }
        }
        return *named;
    }

    // The answer is remembered without a lock, so this must be asked from one thread, as
    // find_artifacts does after the walk. A pnpm-workspace.yaml settles it without reading any
    // file; otherwise the quoted key is looked for as plain text in the head of package.json, with
    // no parsing.
    bool is_workspace() const {
        if (!workspace) {
            constexpr std::size_t MANIFEST_READ = 256 * 1024;
            workspace = pnpm_workspace ||
                        (node_manifest && read_file_head(folder / "package.json", MANIFEST_READ).find("\"workspaces\"") !=
                                              std::string::npos);
        }
        return *workspace;
    }

private:
    mutable std::optional<bool> workspace;
};

// project is null only for a CMake build folder outside any project, and own_changed counts only
// then. size points into SearchState's sizes, or is null when nothing is measured.
struct Found {
    fs::path folder;
    std::shared_ptr<ProjectNode> project;
    std::string kind;
    bool always_caution = false;
    std::int64_t own_changed = 0;
    MeasureTally* size = nullptr;
};

// Entries that are neither files nor folders appear in neither list, so the search cannot descend
// into them.
struct Listing {
    bool complete = false;
    std::vector<ListedEntry> files;
    std::vector<ListedEntry> folders;
};

// Without with_times only names and kinds may be relied on; the search asks for times just where a
// project will use them.
Listing list_of(const fs::path& folder, bool with_times) {
    Listing listing;
    const auto take = [&](const ListedEntry& entry) {
        if (entry.kind == EntryKind::FILE) {
            listing.files.push_back(entry);
        } else if (entry.kind == EntryKind::DIRECTORY) {
            listing.folders.push_back(entry);
        }
    };
    listing.complete = with_times ? list_directory(folder, take) : list_kinds(folder, take);
    return listing;
}

std::vector<fs::path> names_of(const std::vector<ListedEntry>& entries) {
    std::vector<fs::path> names;
    names.reserve(entries.size());
    for (const ListedEntry& entry : entries) {
        names.push_back(entry.name);
    }
    return names;
}

// Both sides are lowered, so "CACHEDIR.TAG" is found however the disk spells it.
bool named(const std::vector<ListedEntry>& entries, std::string_view name) {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const ListedEntry& entry) { return lower_case_name(entry.name) == ascii_lower(name); });
}

bool named_like(const std::vector<ListedEntry>& entries, std::string_view pattern) {
    const fs::path wanted(pattern);
    return std::any_of(entries.begin(), entries.end(),
                       [&](const ListedEntry& entry) { return matches_wildcard(entry.name, wanted); });
}

bool dotnet_restored(const Listing& obj) {
    return named(obj.files, "project.assets.json") || named_like(obj.files, "*.nuget.*");
}

// The listing must be that of folder itself. Files and folders are tested apart, so a folder that
// merely bears a marker file's name proves nothing.
bool has_signature(ArtifactSignature signature, const fs::path& folder, const Listing& listing) {
    switch (signature) {
    case ArtifactSignature::NONE:
        return true;
    case ArtifactSignature::CARGO_TARGET:
        return named(listing.files, "CACHEDIR.TAG") || named(listing.files, ".rustc_info.json");
    case ArtifactSignature::DOTNET_RESTORE:
        if (lower_case_name(folder.filename()) == "obj") {
            return dotnet_restored(listing);
        }
        // A bin folder carries no sign of its own, so the obj beside it answers for it: App/bin is
        // accepted when App/obj holds project.assets.json. Should obj be missing, its listing
        // stays empty and bin is refused.
        return dotnet_restored(list_of(folder.parent_path() / "obj", false));
    case ArtifactSignature::PYTHON_VENV:
        return named(listing.files, "pyvenv.cfg");
    case ArtifactSignature::UNITY_LIBRARY:
        // One of these is enough, either as a folder or, for the names below, as a file.
        return std::any_of(listing.folders.begin(), listing.folders.end(),
                           [](const ListedEntry& entry) {
                               const std::string name = lower_case_name(entry.name);
                               return name == "artifactdb" || name == "packagecache" || name == "scriptassemblies";
                           }) ||
               named(listing.files, "ArtifactDB") || named(listing.files, "SourceAssetDB") ||
               named(listing.files, "EditorUserBuildSettings.asset");
    case ArtifactSignature::UNREAL_INTERMEDIATE:
        return named(listing.folders, "Build") || named(listing.folders, "ProjectFiles") ||
               named(listing.folders, "Config") || named(listing.folders, "ShaderAutogen");
    }
    return false;
}

// Whether the folder is a tool's output and nothing else: never a project of its own, never a
// repository, and marked as its kind marks its output.
bool is_output(const fs::path& folder, const ArtifactKind& artifact) {
    // Looked at before listing, so that a file or a missing folder of the right name is turned
    // down at once.
    const auto top = examine_path(folder);
    if (!top || top->kind != EntryKind::DIRECTORY) {
        return false;
    }
    const Listing listing = list_of(folder, false);
    // A listing that broke off may have missed a .git or a marker, so an incomplete one counts
    // against the folder.
    return listing.complete && !named(listing.folders, ".git") &&
           !holds_a_marker(names_of(listing.files), names_of(listing.folders)) &&
           has_signature(artifact.signature, folder, listing);
}

// Unity's marker folders are common names: the editor's version file says it is Unity's.
bool really_marks(const ProjectKind& kind, const fs::path& folder) {
    if (kind.name != "Unity") {
        return true;
    }
    const auto version = examine_path(folder / "ProjectSettings" / "ProjectVersion.txt");
    return version && version->kind == EntryKind::FILE;
}

// Shared by all walkers for the length of one search. Everything but found and sizes is settled
// before the walk starts and only read during it, so only those two need the mutex. It keeps a
// reference to the protected locations, which must outlive it.
struct SearchState {
    SearchState(const std::vector<fs::path>& media, const std::vector<fs::path>& offered_places,
                const ProtectedLocations& protected_locations)
        : offered(offered_places), locations(protected_locations) {
        for (const fs::path& folder : media) {
            passed_over.push_back(matching_form(folder));
        }
    }

    std::vector<std::string> passed_over;
    // Null means the outputs are not measured at all.
    KeptByName kept = nullptr;
    const OfferedPlaces offered;
    const ProtectedLocations& locations;
    std::mutex mutex;
    std::vector<Found> found;
    // A deque, so that a tally stays where the walkers add to it while others are made.
    std::deque<MeasureTally> sizes;
};

// A folder to search, or, with a tally in measure, a folder of an output to measure.
struct PendingFolder {
    // Only one half is used at a time: when measure has a tally, the path, depth and project are
    // left empty.
    fs::path path;
    int depth = 0;
    std::shared_ptr<ProjectNode> project;
    MeasureStep measure;
};

// Holds a pointer to the state rather than the state itself, so a copy of it adds to the same
// finds.
class ProjectSearch {
public:
    explicit ProjectSearch(SearchState& state) : state_(&state) {}

    // Handles one item off the stack, either a step of measuring or a folder to search, and pushes
    // whatever follows from it on subfolders. For a folder, the order is to list it, settle its
    // kinds, make its project node, report its files' times, and only then look at its subfolders,
    // which need both the kinds and the node.
    void operator()(PendingFolder current, std::vector<PendingFolder>& subfolders, DirStats& /*tally*/) {
        if (current.measure.tally != nullptr) {
            measure_step(std::move(current.measure), state_->kept, DEFAULT_MAX_DEPTH, steps_);
            // The follow-up steps return to the common stack, where any walker may take them, and
            // steps_ is emptied for the next use.
            for (MeasureStep& step : steps_) {
                subfolders.push_back({{}, 0, nullptr, std::move(step)});
            }
            steps_.clear();
            return;
        }
        // Times are wanted only inside a project; above the first one the listing without them
        // will do.
        Listing listing = list_of(current.path, current.project != nullptr);
        const std::vector<fs::path> file_names = names_of(listing.files);
        const std::vector<fs::path> folder_names = names_of(listing.folders);
        std::vector<const ProjectKind*> kinds = kinds_marked_by(file_names, folder_names);
        // Dropped before a node is made, so a folder that only resembles a Unity project neither
        // becomes one nor has its Library offered.
        std::erase_if(kinds, [&](const ProjectKind* kind) { return !really_marks(*kind, current.path); });
        const bool repository = named(listing.folders, ".git");
        // A build folder is known by CMake's own file and folder. With CMakeLists.txt at its top
        // it would have a kind and so be an in-source build, which is not offered; depth above 0
        // keeps a search root itself from being offered.
        if (current.depth > 0 && kinds.empty() && !repository && named(listing.files, CMAKE_CACHE_FILE) &&
            named(listing.folders, "CMakeFiles")) {
            offer_cmake_build(current, subfolders);
            return;
        }
        std::shared_ptr<ProjectNode> project = current.project;
        if (!kinds.empty()) {
            // The outermost project on the way down was listed without times, so it is listed
            // again with them. A nested one already has them from the first listing.
            if (!project) {
                listing = list_of(current.path, true);
            }
            project = std::make_shared<ProjectNode>();
            project->folder = current.path;
            project->outer = current.project;
            project->node_manifest = named(listing.files, "package.json");
            project->pnpm_workspace = named(listing.files, "pnpm-workspace.yaml");
        }
        if (project) {
            // Only files' times count, not folders', and since found outputs are not searched, a
            // build does not make its project look newly changed.
            for (const ListedEntry& file : listing.files) {
                project->saw(file.modified_seconds);
            }
        }
        for (const ListedEntry& folder : listing.folders) {
            const std::string name = lower_case_name(folder.name);
            // Outputs are tried before the skips below: node_modules beside a package.json is
            // offered here, while one without its marker is dropped by name further down.
            if (name == ".git" || offer_if_output(current.path, folder.name, kinds, project, subfolders)) {
                continue;
            }
            const fs::path path = current.path / folder.name;
            // The root has depth 0, so a folder at depth 8 is still listed but its subfolders are
            // not. An output beside a marker at depth 8 is still offered, because the test above
            // does not look at depth.
            if (name == "node_modules" || name == "appdata" || current.depth + 1 > PROJECT_SEARCH_DEPTH ||
                passed_over(path) || state_->offered.offers(path) || state_->locations.guards(path)) {
                continue;
            }
            subfolders.push_back({path, current.depth + 1, project, {}});
        }
    }

private:
    bool passed_over(const fs::path& path) const {
        // The same form the state's list was built in; comparing raw paths could miss a folder
        // spelled otherwise.
        const std::string form = matching_form(path);
        return std::find(state_->passed_over.begin(), state_->passed_over.end(), form) != state_->passed_over.end();
    }

    // Whether the child is the output of one of the kinds, offered then, or a tool's own folder
    // holding such output (".angular" of ".angular/cache"), never searched; a folder that only looks
    // like an output is searched like any other.
    bool offer_if_output(const fs::path& parent, const fs::path& child, const std::vector<const ProjectKind*>& kinds,
                         const std::shared_ptr<ProjectNode>& project, std::vector<PendingFolder>& subfolders) {
        // Goes on to the next candidate when one fails, since kinds may share a folder name. With
        // Cargo.toml and pom.xml side by side, a target without cargo's files is refused as Rust
        // and then taken as Maven's.
        const std::string name = lower_case_name(child);
        bool tools_own = false;
        for (const ProjectKind* kind : kinds) {
            for (const ArtifactKind& artifact : kind->artifacts) {
                const std::string wanted = ascii_lower(artifact.folder);
                const std::size_t slash = wanted.find('/');
                // Without a slash this compares the whole name; for ".angular/cache" it compares
                // ".angular" with the child.
                if (wanted.substr(0, slash) != name) {
                    continue;
                }
                fs::path folder = parent / child;
                if (slash != std::string::npos) {
                    tools_own = true;
                    folder /= fs::path(std::string(artifact.folder.substr(slash + 1)));
                }
                if (is_output(folder, artifact)) {
                    // The time is 0 because a project always exists where kinds were found, and
                    // its own time is used instead. True is returned even if record turns the
                    // folder down as guarded, so it is not searched either.
                    record({std::move(folder), project, std::string(kind->name), artifact.always_caution, 0, {}},
                           subfolders);
                    return true;
                }
            }
        }
        return tools_own;
    }

    void offer_cmake_build(const PendingFolder& current, std::vector<PendingFolder>& subfolders) {
        std::int64_t changed = 0;
        // Inside a project, the project's newest change is used. Outside one, the time of the
        // cache file stands in, or 0 when it cannot be examined.
        if (!current.project) {
            // Built out of its source tree: when it was last configured is all that tells.
            if (const auto cache = examine_path(current.path / CMAKE_CACHE_FILE)) {
                changed = cache->modified_seconds;
            }
        }
        record({current.path, current.project, "CMake", false, changed, {}}, subfolders);
    }

    // Kept, and measured on the same stack as the folders still to search.
    void record(Found found, std::vector<PendingFolder>& subfolders) {
        if (state_->locations.guards(found.folder)) {
            return;
        }
        // Copied because found is moved from under the lock, while the path is needed once more
        // after it.
        const fs::path folder = found.folder;
        MeasureTally* size = nullptr;
        {
            const std::lock_guard lock(state_->mutex);
            if (state_->kept != nullptr) {
                // Growing a deque at its end leaves references to its elements valid, so walkers
                // may keep adding to earlier tallies meanwhile.
                size = &state_->sizes.emplace_back();
                found.size = size;
            }
            state_->found.push_back(std::move(found));
        }
        // Looked at outside the lock: a cold disk may take a while to answer.
        if (size != nullptr) {
            if (auto step = first_measure_step(folder, *size)) {
                subfolders.push_back({{}, 0, nullptr, std::move(*step)});
            }
        }
    }

    SearchState* state_;
    std::vector<MeasureStep> steps_;
};

// "packages/a/node_modules", separated by '/' on every system.
std::string relative_text(const fs::path& folder, const fs::path& project) {
    // Works on the text of the paths only. The project lies above the folder, so the result has no
    // ".." in it.
    std::string text = path_to_utf8(folder.lexically_relative(project));
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

}  // namespace

std::vector<ArtifactFind> find_artifacts(const std::vector<fs::path>& roots, const std::vector<fs::path>& passed_over,
                                         const std::vector<fs::path>& offered_elsewhere,
                                         const ProtectedLocations& protected_locations, KeptByName kept) {
    try {
        SearchState state(passed_over, offered_elsewhere, protected_locations);
        state.kept = kept;
        std::vector<PendingFolder> starts;
        for (const fs::path& root : roots) {
            // A root that is missing, is not a folder, or lies at or below a place offered
            // elsewhere is left out without stopping the others.
            const auto top = examine_path(root);
            if (top && top->kind == EntryKind::DIRECTORY && !state.offered.offers_at_or_above(root)) {
                starts.push_back({root, 0, nullptr, {}});
            }
        }
        if (!starts.empty()) {
            dir_walk::SharedWalk<PendingFolder, ProjectSearch>(std::move(starts), ProjectSearch(state)).run();
        }
        std::vector<ArtifactFind> finds;
        // Read without the mutex, which is right only because the walk is over by now.
        for (const Found& found : state.found) {
            ArtifactFind find;
            find.folder = found.folder;
            find.kind = found.kind;
            find.always_caution = found.always_caution;
            if (found.size != nullptr) {
                find.size = {found.size->bytes.load(), found.size->files.load()};
            }
            if (found.project) {
                // For a package of a workspace both name and time come from the workspace root,
                // whose newest time already includes every package below it.
                const ProjectNode& named = found.project->named_after();
                find.project = named.folder;
                find.project_changed = named.newest.load();
            } else {
                // Only a CMake build outside any project comes here: app/build is named after app,
                // with "build" as its inner path.
                find.project = found.folder.parent_path();
                find.project_changed = found.own_changed;
            }
            find.inside_project = relative_text(find.folder, find.project);
            finds.push_back(std::move(find));
        }
        // The walkers add their finds in whatever order they get to them; sorting gives the same
        // order each time.
        std::sort(finds.begin(), finds.end(),
                  [](const ArtifactFind& a, const ArtifactFind& b) { return a.folder.native() < b.folder.native(); });
        return finds;
    } catch (...) {
        // Out of memory before the walk began: nothing to offer.
        return {};
    }
}

}  // namespace sorvanta
