#include "core/platform/remove_tree/folders_win.h"

#include <utility>

#include "core/platform/remove_tree/deletion_win.h"
#include "core/platform/win_long_path.h"

namespace sorvanta::win_removal {

void FolderStack::begin_in(const std::wstring& parent_name) {
    frames_.emplace_back();
    frames_.front().object_name = parent_name;
}

// frames_[0] holds the folder around the target and frames_[1] the target itself.
std::filesystem::path FolderStack::path_of(const std::wstring& leaf) const {
    std::filesystem::path path = top_;
    for (std::size_t i = 2; i < frames_.size(); ++i) {
        path /= frames_[i].name;
    }
    return leaf.empty() || frames_.size() <= 1 ? path : path / leaf;
}

void FolderStack::push(ScopedHandle handle, const HandleFacts& facts, const std::wstring& name, bool deletable) {
    Frame child;
    child.handle = std::move(handle);
    child.identity = facts.identity;
    // The name as listed, which the handle was just shown to have: Wine's report may lack its
    // trailing dots and spaces, and the entries inside are checked against the true spelling.
    child.object_name = child_path(frames_.back().object_name, name);
    child.name = name;
    child.deletable = deletable;
    frames_.push_back(std::move(child));
    Frame& frame = frames_.back();
    if (const FolderOpenedHook hook = folder_opened_hook()) {
        hook(path_of({}));
    }
    std::error_code error = list_folder(frame.handle.get(), frame.entries);
    if (error) {
        error = ask_retry_hook(
            hook_, RemovalStep::list_folder, path_of({}), error, [&] { clear_readonly(frame.handle.get()); },
            [&] { return list_folder(frame.handle.get(), frame.entries); });
        if (error) {
            frame.entries.clear();
            frame.kept = true;
        }
    }
}

void FolderStack::climb() {
    Frame& child = frames_.back();
    Frame& parent = frames_[frames_.size() - 2];
    // frames_[1] is the target itself, which a kept top folder leaves in place once emptied.
    const bool keep_top = frames_.size() == 2 && top_folder_ == TopFolder::keep;
    bool kept = child.kept || (!child.deletable && !keep_top);
    if (child.held) {
        parent.held = true;
    }
    if (!kept && !keep_top && !child.held) {
        const auto mark = [&] { return mark_for_deletion(child.handle.get()); };
        std::error_code error = mark();
        if (error) {
            error = ask_retry_hook(hook_, RemovalStep::remove_folder, path_of({}), error,
                                   [&] { clear_readonly(child.handle.get()); }, mark);
        }
        kept = static_cast<bool>(error);
    }
    frames_.pop_back();
    if (kept) {
        parent.kept = true;
    }
}

}  // namespace sorvanta::win_removal
