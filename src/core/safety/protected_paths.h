#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <vector>

#include "core/safety/protected_folders.h"

namespace sorvanta {

// Which object a path leads to: device and inode, or volume serial and file ID. Two spellings
// of one folder (case, \\?\, "..", 8.3 names, a link to it) have the same identity.
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t file = 0;

    friend auto operator<=>(const FileIdentity&, const FileIdentity&) = default;
};

// Folders that no clean may remove, whatever the environment claims: filesystem and drive roots,
// the Windows folder, the user profile, the home folder, and every folder above one of them.
class ProtectedLocations {
public:
    ProtectedLocations() = default;

    // The objects the folders lead to now.
    static ProtectedLocations of(const ProtectedFolders& folders);
    // The same for the folders of this system around the standard folders the environment names:
    // for tests and tools; the engine takes its folders from the picture of the machine.
    static ProtectedLocations of_this_system();

    // Protects the folder and each folder above it. A folder that cannot be opened adds nothing.
    void protect(const std::filesystem::path& folder);

    bool covers(const FileIdentity& identity) const { return identities_.contains(identity); }

    // Whether the object at path (links followed) is protected or is the root of a filesystem.
    bool guards(const std::filesystem::path& path) const;

    // Marks the folder as the top of a tree of the system's own programs and settings (the
    // Windows folder, Program Files, /usr): its contents are not junk by where they lie. The
    // folder except, inside such a tree, is still an ordinary folder (the Windows temp folder).
    void protect_tree(const std::filesystem::path& folder);
    void except_from_trees(const std::filesystem::path& folder);

    // Whether a standard folder may not have its children listed to make targets, nor be a target
    // itself: it is guarded, or it lies inside a protected tree and is not excepted.
    bool forbids_listing(const std::filesystem::path& folder) const;

    // Marks a folder that holds the user's own files as a whole (the profile, AppData, Local,
    // Roaming, Documents and the other known folders): it is protected, and nothing inside it is
    // temporary merely because a variable names it.
    void protect_user_tree(const std::filesystem::path& folder);
    // The temporary folders the system itself sets up (Local\Temp, the Windows folder's Temp,
    // Wine's profile\Temp): they, and whatever lies in them, may be emptied.
    void add_default_temporary_folder(const std::filesystem::path& folder);
    // The folders application data is kept in (Local and Roaming of a profile).
    void add_app_data_folder(const std::filesystem::path& folder);

    // Whether a folder named by a variable is plainly a temporary one, fit to be emptied: one of
    // the defaults, or a folder named Temp or Tmp outside every user tree; never a protected place.
    bool is_temporary_folder(const std::filesystem::path& folder) const;
    // Whether a folder is one of the application-data folders themselves, the only folders whose
    // children are searched for leftovers.
    bool is_app_data_folder(const std::filesystem::path& folder) const;
    // Whether a folder a clean would empty (keeping the folder) must be left alone.
    bool forbids_emptying(const std::filesystem::path& folder) const;

    // Marks a known folder of a person's own files (see ProtectedFolders::personal).
    void add_personal_folder(const std::filesystem::path& folder);
    // Whether the folder is one of those or lies inside one.
    bool lies_in_personal_folder(const std::filesystem::path& folder) const;

private:
    bool lies_in_user_tree(const std::vector<FileIdentity>& chain) const;

    std::set<FileIdentity> identities_;
    std::set<FileIdentity> trees_;
    std::set<FileIdentity> tree_exceptions_;
    std::set<FileIdentity> user_trees_;
    std::set<FileIdentity> default_temporary_folders_;
    std::set<FileIdentity> app_data_folders_;
    std::set<FileIdentity> personal_folders_;
};

// Platform parts.

// The identities of the folder and of every folder above it, up to its root; empty when the
// folder cannot be opened.
std::vector<FileIdentity> identities_up_to_root(const std::filesystem::path& folder);

// The identity of the object at path, links followed.
std::optional<FileIdentity> identity_of(const std::filesystem::path& path);

// Whether path (links followed) is the root of a filesystem, drive or mounted volume.
bool is_filesystem_root(const std::filesystem::path& path);

// The profile, home and Windows folders this machine knows of, by every source available.
std::vector<std::filesystem::path> system_protected_folders();

// This user's own folders as the system knows them, wherever they were moved (Documents, Saved
// Games, Local, Roaming, the per-user program folder...), and under Wine the Unix home behind it.
std::vector<std::filesystem::path> system_user_folders();

// This user's profile and application-data folders as the system knows them.
struct SystemProfile {
    std::optional<std::filesystem::path> profile;
    std::optional<std::filesystem::path> local;
    std::optional<std::filesystem::path> roaming;
    std::optional<std::filesystem::path> local_low;
};
SystemProfile system_profile_folders();

// The known folders of this user's own files as the system knows them, wherever they were moved.
std::vector<std::filesystem::path> system_personal_folders();

// The name the filesystem gives the object at path once every link on the way is followed.
std::optional<std::filesystem::path> real_name_of(const std::filesystem::path& path);

// The tops of the trees that hold the system's programs and settings, and the folders inside
// them that are still ordinary temporary folders.
std::vector<std::filesystem::path> system_trees();
std::vector<std::filesystem::path> system_tree_exceptions();

}  // namespace sorvanta
