#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>

#include "core/platform/long_names.h"

namespace sorvanta {

namespace {

// The long form of a path that exists, or nothing.
std::optional<std::wstring> long_name_of(const std::wstring& path) {
    std::wstring buffer(path.size() + MAX_PATH, L'\0');
    // The first call may ask for more room: a long name can be longer than its short one.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const DWORD length = GetLongPathNameW(path.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            return std::nullopt;
        }
        if (length < buffer.size()) {
            buffer.resize(length);
            return buffer;
        }
        buffer.assign(length + 1, L'\0');
    }
    return std::nullopt;
}

}  // namespace

std::filesystem::path long_form(const std::filesystem::path& path) {
    std::wstring text = path.native();
    std::replace(text.begin(), text.end(), L'/', L'\\');
    // Shorter and shorter leading parts, each ending before a separator, down to the first folder
    // below a drive or share: a bare "C:" would name the current folder of drive C.
    for (std::size_t end = text.size(); end > 0;) {
        const std::wstring prefix = text.substr(0, end);
        if (prefix.back() != L':' && prefix.back() != L'\\' && prefix.back() != L'?') {
            if (const auto long_prefix = long_name_of(prefix)) {
                return *long_prefix + text.substr(end);
            }
        }
        const std::size_t separator = text.rfind(L'\\', end - 1);
        if (separator == std::wstring::npos || separator < 2) {
            break;
        }
        end = separator;
    }
    return path;
}

std::filesystem::path with_variables_expanded(const std::filesystem::path& text) {
    const std::wstring& source = text.native();
    if (source.find(L'%') == std::wstring::npos) {
        return text;
    }
    std::wstring buffer(source.size() + MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 3; ++attempt) {
        const DWORD length = ExpandEnvironmentStringsW(source.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            return text;
        }
        if (length <= buffer.size()) {
            buffer.resize(length - 1);
            return buffer;
        }
        buffer.assign(length, L'\0');
    }
    return text;
}

}  // namespace sorvanta
