#include "ui/widgets/session_choices.h"

#include "core/text/path_text.h"

namespace sorvanta::ui {

void SessionChoices::remember(const CleanTarget& target) { checked_[key_of(target)] = target.checked; }

void SessionChoices::apply(std::map<CategoryType, CategoryGroup>& groups) const {
    if (checked_.empty()) {
        return;
    }
    for (auto& [category, group] : groups) {
        for (const TargetPtr& target : group.targets) {
            if (const auto choice = checked_.find(key_of(*target)); choice != checked_.end()) {
                target->checked = choice->second;
            }
        }
    }
}

bool SessionChoices::ticked_by_user(const CleanTarget& target) const {
    const auto choice = checked_.find(key_of(target));
    return choice != checked_.end() && choice->second;
}

std::string SessionChoices::key_of(const CleanTarget& target) {
    // The two kinds of key are told apart, so an id can never pass for a path.
    return target.id.empty() ? "path:" + matching_form(target.path) : "id:" + target.id;
}

}  // namespace sorvanta::ui
