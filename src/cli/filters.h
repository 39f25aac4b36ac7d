#pragma once

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/records/models.h"

namespace sorvanta::cli {

// Which targets a terminal run shows and cleans. An unset list lets everything through.
struct TargetFilter {
    std::optional<std::set<SafetyLevel>> safety;
    std::optional<std::set<CategoryType>> categories;

    bool accepts(const CleanTarget& target) const;
};

// Comma-separated words, any case, spaces around them ignored: "safe,recommended", "developer, apps".
// Each returns the set, or nothing and an error text naming the word and the allowed ones.
std::optional<std::set<SafetyLevel>> parse_safety_list(std::string_view list, std::string& error);
std::optional<std::set<CategoryType>> parse_category_list(std::string_view list, std::string& error);

// An age as a whole number and a unit: "36h", "7d", "2w" (hours, days, weeks). Nothing, and an
// error text saying what is allowed, for anything else.
std::optional<std::chrono::seconds> parse_age(std::string_view text, std::string& error);

inline constexpr std::string_view SAFETY_WORDS = "safe, recommended, caution";
inline constexpr std::string_view CATEGORY_WORDS = "developer, system, browser, apps, suspicious";

// The targets the filter accepts, in their groups and order; groups left empty are dropped.
ScanResult filtered(const ScanResult& result, const TargetFilter& filter);

// What a clean takes of the targets shown and what it leaves alone, both in list order.
struct CleanSelection {
    TargetList taken;
    TargetList left_alone;
};

// A person who answered the question saw every target, the Caution ones listed, and takes them
// all. An unattended run (--yes) takes what the window would clean untouched, the ticked targets,
// and the Caution ones only when the filter names caution: deleting those is never a default.
CleanSelection clean_selection(const TargetList& targets, const TargetFilter& filter, bool unattended);

}  // namespace sorvanta::cli
