#include <windows.h>

#include "core/platform/file_head.h"
#include "core/platform/scoped_handle.h"
#include "core/platform/win_long_path.h"

namespace sorvanta {

std::string read_file_head(const std::filesystem::path& path, std::size_t max_bytes) {
    const std::wstring extended = extended_path(path);
    if (extended.empty()) {
        return {};
    }
    // Opened on the entry itself, never through a reparse point at its end, and shared with every
    // program that has it open, so a file in use is still read.
    const ScopedHandle file(CreateFileW(extended.c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file.valid() || GetFileType(file.get()) != FILE_TYPE_DISK || !GetFileInformationByHandle(file.get(), &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
        return {};
    }
    std::string head(max_bytes, '\0');
    DWORD got = 0;
    if (!ReadFile(file.get(), head.data(), static_cast<DWORD>(head.size()), &got, nullptr)) {
        return {};
    }
    head.resize(got);
    return head;
}

}  // namespace sorvanta
