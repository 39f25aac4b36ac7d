#include "core/safety/protected_paths.h"

#include <algorithm>
#include <string_view>

#include "core/platform/standard_folders.h"

namespace sorvanta {

namespace {

bool is_named_like_temporary(const std::filesystem::path& name) {
    const auto& text = name.native();
    const auto equals = [&](std::string_view word) {
        return text.size() == word.size() && std::equal(text.begin(), text.end(), word.begin(), [](auto a, char b) {
                   const auto folded = a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a;
                   return folded == static_cast<decltype(folded)>(b);
               });
    };
    return equals("temp") || equals("tmp");
}

// The folder's own name as spelled, with "." and ".." worked out and trailing separators dropped.
std::filesystem::path spelled_name(const std::filesystem::path& folder) {
    std::filesystem::path normal = folder.lexically_normal();
    if (normal.filename().empty()) {
        normal = normal.parent_path();
    }
    return normal.filename();
}

void insert_identity(std::set<FileIdentity>& set, const std::filesystem::path& folder) {
    if (const auto identity = identity_of(folder)) {
        set.insert(*identity);
    }
}

}  // namespace

ProtectedLocations ProtectedLocations::of(const ProtectedFolders& folders) {
    ProtectedLocations locations;
    for (const auto& folder : folders.guarded) {
        locations.protect(folder);
    }
    for (const auto& folder : folders.user_trees) {
        locations.protect_user_tree(folder);
    }
    for (const auto& folder : folders.system_trees) {
        locations.protect_tree(folder);
    }
    for (const auto& folder : folders.tree_exceptions) {
        locations.except_from_trees(folder);
    }
    for (const auto& folder : folders.default_temporary) {
        locations.add_default_temporary_folder(folder);
    }
    for (const auto& folder : folders.app_data) {
        locations.add_app_data_folder(folder);
    }
    for (const auto& folder : folders.personal) {
        locations.add_personal_folder(folder);
    }
    return locations;
}

ProtectedLocations ProtectedLocations::of_this_system() {
    return of(protected_folders_of(read_standard_folders(), windows_catalogue_applies()));
}

void ProtectedLocations::protect(const std::filesystem::path& folder) {
    for (const FileIdentity& identity : identities_up_to_root(folder)) {
        identities_.insert(identity);
    }
}

void ProtectedLocations::protect_tree(const std::filesystem::path& folder) { insert_identity(trees_, folder); }

void ProtectedLocations::except_from_trees(const std::filesystem::path& folder) {
    insert_identity(tree_exceptions_, folder);
}

void ProtectedLocations::protect_user_tree(const std::filesystem::path& folder) {
    protect(folder);
    insert_identity(user_trees_, folder);
}

void ProtectedLocations::add_default_temporary_folder(const std::filesystem::path& folder) {
    insert_identity(default_temporary_folders_, folder);
}

void ProtectedLocations::add_app_data_folder(const std::filesystem::path& folder) {
    insert_identity(app_data_folders_, folder);
}

void ProtectedLocations::add_personal_folder(const std::filesystem::path& folder) {
    insert_identity(personal_folders_, folder);
}

bool ProtectedLocations::lies_in_personal_folder(const std::filesystem::path& folder) const {
    if (personal_folders_.empty()) {
        return false;
    }
    const std::vector<FileIdentity> chain = identities_up_to_root(folder);
    return std::any_of(chain.begin(), chain.end(),
                       [&](const FileIdentity& identity) { return personal_folders_.contains(identity); });
}

bool ProtectedLocations::guards(const std::filesystem::path& path) const {
    if (is_filesystem_root(path)) {
        return true;
    }
    const auto identity = identity_of(path);
    return identity && covers(*identity);
}

bool ProtectedLocations::forbids_listing(const std::filesystem::path& folder) const {
    if (guards(folder)) {
        return true;
    }
    const std::vector<FileIdentity> chain = identities_up_to_root(folder);
    if (chain.empty() || tree_exceptions_.contains(chain.front())) {
        return false;
    }
    return std::any_of(chain.begin(), chain.end(), [&](const FileIdentity& identity) { return trees_.contains(identity); });
}

// Below a default temporary folder everything is disposable, whatever holds that folder: the
// walk up stops there.
bool ProtectedLocations::lies_in_user_tree(const std::vector<FileIdentity>& chain) const {
    for (const FileIdentity& identity : chain) {
        if (user_trees_.contains(identity)) {
            return true;
        }
        if (default_temporary_folders_.contains(identity)) {
            return false;
        }
    }
    return false;
}

bool ProtectedLocations::is_temporary_folder(const std::filesystem::path& folder) const {
    if (folder.empty() || forbids_listing(folder)) {
        return false;
    }
    const std::vector<FileIdentity> chain = identities_up_to_root(folder);
    if (chain.empty()) {
        return false;
    }
    if (default_temporary_folders_.contains(chain.front())) {
        return true;
    }
    if (lies_in_user_tree(chain) || !is_named_like_temporary(spelled_name(folder))) {
        return false;
    }
    // A link named Temp says nothing of the folder it leads to.
    const auto real_name = real_name_of(folder);
    return real_name && is_named_like_temporary(*real_name);
}

bool ProtectedLocations::is_app_data_folder(const std::filesystem::path& folder) const {
    const std::vector<FileIdentity> chain = identities_up_to_root(folder);
    if (chain.empty() || !app_data_folders_.contains(chain.front())) {
        return false;
    }
    return std::none_of(chain.begin(), chain.end(), [&](const FileIdentity& identity) { return trees_.contains(identity); });
}

bool ProtectedLocations::forbids_emptying(const std::filesystem::path& folder) const {
    if (forbids_listing(folder)) {
        return true;
    }
    return lies_in_user_tree(identities_up_to_root(folder)) && !is_temporary_folder(folder);
}

}  // namespace sorvanta
