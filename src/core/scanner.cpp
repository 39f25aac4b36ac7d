#include "core/scanner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <iterator>
#include <iostream>
#include <limits>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "core/catalogue/filtered_targets.h"
#include "core/link_free_targets.h"
#include "core/text/engine_text.h"
#include "core/one_row_per_byte.h"
#include "core/text/path_text.h"

namespace sorvanta {

namespace {

struct Outcome {
    std::size_t row = 0;
    TargetList targets;
    std::vector<std::string> notes;
    std::optional<std::string> error;
};

// Whether the path is the place or lies inside it, compared as the system compares names.
bool at_or_inside(const std::string& path, const std::string& place) {
    if (!path.starts_with(place)) {
        return false;
    }
    return path.size() == place.size() || place.ends_with('/') || place.ends_with('\\') ||
           path[place.size()] == '/' || path[place.size()] == '\\';
}

// The targets of a row that gives way, less those at or inside a place the other rows offer.
TargetList giving_way(TargetList yielding, const std::vector<std::string>& offered) {
    TargetList kept;
    for (TargetPtr& target : yielding) {
        const std::string path = matching_form(target->path.lexically_normal());
        const bool taken = std::any_of(offered.begin(), offered.end(),
                                       [&](const std::string& place) { return at_or_inside(path, place); });
        if (!taken) {
            kept.push_back(std::move(target));
        }
    }
    return kept;
}

// Where a target stands in its section: its row's place in the table, then its definition's
// place in the row (the first target of each id stem, "sys_temp" of "sys_temp_123"), then its path.
// Rows finish in any order, and so would the rows' targets without it.
struct TablePlace {
    std::size_t row = 0;
    std::size_t definition = 0;
};

std::string_view id_stem(const std::string& id) {
    const std::size_t cut = id.rfind('_');
    return cut == std::string::npos ? std::string_view(id) : std::string_view(id).substr(0, cut);
}

void note_table_places(const TargetList& targets, std::size_t row,
                       std::unordered_map<const CleanTarget*, TablePlace>& places) {
    std::unordered_map<std::string_view, std::size_t> definitions;
    for (const TargetPtr& target : targets) {
        if (target) {
            const auto definition = definitions.try_emplace(id_stem(target->id), definitions.size()).first;
            places[target.get()] = {row, definition->second};
        }
    }
}

// A target no row handed over (made by a later pass) follows those that a row did.
void sort_by_table_place(TargetList& targets, const std::unordered_map<const CleanTarget*, TablePlace>& places) {
    const auto place_of = [&](const TargetPtr& target) {
        const auto found = places.find(target.get());
        return found != places.end() ? found->second : TablePlace{std::numeric_limits<std::size_t>::max(), 0};
    };
    std::stable_sort(targets.begin(), targets.end(), [&](const TargetPtr& a, const TargetPtr& b) {
        const TablePlace at = place_of(a);
        const TablePlace bt = place_of(b);
        if (at.row != bt.row || at.definition != bt.definition) {
            return at.row != bt.row ? at.row < bt.row : at.definition < bt.definition;
        }
        return a->path.native() < b->path.native();
    });
}

// A fixed set of workers taking detector rows in table order and handing back outcomes in the
// order they finish. Workers are joined when the pool goes out of scope.
class CompletionPool {
public:
    CompletionPool(const std::vector<DetectorRow>& rows, const Machine& machine,
                   const std::shared_ptr<const CleanFilter>& filter, int worker_count)
        : rows_(rows), machine_(machine), filter_(filter), in_use_(entries_in_use_now(machine)) {
        for (int i = 0; i < worker_count; ++i) {
            workers_.emplace_back([this] { work(); });
        }
    }

    Outcome next_finished() {
        std::unique_lock lock(mutex_);
        finished_changed_.wait(lock, [this] { return !finished_.empty(); });
        Outcome outcome = std::move(finished_.front());
        finished_.pop_front();
        return outcome;
    }

private:
    void work() {
        for (;;) {
            std::size_t row = 0;
            {
                std::lock_guard lock(mutex_);
                if (next_row_ >= rows_.size()) {
                    return;
                }
                row = next_row_++;
            }
            Outcome outcome = run(row);
            std::lock_guard lock(mutex_);
            finished_.push_back(std::move(outcome));
            finished_changed_.notify_one();
        }
    }

    Outcome run(std::size_t row) const {
        Outcome outcome{row, {}, {}, std::nullopt};
        try {
            const DetectorRow& detector = rows_[row];
            RowFinding finding = detector.find ? detector.find(machine_) : RowFinding{detector.detect(machine_), {}};
            outcome.notes = std::move(finding.notes);
            TargetList reachable = link_free_targets(std::move(finding.targets), machine_, outcome.notes);
            outcome.targets = narrowed_targets(reachable, filter_, in_use_);
        } catch (const std::exception& error) {
            outcome.error = error.what();
        } catch (...) {
            outcome.error = "unknown error";
        }
        return outcome;
    }

    const std::vector<DetectorRow>& rows_;
    const Machine& machine_;
    const std::shared_ptr<const CleanFilter>& filter_;
    const EntriesInUse in_use_;
    std::mutex mutex_;
    std::condition_variable finished_changed_;
    std::size_t next_row_ = 0;
    std::deque<Outcome> finished_;
    std::vector<std::jthread> workers_;  // last, so workers end before the state they use
};

}  // namespace

SystemScanner::SystemScanner(std::shared_ptr<const Machine> machine, std::vector<DetectorRow> detectors,
                             std::ostream& error_output)
    : machine_(std::move(machine)), detectors_(std::move(detectors)), error_output_(&error_output) {}

ScanResult SystemScanner::run_scan(const ScanProgressCallback& progress_callback,
                                   std::shared_ptr<const CleanFilter> filter) const {
    const auto start = std::chrono::steady_clock::now();
    const auto report = [&](std::string_view status, double fraction) {
        if (progress_callback) {
            progress_callback(status, fraction);
        }
    };

    std::map<CategoryType, CategoryGroup> groups;
    for (CategoryType category : ALL_CATEGORIES) {
        groups[category].category = category;
    }
    report(SORVANTA_TEXT("Engine", "Initializing system detectors..."), 0.05);
    for (const DetectorRow& row : detectors_) {
        if (row.notices) {
            for (const std::string& line : row.notices(*machine_)) {
                *error_output_ << line << std::endl;
            }
        }
    }

    // Each row's targets in its place in the table, so that which of two finders of one place keeps
    // it does not hang on which thread finished first.
    std::vector<TargetList> by_row(detectors_.size());
    std::unordered_map<const CleanTarget*, TablePlace> places;
    {
        CompletionPool pool(detectors_, *machine_, filter, POOL_SIZE);
        std::vector<std::string> offered;
        TargetList yielding;
        for (std::size_t collected = 0; collected < detectors_.size(); ++collected) {
            Outcome outcome = pool.next_finished();
            const DetectorRow& row = detectors_[outcome.row];
            report(row.label, row.fraction);
            for (const std::string& line : outcome.notes) {
                *error_output_ << line << std::endl;
            }
            if (outcome.error) {
                *error_output_ << "Error in detector (" << row.label << "): " << *outcome.error << std::endl;
                continue;
            }
            note_table_places(outcome.targets, outcome.row, places);
            for (TargetPtr& target : outcome.targets) {
                if (!target) {
                    continue;
                }
                if (row.yields_to_others) {
                    yielding.push_back(std::move(target));
                    continue;
                }
                offered.push_back(matching_form(target->path.lexically_normal()));
                by_row[outcome.row].push_back(std::move(target));
            }
        }
        by_row.push_back(giving_way(std::move(yielding), offered));
    }
    TargetList found;
    for (TargetList& row : by_row) {
        std::move(row.begin(), row.end(), std::back_inserter(found));
    }
    for (TargetPtr& target : one_row_per_byte(std::move(found), entries_in_use_now(*machine_))) {
        groups[target->category].targets.push_back(std::move(target));
    }

    ScanResult result;
    for (auto& [category, group] : groups) {
        if (!group.targets.empty()) {
            sort_by_table_place(group.targets, places);
            result.groups.emplace(category, std::move(group));
        }
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    result.elapsed_seconds = std::round(elapsed.count() * 100.0) / 100.0;
    report(SORVANTA_TEXT("Engine", "Scan completed!"), 1.0);
    return result;
}

}  // namespace sorvanta
