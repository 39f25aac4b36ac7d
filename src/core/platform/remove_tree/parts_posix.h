#pragma once

// The parts of the POSIX tree removal, shared by its _posix.cpp files and nothing else.

#include <fcntl.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "core/platform/remove_tree/remove_tree.h"
#include "core/platform/scoped_fd.h"

namespace sorvanta::tree_removal {

constexpr int FOLDER_FLAGS = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

std::error_code last_error();
bool out_of_descriptors(const std::error_code& error);

// One name of a listing, with the type the listing gave it (DT_UNKNOWN when it gave none).
struct Entry {
    std::string name;
    unsigned char type = 0;
};

// A folder of the branch being removed: its descriptor (closed while far from the folder in
// hand), the identity it was opened as, and what is left to do in it.
struct Frame {
    ScopedFd fd;
    FileIdentity identity;
    std::string name;
    std::vector<Entry> entries;
    std::size_t next = 0;
    // Something stayed that should have gone.
    bool kept = false;
    // Something stayed because the keep predicate asked for it.
    bool held = false;
};

// A folder the walk has climbed out of.
struct LeftFolder {
    std::string name;
    bool kept = false;
    bool held = false;
};

// --- Walking with identities (identity_posix.cpp) ---

struct FolderFacts {
    FileIdentity identity;
    bool mount_root = false;
};

std::optional<FolderFacts> facts_of(int fd);

// Whether a folder opened inside the target with these facts is part of it: not another
// filesystem mounted there, on the volume of the folder holding it, and not a protected location.
bool belongs_to_target(const FolderFacts& facts, const FileIdentity& holder,
                       const ProtectedLocations& protected_locations);

// Opens the top folder of a removal, name inside parent_fd, into top and the folder holding it
// into holder, both with their identities (the holder's read from parent_fd unless given); gives
// the outcome of the removal instead when the top is gone, a link, another filesystem or a
// protected location, or cannot be opened.
std::optional<RemovalResult> open_top(int parent_fd, const std::string& name,
                                      const ProtectedLocations& protected_locations, Frame& holder, Frame& top,
                                      const std::optional<FileIdentity>& parent_identity = std::nullopt);

// Opens the folder name inside parent_fd for listing; a link in its place is never followed.
std::error_code open_folder_at(int parent_fd, const std::string& name, ScopedFd& fd);

// Reads the whole listing of the folder behind fd into entries, "." and ".." left out.
std::error_code read_entries(int fd, std::span<char> buffer, std::vector<Entry>& entries);

// Adds the owner's write permission to the folder behind fd: on POSIX that is what stands
// between a read-only folder and the removal of its entries.
void add_owner_write(int fd);

// Same, for a folder that cannot be opened for listing.
void add_owner_write_at(int parent_fd, const std::string& name);

// --- The descriptor budget (branch_posix.cpp) ---

// The folders from the one holding the target down to the one in hand: front() holds the folder
// around the target and the next one the target itself. The folders above the in-hand one are
// held open up to a budget; the farther ones are closed and found again through ".." when the
// walk climbs back, so a deep tree cannot exhaust the descriptor limit.
class FolderBranch {
public:
    explicit FolderBranch(const std::filesystem::path& top) : top_(top) {}

    std::size_t size() const { return frames_.size(); }
    Frame& front() { return frames_.front(); }
    Frame& innermost() { return frames_.back(); }

    // Adds a folder below the one in hand, closing the farthest open one when over the budget.
    void descend(Frame frame);

    // Makes sure the parent of the folder in hand is open, reopening it through the child's ".."
    // only if it is still the same folder; false when it is not.
    bool parent_open();

    // Drops the folder in hand, closing it, and gives its name and whether anything stayed in it.
    LeftFolder leave_innermost();

    // Closes the open folder farthest from the one in hand and shrinks the budget to match; false
    // when only the folder in hand is left open. Lack of descriptors slows a removal, it never
    // stops one.
    bool release_for_descriptor();

    // The path of leaf inside the folder in hand (of the folder itself when leaf is empty).
    std::filesystem::path path_of(const std::string& leaf) const;

    static constexpr std::size_t OPEN_FOLDER_BUDGET = 64;

private:
    const std::filesystem::path& top_;
    std::vector<Frame> frames_;
    std::size_t open_budget_ = OPEN_FOLDER_BUDGET;
};

// --- Deleting (unlink_posix.cpp) ---

// Unlinks the entry inside dir_fd. A regular file's size, read just before the unlink, is added
// to removed_bytes once the unlink succeeds: only what really went counts as freed.
std::error_code unlink_counted(int dir_fd, const Entry& entry, std::int64_t& removed_bytes);

// Removes the emptied folder name inside parent_fd.
std::error_code remove_empty_folder(int parent_fd, const std::string& name);

// --- The walk (walker_posix.cpp) ---

inline constexpr int SHARED_LEVELS = 5;

struct RemoverOptions {
    // Share the folders right under the top between threads, and theirs in turn, this many
    // levels down: deep enough to reach the wide levels of a cache's tree.
    int shared_levels = SHARED_LEVELS;
    // Empty the top folder but leave it in place.
    bool keep_top = false;
    // The folder holding the top belongs to the target too (a helper's share of the target), so
    // its read-only state may be cleared like any other folder of the target.
    bool holder_in_target = false;
    // With keep_top: asked about each entry of the top folder; those it spares stay.
    const SpareEntry* spare_top_entries = nullptr;
    // Asked about every entry below the top; those it keeps stay, with the folders holding them.
    const KeepEntry* keep_entries = nullptr;
};

// Removes one folder, reached as name inside parent_fd, depth first without recursion.
class PosixTreeRemover {
public:
    PosixTreeRemover(const std::filesystem::path& top, const ProtectedLocations& protected_locations,
                     const RetryHook& hook, RemoverOptions options)
        : top_(top), protected_(protected_locations), hook_(hook), options_(options), branch_(top) {}

    // parent_identity, when the caller has it open already, saves reading it again.
    RemovalResult run(int parent_fd, const std::string& name,
                      const std::optional<FileIdentity>& parent_identity = std::nullopt);

private:
    bool list(Frame& frame);
    void delete_entry(Frame& frame, const Entry& entry);
    void enter(Frame& frame, const std::string& name);
    bool climb();
    void spare_top_entries(Frame& top);
    // Whether keep_entries leaves the entry where it is; an entry whose age cannot be read stays.
    bool keeps(Frame& frame, const Entry& entry);

    const std::filesystem::path& top_;
    const ProtectedLocations& protected_;
    const RetryHook& hook_;
    const RemoverOptions options_;
    FolderBranch branch_;
    std::int64_t removed_bytes_ = 0;
    std::int64_t spared_entries_ = 0;
    std::int64_t kept_entries_ = 0;
    // Not cleared: a remover is made for every folder of the levels it shares.
    static constexpr std::size_t BUFFER_SIZE = 64 * 1024;
    std::unique_ptr<char[]> buffer_ = std::make_unique_for_overwrite<char[]>(BUFFER_SIZE);
};

// --- Side by side (side_by_side_posix.cpp) ---

// Removes the folders listed right under the top, each as a target of its own sharing its
// subfolders below to shared_levels - 1, on this thread and helpers recruited while folders wait,
// and takes them off top.entries; the other entries stay for the caller. Gives the bytes removed;
// top.kept is set when anything stayed.
std::int64_t remove_subfolders_side_by_side(Frame& top, const std::filesystem::path& top_path,
                                            const ProtectedLocations& protected_locations, const RetryHook& hook,
                                            int shared_levels);

}  // namespace sorvanta::tree_removal
