#include "core/rules/rule_targets.h"

#include "core/text/engine_text.h"

#include <algorithm>
#include <array>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "core/catalogue/catalogue.h"
#include "core/catalogue/filtered_targets.h"
#include "core/platform/dir_stats.h"
#include "core/rules/rule_places.h"
#include "core/rules/rule_words.h"
#include "core/text/path_text.h"
#include "core/text/utf8.h"

namespace sorvanta {

namespace {

using FolderMember = std::filesystem::path RuleFolders::*;

struct Variable {
    std::string_view name;  // folded
    std::array<FolderMember, 2> folders;
    bool detection_only = false;
};

// %ProgramFiles% stands for both Program Files folders, as the format's cleaners read it. No
// variable names a drive root or the user's own folders beyond Documents for a clean: a rule
// there is skipped.
constexpr std::array<Variable, 14> VARIABLES{{
    {"userprofile", {&RuleFolders::user_profile, nullptr}},
    {"localappdata", {&RuleFolders::local_app_data, nullptr}},
    {"appdata", {&RuleFolders::app_data, nullptr}},
    {"locallowappdata", {&RuleFolders::local_low_app_data, nullptr}},
    {"documents", {&RuleFolders::documents, nullptr}},
    {"programfiles", {&RuleFolders::program_files, &RuleFolders::program_files_x86}, true},
    {"programfiles(x86)", {&RuleFolders::program_files_x86, nullptr}, true},
    {"commonprogramfiles", {&RuleFolders::common_program_files, nullptr}, true},
    {"commonappdata", {&RuleFolders::common_app_data, nullptr}, true},
    {"programdata", {&RuleFolders::common_app_data, nullptr}, true},
    {"systemdrive", {&RuleFolders::system_drive, nullptr}, true},
    {"public", {&RuleFolders::public_folder, nullptr}, true},
    {"windir", {&RuleFolders::windows, nullptr}},
    {"systemroot", {&RuleFolders::windows, nullptr}},
}};

// What a place is read for: to look for a program or for what a clean keeps, or to clean.
enum class Use { LOOKING, CLEANING };

enum class Placing { PLACED, UNKNOWN_VARIABLE, CLIMBS };

// A rule's folder text as the folders it may stand for: "%LocalAppData%\Foo\*\Cache" is the
// machine's Local folder and the components below it.
struct Place {
    Placing placing = Placing::UNKNOWN_VARIABLE;
    std::vector<std::filesystem::path> bases;  // none when the variable's folder is not on this machine
    std::vector<std::string> components;
};

Place place_of(std::string_view text, const RuleFolders& folders, Use use) {
    Place place;
    const auto close = text.find('%', 1);
    if (!text.starts_with('%') || close == std::string_view::npos) {
        return place;
    }
    const std::string name = ascii_lower(text.substr(1, close - 1));
    const auto variable = std::find_if(VARIABLES.begin(), VARIABLES.end(), [&](const Variable& v) { return v.name == name; });
    if (variable == VARIABLES.end() || (variable->detection_only && use == Use::CLEANING)) {
        return place;
    }
    std::string_view rest = text.substr(close + 1);
    while (!rest.empty()) {
        const auto slash = rest.find_first_of("\\/");
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        if (part == "..") {
            place.placing = Placing::CLIMBS;
            return place;
        }
        if (part.find('%') != std::string_view::npos) {
            return place;
        }
        if (!part.empty() && part != ".") {
            place.components.emplace_back(part);
        }
    }
    for (const FolderMember member : variable->folders) {
        if (member != nullptr && !(folders.*member).empty() &&
            std::find(place.bases.begin(), place.bases.end(), folders.*member) == place.bases.end()) {
            place.bases.push_back(folders.*member);
        }
    }
    place.placing = Placing::PLACED;
    return place;
}

// The existing paths a place leads to; a component with '*' is matched against the listing of
// the folder above it. Only folders are descended into, and a link is never taken for one: links
// it ends at are told in links, when given.
std::vector<std::filesystem::path> existing_paths(const Place& place, bool folders_only,
                                                  std::vector<std::filesystem::path>* links = nullptr) {
    std::vector<std::filesystem::path> paths = place.bases;
    for (std::size_t at = 0; at < place.components.size(); ++at) {
        const std::filesystem::path component = path_from_utf8(place.components[at]);
        const bool last = at + 1 == place.components.size();
        std::vector<std::filesystem::path> next;
        for (const auto& path : paths) {
            if (place.components[at].find('*') == std::string::npos) {
                next.push_back(path / component);
                continue;
            }
            list_directory(path, [&](const ListedEntry& entry) {
                if ((entry.kind == EntryKind::DIRECTORY || (last && !folders_only)) && matches_wildcard(entry.name, component)) {
                    next.push_back(path / entry.name);
                }
            });
        }
        paths = std::move(next);
    }
    std::erase_if(paths, [&](const std::filesystem::path& path) {
        const auto self = examine_path(path);
        if (self && self->kind == EntryKind::OTHER && links != nullptr) {
            links->push_back(path);
        }
        return !self || (folders_only && self->kind != EntryKind::DIRECTORY);
    });
    return paths;
}

// Browsers the format detects by a code, found here by the folder each keeps its profiles in.
struct SpecialFolder {
    std::string_view code;
    std::string_view place;
};
constexpr std::array<SpecialFolder, 5> SPECIAL_FOLDERS{{
    {"DET_CHROME", "%LocalAppData%\\Google\\Chrome\\User Data"},
    {"DET_EDGE", "%LocalAppData%\\Microsoft\\Edge\\User Data"},
    {"DET_MOZILLA", "%AppData%\\Mozilla\\Firefox\\Profiles"},
    {"DET_THUNDERBIRD", "%AppData%\\Thunderbird\\Profiles"},
    {"DET_OPERA", "%AppData%\\Opera Software"},
}};

using RegistryProbe = std::function<bool(std::string_view)>;

bool detected(const Winapp2Entry& entry, const RuleFolders& folders, const RegistryProbe& registry_key_exists) {
    if (entry.detect.empty() && entry.detect_file.empty() && entry.special_detect.empty()) {
        return true;
    }
    const auto exists = [&](std::string_view text) {
        const Place place = place_of(text, folders, Use::LOOKING);
        return place.placing == Placing::PLACED && !existing_paths(place, false).empty();
    };
    if (registry_key_exists && std::any_of(entry.detect.begin(), entry.detect.end(),
                                           [&](const std::string& key) { return registry_key_exists(key); })) {
        return true;
    }
    if (std::any_of(entry.detect_file.begin(), entry.detect_file.end(), exists)) {
        return true;
    }
    return std::any_of(entry.special_detect.begin(), entry.special_detect.end(), [&](const std::string& code) {
        const auto special = std::find_if(SPECIAL_FOLDERS.begin(), SPECIAL_FOLDERS.end(),
                                          [&](const SpecialFolder& s) { return ascii_lower(s.code) == ascii_lower(code); });
        return special != SPECIAL_FOLDERS.end() && exists(special->place);
    });
}

// Whether a folder of the place is junk by a folder between its variable's folder and itself: the
// app's folder or any below it ("Crashpad\Reports", "Cache\blob_storage"). Each component of the
// place stands for one folder of the path, so the last depth ones are those.
bool junk_below_base(const std::filesystem::path& folder, std::size_t depth) {
    std::vector<std::filesystem::path> names;
    for (const auto& name : folder) {
        names.push_back(name);
    }
    const std::size_t first = names.size() - std::min(depth, names.size());
    return std::any_of(names.begin() + static_cast<std::ptrdiff_t>(first), names.end(),
                       [](const std::filesystem::path& name) { return is_junk_folder(name); });
}

bool takes_whole_folder(const std::vector<std::string>& patterns) {
    return std::any_of(patterns.begin(), patterns.end(), [](const std::string& p) { return p == "*" || p == "*.*"; });
}

// An exclusion placed on this machine: the names it keeps in a folder glob (see keep_named_in).
struct Kept {
    std::filesystem::path folder;
    std::string name;
    bool below_too = false;
};

// One folder a rule takes files from, before it is measured.
struct Plan {
    const Winapp2Entry* entry = nullptr;
    std::filesystem::path folder;
    std::vector<std::string> patterns;  // empty: every file
    bool recurse = false;
    bool remove_self = false;
    std::vector<Kept> kept;  // the entry's exclusions
    // The known folder of a person's own files, or the LocalLow folder, the folder lies in.
    std::optional<std::filesystem::path> personal_root;
};

std::string plan_key(const Plan& plan) {
    std::string key = matching_form(plan.folder) + '\n' + (plan.recurse ? 'r' : '-') + (plan.remove_self ? 's' : '-');
    for (const Kept& kept : plan.kept) {
        key += '\n' + matching_form(kept.folder) + '|' + kept.name + (kept.below_too ? "|r" : "|-");
    }
    return key;
}

// The same folder named twice goes once, taking whatever either naming takes.
void merge_into(Plan& plan, const Plan& other) {
    if (plan.patterns.empty() || other.patterns.empty()) {
        plan.patterns.clear();
        return;
    }
    for (const std::string& pattern : other.patterns) {
        const bool known = std::any_of(plan.patterns.begin(), plan.patterns.end(),
                                       [&](const std::string& p) { return ascii_lower(p) == ascii_lower(pattern); });
        if (!known) {
            plan.patterns.push_back(pattern);
        }
    }
}

CleanFilter filter_of(const Plan& plan) {
    CleanFilter filter;
    if (!plan.patterns.empty()) {
        filter.keep_files_not_named(plan.patterns);
    }
    if (!plan.recurse) {
        filter.keep_folders_inside(plan.folder);
    }
    for (const Kept& kept : plan.kept) {
        filter.keep_named_in(kept.folder, kept.name, kept.below_too);
    }
    filter.keep_personal_names(plan.folder, personal_entry_names());
    filter.keep_precious(personal_place_test(plan.personal_root), false);
    return filter;
}

// "%LocalAppData%\*|*.*|RECURSE" takes every program's folder whole, settings and all. A key
// whose last folder is a wildcard may take whole folders only below a folder of junk
// ("...\Cache\*"); otherwise it keeps to files at its folders' tops or to its patterns.
bool sweeps_every_folder(const Winapp2FileKey& key, const Place& place) {
    // Only a bare wildcard ("*"): "*Cache" or "Log*" names what it takes.
    if (!key.recurse || !takes_whole_folder(key.patterns) || place.components.empty() ||
        place.components.back().find_first_not_of("*?.") != std::string::npos) {
        return false;
    }
    return std::none_of(place.components.begin(), place.components.end(), [](const std::string& part) {
        return part.find('*') == std::string::npos && is_junk_folder(path_from_utf8(part));
    });
}

std::string slug_of(std::string_view name) {
    std::string slug;
    for (const char c : ascii_lower(name)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (plain) {
            slug += c;
        } else if (!slug.empty() && slug.back() != '_') {
            slug += '_';
        }
    }
    while (!slug.empty() && slug.back() == '_') {
        slug.pop_back();
    }
    return slug.empty() ? "entry" : slug;
}

std::string description_of(const Plan& plan) {
    std::string text = "From the rules file entry '" + plan.entry->name + "': ";
    if (plan.patterns.empty()) {
        text += "every file in the folder";
    } else {
        text += "the files matching";
        for (std::size_t i = 0; i < plan.patterns.size(); ++i) {
            text += (i == 0 ? " " : ", ") + plan.patterns[i];
        }
    }
    text += plan.recurse ? ", at every depth" : ", not in its subfolders";
    if (plan.remove_self) {
        text += "; the folder goes too once empty";
    }
    text += ".";
    if (plan.entry->warning) {
        text += " The rule warns: " + *plan.entry->warning;
    }
    return text;
}

class RuleReader {
public:
    RuleReader(const RuleFolders& folders, const ProtectedLocations& protected_locations)
        : folders_(folders), protected_(protected_locations) {}

    void read(const Winapp2Entry& entry) {
        std::vector<Kept> kept;
        if (!exclusions_of(entry, kept)) {
            return;
        }
        const bool all_junk = names_junk(entry.name);
        for (const Winapp2FileKey& key : entry.file_keys) {
            const Place place = place_of(key.folder, folders_, Use::CLEANING);
            if (place.placing == Placing::CLIMBS) {
                refuse(entry, "climbs out of its folder with '..': " + key.folder);
            }
            if (place.placing != Placing::PLACED ||
                std::any_of(place.components.begin(), place.components.end(),
                            [](const std::string& part) { return is_personal_folder(path_from_utf8(part)); })) {
                continue;
            }
            std::vector<std::filesystem::path> links;
            const std::vector<std::filesystem::path> folders = existing_paths(place, true, &links);
            if (!folders.empty() && sweeps_every_folder(key, place)) {
                refuse(entry, "would take whole every folder " + key.folder + " matches; a rule must name its junk");
                continue;
            }
            for (const auto& link : links) {
                refuse(entry, "names a link, which is never followed: " + path_to_utf8(link));
            }
            for (const auto& folder : folders) {
                if (!allowed(entry, folder)) {
                    continue;
                }
                std::vector<std::string> patterns = key.patterns;
                if (!all_junk && !junk_below_base(folder, place.components.size())) {
                    std::erase_if(patterns, [](const std::string& p) { return !is_junk_pattern(p); });
                    if (patterns.empty()) {
                        continue;
                    }
                }
                add(Plan{&entry, folder, takes_whole_folder(patterns) ? std::vector<std::string>{} : patterns,
                         key.recurse, key.remove_self, kept, personal_root_of(folder)});
            }
        }
    }

    RuleScan finish() {
        RuleScan scan;
        std::map<const Winapp2Entry*, std::vector<TargetPtr>> by_entry;
        for (const Plan& plan : plans_) {
            if (TargetPtr target = target_of(plan)) {
                by_entry[plan.entry].push_back(target);
                scan.targets.push_back(std::move(target));
            }
        }
        for (auto& [entry, targets] : by_entry) {
            name_targets(*entry, targets);
        }
        scan.refusals = std::move(refusals_);
        return scan;
    }

private:
    void refuse(const Winapp2Entry& entry, const std::string& why) {
        const std::string line = filled_in(SORVANTA_TEXT("Engine", "Rule '%1' %2; left out."), {entry.name, why});
        if (std::find(refusals_.begin(), refusals_.end(), line) == refusals_.end()) {
            refusals_.push_back(line);
        }
    }

    // A rule is trusted as far as its user trusts it, never beyond the protected set: no protected
    // folder, nothing above one, nothing in the system's own trees.
    bool allowed(const Winapp2Entry& entry, const std::filesystem::path& folder) {
        if (protected_.guards(folder)) {
            refuse(entry, "names a protected folder: " + path_to_utf8(folder));
            return false;
        }
        if (protected_.forbids_listing(folder)) {
            refuse(entry, "names a folder of the system's own: " + path_to_utf8(folder));
            return false;
        }
        return true;
    }

    // The place of a person's own files the folder lies in, as far up as it goes: a known folder
    // (Documents, wherever it was moved) or LocalLow, where games keep their saves.
    std::optional<std::filesystem::path> personal_root_of(const std::filesystem::path& folder) const {
        if (protected_.lies_in_personal_folder(folder)) {
            std::filesystem::path root = folder;
            while (root.has_relative_path() && protected_.lies_in_personal_folder(root.parent_path())) {
                root = root.parent_path();
            }
            return root;
        }
        const std::filesystem::path& local_low = folders_.local_low_app_data;
        if (!local_low.empty()) {
            const std::string low = matching_form(local_low.lexically_normal());
            const std::string inside = matching_form(folder.lexically_normal());
            if (inside.starts_with(low) &&
                (inside.size() == low.size() || inside[low.size()] == '/' || inside[low.size()] == '\\')) {
                return local_low;
            }
        }
        return std::nullopt;
    }

    // The entry's exclusions; false when one cannot be placed, since cleaning
    // without it could take what its author meant to keep.
    bool exclusions_of(const Winapp2Entry& entry, std::vector<Kept>& kept) {
        for (const Winapp2Exclude& exclude : entry.excludes) {
            const Place place = place_of(exclude.folder, folders_, Use::LOOKING);
            if (place.placing != Placing::PLACED) {
                refuse(entry, "has an exclusion this machine cannot place: " + exclude.folder);
                return false;
            }
            for (std::filesystem::path folder : place.bases) {
                for (const std::string& component : place.components) {
                    folder /= path_from_utf8(component);
                }
                kept.push_back(Kept{folder, exclude.pattern, !exclude.file});
            }
        }
        return true;
    }

    void add(Plan plan) {
        const std::string key = plan_key(plan);
        const auto known = index_.find(key);
        if (known != index_.end()) {
            merge_into(plans_[known->second], plan);
            return;
        }
        index_.emplace(key, plans_.size());
        plans_.push_back(std::move(plan));
    }

    TargetPtr target_of(const Plan& plan) const {
        auto filter = std::make_shared<const CleanFilter>(filter_of(plan));
        if (filter->excludes(plan.folder)) {
            return nullptr;
        }
        const DirStats stats = filtered_stats(plan.folder, *filter);
        if (stats.total_bytes <= 0) {
            return nullptr;
        }
        const Winapp2Entry& entry = *plan.entry;
        TargetPtr target = make_target(target_id("rule_" + slug_of(entry.name), plan.folder), entry.name, plan.folder,
                                       stats.total_bytes, rule_category(entry.lang_sec_ref, entry.section),
                                       entry.warning ? SafetyLevel::CAUTION : SafetyLevel::RECOMMENDED,
                                       description_of(plan));
        target->item_count = stats.file_count;
        target->keep_folder = !plan.remove_self;
        target->named_by_rule = true;
        target->inferred = true;
        if (filter->active()) {
            target->filter = std::move(filter);
        }
        return target;
    }

    // An entry with several targets names each by its folder, with the folder above it where two
    // folders share a name (the same cache in two profiles).
    static void name_targets(const Winapp2Entry& entry, const std::vector<TargetPtr>& targets) {
        if (targets.size() < 2) {
            return;
        }
        std::set<std::string> names;
        bool shared = false;
        for (const TargetPtr& target : targets) {
            shared = !names.insert(folder_label(target->path, FolderLabel::FOLDER)).second || shared;
        }
        for (const TargetPtr& target : targets) {
            const std::string label = shared ? last_component_utf8(target->path.parent_path()) + ": " +
                                                   last_component_utf8(target->path)
                                             : folder_label(target->path, FolderLabel::FOLDER);
            target->name = entry.name + " (" + label + ")";
        }
    }

    const RuleFolders& folders_;
    const ProtectedLocations& protected_;
    std::vector<Plan> plans_;
    std::map<std::string, std::size_t> index_;
    std::vector<std::string> refusals_;
};

}  // namespace

RuleScan targets_from_rules(const std::vector<Winapp2Document>& documents, const RuleFolders& folders,
                            const ProtectedLocations& protected_locations,
                            const std::function<bool(std::string_view registry_key)>& registry_key_exists) {
    try {
        RuleReader reader(folders, protected_locations);
        for (const Winapp2Document& document : documents) {
            for (const Winapp2Entry& entry : document.entries) {
                if (names_personal_data(entry.name) || names_personal_data(entry.section) ||
                    !detected(entry, folders, registry_key_exists)) {
                    continue;
                }
                reader.read(entry);
            }
        }
        return reader.finish();
    } catch (const std::exception& error) {
        // Out of memory or a registry probe that threw: no target rather than half of them.
        return RuleScan{{}, {std::string("The rules could not be applied: ") + error.what()}};
    }
}

}  // namespace sorvanta
