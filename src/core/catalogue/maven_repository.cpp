#include "core/catalogue/maven_repository.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <optional>

#include "core/catalogue/catalogue.h"
#include "core/catalogue/maven_record.h"
#include "core/platform/dir_stats.h"
#include "core/text/path_text.h"

namespace sorvanta {

namespace {

// Far below any groupId path Maven makes, yet it ends a walk caught in a mount that loops.
constexpr int MAX_DEPTH = 48;
// Resolver records are a few lines per file; a huge one is no record.
constexpr std::size_t MAX_RECORD_BYTES = 1024 * 1024;
constexpr std::size_t NAMED_ARTIFACTS = 3;

constexpr const char* ORIGIN_RECORD = "_remote.repositories";
constexpr const char* LOCAL_METADATA = "maven-metadata-local.xml";
// Where resolver 2 keeps its named locks: empty files that stay behind on Windows.
constexpr const char* LOCKS_FOLDER = ".locks";

// What the resolver writes beside the artifacts, which no one copies in by hand and no build needs
// back: checksums, failed lookups, metadata and the resolver's own status.
bool is_bookkeeping(const std::filesystem::path& name) {
    for (const char* pattern : {"*.sha1", "*.md5", "*.sha256", "*.sha512", "*.lastUpdated", "maven-metadata*.xml",
                                "resolver-status.properties"}) {
        if (matches_wildcard(name, pattern)) {
            return true;
        }
    }
    return false;
}

struct FolderContents {
    bool complete = false;
    bool holds_local_metadata = false;
    std::optional<ListedEntry> origin_record;
    // Every other file in the folder, by UTF-8 name. A link is not one: removing it loses nothing of
    // what it points to.
    std::vector<std::string> artifacts;
    std::vector<std::filesystem::path> subfolders;
};

FolderContents contents_of(const std::filesystem::path& folder, bool lock_folder) {
    FolderContents contents;
    contents.complete = list_directory(folder, [&](const ListedEntry& entry) {
        if (entry.kind == EntryKind::DIRECTORY) {
            contents.subfolders.push_back(entry.name);
        } else if (matches_wildcard(entry.name, ORIGIN_RECORD)) {
            contents.origin_record = entry;
        } else if (matches_wildcard(entry.name, LOCAL_METADATA)) {
            contents.holds_local_metadata = true;
        } else if (entry.kind == EntryKind::FILE && !is_bookkeeping(entry.name) &&
                   !(lock_folder && entry.size_bytes == 0)) {
            contents.artifacts.push_back(path_to_utf8(entry.name));
        }
    });
    return contents;
}

std::optional<std::string> read_record(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string text;
    char chunk[4096];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (text.size() > MAX_RECORD_BYTES) {
            return std::nullopt;
        }
    }
    if (in.bad()) {
        return std::nullopt;
    }
    return text;
}

// Downloaded means the record vouches for every file present: each is named with the repository
// it came from, and no entry of the record names none. A file copied in by hand beside downloaded
// ones (a patched jar, a vendor's zip or native library) is named by nothing, so it keeps the
// folder; and a record with no entries at all vouches for nothing.
bool proven_downloaded(const std::filesystem::path& folder, const FolderContents& contents,
                       bool artifact_folder_has_local_metadata) {
    if (!contents.complete || contents.holds_local_metadata || artifact_folder_has_local_metadata ||
        !contents.origin_record || contents.origin_record->kind != EntryKind::FILE) {
        return false;
    }
    const auto text = read_record(folder / contents.origin_record->name);
    if (!text) {
        return false;
    }
    const MavenRecord record = read_maven_record(*text);
    if (record.any_local_or_unreadable || record.downloaded.empty()) {
        return false;
    }
    return std::all_of(contents.artifacts.begin(), contents.artifacts.end(),
                       [&](const std::string& name) { return record.downloaded.contains(name); });
}

// "groupId:artifactId:version" from the folders below the repository; a folder too shallow for
// that is named by its path.
std::string coordinates(const std::filesystem::path& repository, const std::filesystem::path& relative) {
    std::vector<std::string> parts;
    for (const auto& part : relative) {
        parts.push_back(path_to_utf8(part));
    }
    if (parts.empty()) {
        return last_component_utf8(repository);
    }
    const std::string separator = parts.size() < 3 ? "/" : ".";
    std::string text = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const bool artifact_or_version = parts.size() >= 3 && i >= parts.size() - 2;
        text += (artifact_or_version ? ":" : separator) + parts[i];
    }
    return text;
}

struct PendingFolder {
    std::filesystem::path relative;
    int depth = 0;
    bool parent_has_local_metadata = false;
};

std::string named_list(const std::vector<std::string>& artifacts) {
    const std::size_t named = std::min(artifacts.size(), NAMED_ARTIFACTS);
    std::string text;
    for (std::size_t i = 0; i < named; ++i) {
        if (i > 0) {
            text += i + 1 == named && named == artifacts.size() ? " and " : ", ";
        }
        text += artifacts[i];
    }
    if (artifacts.size() > named) {
        text += " and " + std::to_string(artifacts.size() - named) + " more";
    }
    return text;
}

std::string hand_installed_description(const std::vector<std::string>& artifacts) {
    return "Maven local repository: downloaded dependencies, and artifacts installed by hand (" +
           named_list(artifacts) +
           ") that no repository can give back: rebuild or reinstall them before cleaning. Dependencies download "
           "again on the next build.";
}

}  // namespace

std::vector<std::string> hand_installed_artifacts(const std::filesystem::path& repository) {
    std::vector<std::string> artifacts;
    std::vector<PendingFolder> pending{{{}, 0, false}};
    while (!pending.empty()) {
        const PendingFolder folder = std::move(pending.back());
        pending.pop_back();
        const std::filesystem::path path = folder.relative.empty() ? repository : repository / folder.relative;
        if (folder.depth > MAX_DEPTH) {
            artifacts.push_back(coordinates(repository, folder.relative));
            continue;
        }
        const bool lock_folder = folder.depth == 1 && folder.relative == LOCKS_FOLDER;
        const FolderContents contents = contents_of(path, lock_folder);
        const bool version_folder = !contents.artifacts.empty() || contents.origin_record.has_value();
        // A folder not listed to its end may hide a version folder: it proves nothing either.
        if ((version_folder || !contents.complete) &&
            !proven_downloaded(path, contents, folder.parent_has_local_metadata)) {
            if (folder.relative.empty()) {
                // Files left at the top have no coordinates: their own names tell them apart.
                artifacts.insert(artifacts.end(), contents.artifacts.begin(), contents.artifacts.end());
            }
            if (!folder.relative.empty() || !contents.complete || contents.origin_record) {
                artifacts.push_back(coordinates(repository, folder.relative));
            }
        }
        for (const auto& name : contents.subfolders) {
            pending.push_back({folder.relative / name, folder.depth + 1, contents.holds_local_metadata});
        }
    }
    std::sort(artifacts.begin(), artifacts.end());
    artifacts.erase(std::unique(artifacts.begin(), artifacts.end()), artifacts.end());
    return artifacts;
}

void rate_maven_repositories(const TargetList& targets) {
    const std::string stem = std::string(MAVEN_REPOSITORY_ROW) + "_";
    for (const TargetPtr& target : targets) {
        if (!target->is_directory || !target->id.starts_with(stem)) {
            continue;
        }
        const std::vector<std::string> artifacts = hand_installed_artifacts(target->path);
        if (artifacts.empty()) {
            continue;
        }
        target->safety_level = SafetyLevel::CAUTION;
        target->checked = false;
        target->description = hand_installed_description(artifacts);
    }
}

}  // namespace sorvanta
