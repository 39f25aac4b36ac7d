#include "core/utils/remove_tree.h"

#include <optional>

namespace sorvanta {

std::error_code ask_retry_hook(const RetryHook& hook, RemovalStep step, const std::filesystem::path& path,
                               std::error_code error, const std::function<void()>& clear_readonly,
                               const std::function<std::error_code()>& again) {
    if (!hook) {
        return error;
    }
    std::optional<std::error_code> retried;
    hook(FailedStep{step, path, error, clear_readonly, [&] {
                        retried = again();
                        return *retried;
                    }});
    return retried.value_or(error);
}

}  // namespace sorvanta
