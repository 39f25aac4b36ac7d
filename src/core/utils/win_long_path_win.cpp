#include <windows.h>
#include <winternl.h>

#include <vector>

#include "core/utils/win_long_path.h"

namespace sorvanta {

namespace {

constexpr std::wstring_view EXTENDED = L"\\\\?\\";
constexpr std::wstring_view UNC = L"UNC\\";

}  // namespace

std::wstring extended_path(const std::filesystem::path& path) {
    const std::wstring& text = path.native();
    if (text.starts_with(EXTENDED) || text.starts_with(L"\\\\.\\")) {
        return text;
    }
    const DWORD needed = GetFullPathNameW(text.c_str(), 0, nullptr, nullptr);
    if (needed == 0) {
        return {};
    }
    std::wstring full(needed, L'\0');
    const DWORD written = GetFullPathNameW(text.c_str(), needed, full.data(), nullptr);
    if (written == 0 || written >= needed) {
        return {};
    }
    full.resize(written);
    if (full.starts_with(L"\\\\")) {
        return std::wstring(EXTENDED) + std::wstring(UNC) + full.substr(2);
    }
    return std::wstring(EXTENDED) + full;
}

std::size_t extended_root_length(const std::wstring& extended) {
    std::size_t position = EXTENDED.size();
    int components = 1;
    if (extended.compare(position, UNC.size(), UNC) == 0) {
        position += UNC.size();
        components = 2;
    }
    for (int i = 0; i < components; ++i) {
        const std::size_t separator = extended.find(L'\\', position);
        if (separator == std::wstring::npos) {
            return extended.size();
        }
        position = separator + (i + 1 < components ? 1 : 0);
    }
    return position;
}

std::wstring final_path_of(HANDLE handle) {
    std::wstring name(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        const DWORD length = GetFinalPathNameByHandleW(handle, name.data(), static_cast<DWORD>(name.size()),
                                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0) {
            return {};
        }
        if (length < name.size()) {
            name.resize(length);
            return name;
        }
        name.resize(length + 1);
    }
    return {};
}

std::wstring object_name_of(HANDLE handle) {
    std::vector<LONGLONG> buffer(1024);
    for (int attempt = 0; attempt < 2; ++attempt) {
        ULONG needed = 0;
        const auto size = static_cast<ULONG>(buffer.size() * sizeof(LONGLONG));
        const NTSTATUS status = NtQueryObject(handle, ObjectNameInformation, buffer.data(), size, &needed);
        if (status >= 0) {
            const auto* info = reinterpret_cast<const OBJECT_NAME_INFORMATION*>(buffer.data());
            return std::wstring(info->Name.Buffer, info->Name.Length / sizeof(wchar_t));
        }
        if (needed <= size) {
            return {};
        }
        buffer.resize(needed / sizeof(LONGLONG) + 1);
    }
    return {};
}

bool names_entry(const std::wstring& final, const std::wstring& folder, const std::wstring& name) {
    const bool folder_ends_with_separator = !folder.empty() && folder.back() == L'\\';
    const std::size_t prefix = folder.size() + (folder_ends_with_separator ? 0 : 1);
    if (folder.empty() || name.empty() || final.size() != prefix + name.size() ||
        (!folder_ends_with_separator && final[folder.size()] != L'\\')) {
        return false;
    }
    const auto same = [](const wchar_t* a, const wchar_t* b, std::size_t length) {
        return CompareStringOrdinal(a, static_cast<int>(length), b, static_cast<int>(length), TRUE) == CSTR_EQUAL;
    };
    return same(final.data(), folder.data(), folder.size()) && same(final.data() + prefix, name.data(), name.size());
}

}  // namespace sorvanta
