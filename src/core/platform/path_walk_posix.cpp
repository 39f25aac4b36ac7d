#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "core/platform/path_walk.h"
#include "core/platform/scoped_fd.h"
#include "core/platform/walked_folder_posix.h"

namespace sorvanta {

namespace {

// The names of the path's components, with empty ones (doubled and trailing separators) and "."
// left out.
std::vector<std::string> names_of(const std::string& text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('/', start), text.size());
        std::string name = text.substr(start, end - start);
        if (!name.empty() && name != ".") {
            names.push_back(std::move(name));
        }
        start = end + 1;
    }
    return names;
}

WalkOutcome outcome_of_error(int error) {
    return error == ENOENT || error == ENOTDIR ? WalkOutcome::missing : WalkOutcome::unreadable;
}

// The root of a mount (a bind mount of a precious folder, another disk) is no more the folder the
// path names than a link is. The kernel says so where it can; a change of device says it where it
// cannot.
bool is_mount_root(int folder, dev_t parent_device) {
    struct statx facts {};
    if (::statx(folder, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_INO, &facts) != 0) {
        return true;
    }
    if ((facts.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0 && (facts.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0) {
        return true;
    }
    return makedev(facts.stx_dev_major, facts.stx_dev_minor) != parent_device;
}

}  // namespace

PathWalk walk_below(const std::filesystem::path& base, const std::filesystem::path& target) {
    const std::vector<std::string> base_names = names_of(base.native());
    const std::vector<std::string> names = names_of(target.native());
    if (names.size() < base_names.size() || !std::equal(base_names.begin(), base_names.end(), names.begin())) {
        return {WalkOutcome::climbs, target};
    }
    std::filesystem::path at("/");
    for (const std::string& name : base_names) {
        at /= name;
    }
    ScopedFd holder(::open(at.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat holder_facts {};
    if (!holder.valid() || ::fstat(holder.get(), &holder_facts) != 0) {
        return {outcome_of_error(errno), at};
    }
    // Handed on with a clear walk, and with a target that is itself a link, which whoever acts on
    // it refuses in the folder holding it: that must be the folder reached here as well.
    const auto held = [&]() -> std::shared_ptr<const WalkedFolder> {
        return std::make_shared<WalkedFolder>(std::move(holder), holder_facts);
    };
    for (std::size_t i = base_names.size(); i < names.size(); ++i) {
        const std::string& name = names[i];
        const bool last = i + 1 == names.size();
        at /= name;
        struct stat facts {};
        if (::fstatat(holder.get(), name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) != 0) {
            return {outcome_of_error(errno), at, last};
        }
        if (S_ISLNK(facts.st_mode)) {
            return {WalkOutcome::through_link, at, last, last ? held() : nullptr};
        }
        if (!S_ISDIR(facts.st_mode)) {
            return last ? PathWalk{WalkOutcome::clear, {}, false, held()} : PathWalk{WalkOutcome::missing, at, false};
        }
        ScopedFd next(::openat(holder.get(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next.valid()) {
            const int error = errno;
            // A folder a moment ago: swapped since for a link or a file.
            if (error == ELOOP || error == ENOTDIR) {
                return {WalkOutcome::through_link, at, last, last ? held() : nullptr};
            }
            return {outcome_of_error(error), at, last};
        }
        struct stat opened {};
        if (::fstat(next.get(), &opened) != 0) {
            return {WalkOutcome::unreadable, at, last};
        }
        if (opened.st_ino != facts.st_ino || opened.st_dev != facts.st_dev ||
            is_mount_root(next.get(), holder_facts.st_dev)) {
            return {WalkOutcome::through_link, at, last, last ? held() : nullptr};
        }
        if (last) {
            return {WalkOutcome::clear, {}, false, held()};
        }
        holder = std::move(next);
        holder_facts = opened;
    }
    return {WalkOutcome::clear, {}};
}

}  // namespace sorvanta
