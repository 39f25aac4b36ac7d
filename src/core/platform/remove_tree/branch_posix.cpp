#include <algorithm>

#include "core/platform/remove_tree/parts_posix.h"

namespace sorvanta::tree_removal {

void FolderBranch::descend(Frame frame) {
    frames_.push_back(std::move(frame));
    if (frames_.size() > open_budget_) {
        frames_[frames_.size() - 1 - open_budget_].fd.reset();
    }
}

bool FolderBranch::release_for_descriptor() {
    for (std::size_t i = 0; i + 1 < frames_.size(); ++i) {
        if (frames_[i].fd.valid()) {
            frames_[i].fd.reset();
            std::size_t open = 0;
            for (const Frame& frame : frames_) {
                open += frame.fd.valid() ? 1 : 0;
            }
            open_budget_ = std::max<std::size_t>(1, open);
            return true;
        }
    }
    return false;
}

bool FolderBranch::parent_open() {
    Frame& child = frames_.back();
    Frame& parent = frames_[frames_.size() - 2];
    if (parent.fd.valid()) {
        return true;
    }
    ScopedFd reopened;
    for (;;) {
        reopened.reset(::openat(child.fd.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (reopened.valid() || !out_of_descriptors(last_error()) || !release_for_descriptor()) {
            break;
        }
    }
    const auto facts = reopened.valid() ? facts_of(reopened.get()) : std::nullopt;
    if (!facts || facts->identity != parent.identity) {
        return false;
    }
    parent.fd = std::move(reopened);
    return true;
}

LeftFolder FolderBranch::leave_innermost() {
    Frame& child = frames_.back();
    LeftFolder left{std::move(child.name), child.kept, child.held};
    frames_.pop_back();
    return left;
}

// front() holds the folder around the target and the next frame the target itself.
std::filesystem::path FolderBranch::path_of(const std::string& leaf) const {
    if (frames_.size() <= 1) {
        return top_;
    }
    std::filesystem::path path = top_;
    for (std::size_t i = 2; i < frames_.size(); ++i) {
        path /= frames_[i].name;
    }
    return leaf.empty() ? path : path / leaf;
}

}  // namespace sorvanta::tree_removal
