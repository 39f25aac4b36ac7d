#include "core/target_marks.h"

namespace sorvanta {

bool goes_to_recycle_bin(const CleanTarget& target,
                         const std::function<bool(const std::filesystem::path&)>& in_recycle_bin) {
    return target.safety_level != SafetyLevel::SAFE && !in_recycle_bin(target.path);
}

bool wants_a_look(const CleanTarget& target) {
    return target.safety_level == SafetyLevel::CAUTION || target.category == CategoryType::APP_LEFTOVERS ||
           target.category == CategoryType::SUSPICIOUS_TEMP;
}

bool is_custom_find(const CleanTarget& target) {
    return target.named_by_rule ||
           (target.category == CategoryType::APP_LEFTOVERS && target.safety_level == SafetyLevel::CAUTION);
}

}  // namespace sorvanta
