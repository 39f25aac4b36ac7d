/*
 * Works out which cleaning targets lie inside others, so that sizes can be added without counting
 * a byte twice. The constructor turns paths into keys, indexes them, and stores for each target
 * the indices of those that could hold it. Queries then walk the stored indices, asking the
 * caller's predicate which holders matter at that moment. Null targets and empty paths keep their
 * slot but get no holders, so indices stay aligned with the list.
 */
#include "core/records/target_nesting.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "core/records/clean_filter.h"

namespace sorvanta {

namespace {

using PathText = std::filesystem::path::string_type;
constexpr auto SEPARATOR = std::filesystem::path::preferred_separator;

}  // namespace

PathText place_key(const std::filesystem::path& path) {
    PathText text = path.lexically_normal().native();
    // The size check leaves a bare "/" intact; emptied, it would be skipped as having no place.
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

namespace {

// Only a target that takes whole what lies in it holds the targets inside it: one that takes
// only a rule's "*-journal" from a folder holds nothing of the caches below.
bool takes_whole(const CleanTarget& target) { return !target.filter || target.filter->takes_whole_folders(); }

}  // namespace

// Members initialise in declaration order, so targets_ is filled before its size is read here;
// holders_ must stay declared after it.
TargetNesting::TargetNesting(TargetList targets) : targets_(std::move(targets)), holders_(targets_.size()) {
    std::vector<PathText> keys(targets_.size());
    std::unordered_map<PathText, std::vector<std::size_t>> at_place;
    std::unordered_map<PathText, std::vector<std::size_t>> whole_at_place;
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        if (!targets_[i]) {
            continue;
        }
        keys[i] = place_key(targets_[i]->path);
        if (keys[i].empty()) {
            continue;
        }
        at_place[keys[i]].push_back(i);
        if (takes_whole(*targets_[i])) {
            whole_at_place[keys[i]].push_back(i);
        }
    }
    const auto whole_at = [&](const PathText& key) -> const std::vector<std::size_t>* {
        const auto found = whole_at_place.find(key);
        return found == whole_at_place.end() ? nullptr : &found->second;
    };
    // This needs a second pass because a holder may stand later in the list than the target it
    // holds.
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        const PathText& key = keys[i];
        if (key.empty()) {
            continue;
        }
        Holders& holders = holders_[i];
        for (const std::size_t j : at_place[key]) {
            if (j < i) {
                holders.same_place_before.push_back(j);
            }
        }
        if (const auto* whole = whole_at(key)) {
            holders.same_place_whole = *whole;
        }
        // Walks up one separator at a time: where that is a backslash, "c:\a\b" looks up "c:\a",
        // then "c:". Cutting at separators keeps "c:\ab" from passing as inside "c:\a", and end >
        // 0 keeps end - 1 from wrapping.
        for (auto end = key.rfind(SEPARATOR); end != PathText::npos && end > 0; end = key.rfind(SEPARATOR, end - 1)) {
            for (const PathText& folder : {key.substr(0, end), key.substr(0, end + 1)}) {
                if (const auto* whole = whole_at(folder)) {
                    holders.around_whole.insert(holders.around_whole.end(), whole->begin(), whole->end());
                }
            }
        }
    }
}

// Callers first check that target i is non-null and counts. Stored indices never point at null
// targets, so the dereference below needs no check.
bool TargetNesting::nested_at(std::size_t i, bool (*counts)(const CleanTarget&)) const {
    const Holders& holders = holders_[i];
    const auto any_counted = [&](const std::vector<std::size_t>& indices) {
        return std::any_of(indices.begin(), indices.end(), [&](std::size_t j) { return counts(*targets_[j]); });
    };
    // The same place found twice counts the first time only, when that one takes it whole.
    if (any_counted(holders.same_place_before) && any_counted(holders.same_place_whole)) {
        return true;
    }
    return any_counted(holders.around_whole);
}

std::vector<bool> TargetNesting::nested(bool (*counts)(const CleanTarget&)) const {
    std::vector<bool> result(targets_.size(), false);
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        result[i] = targets_[i] && counts(*targets_[i]) && nested_at(i, counts);
    }
    return result;
}

std::int64_t TargetNesting::distinct_size_bytes(bool (*counts)(const CleanTarget&)) const {
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        // With a whole-taking target of 100 bytes and one of 40 inside it, the sum is 100 when
        // both count and 40 when only the inner one does.
        if (targets_[i] && counts(*targets_[i]) && !nested_at(i, counts)) {
            sum += targets_[i]->size_bytes;
        }
    }
    return sum;
}

std::int64_t TargetNesting::total_size_bytes() const {
    return distinct_size_bytes([](const CleanTarget&) { return true; });
}

std::int64_t TargetNesting::selected_size_bytes() const {
    return distinct_size_bytes([](const CleanTarget& target) { return target.checked; });
}

}  // namespace sorvanta
