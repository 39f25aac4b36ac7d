#include "core/records/models.h"

#include <numeric>
#include <unordered_set>

#include "core/records/clean_filter.h"
#include "core/records/format.h"

namespace sorvanta {

std::string_view to_string(SafetyLevel level) {
    switch (level) {
        case SafetyLevel::SAFE: return "Safe";
        case SafetyLevel::RECOMMENDED: return "Recommended";
        case SafetyLevel::CAUTION: return "Caution";
    }
    return "Safe";
}

std::string_view to_string(CategoryType category) {
    switch (category) {
        case CategoryType::DEV_CACHE: return "Developer Caches";
        case CategoryType::SYSTEM_JUNK: return "System Junk";
        case CategoryType::BROWSER_CACHE: return "Browser Caches";
        case CategoryType::APP_LEFTOVERS: return "App Leftovers & Logs";
        case CategoryType::SUSPICIOUS_TEMP: return "Suspicious Temp Executables";
        case CategoryType::CUSTOM: return "Custom Targets";
    }
    return "Custom Targets";
}

std::string CleanTarget::formatted_size() const { return format_size(size_bytes); }

TargetPtr make_target(std::string id, std::string name, std::filesystem::path path, std::int64_t size_bytes,
                      CategoryType category, SafetyLevel safety_level, std::string description) {
    auto target = std::make_shared<CleanTarget>();
    target->id = std::move(id);
    target->name = std::move(name);
    target->path = std::move(path);
    target->size_bytes = size_bytes;
    target->category = category;
    target->safety_level = safety_level;
    target->description = std::move(description);
    // Cleaning a Caution place is a choice the user makes, so it is never made for them.
    target->checked = safety_level != SafetyLevel::CAUTION;
    return target;
}

namespace {

template <typename Range, typename Value>
std::int64_t sum_over(const Range& range, Value value) {
    return std::accumulate(range.begin(), range.end(), std::int64_t{0},
                           [&](std::int64_t sum, const auto& item) { return sum + value(item); });
}

}  // namespace

std::string_view to_string(CleanOutcome outcome) {
    switch (outcome) {
        case CleanOutcome::removed: return "removed";
        case CleanOutcome::partly_removed: return "partly_removed";
        case CleanOutcome::already_gone: return "already_gone";
        case CleanOutcome::refused: return "refused";
        case CleanOutcome::failed: return "failed";
        case CleanOutcome::simulated: return "simulated";
        case CleanOutcome::recycled: return "recycled";
    }
    return "failed";
}

namespace {

using PathText = std::filesystem::path::string_type;
constexpr auto SEPARATOR = std::filesystem::path::preferred_separator;

// One spelling per place for comparing targets: "." and ".." resolved, no trailing separator,
// and on Windows, whose file names ignore case, letters folded.
PathText comparison_key(const std::filesystem::path& path) {
    PathText text = path.lexically_normal().native();
    while (text.size() > 1 && (text.back() == SEPARATOR || text.back() == '/')) {
        text.pop_back();
    }
    if constexpr (SEPARATOR == '\\') {
        for (auto& c : text) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<PathText::value_type>(c - 'A' + 'a');
            }
        }
    }
    return text;
}

}  // namespace

std::vector<bool> nested_targets(const TargetList& targets, bool (*counts)(const CleanTarget&)) {
    std::vector<PathText> keys(targets.size());
    // Only a target that takes whole what lies in it holds the targets inside it: one that takes
    // only a rule's "*-journal" from a folder holds nothing of the caches below.
    std::unordered_set<PathText> holding;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i] && counts(*targets[i])) {
            keys[i] = comparison_key(targets[i]->path);
            if (!targets[i]->filter || targets[i]->filter->takes_whole_folders()) {
                holding.insert(keys[i]);
            }
        }
    }
    std::vector<bool> nested(targets.size(), false);
    std::unordered_set<PathText> seen;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const PathText& key = keys[i];
        if (key.empty()) {
            continue;
        }
        // The same place found twice counts the first time only, when that one takes it whole.
        if (!seen.insert(key).second && holding.contains(key)) {
            nested[i] = true;
            continue;
        }
        for (auto end = key.rfind(SEPARATOR); end != PathText::npos && end > 0; end = key.rfind(SEPARATOR, end - 1)) {
            if (holding.contains(key.substr(0, end)) || holding.contains(key.substr(0, end + 1))) {
                nested[i] = true;
                break;
            }
        }
    }
    return nested;
}

std::int64_t distinct_size_bytes(const TargetList& targets, bool (*counts)(const CleanTarget&)) {
    const std::vector<bool> nested = nested_targets(targets, counts);
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i] && counts(*targets[i]) && !nested[i]) {
            sum += targets[i]->size_bytes;
        }
    }
    return sum;
}

std::int64_t CategoryGroup::total_size_bytes() const {
    return sum_over(targets, [](const TargetPtr& t) { return t->size_bytes; });
}

std::int64_t CategoryGroup::selected_size_bytes() const {
    return sum_over(targets, [](const TargetPtr& t) { return t->checked ? t->size_bytes : 0; });
}

std::int64_t CategoryGroup::total_count() const { return static_cast<std::int64_t>(targets.size()); }

std::int64_t CategoryGroup::selected_count() const {
    return sum_over(targets, [](const TargetPtr& t) { return t->checked ? 1 : 0; });
}

TargetList ScanResult::all_targets() const {
    TargetList all;
    for (const auto& [category, group] : groups) {
        all.insert(all.end(), group.targets.begin(), group.targets.end());
    }
    return all;
}

std::int64_t ScanResult::total_targets() const {
    return sum_over(groups, [](const auto& entry) { return entry.second.total_count(); });
}

std::int64_t ScanResult::total_size_bytes() const {
    return distinct_size_bytes(all_targets(), [](const CleanTarget&) { return true; });
}

std::int64_t ScanResult::selected_targets() const {
    return sum_over(groups, [](const auto& entry) { return entry.second.selected_count(); });
}

std::int64_t ScanResult::selected_size_bytes() const {
    return distinct_size_bytes(all_targets(), [](const CleanTarget& target) { return target.checked; });
}

}  // namespace sorvanta
