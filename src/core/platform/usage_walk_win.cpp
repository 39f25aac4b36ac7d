#include <windows.h>

#include <deque>
#include <string>

#include "core/platform/dir_stats_walk.h"
#include "core/platform/scoped_handle.h"
#include "core/platform/usage_walk.h"
#include "core/platform/win_long_path.h"
#include "core/text/path_text.h"

namespace sorvanta {

namespace {

constexpr DWORD RECALL_ATTRIBUTES = FILE_ATTRIBUTE_OFFLINE | 0x00040000U /* RECALL_ON_OPEN */ |
                                    0x00400000U /* RECALL_ON_DATA_ACCESS */;
constexpr DWORD CLOUD_TAG_MASK = 0xFFFF0FFFU;
constexpr DWORD CLOUD_TAG = 0x9000001AU;

bool is_dot_or_dot_dot(std::wstring_view name) { return name == L"." || name == L".."; }

// FILETIME-style ticks of 100 ns from 1601-01-01 UTC, as seconds from 1970.
std::int64_t unix_seconds(LARGE_INTEGER ticks) {
    constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    constexpr std::int64_t SECONDS_FROM_1601_TO_1970 = 11'644'473'600;
    return ticks.QuadPart / TICKS_PER_SECOND - SECONDS_FROM_1601_TO_1970;
}

std::string utf8_of(std::wstring_view name) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, name.data(), static_cast<int>(name.size()), text.data(), length, nullptr, nullptr);
    return text;
}

// A folder is opened to be listed and nothing else; a reparse point is opened as itself.
ScopedHandle open_folder(const std::wstring& path) {
    return ScopedHandle(CreateFileW(path.c_str(), FILE_LIST_DIRECTORY | SYNCHRONIZE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

struct PendingFolder {
    std::wstring path;  // extended (\\?\) form
    std::uint32_t number = 0;
};

// Entries come from FILE_ID_BOTH_DIR_INFO: the listing itself carries each entry's allocation,
// identity and attributes, so no file is opened, and a cloud file is never recalled.
class UsageVisitor {
public:
    explicit UsageVisitor(UsageListener& listener) : listener_(&listener) {}

    void operator()(PendingFolder folder, std::vector<PendingFolder>& subfolders, DirStats&) {
        if (listener_->stopped()) {
            return;
        }
        const ScopedHandle handle = open_folder(folder.path);
        if (!handle.valid()) {
            listener_->unreadable(folder.number);
            return;
        }
        if (buffer_.empty()) {
            buffer_.resize(BUFFER_SIZE);
        }
        entries_.clear();
        names_.clear();
        wide_names_.clear();
        bool complete = true;
        FILE_INFO_BY_HANDLE_CLASS request = FileIdBothDirectoryRestartInfo;
        for (;;) {
            if (!GetFileInformationByHandleEx(handle.get(), request, buffer_.data(), static_cast<DWORD>(buffer_.size()))) {
                complete = GetLastError() == ERROR_NO_MORE_FILES;
                break;
            }
            request = FileIdBothDirectoryInfo;
            dir_walk::run_listing_read_hook();
            for (std::size_t offset = 0;;) {
                const auto* info = reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(buffer_.data() + offset);
                const std::wstring_view name(info->FileName, info->FileNameLength / sizeof(wchar_t));
                if (!is_dot_or_dot_dot(name)) {
                    names_.push_back(utf8_of(name));
                    wide_names_.emplace_back(name);
                    entries_.push_back(entry_of(*info));
                }
                if (info->NextEntryOffset == 0) {
                    break;
                }
                offset += info->NextEntryOffset;
            }
        }
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            entries_[i].name = names_[i];
        }
        descend_.clear();
        listener_->listed(folder.number, entries_, descend_);
        std::size_t next = 0;
        for (std::size_t i = 0; i < entries_.size() && next < descend_.size(); ++i) {
            if (entries_[i].kind == UsageEntryKind::FOLDER) {
                subfolders.push_back({child_path(folder.path, wide_names_[i]), descend_[next++]});
            }
        }
        if (!complete) {
            listener_->unreadable(folder.number);
        }
    }

private:
    static UsageEntry entry_of(const FILE_ID_BOTH_DIR_INFO& info) {
        UsageEntry entry;
        const DWORD attributes = info.FileAttributes;
        entry.logical_bytes = info.EndOfFile.QuadPart;
        entry.allocated_bytes = info.AllocationSize.QuadPart;
        entry.modified_seconds = unix_seconds(info.LastWriteTime);
        entry.placeholder = (attributes & RECALL_ATTRIBUTES) != 0;
        const bool reparse = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        // For a reparse point the listing's EaSize holds its tag.
        const bool cloud = reparse && (info.EaSize & CLOUD_TAG_MASK) == CLOUD_TAG;
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            // A cloud folder whose listing is here is walked; one that would be fetched to be
            // listed, and every link, junction and mount point, is a leaf.
            const bool walk = !reparse || (cloud && (attributes & RECALL_ATTRIBUTES) == 0);
            entry.kind = walk ? UsageEntryKind::FOLDER : UsageEntryKind::LEAF;
            entry.logical_bytes = 0;
            entry.allocated_bytes = 0;
        } else {
            entry.kind = reparse && !cloud ? UsageEntryKind::LEAF : UsageEntryKind::FILE;
            entry.index = static_cast<std::uint64_t>(info.FileId.QuadPart);
        }
        return entry;
    }

    static constexpr std::size_t BUFFER_SIZE = 64 * 1024;
    UsageListener* listener_;
    std::vector<unsigned char> buffer_;
    std::vector<UsageEntry> entries_;
    std::deque<std::string> names_;
    std::vector<std::wstring> wide_names_;
    std::vector<std::uint32_t> descend_;
};

}  // namespace

// A listing does not tell how many names a file has, and asking would open every file: on
// Windows each name of a hard-linked file counts, as Explorer counts it.
void walk_usage(const std::filesystem::path& root, UsageListener& listener) {
    const std::wstring extended = extended_path(root);
    const DWORD attributes = extended.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(extended.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        listener.unreadable(0);
        return;
    }
    listener.root_listed(UsageEntry{});
    dir_walk::SharedWalk<PendingFolder, UsageVisitor>(PendingFolder{extended, 0}, UsageVisitor(listener)).run();
}

std::filesystem::path usage_name_path(std::string_view name) { return path_from_utf8(name); }

}  // namespace sorvanta
