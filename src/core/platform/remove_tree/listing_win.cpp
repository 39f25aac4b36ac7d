#include "core/platform/remove_tree/listing_win.h"

#include "core/platform/win_long_path.h"

namespace sorvanta::win_removal {

namespace {

// Windows counts 100-nanosecond steps from 1601-01-01 UTC.
std::int64_t seconds_since_1970(const LARGE_INTEGER& time) {
    constexpr std::int64_t STEPS_PER_SECOND = 10'000'000;
    constexpr std::int64_t SECONDS_FROM_1601_TO_1970 = 11'644'473'600;
    return time.QuadPart / STEPS_PER_SECOND - SECONDS_FROM_1601_TO_1970;
}

}  // namespace

std::error_code list_folder(HANDLE folder, std::vector<Entry>& entries) {
    entries.clear();
    std::vector<LONGLONG> buffer(64 * 1024 / sizeof(LONGLONG));
    FILE_INFO_BY_HANDLE_CLASS kind = FileIdBothDirectoryRestartInfo;
    for (;;) {
        if (!GetFileInformationByHandleEx(folder, kind, buffer.data(),
                                          static_cast<DWORD>(buffer.size() * sizeof(LONGLONG)))) {
            const DWORD error = GetLastError();
            return error == ERROR_NO_MORE_FILES ? std::error_code{} : win_error(error);
        }
        kind = FileIdBothDirectoryInfo;
        const auto* bytes = reinterpret_cast<const unsigned char*>(buffer.data());
        for (;;) {
            const auto* info = reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(bytes);
            const std::wstring name(info->FileName, info->FileNameLength / sizeof(wchar_t));
            if (name != L"." && name != L"..") {
                entries.push_back({name, info->FileAttributes, static_cast<std::uint64_t>(info->FileId.QuadPart),
                                   seconds_since_1970(info->LastWriteTime)});
            }
            if (info->NextEntryOffset == 0) {
                break;
            }
            bytes += info->NextEntryOffset;
        }
    }
}

std::optional<Entry> find_entry(HANDLE folder, const std::wstring& name) {
    std::vector<Entry> entries;
    if (const std::error_code error = list_folder(folder, entries)) {
        SetLastError(static_cast<DWORD>(error.value()));
        return std::nullopt;
    }
    std::optional<Entry> found;
    for (Entry& entry : entries) {
        if (entry.name == name) {
            return std::move(entry);
        }
        if (!found && same_name(entry.name, name)) {
            found = std::move(entry);
        }
    }
    return found ? found : Entry{};
}

// Windows opens a link itself here; Wine follows Unix links, even lists a link to a file as the
// file, and would delete the target through such a handle. Its object name gives it away.
bool is_listed_entry(HANDLE handle, const HandleFacts& facts, const std::wstring& folder_name, const Entry& entry) {
    if ((entry.file_id != 0 && facts.identity.file != entry.file_id) || folder_name.empty() || entry.name.empty()) {
        return false;
    }
    const std::wstring reported = object_name_of(handle);
    const std::wstring expected = child_path(folder_name, entry.name);
    if (same_name(reported, expected)) {
        return true;
    }
    // Wine reports "x." and "x " as "x", the name of another entry that a link may lead to: the
    // handle is the listed entry only if the object truly called by the reported name is not it.
    if (!same_name(reported, as_wine_reports(expected))) {
        return false;
    }
    const Opened other = open_relative(nullptr, reported, FILE_READ_ATTRIBUTES | SYNCHRONIZE, 0);
    if (!other.handle.valid()) {
        // Nothing is called so, or nothing could be ("\..\" in it): the handle is not such an object.
        return is_gone(other.error) || other.error.value() == ERROR_INVALID_NAME ||
               other.error.value() == ERROR_BAD_PATHNAME;
    }
    const auto other_facts = facts_of(other.handle.get());
    return other_facts && other_facts->identity != facts.identity;
}

}  // namespace sorvanta::win_removal
