#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "core/records/models.h"

namespace sorvanta::ui {

// What the user ticked or unticked, by target, for the life of the window. Every scan makes new
// targets (a rescan, another age, the rescan after a clean), each starting as its safety says;
// one the user decided on before starts as they left it. Nothing is written anywhere: the window
// keeps no settings between runs.
class SessionChoices {
public:
    // Takes the target's present mark as the user's decision.
    void remember(const CleanTarget& target);
    // Gives every target the user decided on their mark; the others keep the one they came with.
    void apply(std::map<CategoryType, CategoryGroup>& groups) const;
    // Ticked because the user said so, not because its safety ticked it at the start.
    bool ticked_by_user(const CleanTarget& target) const;

private:
    // The id names a target across scans; the path stands in for a target made without one.
    static std::string key_of(const CleanTarget& target);

    std::unordered_map<std::string, bool> checked_;
};

}  // namespace sorvanta::ui
