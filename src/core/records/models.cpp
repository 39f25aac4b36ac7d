#include "core/records/models.h"

#include <numeric>

#include "core/records/clean_filter.h"
#include "core/records/format.h"
#include "core/records/target_nesting.h"
#include "core/text/engine_text.h"

namespace sorvanta {

std::string_view to_string(SafetyLevel level) {
    switch (level) {
        case SafetyLevel::SAFE: return SORVANTA_TEXT("Engine", "Safe");
        case SafetyLevel::RECOMMENDED: return SORVANTA_TEXT("Engine", "Recommended");
        case SafetyLevel::CAUTION: return SORVANTA_TEXT("Engine", "Caution");
    }
    return SORVANTA_TEXT("Engine", "Safe");
}

std::string_view to_string(CategoryType category) {
    switch (category) {
        case CategoryType::DEV_CACHE: return SORVANTA_TEXT("Engine", "Developer Caches");
        case CategoryType::SYSTEM_JUNK: return SORVANTA_TEXT("Engine", "System Junk");
        case CategoryType::BROWSER_CACHE: return SORVANTA_TEXT("Engine", "Browser Caches");
        case CategoryType::APP_LEFTOVERS: return SORVANTA_TEXT("Engine", "App Leftovers & Logs");
        case CategoryType::SUSPICIOUS_TEMP: return SORVANTA_TEXT("Engine", "Suspicious Temp Executables");
        case CategoryType::CUSTOM: return SORVANTA_TEXT("Engine", "Custom Targets");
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

std::vector<bool> nested_targets(const TargetList& targets, bool (*counts)(const CleanTarget&)) {
    return TargetNesting(targets).nested(counts);
}

std::int64_t distinct_size_bytes(const TargetList& targets, bool (*counts)(const CleanTarget&)) {
    return TargetNesting(targets).distinct_size_bytes(counts);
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
