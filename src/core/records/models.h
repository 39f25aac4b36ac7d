#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/clean_filter.h"
#include "core/text/engine_text.h"

namespace sorvanta {

enum class SafetyLevel { SAFE, RECOMMENDED, CAUTION };

// Declaration order is the order of groups in every result, table and tree.
enum class CategoryType { DEV_CACHE, SYSTEM_JUNK, BROWSER_CACHE, APP_LEFTOVERS, SUSPICIOUS_TEMP, CUSTOM };

inline constexpr std::array ALL_CATEGORIES{CategoryType::DEV_CACHE,     CategoryType::SYSTEM_JUNK,
                                           CategoryType::BROWSER_CACHE, CategoryType::APP_LEFTOVERS,
                                           CategoryType::SUSPICIOUS_TEMP, CategoryType::CUSTOM};

// How a bin keeps what was thrown away: beside each item a record of where it came from, without
// which the item can no longer be put back. A clean of the bin that leaves an item leaves its record.
enum class BinLayout {
    none,
    trash,        // freedesktop.org: files/NAME, recorded by info/NAME.trashinfo
    recycle_bin,  // Windows: $RXXXXXX.ext, recorded by $IXXXXXX.ext beside it
};

// The display text is the value of each member: "Safe", "Developer Caches", ...
std::string_view to_string(SafetyLevel level);
std::string_view to_string(CategoryType category);

struct CleanTarget {
    std::string id;
    std::string name;
    std::filesystem::path path;
    std::int64_t size_bytes = 0;
    CategoryType category = CategoryType::CUSTOM;
    SafetyLevel safety_level = SafetyLevel::SAFE;
    std::string description;
    // What name and description were filled in from, when they are not whole texts.
    TextPattern name_from;
    TextPattern description_from;
    bool is_directory = true;
    // The only selection state; written by the window thread alone.
    bool checked = true;
    std::int64_t item_count = 1;
    // A folder that programs expect to find (the temporary folders): a clean empties it and
    // leaves the folder itself in place.
    bool keep_folder = false;
    // Lies in a temporary folder, where a program at work may still need what it holds: a clean
    // leaves in place whatever is in use when its turn comes (for a folder it empties, each entry
    // at its top; otherwise the target itself).
    bool spare_in_use = false;
    // Named by an entry of a rules file, not by a variable: a folder it keeps is judged at clean
    // time as the scan judged it (neither protected nor inside the system's own trees), since
    // emptying a folder a rule names asks no more than removing it would.
    bool named_by_rule = false;
    // Found by inference (a rule, the shape of a cache, a folder no program claims) rather than
    // named by a catalogue row whose folder is junk by definition: the scan keeps out of it every
    // file whose content or kind says it is someone's, and its clean keeps them too.
    bool inferred = false;
    // A bin whose items have records: a clean takes an item's record only once the item is gone.
    BinLayout bin = BinLayout::none;
    // What the scan left out of the target because it was in use ("Kept 2 items changed in the
    // last 24 hours"); empty when it left nothing out.
    std::string kept_in_use;
    std::optional<std::chrono::system_clock::time_point> last_modified;
    // When the project this tool's output belongs to last changed outside its output: an age limit
    // asks the project's age, and takes the output whole or leaves it out.
    std::optional<std::chrono::system_clock::time_point> project_changed;
    // The filter the target was measured under, which its clean keeps to; null when none was set.
    std::shared_ptr<const CleanFilter> filter;

    std::string formatted_size() const;
};

// Targets are shared by reference between a result, the tree rows and a clean run, so a check
// mark set in one place is seen by every holder.
using TargetPtr = std::shared_ptr<CleanTarget>;
using TargetList = std::vector<TargetPtr>;

// Every target is made here: it starts ticked unless it is Caution.
TargetPtr make_target(std::string id, std::string name, std::filesystem::path path, std::int64_t size_bytes,
                      CategoryType category, SafetyLevel safety_level, std::string description);

// Which targets lie inside another target of the list, so that a sum counts their bytes once.
// Only targets for which counts(target) holds are taken into account, on either side.
std::vector<bool> nested_targets(const TargetList& targets, bool (*counts)(const CleanTarget&));

// The bytes of the targets, each byte once: a target inside another one adds nothing.
std::int64_t distinct_size_bytes(const TargetList& targets, bool (*counts)(const CleanTarget&));

struct CategoryGroup {
    CategoryType category = CategoryType::CUSTOM;
    TargetList targets;
    bool checked = true;

    std::int64_t total_size_bytes() const;
    std::int64_t selected_size_bytes() const;
    std::int64_t total_count() const;
    std::int64_t selected_count() const;
};

struct ScanResult {
    // std::map keyed by the enumeration keeps declaration order.
    std::map<CategoryType, CategoryGroup> groups;
    double elapsed_seconds = 0.0;

    // Every target in group order.
    TargetList all_targets() const;
    std::int64_t total_targets() const;
    // Both sums count a target lying inside another counted target once.
    std::int64_t total_size_bytes() const;
    std::int64_t selected_targets() const;
    std::int64_t selected_size_bytes() const;
};

// What a clean did to one target.
enum class CleanOutcome {
    removed,         // everything went (a kept folder: it is empty)
    partly_removed,  // some of it went, the rest stayed
    already_gone,    // nothing was there any more when its turn came
    refused,         // a protected location or a link, left alone on purpose
    failed,          // nothing could be removed
    recycled,        // moved to the Recycle Bin (or the Trash), where it still takes its space
    simulated,       // a dry run
};

std::string_view to_string(CleanOutcome outcome);

struct TargetOutcome {
    std::string id;
    std::filesystem::path path;
    // What this target added to the run's freed bytes.
    std::int64_t freed_bytes = 0;
    CleanOutcome outcome = CleanOutcome::failed;
};

struct CleanProgressReport {
    std::int64_t total_items = 0;
    std::int64_t completed_items = 0;
    std::int64_t freed_bytes = 0;
    std::string current_item;
    std::vector<std::string> errors;
    std::vector<std::string> skipped;
    // What was left on purpose because a program may still need it ("Kept 2 items in use: User
    // Temporary Files"): neither a failure nor something skipped.
    std::vector<std::string> kept_in_use;
    // What the target's filter left in place ("Kept 3 items changed in the last 7d: NPM Package
    // Cache"): asked for, so neither a failure nor something skipped.
    std::vector<std::string> kept_by_filter;
    // The targets moved to the Recycle Bin, by name; their bytes are in recycled_bytes, not in
    // freed_bytes, since the bin still holds them.
    std::vector<std::string> recycled;
    std::int64_t recycled_bytes = 0;
    // What the Recycle Bin would not take, each line saying why; all of it was left in place, so
    // each line is in skipped as well.
    std::vector<std::string> not_recycled;
    // One entry per target handled so far, in list order.
    std::vector<TargetOutcome> outcomes;
    bool finished = false;
};

}  // namespace sorvanta
