#include <windows.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/platform/installed_apps.h"
#include "core/text/path_text.h"

namespace sorvanta {

namespace {

// Owns an open registry key; every key is closed as soon as it has been read.
class RegistryKey {
public:
    RegistryKey(HKEY parent, const wchar_t* subkey) {
        if (RegOpenKeyExW(parent, subkey, 0, KEY_READ, &key_) != ERROR_SUCCESS) {
            key_ = nullptr;
        }
    }
    ~RegistryKey() {
        if (key_ != nullptr) {
            RegCloseKey(key_);
        }
    }
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    HKEY get() const { return key_; }
    explicit operator bool() const { return key_ != nullptr; }

private:
    HKEY key_ = nullptr;
};

std::wstring read_string(HKEY key, const wchar_t* name) {
    constexpr DWORD STRING_TYPES = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND;
    std::wstring value;
    // The first call sizes the value; a value that grew in between is read again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        DWORD bytes = 0;
        if (RegGetValueW(key, nullptr, name, STRING_TYPES, nullptr, nullptr, &bytes) != ERROR_SUCCESS) {
            return {};
        }
        value.assign(bytes / sizeof(wchar_t) + 1, L'\0');
        bytes = static_cast<DWORD>(value.size() * sizeof(wchar_t));
        const LSTATUS status = RegGetValueW(key, nullptr, name, STRING_TYPES, nullptr, value.data(), &bytes);
        if (status == ERROR_SUCCESS) {
            value.resize(wcsnlen(value.c_str(), value.size()));
            return value;
        }
        if (status != ERROR_MORE_DATA) {
            return {};
        }
    }
    return {};
}

std::string lowered_value(HKEY key, const wchar_t* name) { return lower_case_name(read_string(key, name)); }

void add_programs(HKEY root, const wchar_t* list_path, std::vector<InstalledProgram>& programs) {
    const RegistryKey list(root, list_path);
    DWORD subkeys = 0;
    if (!list || RegQueryInfoKeyW(list.get(), nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
        return;
    }
    for (DWORD index = 0; index < subkeys; ++index) {
        std::array<wchar_t, 256> subkey{};  // registry key names are at most 255 characters
        DWORD length = static_cast<DWORD>(subkey.size());
        if (RegEnumKeyExW(list.get(), index, subkey.data(), &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS) {
            continue;
        }
        const RegistryKey app(list.get(), subkey.data());
        if (!app) {
            continue;
        }
        InstalledProgram program{lowered_value(app.get(), L"DisplayName"), {}, {}, {}, {}};
        if (program.display_name.empty()) {
            continue;
        }
        program.publisher = lowered_value(app.get(), L"Publisher");
        program.install_location = lowered_value(app.get(), L"InstallLocation");
        program.display_icon = lowered_value(app.get(), L"DisplayIcon");
        program.uninstall_string = lowered_value(app.get(), L"UninstallString");
        programs.push_back(std::move(program));
    }
}

void add_commands(HKEY root, const wchar_t* list_path, std::vector<std::string>& commands) {
    const RegistryKey list(root, list_path);
    DWORD values = 0;
    if (!list || RegQueryInfoKeyW(list.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr,
                                  nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
        return;
    }
    std::vector<wchar_t> name(16384);  // registry value names are at most 16,383 characters
    for (DWORD index = 0; index < values; ++index) {
        DWORD length = static_cast<DWORD>(name.size());
        if (RegEnumValueW(list.get(), index, name.data(), &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS) {
            continue;
        }
        if (std::string command = lowered_value(list.get(), name.data()); !command.empty()) {
            commands.push_back(std::move(command));
        }
    }
}

}  // namespace

std::vector<std::string> get_startup_commands() {
    std::vector<std::string> commands;
    for (const wchar_t* list : {L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run",
                                L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce"}) {
        add_commands(HKEY_LOCAL_MACHINE, list, commands);
        add_commands(HKEY_CURRENT_USER, list, commands);
    }
    for (const wchar_t* list : {L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Run",
                                L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\RunOnce"}) {
        add_commands(HKEY_LOCAL_MACHINE, list, commands);
    }
    return commands;
}

std::vector<InstalledProgram> get_installed_programs() {
    std::vector<InstalledProgram> programs;
    add_programs(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall", programs);
    add_programs(HKEY_LOCAL_MACHINE, L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall", programs);
    add_programs(HKEY_CURRENT_USER, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall", programs);
    return programs;
}

std::set<std::string> get_installed_apps_registry() {
    std::set<std::string> names;
    for (const InstalledProgram& program : get_installed_programs()) {
        names.insert(program.display_name);
    }
    return names;
}

}  // namespace sorvanta
