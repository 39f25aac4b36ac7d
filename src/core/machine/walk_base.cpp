#include "core/machine/walk_base.h"

#include <string>
#include <utility>
#include <vector>

#include "core/text/path_text.h"

namespace sorvanta {

namespace {

// The form two paths are compared in: normal, without a trailing separator, in matching_form.
std::string compared(const std::filesystem::path& path) {
    std::string text = matching_form(path.lexically_normal());
    while (text.size() > 1 && (text.back() == '/' || text.back() == '\\') &&
           text != matching_form(path.root_path())) {
        text.pop_back();
    }
    return text;
}

bool is_at_or_inside(const std::string& path, const std::string& place) {
    if (!path.starts_with(place)) {
        return false;
    }
    return path.size() == place.size() || place.ends_with('/') || place.ends_with('\\') ||
           path[place.size()] == '/' || path[place.size()] == '\\';
}

std::vector<std::filesystem::path> bases_of(const Machine& machine) {
    const StandardFolders& folders = machine.folders;
    const LinuxFolders& linux = machine.linux_folders;
    std::vector<std::filesystem::path> bases{folders.user_profile, folders.local_app_data, folders.app_data,
                                             folders.local_low,    folders.temp_dir,       folders.system_root,
                                             linux.home,           linux.cache,            linux.config,
                                             linux.data,           linux.temp};
    if (machine.system_base) {
        bases.push_back(*machine.system_base);
    }
    // The folders of projects the user named, as the user named them.
    bases.insert(bases.end(), machine.project_roots.begin(), machine.project_roots.end());
    // The known folders are where the system says they are (under Wine, Documents is a link into
    // the Unix home): trusted as the picture took them, as the standard folders are.
    for (const auto* trusted : {&machine.protected_folders.system_trees, &machine.protected_folders.personal}) {
        bases.insert(bases.end(), trusted->begin(), trusted->end());
    }
    return bases;
}

}  // namespace

WalkBases::WalkBases(const Machine& machine) {
    for (std::filesystem::path& base : bases_of(machine)) {
        // A ".." in a folder's own spelling would make the walk refuse all below it; a shallower
        // folder, or the root, is walked from instead.
        if (base.empty() || !base.is_absolute() || climbs_out(base)) {
            continue;
        }
        std::string form = compared(base);
        bases_.emplace_back(std::move(base), std::move(form));
    }
}

std::filesystem::path WalkBases::base_of(const std::filesystem::path& target) const {
    const std::string place = compared(target);
    const std::filesystem::path* deepest = nullptr;
    std::size_t deepest_length = 0;
    for (const auto& [base, form] : bases_) {
        if (form.size() > deepest_length && is_at_or_inside(place, form)) {
            deepest = &base;
            deepest_length = form.size();
        }
    }
    return deepest != nullptr ? *deepest : std::filesystem::path();
}

PathWalk WalkBases::walk_to(const std::filesystem::path& target) const { return walk_path(base_of(target), target); }

std::filesystem::path walk_base(const Machine& machine, const std::filesystem::path& target) {
    return WalkBases(machine).base_of(target);
}

PathWalk walk_from_base(const Machine& machine, const std::filesystem::path& target) {
    return WalkBases(machine).walk_to(target);
}

}  // namespace sorvanta
