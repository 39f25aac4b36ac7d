#include "cli/json_report.h"

#include <nlohmann/json.hpp>

#include "core/text/path_text.h"

namespace sorvanta::cli {

namespace {

using nlohmann::ordered_json;

ordered_json target_json(const CleanTarget& target) {
    return {{"id", target.id},
            {"name", target.name},
            {"path", path_to_utf8(target.path)},
            {"category", std::string(to_string(target.category))},
            {"safety", std::string(to_string(target.safety_level))},
            {"size_bytes", target.size_bytes},
            {"item_count", target.item_count},
            {"is_directory", target.is_directory},
            {"checked", target.checked},
            {"description", target.description},
            {"kept_in_use", target.kept_in_use}};
}

// The filter a run measured and cleaned under; null when it had none.
ordered_json filter_json(const CleanFilter* filter) {
    if (filter == nullptr || !filter->active()) {
        return nullptr;
    }
    const auto age = filter->older_than();
    return {{"older_than", age ? ordered_json(filter->older_than_text()) : ordered_json(nullptr)},
            {"older_than_seconds", age ? ordered_json(age->count()) : ordered_json(nullptr)},
            {"exclude", filter->exclusion_texts()}};
}

// Texts that are not valid UTF-8 (a name taken from a foreign file system) come out with U+FFFD
// in place of the bad bytes instead of failing the whole document.
std::string dumped(const ordered_json& document) {
    return document.dump(2, ' ', false, ordered_json::error_handler_t::replace) + '\n';
}

}  // namespace

std::string scan_json(const ScanResult& result, bool is_admin, const CleanFilter* filter) {
    ordered_json categories = ordered_json::array();
    for (const auto& [category, group] : result.groups) {
        ordered_json targets = ordered_json::array();
        for (const TargetPtr& target : group.targets) {
            if (target) {
                targets.push_back(target_json(*target));
            }
        }
        categories.push_back({{"category", std::string(to_string(category))},
                              {"total_size_bytes", group.total_size_bytes()},
                              {"targets", std::move(targets)}});
    }
    return dumped({{"version", JSON_VERSION},
                   {"elapsed_seconds", result.elapsed_seconds},
                   {"is_admin", is_admin},
                   {"total_size_bytes", result.total_size_bytes()},
                   {"total_targets", result.total_targets()},
                   {"filter", filter_json(filter)},
                   {"categories", std::move(categories)}});
}

std::string clean_json(const CleanProgressReport& report, bool dry_run, bool interrupted, const TargetList& left_alone,
                       const CleanFilter* filter) {
    ordered_json targets = ordered_json::array();
    for (const TargetOutcome& outcome : report.outcomes) {
        targets.push_back({{"id", outcome.id},
                           {"path", path_to_utf8(outcome.path)},
                           {"freed_bytes", outcome.freed_bytes},
                           {"outcome", std::string(to_string(outcome.outcome))}});
    }
    ordered_json left = ordered_json::array();
    for (const TargetPtr& target : left_alone) {
        if (target) {
            left.push_back({{"id", target->id},
                            {"name", target->name},
                            {"path", path_to_utf8(target->path)},
                            {"safety", std::string(to_string(target->safety_level))},
                            {"size_bytes", target->size_bytes}});
        }
    }
    return dumped({{"version", JSON_VERSION},
                   {"dry_run", dry_run},
                   {"interrupted", interrupted},
                   {"freed_bytes", report.freed_bytes},
                   {"recycled", report.recycled},
                   {"recycled_bytes", report.recycled_bytes},
                   {"not_recycled", report.not_recycled},
                   {"total_items", report.total_items},
                   {"completed_items", report.completed_items},
                   {"skipped", report.skipped},
                   {"kept_in_use", report.kept_in_use},
                   {"kept_by_filter", report.kept_by_filter},
                   {"filter", filter_json(filter)},
                   {"errors", report.errors},
                   {"targets", std::move(targets)},
                   {"left_alone", std::move(left)}});
}

}  // namespace sorvanta::cli
