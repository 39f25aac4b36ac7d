#include "core/catalogue/maven_repository.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <optional>
#include <string_view>

#include "core/catalogue/catalogue.h"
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

bool is_artifact_file(const std::filesystem::path& name) {
    for (const char* pattern : {"*.jar", "*.pom", "*.aar", "*.war", "*.module"}) {
        if (matches_wildcard(name, pattern)) {
            return true;
        }
    }
    return false;
}

struct FolderContents {
    bool complete = false;
    bool holds_artifact = false;
    bool holds_local_metadata = false;
    std::optional<ListedEntry> origin_record;
    std::vector<std::filesystem::path> subfolders;
};

FolderContents contents_of(const std::filesystem::path& folder) {
    FolderContents contents;
    contents.complete = list_directory(folder, [&](const ListedEntry& entry) {
        if (entry.kind == EntryKind::DIRECTORY) {
            contents.subfolders.push_back(entry.name);
        } else if (matches_wildcard(entry.name, ORIGIN_RECORD)) {
            contents.origin_record = entry;
        } else if (matches_wildcard(entry.name, LOCAL_METADATA)) {
            contents.holds_local_metadata = true;
        } else if (is_artifact_file(entry.name)) {
            contents.holds_artifact = true;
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

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\f";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A record is a Java properties file of "file>repository=" entries. An empty repository marks a
// file installed on this machine, and an entry that does not parse cannot vouch for its file; a
// record with no entries at all vouches for nothing.
bool every_entry_downloaded(std::string_view text) {
    bool any_entry = false;
    while (!text.empty()) {
        const auto end = text.find_first_of("\r\n");
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.front() == '#' || line.front() == '!') {
            continue;
        }
        const auto equals = line.find('=');
        const std::string_view key = line.substr(0, equals);
        const auto arrow = key.rfind('>');
        if (equals == std::string_view::npos || arrow == std::string_view::npos ||
            trimmed(key.substr(arrow + 1)).empty()) {
            return false;
        }
        any_entry = true;
    }
    return any_entry;
}

bool proven_downloaded(const std::filesystem::path& folder, const FolderContents& contents,
                       bool artifact_folder_has_local_metadata) {
    if (!contents.complete || contents.holds_local_metadata || artifact_folder_has_local_metadata ||
        !contents.origin_record || contents.origin_record->kind != EntryKind::FILE) {
        return false;
    }
    const auto record = read_record(folder / contents.origin_record->name);
    return record && every_entry_downloaded(*record);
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
        const FolderContents contents = contents_of(path);
        const bool version_folder = contents.holds_artifact || contents.origin_record.has_value();
        // A folder not listed to its end may hide a version folder: it proves nothing either.
        if ((version_folder || !contents.complete) &&
            !proven_downloaded(path, contents, folder.parent_has_local_metadata)) {
            artifacts.push_back(coordinates(repository, folder.relative));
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
