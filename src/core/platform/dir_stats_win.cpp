#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

#include "core/platform/dir_stats.h"
#include "core/platform/dir_stats_walk.h"
#include "core/platform/win_long_path.h"

namespace sorvanta {

namespace {

// Owns a search handle from FindFirstFileExW.
class FindHandle {
public:
    explicit FindHandle(HANDLE handle) : handle_(handle) {}
    ~FindHandle() {
        if (valid()) {
            FindClose(handle_);
        }
    }
    FindHandle(const FindHandle&) = delete;
    FindHandle& operator=(const FindHandle&) = delete;

    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }

private:
    HANDLE handle_;
};

// Opens a listing of dir with the sizes carried in its entries, fetched in large batches.
FindHandle find_first(const std::wstring& dir, WIN32_FIND_DATAW& data) {
    return FindHandle(FindFirstFileExW(child_path(dir, L"*").c_str(), FindExInfoBasic, &data, FindExSearchNameMatch,
                                       nullptr, FIND_FIRST_EX_LARGE_FETCH));
}

bool is_dot_or_dot_dot(const wchar_t* name) {
    return name[0] == L'.' && (name[1] == L'\0' || (name[1] == L'.' && name[2] == L'\0'));
}

// Reparse points (links, junctions, mount points, cloud placeholders) are never followed.
EntryKind kind_of(DWORD attributes) {
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return EntryKind::OTHER;
    }
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? EntryKind::DIRECTORY : EntryKind::FILE;
}

std::int64_t size_of(DWORD high, DWORD low) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32U) | low);
}

// FILETIME counts 100 ns ticks from 1601-01-01 UTC.
std::int64_t unix_seconds(const FILETIME& time) {
    constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    constexpr std::int64_t SECONDS_FROM_1601_TO_1970 = 11'644'473'600;
    const auto ticks = static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32U) |
                                                 time.dwLowDateTime);
    return ticks / TICKS_PER_SECOND - SECONDS_FROM_1601_TO_1970;
}

ListedEntry listed_entry(std::filesystem::path name, DWORD attributes, DWORD size_high, DWORD size_low,
                         const FILETIME& written) {
    const EntryKind kind = kind_of(attributes);
    if (kind == EntryKind::OTHER) {
        return {std::move(name), kind, 0, 0};
    }
    const std::int64_t size = kind == EntryKind::FILE ? size_of(size_high, size_low) : 0;
    return {std::move(name), kind, size, unix_seconds(written)};
}

struct PendingDir {
    std::wstring path;  // extended (\\?\) form, so depth is not limited by MAX_PATH
    int depth = 1;
};

class TreeVisitor {
public:
    explicit TreeVisitor(int max_depth) : max_depth_(max_depth) {}

    void operator()(PendingDir dir, std::vector<PendingDir>& subfolders, DirStats& tally) const {
        WIN32_FIND_DATAW data;
        const FindHandle find = find_first(dir.path, data);
        if (!find.valid()) {
            return;
        }
        dir_walk::run_listing_read_hook();
        const bool descend = dir.depth < max_depth_;
        do {
            if (is_dot_or_dot_dot(data.cFileName)) {
                continue;
            }
            switch (kind_of(data.dwFileAttributes)) {
                case EntryKind::FILE:
                    tally.total_bytes += size_of(data.nFileSizeHigh, data.nFileSizeLow);
                    tally.file_count += 1;
                    break;
                case EntryKind::DIRECTORY:
                    if (descend) {
                        subfolders.push_back({child_path(dir.path, data.cFileName), dir.depth + 1});
                    }
                    break;
                case EntryKind::OTHER:
                    break;
            }
        } while (FindNextFileW(find.get(), &data));
    }

private:
    int max_depth_;
};

}  // namespace

namespace dir_walk {

// Handles are not limited the way POSIX descriptors are.
int walkers_allowed() { return WALKERS_FOR_THE_DISK; }

DirStats measure_tree(const std::filesystem::path& path, int max_depth) {
    std::wstring extended = extended_path(path);
    if (extended.empty()) {
        return {};
    }
    return SharedWalk<PendingDir, TreeVisitor>(PendingDir{std::move(extended), 1}, TreeVisitor(max_depth)).run();
}

}  // namespace dir_walk

bool list_directory(const std::filesystem::path& dir, const std::function<void(const ListedEntry&)>& visit) {
    const std::wstring extended = extended_path(dir);
    if (extended.empty()) {
        return false;
    }
    WIN32_FIND_DATAW data;
    const FindHandle find = find_first(extended, data);
    if (!find.valid()) {
        return false;
    }
    do {
        if (is_dot_or_dot_dot(data.cFileName)) {
            continue;
        }
        visit(listed_entry(data.cFileName, data.dwFileAttributes, data.nFileSizeHigh, data.nFileSizeLow,
                           data.ftLastWriteTime));
    } while (FindNextFileW(find.get(), &data));
    return GetLastError() == ERROR_NO_MORE_FILES;
}

// A Windows listing tells every entry's kind, size and times in one go: nothing is saved by asking less.
bool list_kinds(const std::filesystem::path& dir, const std::function<void(const ListedEntry&)>& visit) {
    return list_directory(dir, visit);
}

std::optional<ListedEntry> examine_path(const std::filesystem::path& path) {
    if (path.empty()) {
        return std::nullopt;
    }
    const std::wstring extended = extended_path(path);
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (extended.empty() || !GetFileAttributesExW(extended.c_str(), GetFileExInfoStandard, &data)) {
        return std::nullopt;
    }
    return listed_entry(path.filename(), data.dwFileAttributes, data.nFileSizeHigh, data.nFileSizeLow,
                        data.ftLastWriteTime);
}

}  // namespace sorvanta
