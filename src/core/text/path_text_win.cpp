#include "core/text/path_text.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <vector>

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

// What a Win32 call that fills a buffer of characters returns, or nothing when it fails.
template <typename Call>
std::optional<std::wstring> filled(const Call& call) {
    std::wstring text(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 3; ++attempt) {
        const DWORD length = call(text.data(), static_cast<DWORD>(text.size()));
        if (length == 0) {
            return std::nullopt;
        }
        if (length < text.size()) {
            text.resize(length);
            return text;
        }
        // Too small: the length asked for counts the terminating null.
        text.assign(length, L'\0');
    }
    return std::nullopt;
}

std::wstring lower_case(const std::wstring& text) {
    if (text.empty()) {
        return text;
    }
    const int length = static_cast<int>(text.size());
    std::wstring lowered(text.size(), L'\0');
    const int written =
        LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, text.c_str(), length, lowered.data(), length, nullptr,
                      nullptr, 0);
    return written == length ? lowered : text;
}

std::wstring plain_text(std::wstring text) {
    std::replace(text.begin(), text.end(), L'/', L'\\');
    if (text.starts_with(L"\\\\?\\UNC\\")) {
        return L"\\\\" + text.substr(8);
    }
    if (text.starts_with(L"\\\\?\\")) {
        return text.substr(4);
    }
    return text;
}

}  // namespace

std::filesystem::path real_spelling(const std::filesystem::path& path) {
    const std::wstring plain = plain_text(path.native());
    if (!std::filesystem::path(plain).is_absolute()) {
        return std::filesystem::path(plain).lexically_normal();
    }
    // As Windows opens it: "." and ".." resolved, trailing dots and spaces gone.
    const std::filesystem::path full = filled([&](wchar_t* buffer, DWORD size) {
                                           return GetFullPathNameW(plain.c_str(), size, buffer, nullptr);
                                       }).value_or(plain);
    std::vector<std::filesystem::path> rest;
    for (std::filesystem::path at = full;; at = at.parent_path()) {
        const auto long_form = filled([&](wchar_t* buffer, DWORD size) {
            return GetLongPathNameW(at.c_str(), buffer, size);
        });
        if (long_form) {
            std::filesystem::path spelled(*long_form);
            for (auto part = rest.rbegin(); part != rest.rend(); ++part) {
                spelled /= *part;
            }
            return spelled;
        }
        if (!at.has_relative_path()) {
            return full;
        }
        rest.push_back(at.filename());
    }
}

std::filesystem::path without_extended_prefix(const std::filesystem::path& path) { return plain_text(path.native()); }

std::string path_to_utf8(const std::filesystem::path& path) { return wide_to_utf8(path.native()); }

std::string last_component_utf8(const std::filesystem::path& path) { return wide_to_utf8(path.filename().native()); }

std::string matching_form(const std::filesystem::path& path) {
    std::wstring lowered = path.native();
    if (!lowered.empty()) {
        CharLowerBuffW(lowered.data(), static_cast<DWORD>(lowered.size()));
    }
    return wide_to_utf8(lowered);
}

std::string lower_case_name(const std::filesystem::path& name) { return wide_to_utf8(lower_case(name.native())); }

}  // namespace sorvanta
