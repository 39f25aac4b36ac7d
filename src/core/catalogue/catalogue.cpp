#include "core/catalogue/catalogue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/catalogue/filtered_targets.h"
#include "core/platform/dir_stats.h"
#include "core/records/clean_filter.h"
#include "core/safety/protected_paths.h"
#include "core/text/path_text.h"

namespace sorvanta {

namespace {

template <typename Char>
Char fold_ascii(Char c) {
    return c >= Char('A') && c <= Char('Z') ? static_cast<Char>(c - Char('A') + Char('a')) : c;
}

// Greedy match that backtracks only to the last '*': linear in practice, never recursive.
template <typename Char>
bool wildcard_match(std::basic_string_view<Char> name, std::basic_string_view<Char> pattern) {
    constexpr auto none = std::basic_string_view<Char>::npos;
    std::size_t at_name = 0;
    std::size_t at_pattern = 0;
    std::size_t star = none;
    std::size_t star_name = 0;
    while (at_name < name.size()) {
        if (at_pattern < pattern.size() && pattern[at_pattern] == Char('*')) {
            star = at_pattern++;
            star_name = at_name;
        } else if (at_pattern < pattern.size() && fold_ascii(pattern[at_pattern]) == fold_ascii(name[at_name])) {
            ++at_pattern;
            ++at_name;
        } else if (star != none) {
            at_pattern = star + 1;
            at_name = ++star_name;
        } else {
            return false;
        }
    }
    while (at_pattern < pattern.size() && pattern[at_pattern] == Char('*')) {
        ++at_pattern;
    }
    return at_pattern == pattern.size();
}

std::vector<std::filesystem::path> expand_component(const std::vector<std::filesystem::path>& folders,
                                                    const std::filesystem::path& pattern, bool last) {
    std::vector<std::filesystem::path> matches;
    for (const auto& folder : folders) {
        list_directory(folder, [&](const ListedEntry& entry) {
            if ((last || entry.kind == EntryKind::DIRECTORY) && matches_wildcard(entry.name, pattern)) {
                matches.push_back(folder / entry.name);
            }
        });
    }
    return matches;
}

// The folder measured as a clean that spares what is in use would empty it.
DirStats stats_of_entries_not_in_use(const std::filesystem::path& folder, const EntriesInUse& in_use, KeptInUse& kept) {
    DirStats stats;
    list_directory(folder, [&](const ListedEntry& entry) {
        const TopEntry top = in_use.examine(folder, entry, DEFAULT_MAX_DEPTH - 1);
        kept.add(top.in_use);
        stats.total_bytes += top.stats.total_bytes;
        stats.file_count += top.stats.file_count;
    });
    return stats;
}

// What a clean of an entry that takes only some files at the top of its folder keeps: every other
// file there and every folder inside, whole.
std::shared_ptr<const CleanFilter> only_files_filter(const TargetDefinition& entry, const std::filesystem::path& path) {
    if (entry.only_files.empty()) {
        return nullptr;
    }
    auto filter = std::make_shared<CleanFilter>();
    filter->keep_files_not_named(entry.only_files);
    filter->keep_folders_inside(path);
    return filter;
}

}  // namespace

bool matches_wildcard(const std::filesystem::path& name, const std::filesystem::path& pattern) {
    using View = std::basic_string_view<std::filesystem::path::value_type>;
    return wildcard_match(View(name.native()), View(pattern.native()));
}

std::string folder_label(const std::filesystem::path& path, FolderLabel label) {
    const std::string folder = last_component_utf8(path);
    if (label == FolderLabel::APP_AND_FOLDERS) {
        const std::filesystem::path above = path.parent_path();
        return last_component_utf8(above.parent_path()) + ": " + last_component_utf8(above) + "/" + folder;
    }
    const std::filesystem::path profile = path.parent_path().filename();
    if (label == FolderLabel::FOLDER || profile.empty() || matches_wildcard(profile, "Default")) {
        return folder;
    }
    return last_component_utf8(path.parent_path()) + ": " + folder;
}

std::vector<std::filesystem::path> catalogue_paths_inside(const std::filesystem::path& base,
                                                          std::initializer_list<std::string_view> patterns,
                                                          std::initializer_list<std::string_view> inside) {
    std::vector<std::filesystem::path> paths;
    for (const std::string_view pattern : patterns) {
        for (const std::string_view folder : inside) {
            for (auto& path : catalogue_paths(base, std::string(pattern) + "/" + std::string(folder))) {
                paths.push_back(std::move(path));
            }
        }
    }
    return paths;
}

std::vector<std::filesystem::path> places_of(std::initializer_list<Catalogue> catalogues) {
    std::vector<std::filesystem::path> places;
    for (const Catalogue& catalogue : catalogues) {
        for (const TargetDefinition& entry : catalogue) {
            places.insert(places.end(), entry.paths.begin(), entry.paths.end());
        }
    }
    return places;
}

namespace {

std::string place_form(const std::filesystem::path& folder) {
    std::filesystem::path normal = folder.lexically_normal();
    if (!normal.has_filename() && normal.has_relative_path()) {
        normal = normal.parent_path();
    }
    return matching_form(normal);
}

}  // namespace

OfferedPlaces::OfferedPlaces(const std::vector<std::filesystem::path>& places) {
    for (const std::filesystem::path& place : places) {
        forms_.insert(place_form(place));
    }
}

bool OfferedPlaces::offers(const std::filesystem::path& folder) const { return forms_.contains(place_form(folder)); }

bool OfferedPlaces::offers_at_or_above(const std::filesystem::path& folder) const {
    for (std::filesystem::path at = folder.lexically_normal(); !at.empty(); at = at.parent_path()) {
        if (offers(at)) {
            return true;
        }
        if (at == at.parent_path()) {
            break;
        }
    }
    return false;
}

TargetDefinition sparing_what_is_in_use(TargetDefinition entry) {
    entry.spare_in_use = true;
    return entry;
}

TargetDefinition holding_bin(TargetDefinition entry, BinLayout layout) {
    entry.bin = layout;
    return entry;
}

TargetDefinition taking_only_files(TargetDefinition entry, std::vector<std::string> patterns) {
    entry.only_files = std::move(patterns);
    return entry;
}

TargetDefinition labelled_with_parent_folder(TargetDefinition entry) {
    entry.label = FolderLabel::PROFILE_AND_FOLDER;
    return entry;
}

std::string path_hash(const std::filesystem::path& path) {
    const std::size_t hash = std::hash<std::filesystem::path::string_type>{}(path.native());
    return std::to_string(static_cast<std::int64_t>(hash));
}

std::string target_id(std::string_view stem, const std::filesystem::path& path) {
    return std::string(stem) + "_" + path_hash(path);
}

std::vector<std::filesystem::path> catalogue_paths(const std::filesystem::path& base, std::string_view relative) {
    if (base.empty()) {
        return {};
    }
    std::vector<std::filesystem::path> paths{base};
    while (!relative.empty() && !paths.empty()) {
        const auto slash = relative.find('/');
        const std::string part(relative.substr(0, slash));
        relative = slash == std::string_view::npos ? std::string_view{} : relative.substr(slash + 1);
        if (part.empty()) {
            continue;
        }
        if (part.find('*') == std::string::npos) {
            for (auto& path : paths) {
                path /= part;
            }
        } else {
            paths = expand_component(paths, part, relative.empty());
        }
    }
    return paths;
}

std::vector<std::filesystem::path> catalogue_paths(std::initializer_list<CataloguePlace> places) {
    std::vector<std::filesystem::path> paths;
    for (const CataloguePlace& place : places) {
        for (auto& path : catalogue_paths(place.base, place.relative)) {
            paths.push_back(std::move(path));
        }
    }
    return paths;
}

TargetList scan_catalogue(const Catalogue& catalogue, CategoryType category, TargetNaming naming,
                          const ProtectedLocations& protected_locations, const EntriesInUse* in_use) {
    TargetList found;
    for (const TargetDefinition& entry : catalogue) {
        if (entry.spare_in_use && !in_use) {
            continue;
        }
        for (const auto& path : entry.paths) {
            const auto self = examine_path(path);
            if (!self) {
                continue;
            }
            if (protected_locations.guards(path)) {
                continue;
            }
            KeptInUse kept;
            std::shared_ptr<const CleanFilter> filter = only_files_filter(entry, path);
            const DirStats stats = filter ? filtered_stats(path, *filter)
                                   : entry.spare_in_use && self->kind == EntryKind::DIRECTORY
                                       ? stats_of_entries_not_in_use(path, *in_use, kept)
                                       : get_dir_stats(path);
            if (stats.total_bytes <= 0) {
                continue;
            }
            std::string name = entry.name;
            if (naming == TargetNaming::ENTRY_NAME_AND_FOLDER) {
                name += " (" + folder_label(path, entry.label) + ")";
            }
            TargetPtr target = make_target(target_id(entry.id, path), std::move(name), path, stats.total_bytes,
                                           category, entry.safety, entry.desc);
            target->is_directory = self->kind == EntryKind::DIRECTORY;
            target->item_count = stats.file_count;
            target->keep_folder = entry.keep_folder && target->is_directory;
            target->spare_in_use = entry.spare_in_use;
            target->bin = entry.bin;
            target->kept_in_use = kept.note();
            target->filter = std::move(filter);
            found.push_back(std::move(target));
        }
    }
    return found;
}

}  // namespace sorvanta
