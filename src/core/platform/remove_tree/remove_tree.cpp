/*
 * Keeps the process-wide hook that lets a test act on an opened folder, and turns a caller's
 * answer to a failed removal step into one error code.
 */
#include "core/platform/remove_tree/remove_tree.h"

#include <atomic>
#include <optional>

namespace sorvanta {

namespace {

std::atomic<FolderOpenedHook> opened_hook{nullptr};

}  // namespace

void set_folder_opened_hook(FolderOpenedHook hook) { opened_hook = hook; }

FolderOpenedHook folder_opened_hook() { return opened_hook.load(); }

std::error_code ask_retry_hook(const RetryHook& hook, RemovalStep step, const std::filesystem::path& path,
                               std::error_code error, const std::function<void()>& clear_readonly,
                               const std::function<std::error_code()>& again) {
    if (!hook) {
        return error;
    }
    // Stays empty when the hook never calls retry. A retry that succeeds stores a zero code, which
    // then replaces the original error.
    std::optional<std::error_code> retried;
    hook(FailedStep{step, path, error, clear_readonly, [&] {
                        retried = again();
                        return *retried;
                    }});
    return retried.value_or(error);
}

}  // namespace sorvanta
