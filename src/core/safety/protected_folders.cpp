#include "core/safety/protected_folders.h"

#include "core/platform/dir_stats.h"
#include "core/safety/protected_paths.h"
#include "core/safety/user_folders.h"

namespace sorvanta {

ProtectedFolders protected_folders_of(const StandardFolders& standard, bool windows_profile) {
    ProtectedFolders folders;
    folders.guarded = system_protected_folders();
    for (const auto& folder : {standard.user_profile, standard.system_root}) {
        if (!folder.empty()) {
            folders.guarded.push_back(folder);
        }
    }
    // Profiles sit side by side (C:\Users\*, /home/*): the profile's neighbours are other
    // people's profiles, unless the profile hangs straight off a root (/root).
    if (const auto parent = standard.user_profile.parent_path();
        !standard.user_profile.empty() && !parent.empty() && !is_filesystem_root(parent)) {
        list_directory(parent, [&](const ListedEntry& entry) {
            if (entry.kind == EntryKind::DIRECTORY) {
                folders.guarded.push_back(parent / entry.name);
            }
        });
    }
    folders.system_trees = system_trees();
    folders.tree_exceptions = system_tree_exceptions();
    if (!standard.system_root.empty()) {
        folders.system_trees.push_back(standard.system_root);
        folders.tree_exceptions.push_back(standard.system_root / "Temp");
    }
    add_user_folders(folders, standard, windows_profile);
    return folders;
}

void add_environment_folders(std::vector<std::filesystem::path>& folders, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (const auto value = read_environment_path(name); value && value->is_absolute()) {
            folders.push_back(*value);
        }
    }
}

}  // namespace sorvanta
