#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "core/records/models.h"

namespace sorvanta {

// One spelling per place for comparing targets' paths: "." and ".." resolved, no trailing
// separator, and on Windows, whose file names ignore case, letters folded.
std::filesystem::path::string_type place_key(const std::filesystem::path& path);

// Which targets of a list lie inside which others, worked out once from their paths, so that a
// sum counting each byte once costs one pass however often the check marks change. The list's
// paths and filters must not change while the nesting is used; the check marks may.
class TargetNesting {
public:
    explicit TargetNesting(TargetList targets);

    // Whether each target lies inside another target (or repeats an earlier one) for which
    // counts holds, taking only targets for which counts holds into account.
    std::vector<bool> nested(bool (*counts)(const CleanTarget&)) const;

    // The bytes of the targets for which counts holds, each byte once.
    std::int64_t distinct_size_bytes(bool (*counts)(const CleanTarget&)) const;
    // Of every target, and of the ticked ones.
    std::int64_t total_size_bytes() const;
    std::int64_t selected_size_bytes() const;

private:
    bool nested_at(std::size_t i, bool (*counts)(const CleanTarget&)) const;

    // For each target: earlier targets at the same place; targets at the same place that take it
    // whole (itself included); targets that take whole a folder holding it.
    struct Holders {
        std::vector<std::size_t> same_place_before;
        std::vector<std::size_t> same_place_whole;
        std::vector<std::size_t> around_whole;
    };

    TargetList targets_;
    std::vector<Holders> holders_;
};

}  // namespace sorvanta
