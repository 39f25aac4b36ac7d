#include <windows.h>

#include <array>
#include <filesystem>
#include <string>
#include <utility>

#include "core/platform/registry_keys.h"
#include "core/text/path_text.h"

namespace sorvanta {

namespace {

// Owns a key opened only to learn that it exists.
class OpenedKey {
public:
    OpenedKey(HKEY root, const std::wstring& subkey, REGSAM view) {
        if (RegOpenKeyExW(root, subkey.c_str(), 0, KEY_READ | view, &key_) != ERROR_SUCCESS) {
            key_ = nullptr;
        }
    }
    ~OpenedKey() {
        if (key_ != nullptr) {
            RegCloseKey(key_);
        }
    }
    OpenedKey(const OpenedKey&) = delete;
    OpenedKey& operator=(const OpenedKey&) = delete;

    explicit operator bool() const { return key_ != nullptr; }

private:
    HKEY key_ = nullptr;
};

bool same_letters(std::string_view text, std::string_view upper) {
    if (text.size() != upper.size()) {
        return false;
    }
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at] >= 'a' && text[at] <= 'z' ? static_cast<char>(text[at] - 'a' + 'A') : text[at];
        if (c != upper[at]) {
            return false;
        }
    }
    return true;
}

HKEY root_named(std::string_view name) {
    const std::array<std::pair<std::string_view, HKEY>, 8> roots{{
        {"HKCU", HKEY_CURRENT_USER},
        {"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
        {"HKLM", HKEY_LOCAL_MACHINE},
        {"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
        {"HKCR", HKEY_CLASSES_ROOT},
        {"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},
        {"HKU", HKEY_USERS},
        {"HKEY_USERS", HKEY_USERS},
    }};
    for (const auto& [spelling, root] : roots) {
        if (same_letters(name, spelling)) {
            return root;
        }
    }
    return nullptr;
}

}  // namespace

bool registry_key_exists(std::string_view key) {
    const auto slash = key.find('\\');
    const HKEY root = root_named(key.substr(0, slash));
    if (root == nullptr) {
        return false;
    }
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : key.substr(slash + 1);
    const std::wstring subkey = path_from_utf8(rest).native();
    if (root != HKEY_LOCAL_MACHINE) {
        return static_cast<bool>(OpenedKey(root, subkey, 0));
    }
    // A 32-bit program's keys live in the 32-bit view, which a 64-bit process does not see by default.
    return static_cast<bool>(OpenedKey(root, subkey, KEY_WOW64_64KEY)) ||
           static_cast<bool>(OpenedKey(root, subkey, KEY_WOW64_32KEY));
}

}  // namespace sorvanta
