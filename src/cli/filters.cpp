#include "cli/filters.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <utility>

namespace sorvanta::cli {

namespace {

constexpr std::array<std::pair<std::string_view, SafetyLevel>, 3> SAFETY_NAMES{{
    {"safe", SafetyLevel::SAFE},
    {"recommended", SafetyLevel::RECOMMENDED},
    {"caution", SafetyLevel::CAUTION},
}};

constexpr std::array<std::pair<std::string_view, CategoryType>, 5> CATEGORY_NAMES{{
    {"developer", CategoryType::DEV_CACHE},
    {"system", CategoryType::SYSTEM_JUNK},
    {"browser", CategoryType::BROWSER_CACHE},
    {"apps", CategoryType::APP_LEFTOVERS},
    {"suspicious", CategoryType::SUSPICIOUS_TEMP},
}};

std::string normalised(std::string_view word) {
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!word.empty() && space(static_cast<unsigned char>(word.front()))) {
        word.remove_prefix(1);
    }
    while (!word.empty() && space(static_cast<unsigned char>(word.back()))) {
        word.remove_suffix(1);
    }
    std::string text(word);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

template <typename Value, std::size_t N>
std::optional<std::set<Value>> parse_list(std::string_view list, const std::array<std::pair<std::string_view, Value>, N>& names,
                                          std::string_view what, std::string_view allowed, std::string& error) {
    std::set<Value> values;
    for (;;) {
        const auto comma = list.find(',');
        const std::string word = normalised(list.substr(0, comma));
        const auto known = std::find_if(names.begin(), names.end(), [&](const auto& name) { return name.first == word; });
        if (known == names.end()) {
            error = (word.empty() ? "empty " + std::string(what) : "unknown " + std::string(what) + " '" + word + "'") +
                    " (allowed: " + std::string(allowed) + ")";
            return std::nullopt;
        }
        values.insert(known->second);
        if (comma == std::string_view::npos) {
            return values;
        }
        list.remove_prefix(comma + 1);
    }
}

// Ten years in hours: an age past it names every file there is, and larger numbers would overflow.
constexpr std::int64_t LONGEST_AGE_HOURS = 24 * 366 * 10;

}  // namespace

std::optional<std::chrono::seconds> parse_age(std::string_view text, std::string& error) {
    const std::string word = normalised(text);
    error = "'" + word + "' is not an age: give a whole number and h, d or w, as in 36h, 7d or 2w";
    if (word.size() < 2 || word.size() > 8) {
        return std::nullopt;
    }
    std::int64_t hours_per_unit = 0;
    switch (word.back()) {
        case 'h': hours_per_unit = 1; break;
        case 'd': hours_per_unit = 24; break;
        case 'w': hours_per_unit = 24 * 7; break;
        default: return std::nullopt;
    }
    std::int64_t count = 0;
    for (const char c : std::string_view(word).substr(0, word.size() - 1)) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        count = count * 10 + (c - '0');
    }
    if (count == 0 || count * hours_per_unit > LONGEST_AGE_HOURS) {
        error = "'" + word + "': an age runs from 1h to 10 years";
        return std::nullopt;
    }
    error.clear();
    return std::chrono::hours(count * hours_per_unit);
}

bool TargetFilter::accepts(const CleanTarget& target) const {
    return (!safety || safety->contains(target.safety_level)) && (!categories || categories->contains(target.category));
}

std::optional<std::set<SafetyLevel>> parse_safety_list(std::string_view list, std::string& error) {
    return parse_list(list, SAFETY_NAMES, "safety level", SAFETY_WORDS, error);
}

std::optional<std::set<CategoryType>> parse_category_list(std::string_view list, std::string& error) {
    return parse_list(list, CATEGORY_NAMES, "category", CATEGORY_WORDS, error);
}

ScanResult filtered(const ScanResult& result, const TargetFilter& filter) {
    ScanResult kept;
    kept.elapsed_seconds = result.elapsed_seconds;
    for (const auto& [category, group] : result.groups) {
        CategoryGroup copy{group.category, {}, group.checked};
        for (const TargetPtr& target : group.targets) {
            if (target && filter.accepts(*target)) {
                copy.targets.push_back(target);
            }
        }
        if (!copy.targets.empty()) {
            kept.groups.emplace(category, std::move(copy));
        }
    }
    return kept;
}

CleanSelection clean_selection(const TargetList& targets, const TargetFilter& filter, bool unattended) {
    const bool caution_named = filter.safety && filter.safety->contains(SafetyLevel::CAUTION);
    CleanSelection selection;
    for (const TargetPtr& target : targets) {
        if (!target) {
            continue;
        }
        const bool taken =
            !unattended || target->checked || (caution_named && target->safety_level == SafetyLevel::CAUTION);
        (taken ? selection.taken : selection.left_alone).push_back(target);
    }
    return selection;
}

}  // namespace sorvanta::cli
