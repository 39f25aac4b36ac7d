#include <dirent.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "core/platform/remove_tree_posix_walk.h"

namespace sorvanta::tree_removal {

// Removing is bound by the kernel's work per entry, so the folders right under the target are
// shared between this thread and one helper. Each is removed as a target of its own, with the
// same link, mount and identity checks; the retry hook is never called by both at once.
std::int64_t remove_subfolders_side_by_side(Frame& top, const std::filesystem::path& top_path,
                                            const ProtectedLocations& protected_locations, const RetryHook& hook) {
    std::vector<std::string> folders;
    std::vector<Entry> rest;
    for (Entry& entry : top.entries) {
        if (entry.type == DT_DIR) {
            folders.push_back(std::move(entry.name));
        } else {
            rest.push_back(std::move(entry));
        }
    }
    top.entries = std::move(rest);
    // Under a low descriptor limit two walkers would take each other's descriptors away.
    struct rlimit limit {};
    const bool few_descriptors =
        ::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur < 4 * FolderBranch::OPEN_FOLDER_BUDGET;
    if (folders.size() < 2 || few_descriptors) {
        for (std::string& name : folders) {
            top.entries.push_back({std::move(name), DT_DIR});
        }
        return 0;
    }
    std::mutex hook_mutex;
    const RetryHook serialized = hook ? RetryHook([&](const FailedStep& step) {
        const std::lock_guard lock(hook_mutex);
        hook(step);
    })
                                      : RetryHook{};
    std::atomic<std::size_t> next{0};
    std::atomic<bool> kept{false};
    std::atomic<std::int64_t> removed{0};
    const int top_fd = top.fd.get();
    const RemoverOptions share{.split_top = false, .keep_top = false, .holder_in_target = true};
    const auto work = [&] {
        for (std::size_t i = next++; i < folders.size(); i = next++) {
            const std::filesystem::path sub_path = top_path / folders[i];
            const RemovalResult result =
                PosixTreeRemover(sub_path, protected_locations, serialized, share).run(top_fd, folders[i]);
            removed += result.removed_bytes;
            if (result.outcome == RemovalOutcome::top_is_link) {
                // A link put in the folder's place since the listing goes as a link.
                if (::unlinkat(top_fd, folders[i].c_str(), 0) != 0 && errno != ENOENT) {
                    kept = true;
                }
            } else if (result.outcome != RemovalOutcome::removed) {
                kept = true;
            }
        }
    };
    // Whatever goes wrong on the helper stays there: its folders count as kept and the calling
    // thread takes over the rest of the list.
    const auto helper_work = [&] {
        try {
            work();
        } catch (...) {
            kept = true;
        }
    };
    {
        std::optional<std::jthread> helper;
        try {
            helper.emplace(helper_work);
        } catch (const std::system_error&) {
            // No thread to be had (a process limit): this thread does it all.
        }
        work();
    }
    if (kept) {
        top.kept = true;
    }
    return removed;
}

}  // namespace sorvanta::tree_removal
