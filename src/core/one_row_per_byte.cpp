/*
 * Keeps nested targets from counting the same bytes twice. A first pass drops empty pointers and
 * repeated places, a second gives each remaining target to the nearest target above it, and a
 * third makes each such holder leave the paths held below it alone and lowers its size and item
 * count to match. A holder left with nothing is dropped, and the rest keep their order.
 */
#include "core/one_row_per_byte.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/catalogue/filtered_targets.h"
#include "core/records/target_nesting.h"

namespace sorvanta {

namespace {

using PathText = std::filesystem::path::string_type;
constexpr auto SEPARATOR = std::filesystem::path::preferred_separator;

bool takes_whole(const CleanTarget& target) { return !target.filter || target.filter->takes_whole_folders(); }

// The nearest folder above key at which a target lies, if any.
std::optional<std::size_t> nearest_holder(const PathText& key, const std::unordered_map<PathText, std::size_t>& at_place) {
    // Goes from the deepest folder upwards, so the first hit is the nearest: for "/home/u/x" it
    // tries "/home/u", then "/home". Stopping at zero also keeps end - 1 from wrapping round.
    for (auto end = key.rfind(SEPARATOR); end != PathText::npos && end > 0; end = key.rfind(SEPARATOR, end - 1)) {
        // A root keeps its separator ("/", "C:\").
        for (const PathText& folder : {key.substr(0, end), key.substr(0, end + 1)}) {
            if (const auto found = at_place.find(folder); found != at_place.end()) {
                return found->second;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

TargetList one_row_per_byte(TargetList targets, const EntriesInUse& in_use) {
    std::vector<PathText> keys(targets.size());
    std::vector<bool> dropped(targets.size(), false);
    std::unordered_map<PathText, std::size_t> at_place;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (!targets[i]) {
            dropped[i] = true;
            continue;
        }
        keys[i] = place_key(targets[i]->path);
        // emplace leaves an existing entry alone, so the place keeps pointing to its first finder
        // when a later target shares it.
        const auto [first, fresh] = at_place.emplace(keys[i], i);
        // The same place found twice is the first finder's when that one takes it whole; a second
        // narrowing look at it (a rule's "*.log") may hold other bytes, and the nesting counts it so.
        if (!fresh && takes_whole(*targets[first->second])) {
            dropped[i] = true;
        }
    }

    std::vector<std::vector<std::size_t>> held(targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (dropped[i]) {
            continue;
        }
        if (const auto holder = nearest_holder(keys[i], at_place)) {
            held[*holder].push_back(i);
        }
    }

    for (std::size_t h = 0; h < targets.size(); ++h) {
        if (dropped[h] || held[h].empty()) {
            continue;
        }
        CleanTarget& holder = *targets[h];
        std::vector<std::filesystem::path> inner;
        std::int64_t inner_bytes = 0;
        std::int64_t inner_items = 0;
        for (const std::size_t i : held[h]) {
            inner.push_back(targets[i]->path);
            inner_bytes += targets[i]->size_bytes;
            inner_items += targets[i]->item_count;
        }
        CleanFilter keeping;
        // The inner paths are added to whatever filter the holder already has, so its own
        // narrowing still applies.
        keeping.keep_paths(inner);
        auto filter = std::make_shared<const CleanFilter>(holder.filter ? CleanFilter::either(*holder.filter, keeping)
                                                                         : keeping);
        // Read before the holder's filter is replaced below, because it must describe how the
        // present figures were measured.
        const bool whole = takes_whole(holder);
        const bool inner_whole = std::all_of(held[h].begin(), held[h].end(),
                                             [&](std::size_t i) { return takes_whole(*targets[i]); });
        // Subtraction is right only when both sides counted everything: a holder of 100 bytes with
        // inner targets of 30 and 20 keeps 50. The floor of zero covers files that changed between
        // the measurements.
        if (whole && inner_whole) {
            // Both measured every file below the inner paths, under the same filter of the user's.
            holder.size_bytes = std::max<std::int64_t>(0, holder.size_bytes - inner_bytes);
            holder.item_count = std::max<std::int64_t>(0, holder.item_count - inner_items);
        } else {
            // Here the figures cover different files: a holder narrowed to "*.log" may have
            // counted 10 bytes where an inner target counted 50, so it is measured again under the
            // joined filter.
            const DirStats stats = measured_under(holder, *filter, in_use);
            holder.size_bytes = stats.total_bytes;
            holder.item_count = stats.file_count;
        }
        holder.filter = std::move(filter);
        // Both must be zero, since empty files add items without bytes and are still something to
        // clean.
        if (holder.item_count == 0 && holder.size_bytes == 0) {
            dropped[h] = true;
        }
    }

    TargetList kept;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (!dropped[i]) {
            kept.push_back(std::move(targets[i]));
        }
    }
    return kept;
}

}  // namespace sorvanta
