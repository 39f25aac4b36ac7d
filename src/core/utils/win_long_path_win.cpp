#include <windows.h>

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

}  // namespace sorvanta
