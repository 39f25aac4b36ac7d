#include <windows.h>
#include <winternl.h>

#include <vector>

#include "core/platform/win_long_path.h"

namespace sorvanta {

namespace {

constexpr std::wstring_view EXTENDED = L"\\\\?\\";
constexpr std::wstring_view UNC = L"UNC\\";

}  // namespace

namespace {

bool is_separator(wchar_t c) { return c == L'\\' || c == L'/'; }

// The full path GetFullPathNameW gives a path made of nothing but a start (".", "\", "C:"): the
// working folder, its drive's root, or that drive's working folder. No listed name goes through it.
std::wstring full_path_of(const wchar_t* start) {
    const DWORD needed = GetFullPathNameW(start, 0, nullptr, nullptr);
    if (needed == 0) {
        return {};
    }
    std::wstring full(needed, L'\0');
    const DWORD written = GetFullPathNameW(start, needed, full.data(), nullptr);
    if (written == 0 || written >= needed) {
        return {};
    }
    full.resize(written);
    return full;
}

// Splits an absolute path into its extended root ("\\?\C:", "\\?\UNC\server\share") and the rest.
bool split_root(const std::wstring& text, std::wstring& root, std::wstring_view& rest) {
    if (text.size() >= 2 && is_separator(text[0]) && is_separator(text[1])) {
        // \\server\share\...
        std::size_t position = 2;
        std::wstring parts[2];
        for (std::wstring& part : parts) {
            const std::size_t begin = position;
            while (position < text.size() && !is_separator(text[position])) {
                ++position;
            }
            part = text.substr(begin, position - begin);
            if (part.empty()) {
                return false;
            }
            if (position < text.size()) {
                ++position;
            }
        }
        root = std::wstring(EXTENDED) + std::wstring(UNC) + parts[0] + L'\\' + parts[1];
        rest = std::wstring_view(text).substr(position);
        return true;
    }
    if (text.size() >= 3 && text[1] == L':' && is_separator(text[2])) {
        root = std::wstring(EXTENDED) + text.substr(0, 2);
        rest = std::wstring_view(text).substr(3);
        return true;
    }
    return false;
}

}  // namespace

std::wstring extended_path(const std::filesystem::path& path) {
    const std::wstring& given = path.native();
    if (given.starts_with(EXTENDED) || given.starts_with(L"\\\\.\\")) {
        return given;
    }
    std::wstring text = given;
    if (!(text.size() >= 2 && is_separator(text[0]) && is_separator(text[1])) &&
        !(text.size() >= 3 && text[1] == L':' && is_separator(text[2]))) {
        // Relative, drive-relative ("C:x") or drive-rooted ("\x"): resolve only where it starts.
        std::wstring start;
        std::wstring_view remainder = given;
        if (given.size() >= 2 && given[1] == L':') {
            start = given.substr(0, 2);
            remainder.remove_prefix(2);
        } else if (!given.empty() && is_separator(given[0])) {
            start = L"\\";
        } else {
            start = L".";
        }
        text = full_path_of(start.c_str());
        if (text.empty()) {
            return {};
        }
        text += L'\\';
        text += remainder;
    }
    std::wstring root;
    std::wstring_view rest;
    if (!split_root(text, root, rest)) {
        return {};
    }
    std::vector<std::wstring_view> names;
    while (!rest.empty()) {
        std::size_t length = 0;
        while (length < rest.size() && !is_separator(rest[length])) {
            ++length;
        }
        const std::wstring_view name = rest.substr(0, length);
        rest.remove_prefix(length < rest.size() ? length + 1 : length);
        if (name.empty() || name == L".") {
            continue;
        }
        if (name == L"..") {
            if (!names.empty()) {
                names.pop_back();
            }
            continue;
        }
        names.push_back(name);
    }
    std::wstring extended = root;
    for (const std::wstring_view name : names) {
        extended += L'\\';
        extended += name;
    }
    if (names.empty()) {
        extended += L'\\';
    }
    return extended;
}

std::wstring child_path(const std::wstring& folder, std::wstring_view name) {
    std::wstring path = folder;
    if (!path.ends_with(L'\\')) {
        path += L'\\';
    }
    path += name;
    return path;
}

std::filesystem::path plain_path(const std::filesystem::path& path) {
    const std::wstring& text = path.native();
    if (text.starts_with(L"\\\\?\\UNC\\")) {
        return std::filesystem::path(L"\\\\" + text.substr(8));
    }
    if (text.starts_with(L"\\\\?\\") && text.size() >= 6 && text[5] == L':') {
        return std::filesystem::path(text.substr(4));
    }
    return path;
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

bool same_name(std::wstring_view a, std::wstring_view b) {
    return a.size() == b.size() && CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                                        static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

std::wstring as_wine_reports(std::wstring_view name) {
    std::wstring reported;
    reported.reserve(name.size());
    while (true) {
        const std::size_t separator = name.find(L'\\');
        std::wstring_view part = name.substr(0, separator);
        if (separator == std::wstring_view::npos) {
            while (!part.empty() && (part.back() == L'.' || part.back() == L' ')) {
                part.remove_suffix(1);
            }
            reported += part;
            return reported;
        }
        if (part.ends_with(L'.')) {
            part.remove_suffix(1);
        }
        reported += part;
        reported += L'\\';
        name.remove_prefix(separator + 1);
    }
}

std::wstring spelled_object_name(HANDLE handle, const std::wstring& extended) {
    const std::wstring reported = object_name_of(handle);
    const std::size_t root = extended_root_length(extended);
    std::wstring_view names = std::wstring_view(extended).substr(root);
    while (names.ends_with(L'\\')) {
        names.remove_suffix(1);
    }
    if (names.empty() || reported.empty()) {
        return reported;
    }
    // Replace as many trailing names of the report as the path has after its root.
    std::size_t cut = reported.size();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] != L'\\') {
            continue;
        }
        if (cut == 0) {
            return reported;
        }
        cut = reported.rfind(L'\\', cut - 1);
        if (cut == std::wstring::npos) {
            return reported;
        }
    }
    const std::wstring spelled = reported.substr(0, cut) + std::wstring(names);
    return same_name(spelled, reported) || same_name(as_wine_reports(spelled), reported) ? spelled : reported;
}

}  // namespace sorvanta
