#include "core/catalogue/chromium_caches.h"

#include "core/text/engine_text.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>

#include "core/catalogue/catalogue.h"
#include "core/platform/dir_stats.h"
#include "core/platform/dir_stats_walk.h"
#include "core/text/path_text.h"

namespace sorvanta {

namespace {

// How deep a find may lie below its root: Cache_Data in Local, Google, Chrome, User Data, Default
// and Cache is six down. Deeper folders are not listed.
constexpr int MAX_DEPTH = 6;

// Names Chromium gives the folders of its disk caches, lower-cased; the second name, when set,
// is the folder the cache must lie in.
struct CacheName {
    std::string_view name;
    std::string_view parent;
};
constexpr std::array<CacheName, 14> CACHE_NAMES{{
    {"cache_data", "cache"},
    {"cache", {}},
    {"js", "code cache"},
    {"wasm", "code cache"},
    {"webui_js", "code cache"},
    {"gpucache", {}},
    {"dawncache", {}},
    {"dawngraphitecache", {}},
    {"dawnwebgpucache", {}},
    {"graphitedawncache", {}},
    {"grshadercache", {}},
    {"shadercache", {}},
    {"webcache", {}},
    {"htmlcache", {}},
}};

bool is_hex(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
}

bool is_digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// What one listing says about the shape of a folder.
struct Listing {
    bool complete = false;
    std::vector<ListedEntry> files;
    std::vector<ListedEntry> folders;
    bool others = false;  // links, devices: never part of a cache
};

Listing list_of(const std::filesystem::path& folder) {
    Listing listing;
    listing.complete = list_kinds(folder, [&](const ListedEntry& entry) {
        if (entry.kind == EntryKind::FILE) {
            listing.files.push_back(entry);
        } else if (entry.kind == EntryKind::DIRECTORY) {
            listing.folders.push_back(entry);
        } else {
            listing.others = true;
        }
    });
    return listing;
}

std::string text_of(const ListedEntry& entry) { return path_to_utf8(entry.name); }

bool has_file(const Listing& listing, std::string_view name) {
    return std::any_of(listing.files.begin(), listing.files.end(),
                       [&](const ListedEntry& entry) { return text_of(entry) == name; });
}

// index, data_0 to data_3 and any further data_N, f_ and six hex digits for large entries.
bool is_blockfile_cache(const Listing& listing) {
    if (!listing.folders.empty() || !has_file(listing, "index")) {
        return false;
    }
    for (const char* required : {"data_0", "data_1", "data_2", "data_3"}) {
        if (!has_file(listing, required)) {
            return false;
        }
    }
    return std::all_of(listing.files.begin(), listing.files.end(), [](const ListedEntry& entry) {
        const std::string name = text_of(entry);
        const std::string_view view(name);
        return name == "index" || (view.starts_with("data_") && is_digits(view.substr(5))) ||
               (view.starts_with("f_") && view.size() == 8 && is_hex(view.substr(2)));
    });
}

// index, index-dir holding the-real-index, and entries named by a 16-digit hash with _0, _1
// (the stream files) or _s (sparse data).
bool is_simple_cache(const std::filesystem::path& folder, const Listing& listing) {
    if (listing.folders.size() != 1 || text_of(listing.folders.front()) != "index-dir" ||
        !has_file(listing, "index")) {
        return false;
    }
    const Listing index_dir = list_of(folder / listing.folders.front().name);
    if (!index_dir.complete || index_dir.others || !index_dir.folders.empty() || index_dir.files.size() != 1 ||
        text_of(index_dir.files.front()) != "the-real-index") {
        return false;
    }
    return std::all_of(listing.files.begin(), listing.files.end(), [](const ListedEntry& entry) {
        const std::string name = text_of(entry);
        const std::string_view view(name);
        return name == "index" || (view.size() == 18 && is_hex(view.substr(0, 16)) && view[16] == '_' &&
                                   (view[17] == '0' || view[17] == '1' || view[17] == 's'));
    });
}

bool is_disk_cache(const std::filesystem::path& folder, const Listing& listing) {
    return listing.complete && !listing.others && (is_blockfile_cache(listing) || is_simple_cache(folder, listing));
}

bool accepted_name(const std::string& name, const std::string& parent) {
    return std::any_of(CACHE_NAMES.begin(), CACHE_NAMES.end(), [&](const CacheName& known) {
        return known.name == name && (known.parent.empty() || known.parent == parent);
    });
}

// A folder of files whose extension, without regard to case, is one of the given ones.
bool holds_only(const Listing& listing, std::initializer_list<std::string_view> extensions) {
    return listing.complete && !listing.others && listing.folders.empty() && !listing.files.empty() &&
           std::all_of(listing.files.begin(), listing.files.end(), [&](const ListedEntry& entry) {
               const std::string name = lower_case_name(entry.name);
               return std::any_of(extensions.begin(), extensions.end(),
                                  [&](std::string_view extension) { return name.ends_with(extension); });
           });
}

// Cache holding Cache_Data (and No_Vary_Search, Chromium's small record beside it), Code Cache
// holding js, wasm and webui_js: whole, when every part has its shape.
bool is_cache_of_caches(const std::filesystem::path& folder, const std::string& name, const Listing& listing) {
    if ((name != "cache" && name != "code cache") || !listing.complete || listing.others ||
        !listing.files.empty() || listing.folders.empty()) {
        return false;
    }
    return std::all_of(listing.folders.begin(), listing.folders.end(), [&](const ListedEntry& entry) {
        const std::string part = lower_case_name(entry.name);
        const std::filesystem::path path = folder / entry.name;
        if (name == "cache" && part == "no_vary_search") {
            return holds_only(list_of(path), {".baf", ".baj"});
        }
        return accepted_name(part, name) && is_disk_cache(path, list_of(path));
    });
}

std::string kind_label(const std::filesystem::path& folder) {
    const std::string name = last_component_utf8(folder);
    const std::string lowered = lower_case_name(folder.filename());
    if (lowered == "cache_data") {
        return last_component_utf8(folder.parent_path());
    }
    if (lowered == "js" || lowered == "wasm" || lowered == "webui_js") {
        return last_component_utf8(folder.parent_path()) + " (" + name + ")";
    }
    return name;
}

// Whether one path is the other or lies inside it, components compared without regard to ASCII
// case, as Windows compares names.
bool nested(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    auto at = inner.begin();
    for (const auto& part : outer) {
        if (at == inner.end() || !matches_wildcard(*at, part)) {
            return false;
        }
        ++at;
    }
    return true;
}

// What every walker of one search shares: the places rows offer, and the finds.
struct SearchState {
    SearchState(const std::vector<std::filesystem::path>& places, const ProtectedLocations& protected_locations)
        : offered_elsewhere(places), offered(places), locations(protected_locations) {}

    const std::vector<std::filesystem::path>& offered_elsewhere;
    // A folder below one of them is never asked about: the walk never entered the place.
    const OfferedPlaces offered;
    const ProtectedLocations& locations;
    std::mutex mutex;
    TargetList found;
};

// A folder waiting to be searched.
struct PendingFolder {
    std::filesystem::path path;
    int depth = 0;
    std::string app;
    bool in_user_data = false;
    const CacheSearchRoot* root = nullptr;
};

// Searches one folder for the measurement's walkers: a cache or Crashpad is offered, any other
// folder hands on its subfolders. A place a row offers is passed by before it is listed, so that
// a tree another row measures (an npm cache is six folders deep) is read once, by that row.
class CacheSearch {
public:
    explicit CacheSearch(SearchState& state) : state_(&state) {}

    void operator()(PendingFolder current, std::vector<PendingFolder>& subfolders, DirStats& /*tally*/) {
        const CacheSearchRoot& root = *current.root;
        // Right below a root with no app of its own lie the apps' folders, never a cache.
        const int first_depth = root.app.empty() ? 2 : 1;
        const Listing listing = list_of(current.path);
        const std::string name = lower_case_name(current.path.filename());
        if (current.depth >= first_depth) {
            const std::string parent = lower_case_name(current.path.parent_path().filename());
            if ((accepted_name(name, parent) && is_disk_cache(current.path, listing)) ||
                is_cache_of_caches(current.path, name, listing)) {
                offer(current.path, current.app, current.in_user_data, "chromium_cache", kind_label(current.path),
                      SORVANTA_TEXT("Engine", "%1's Chromium disk cache, recognised by the files Chromium writes "
                                              "for it. Made again as the app needs it."));
                return;
            }
            if (name == "crashpad") {
                offer_crash_dumps(current.path, listing, current.app, current.in_user_data);
                return;
            }
        }
        if (current.depth >= MAX_DEPTH) {
            return;
        }
        for (const ListedEntry& folder : listing.folders) {
            const std::string child = lower_case_name(folder.name);
            if (current.depth == 0 &&
                std::find(root.passed_over.begin(), root.passed_over.end(), child) != root.passed_over.end()) {
                continue;
            }
            std::filesystem::path path = current.path / folder.name;
            if (state_->offered.offers(path) || state_->locations.guards(path)) {
                continue;
            }
            std::string app = current.app.empty() ? last_component_utf8(path) : current.app;
            subfolders.push_back({std::move(path), current.depth + 1, std::move(app),
                                  current.in_user_data || child == "user data", current.root});
        }
    }

private:
    void offer_crash_dumps(const std::filesystem::path& crashpad, const Listing& listing, const std::string& app,
                           bool in_user_data) {
        for (const ListedEntry& folder : listing.folders) {
            const std::string name = lower_case_name(folder.name);
            const std::filesystem::path path = crashpad / folder.name;
            if ((name == "reports" || name == "completed") && holds_only(list_of(path), {".dmp"})) {
                offer(path, app, in_user_data, "chromium_crashes", "Crashpad " + last_component_utf8(path),
                      SORVANTA_TEXT("Engine", "Crash reports (memory dumps) Crashpad saved for %1."));
            }
        }
    }

    void offer(const std::filesystem::path& folder, const std::string& app, bool in_user_data, std::string_view stem,
               const std::string& kind, std::string_view description) {
        const auto& places = state_->offered_elsewhere;
        const bool elsewhere = std::any_of(places.begin(), places.end(), [&](const std::filesystem::path& place) {
            return nested(folder, place) || nested(place, folder);
        });
        if (elsewhere || state_->locations.guards(folder)) {
            return;
        }
        const DirStats stats = get_dir_stats(folder);
        if (stats.total_bytes <= 0) {
            return;
        }
        TextPattern description_from;
        TargetPtr target = make_target(target_id(stem, folder), app + ": " + kind, folder, stats.total_bytes,
                                       in_user_data ? CategoryType::BROWSER_CACHE : CategoryType::APP_LEFTOVERS,
                                       SafetyLevel::SAFE, filled_in(description, {app}, description_from));
        target->description_from = std::move(description_from);
        target->is_directory = true;
        target->item_count = stats.file_count;
        // Found by its shape, not named by a row: what a program or a person put beside the cache
        // files may be anything.
        target->inferred = true;
        const std::lock_guard lock(state_->mutex);
        state_->found.push_back(std::move(target));
    }

    SearchState* state_;
};

}  // namespace

bool is_chromium_disk_cache(const std::filesystem::path& folder) { return is_disk_cache(folder, list_of(folder)); }

std::string store_package_display_name(const std::filesystem::path& package_folder) {
    std::string name = last_component_utf8(package_folder);
    const auto publisher = name.rfind('_');
    if (publisher != std::string::npos && publisher > 0) {
        name.erase(publisher);
    }
    const auto dot = name.rfind('.');
    if (dot != std::string::npos && dot + 1 < name.size()) {
        name.erase(0, dot + 1);
    }
    return name;
}

TargetList find_chromium_caches(const std::vector<CacheSearchRoot>& roots,
                                const std::vector<std::filesystem::path>& offered_elsewhere,
                                const ProtectedLocations& protected_locations) {
    try {
        SearchState state(offered_elsewhere, protected_locations);
        std::vector<PendingFolder> starts;
        for (const CacheSearchRoot& root : roots) {
            if (!root.folder.empty() && !state.offered.offers_at_or_above(root.folder)) {
                starts.push_back({root.folder, 0, root.app, false, &root});
            }
        }
        if (!starts.empty()) {
            dir_walk::SharedWalk<PendingFolder, CacheSearch>(std::move(starts), CacheSearch(state)).run();
        }
        // The walkers finish in any order; the finds come out in one.
        std::sort(state.found.begin(), state.found.end(),
                  [](const TargetPtr& a, const TargetPtr& b) { return a->path.native() < b->path.native(); });
        return std::move(state.found);
    } catch (...) {
        // Out of memory before the walk began: nothing to offer.
        return {};
    }
}

}  // namespace sorvanta
