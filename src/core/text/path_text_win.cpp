#include "core/text/path_text.h"

#include <windows.h>

namespace sorvanta {

namespace {

std::string wide_to_utf8(const std::wstring& wide) {
    if (wide.empty()) {
        return {};
    }
    // Without WC_ERR_INVALID_CHARS, lone surrogates become U+FFFD instead of failing.
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                         nullptr, nullptr);
    if (size <= 0) {
        return {};
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size, nullptr,
                        nullptr);
    return text;
}

}  // namespace

std::string path_to_utf8(const std::filesystem::path& path) { return wide_to_utf8(path.native()); }

std::string last_component_utf8(const std::filesystem::path& path) { return wide_to_utf8(path.filename().native()); }

std::string matching_form(const std::filesystem::path& path) {
    std::wstring lowered = path.native();
    if (!lowered.empty()) {
        CharLowerBuffW(lowered.data(), static_cast<DWORD>(lowered.size()));
    }
    return wide_to_utf8(lowered);
}

}  // namespace sorvanta
