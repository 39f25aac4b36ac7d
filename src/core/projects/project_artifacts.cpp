#include "core/projects/project_artifacts.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

#include "core/catalogue/catalogue.h"
#include "core/platform/dir_stats.h"
#include "core/platform/installed_apps.h"
#include "core/platform/standard_folders.h"
#include "core/projects/project_search.h"
#include "core/text/engine_text.h"
#include "core/text/path_text.h"
#include "core/text/utf8.h"

namespace sorvanta {

namespace {

namespace fs = std::filesystem;

constexpr auto WINDOWS_CODE_FOLDERS = std::to_array<std::string_view>({
    "source", "src", "code", "dev", "projects", "repos", "git", "GitHub", "workspace", "work", "IdeaProjects",
    "AndroidStudioProjects", "PycharmProjects", "Unity Projects",
});

constexpr auto MEDIA_FOLDERS = std::to_array<std::string_view>({"Music", "Pictures", "Videos"});

constexpr auto PERSONAL_EXTENSIONS = std::to_array<std::string_view>({
    ".ppk", ".kdbx", ".kdb", ".keyx", ".keystore", ".jks", ".wallet", ".ovpn", ".pfx", ".p12", ".key", ".pem",
    ".doc", ".docx", ".xls", ".xlsx", ".ppt", ".pptx", ".odt", ".ods", ".odp", ".pdf", ".mbox", ".eml", ".pst",
    ".ost", ".sav", ".savegame",
});

constexpr auto PERSONAL_NAMES = std::to_array<std::string_view>({
    "wallet.dat", "secring.gpg", "pubring.kbx", "trustdb.gpg", ".netrc", ".npmrc", "credentials", "authorized_keys",
});

constexpr auto PERSONAL_FOLDERS = std::to_array<std::string_view>({".ssh", ".gnupg", "private-keys-v1.d", "wallets"});

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<fs::path> below(const fs::path& base, std::span<const std::string_view> names) {
    std::vector<fs::path> paths;
    if (base.empty()) {
        return paths;
    }
    for (std::string_view name : names) {
        paths.push_back(join_under(base, name));
    }
    return paths;
}

std::vector<fs::path> windows_roots(const fs::path& profile) {
    std::vector<fs::path> roots = below(profile, WINDOWS_CODE_FOLDERS);
    if (profile.empty()) {
        return roots;
    }
    const fs::path documents = join_under(profile, "Documents");
    roots.push_back(join_under(documents, "GitHub"));
    roots.push_back(join_under(documents, "Projects"));
    list_kinds(documents, [&](const ListedEntry& entry) {
        if (entry.kind == EntryKind::DIRECTORY && matches_wildcard(entry.name, "Visual Studio *")) {
            roots.push_back(documents / entry.name / "Projects");
        }
    });
    return roots;
}

std::vector<fs::path> linux_roots(const fs::path& home) {
    std::vector<fs::path> roots;
    if (home.empty()) {
        return roots;
    }
    list_kinds(home, [&](const ListedEntry& entry) {
        const std::string name = path_to_utf8(entry.name);
        if (entry.kind == EntryKind::DIRECTORY && !name.starts_with('.') && !listed(MEDIA_FOLDERS, name)) {
            roots.push_back(home / entry.name);
        }
    });
    return roots;
}

// Whether one path lies inside the other, compared as the system compares names.
bool inside(const fs::path& inner, const fs::path& outer) {
    const std::string in = matching_form(inner);
    std::string out = matching_form(outer);
    if (!out.ends_with('/') && !out.ends_with('\\')) {
        out += '/';
    }
    return in.size() > out.size() && (in.starts_with(out) || in.starts_with(out.substr(0, out.size() - 1) + "\\"));
}

std::vector<fs::path> outermost(std::vector<fs::path> roots) {
    std::vector<fs::path> kept;
    for (const fs::path& root : roots) {
        const bool held = std::any_of(roots.begin(), roots.end(), [&](const fs::path& other) {
            return inside(root, other);
        });
        const bool twice = std::any_of(kept.begin(), kept.end(), [&](const fs::path& other) {
            return matching_form(other) == matching_form(root);
        });
        if (!held && !twice) {
            kept.push_back(root);
        }
    }
    return kept;
}

// Every sentence whole, so that a translation may order its words as its language does: %1 the
// project, %2 the days, %3 the kind of output, %4 the project's folder.
const char* description_pattern(ProjectAge age, bool always_caution) {
    if (always_caution) {
        switch (age) {
            case ProjectAge::UNKNOWN:
                return SORVANTA_TEXT("Engine", "%1: when it last changed is unknown; the next build recreates it, which "
                                               "takes time. %3 folder of %4: it may hold what no lock file names (a "
                                               "package installed by hand), which would be lost.");
            case ProjectAge::IDLE:
                return SORVANTA_TEXT("Engine", "%1: not touched for %2 days. %3 folder of %4: it may hold what no lock "
                                               "file names (a package installed by hand), which would be lost.");
            case ProjectAge::CHANGED_TODAY:
                return SORVANTA_TEXT("Engine", "in use: changed today; the next build recreates it, which takes time. "
                                               "%3 folder of %4: it may hold what no lock file names (a package "
                                               "installed by hand), which would be lost.");
            case ProjectAge::CHANGED_A_DAY_AGO:
                return SORVANTA_TEXT("Engine", "in use: changed 1 day ago; the next build recreates it, which takes "
                                               "time. %3 folder of %4: it may hold what no lock file names (a package "
                                               "installed by hand), which would be lost.");
            case ProjectAge::CHANGED_DAYS_AGO:
                break;
        }
        return SORVANTA_TEXT("Engine", "in use: changed %2 days ago; the next build recreates it, which takes time. "
                                       "%3 folder of %4: it may hold what no lock file names (a package installed by "
                                       "hand), which would be lost.");
    }
    switch (age) {
        case ProjectAge::UNKNOWN:
            return SORVANTA_TEXT("Engine", "%1: when it last changed is unknown; the next build recreates it, which "
                                           "takes time. %3 build output of %4, made again by its tools.");
        case ProjectAge::IDLE:
            return SORVANTA_TEXT("Engine", "%1: not touched for %2 days. %3 build output of %4, made again by its tools.");
        case ProjectAge::CHANGED_TODAY:
            return SORVANTA_TEXT("Engine", "in use: changed today; the next build recreates it, which takes time. %3 "
                                           "build output of %4, made again by its tools.");
        case ProjectAge::CHANGED_A_DAY_AGO:
            return SORVANTA_TEXT("Engine", "in use: changed 1 day ago; the next build recreates it, which takes time. "
                                           "%3 build output of %4, made again by its tools.");
        case ProjectAge::CHANGED_DAYS_AGO:
            break;
    }
    return SORVANTA_TEXT("Engine", "in use: changed %2 days ago; the next build recreates it, which takes time. %3 "
                                   "build output of %4, made again by its tools.");
}

}  // namespace

std::vector<fs::path> project_roots_of(const Machine& machine) {
    const bool windows = machine.catalogue == CatalogueKind::WINDOWS;
    const fs::path& base = windows ? machine.folders.user_profile : machine.linux_folders.home;
    std::vector<fs::path> roots;
    // A profile or home that is a drive's root would make every folder of the disk a code folder.
    if (!base.empty() && !is_filesystem_root(base)) {
        roots = windows ? windows_roots(base) : linux_roots(base);
    }
    roots.insert(roots.end(), machine.project_roots.begin(), machine.project_roots.end());
    // A protected folder, a root or a system tree is never searched, whoever named it.
    std::erase_if(roots, [&](const fs::path& root) { return machine.protected_locations.forbids_listing(root); });
    return outermost(std::move(roots));
}

std::vector<fs::path> media_folders_of(const Machine& machine) {
    const fs::path& base =
        machine.catalogue == CatalogueKind::WINDOWS ? machine.folders.user_profile : machine.linux_folders.home;
    return below(base, MEDIA_FOLDERS);
}

// ASCII letters folded into out, at most out's size of them; the folded text.
template <std::size_t N>
std::string_view folded(std::string_view text, std::array<char, N>& out) {
    const std::size_t length = std::min(text.size(), N);
    std::transform(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return {out.data(), length};
}

bool is_personal_name(std::string_view utf8_name, bool folder) {
    // Asked of every entry of every output: names are folded on the stack, as far as the longest
    // listed name reaches.
    std::array<char, 24> start{};
    std::array<char, 12> end{};
    const std::string_view name = folded(utf8_name, start);
    if (folder) {
        return utf8_name.size() <= start.size() && listed(PERSONAL_FOLDERS, name);
    }
    const auto dot = utf8_name.rfind('.');
    const bool personal_extension = dot != std::string_view::npos && dot > 0 &&
                                    listed(PERSONAL_EXTENSIONS, folded(utf8_name.substr(dot), end));
    return personal_extension || (utf8_name.size() <= start.size() && listed(PERSONAL_NAMES, name)) ||
           name.starts_with("id_rsa") || name.starts_with("id_ed25519") || name.starts_with("id_ecdsa") ||
           name.starts_with("id_dsa");
}

bool is_personal_in_output(const fs::path& entry, bool folder) {
    return is_personal_name(path_to_utf8(entry.filename()), folder);
}

ProjectRating rate_project(std::int64_t changed_seconds, bool always_caution, std::chrono::system_clock::time_point now) {
    ProjectRating rating;
    if (changed_seconds <= 0) {
        return rating;
    }
    const std::int64_t now_seconds =
        std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    rating.days = std::max<std::int64_t>(0, (now_seconds - changed_seconds) / 86400);
    if (rating.days >= PROJECT_IDLE_DAYS) {
        rating.safety = always_caution ? SafetyLevel::CAUTION : SafetyLevel::RECOMMENDED;
        rating.age = ProjectAge::IDLE;
    } else {
        rating.age = rating.days == 0   ? ProjectAge::CHANGED_TODAY
                     : rating.days == 1 ? ProjectAge::CHANGED_A_DAY_AGO
                                        : ProjectAge::CHANGED_DAYS_AGO;
    }
    return rating;
}

std::string project_output_description(const ProjectRating& rating, bool always_caution, const std::string& project,
                                       const std::string& kind, const fs::path& project_folder, TextPattern& from) {
    return filled_in(description_pattern(rating.age, always_caution),
                     {project, std::to_string(rating.days), kind, path_to_utf8(project_folder)}, from);
}

TargetList scan_project_artifacts(const Machine& machine, const std::vector<fs::path>& offered_elsewhere) {
    const std::vector<ArtifactFind> finds = find_artifacts(project_roots_of(machine), media_folders_of(machine),
                                                           offered_elsewhere, machine.protected_locations,
                                                           is_personal_name);
    auto filter = std::make_shared<CleanFilter>();
    filter->keep_precious(is_personal_in_output);
    const auto now = std::chrono::system_clock::now();
    TargetList targets;
    for (std::size_t i = 0; i < finds.size(); ++i) {
        const ArtifactFind& find = finds[i];
        if (find.size.total_bytes <= 0) {
            continue;
        }
        const std::string project = last_component_utf8(find.project);
        const ProjectRating rating = rate_project(find.project_changed, find.always_caution, now);
        TargetPtr target = make_target(target_id("dev_project_output", find.folder),
                                       project + ": " + find.inside_project, find.folder, find.size.total_bytes,
                                       CategoryType::DEV_CACHE, rating.safety, {});
        target->description = project_output_description(rating, find.always_caution, project, find.kind,
                                                         find.project, target->description_from);
        target->is_directory = true;
        target->item_count = find.size.file_count;
        target->filter = filter;
        if (find.project_changed > 0) {
            target->project_changed = std::chrono::system_clock::time_point(std::chrono::seconds(find.project_changed));
        }
        targets.push_back(std::move(target));
    }
    return targets;
}

}  // namespace sorvanta
