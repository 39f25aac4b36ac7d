#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

// The walk behind the space map: every entry of a tree listed once, on the measurement's shared
// walkers, with what its listing tells of the space it takes. Nothing is opened but folders.
namespace sorvanta {

enum class UsageEntryKind : std::uint8_t {
    FILE,
    FOLDER,
    // A link, junction, mount point, device or other entry that is shown as it is, never followed.
    LEAF,
};

struct UsageEntry {
    std::string_view name;  // POSIX: the name's bytes as they are; Windows: UTF-8
    UsageEntryKind kind = UsageEntryKind::FILE;
    std::int64_t logical_bytes = 0;
    std::int64_t allocated_bytes = 0;
    std::int64_t modified_seconds = 0;  // since 1970-01-01 UTC
    // Set when the file has more than one name; then volume and index tell the file itself.
    bool shared = false;
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    // A cloud file whose content is elsewhere: counted by what it takes on disk, never opened.
    bool placeholder = false;
};

class UsageListener {
public:
    virtual ~UsageListener() = default;
    // Called once per folder, from several walkers at once. For every FOLDER entry, in order, it
    // appends the number the walk is to list that folder under.
    virtual void listed(std::uint32_t folder, std::span<const UsageEntry> entries, std::vector<std::uint32_t>& descend) = 0;
    // The folder could not be listed, or not to its end (the entries before the failure stand).
    virtual void unreadable(std::uint32_t folder) = 0;
    // The root's own entry, before its listing.
    virtual void root_listed(const UsageEntry& self) = 0;
    // Checked before each folder is listed; once true, folders still waiting are left unlisted.
    virtual bool stopped() const = 0;
};

// Lists root (a folder, not a link), numbered 0, and every folder below it on one volume.
void walk_usage(const std::filesystem::path& root, UsageListener& listener);

// A name as the walk gave it, back as a path component.
std::filesystem::path usage_name_path(std::string_view name);

}  // namespace sorvanta
