#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>
#include <userenv.h>

#include <memory>
#include <string>
#include <vector>

#include "core/platform/dir_stats.h"
#include "core/safety/protected_paths.h"
#include "core/platform/scoped_handle.h"
#include "core/platform/standard_folders.h"
#include "core/platform/win_long_path.h"

namespace sorvanta {

namespace {

ScopedHandle open_for_identity(const std::wstring& extended) {
    return ScopedHandle(CreateFileW(extended.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

std::optional<FileIdentity> identity_of_handle(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle, &info)) {
        return std::nullopt;
    }
    return FileIdentity{info.dwVolumeSerialNumber,
                        (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

std::optional<std::filesystem::path> known_folder(int csidl) {
    wchar_t buffer[MAX_PATH] = {};
    if (SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, buffer) != S_OK || buffer[0] == L'\0') {
        return std::nullopt;
    }
    return std::filesystem::path(buffer);
}

}  // namespace

std::vector<FileIdentity> identities_up_to_root(const std::filesystem::path& folder) {
    std::vector<FileIdentity> chain;
    const std::wstring extended = extended_path(folder);
    if (extended.empty()) {
        return chain;
    }
    const ScopedHandle handle = open_for_identity(extended);
    const auto own = handle.valid() ? identity_of_handle(handle.get()) : std::nullopt;
    if (!own) {
        return chain;
    }
    chain.push_back(*own);
    // Walk up the system's own name of the folder, where a link may have led, one component at a
    // time down to its root; or up its spelling when that name leads elsewhere (Wine reports the
    // folders "x." and "x " as "x").
    std::wstring name = final_path_of(handle.get());
    const auto named = [](const std::wstring& text) {
        std::wstring openable = text;
        if (openable.size() <= extended_root_length(openable)) {
            openable += L"\\";
        }
        const ScopedHandle level = open_for_identity(openable);
        return level.valid() ? identity_of_handle(level.get()) : std::nullopt;
    };
    if (name.empty() || named(name) != own) {
        name = extended;
    }
    const std::size_t root = extended_root_length(name);
    while (name.size() > root && name.back() == L'\\') {
        name.pop_back();
    }
    while (name.size() > root) {
        const std::size_t separator = name.rfind(L'\\');
        if (separator == std::wstring::npos || separator < root) {
            break;
        }
        name.resize(separator);
        if (const auto identity = named(name)) {
            chain.push_back(*identity);
        }
    }
    return chain;
}

std::optional<FileIdentity> identity_of(const std::filesystem::path& path) {
    const std::wstring extended = extended_path(path);
    if (extended.empty()) {
        return std::nullopt;
    }
    std::wstring openable = extended;
    if (openable.size() <= extended_root_length(openable)) {
        openable += L"\\";
    }
    const ScopedHandle handle = open_for_identity(openable);
    return handle.valid() ? identity_of_handle(handle.get()) : std::nullopt;
}

bool is_filesystem_root(const std::filesystem::path& path) {
    std::wstring extended = extended_path(path);
    if (extended.empty()) {
        return false;
    }
    while (extended.size() > extended_root_length(extended) && extended.back() == L'\\') {
        extended.pop_back();
    }
    if (extended.size() <= extended_root_length(extended)) {
        return true;
    }
    // A volume mounted on a folder is the root of its own filesystem.
    std::wstring volume(extended.size() + 2, L'\0');
    if (!GetVolumePathNameW(extended.c_str(), volume.data(), static_cast<DWORD>(volume.size()))) {
        return false;
    }
    volume.resize(wcslen(volume.c_str()));
    const auto volume_identity = identity_of(volume);
    const auto identity = identity_of(path);
    return volume_identity && identity && *volume_identity == *identity;
}

std::vector<std::filesystem::path> system_protected_folders() {
    std::vector<std::filesystem::path> folders;
    // Every profile of the machine, not only this user's: another user's files are never junk.
    DWORD length = 0;
    GetProfilesDirectoryW(nullptr, &length);
    std::wstring profiles(length, L'\0');
    if (length > 0 && GetProfilesDirectoryW(profiles.data(), &length)) {
        profiles.resize(wcslen(profiles.c_str()));
        folders.emplace_back(profiles);
        list_directory(profiles, [&](const ListedEntry& entry) {
            if (entry.kind == EntryKind::DIRECTORY) {
                folders.push_back(std::filesystem::path(profiles) / entry.name);
            }
        });
    }
    for (const int csidl : {CSIDL_PROFILE, CSIDL_WINDOWS}) {
        if (const auto folder = known_folder(csidl)) {
            folders.push_back(*folder);
        }
    }
    wchar_t windows[MAX_PATH] = {};
    if (GetSystemWindowsDirectoryW(windows, MAX_PATH) > 0) {
        folders.emplace_back(windows);
    }
    add_environment_folders(folders, {"USERPROFILE", "HOME", "SystemRoot", "windir"});
    return folders;
}

namespace {

std::vector<std::filesystem::path> windows_folders() {
    std::vector<std::filesystem::path> folders;
    if (const auto folder = known_folder(CSIDL_WINDOWS)) {
        folders.push_back(*folder);
    }
    wchar_t windows[MAX_PATH] = {};
    if (GetSystemWindowsDirectoryW(windows, MAX_PATH) > 0) {
        folders.emplace_back(windows);
    }
    for (const char* name : {"SystemRoot", "windir"}) {
        if (const auto value = read_environment_path(name); value && value->is_absolute()) {
            folders.push_back(*value);
        }
    }
    return folders;
}

}  // namespace

std::vector<std::filesystem::path> system_trees() {
    std::vector<std::filesystem::path> trees = windows_folders();
    for (const int csidl : {CSIDL_PROGRAM_FILES, CSIDL_PROGRAM_FILESX86, CSIDL_COMMON_APPDATA}) {
        if (const auto folder = known_folder(csidl)) {
            trees.push_back(*folder);
        }
    }
    return trees;
}

namespace {

std::optional<std::filesystem::path> known_folder(const KNOWNFOLDERID& id) {
    PWSTR raw = nullptr;
    const HRESULT status = SHGetKnownFolderPath(id, 0, nullptr, &raw);
    const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> owned(raw, &CoTaskMemFree);
    if (status != S_OK || raw == nullptr || raw[0] == L'\0') {
        return std::nullopt;
    }
    return std::filesystem::path(raw);
}

// Wine names the Unix home behind drive Z: in NT form ("\??\Z:\home\ana"); it holds the same
// files as the profile's Documents and Pictures, which are links into it.
std::optional<std::filesystem::path> wine_unix_home() {
    auto value = read_environment_path("WINEHOMEDIR");
    if (!value) {
        return std::nullopt;
    }
    std::wstring text = value->native();
    if (text.rfind(L"\\??\\", 0) == 0) {
        text.erase(0, 4);
    }
    const std::filesystem::path home(text);
    return home.is_absolute() ? std::optional(home) : std::nullopt;
}

}  // namespace

std::vector<std::filesystem::path> system_user_folders() {
    // The per-user folders of the shell, not the caches among them (INetCache, Cookies, History).
    static const KNOWNFOLDERID* const IDS[] = {
        &FOLDERID_Profile,        &FOLDERID_LocalAppData,   &FOLDERID_RoamingAppData, &FOLDERID_LocalAppDataLow,
        &FOLDERID_UserProgramFiles, &FOLDERID_UserProgramFilesCommon, &FOLDERID_Desktop, &FOLDERID_Documents,
        &FOLDERID_Downloads,      &FOLDERID_Music,          &FOLDERID_Pictures,       &FOLDERID_Videos,
        &FOLDERID_SavedGames,     &FOLDERID_Contacts,       &FOLDERID_Favorites,      &FOLDERID_Links,
        &FOLDERID_SavedSearches,  &FOLDERID_SkyDrive,       &FOLDERID_CameraRoll,     &FOLDERID_Screenshots,
        &FOLDERID_Objects3D,      &FOLDERID_StartMenu,      &FOLDERID_Programs,       &FOLDERID_Startup,
        &FOLDERID_SendTo,         &FOLDERID_Recent,         &FOLDERID_Templates,      &FOLDERID_NetHood,
        &FOLDERID_PrintHood,      &FOLDERID_Libraries,      &FOLDERID_Playlists,      &FOLDERID_SavedPictures,
        &FOLDERID_QuickLaunch,    &FOLDERID_AccountPictures, &FOLDERID_CDBurning,     &FOLDERID_GameTasks,
    };
    std::vector<std::filesystem::path> folders;
    for (const KNOWNFOLDERID* id : IDS) {
        if (auto folder = known_folder(*id)) {
            folders.push_back(std::move(*folder));
        }
    }
    if (auto home = wine_unix_home()) {
        folders.push_back(std::move(*home));
    }
    return folders;
}

std::vector<std::filesystem::path> system_personal_folders() {
    static const KNOWNFOLDERID* const IDS[] = {
        &FOLDERID_Desktop,  &FOLDERID_Documents, &FOLDERID_Downloads,  &FOLDERID_Music,       &FOLDERID_Pictures,
        &FOLDERID_Videos,   &FOLDERID_SavedGames, &FOLDERID_SkyDrive,  &FOLDERID_CameraRoll,  &FOLDERID_Screenshots,
        &FOLDERID_Contacts, &FOLDERID_Favorites, &FOLDERID_Objects3D, &FOLDERID_SavedPictures, &FOLDERID_Playlists,
    };
    std::vector<std::filesystem::path> folders;
    for (const KNOWNFOLDERID* id : IDS) {
        if (auto folder = known_folder(*id)) {
            folders.push_back(std::move(*folder));
        }
    }
    return folders;
}

SystemProfile system_profile_folders() {
    return {known_folder(FOLDERID_Profile), known_folder(FOLDERID_LocalAppData), known_folder(FOLDERID_RoamingAppData),
            known_folder(FOLDERID_LocalAppDataLow)};
}

std::optional<std::filesystem::path> real_name_of(const std::filesystem::path& path) {
    const std::wstring extended = extended_path(path);
    if (extended.empty()) {
        return std::nullopt;
    }
    const ScopedHandle handle = open_for_identity(extended);
    const std::wstring name = handle.valid() ? final_path_of(handle.get()) : std::wstring{};
    const std::size_t separator = name.rfind(L'\\');
    if (name.empty() || separator == std::wstring::npos || separator + 1 >= name.size()) {
        return std::nullopt;
    }
    return std::filesystem::path(name.substr(separator + 1));
}

std::vector<std::filesystem::path> system_tree_exceptions() {
    std::vector<std::filesystem::path> exceptions;
    for (const auto& windows : windows_folders()) {
        exceptions.push_back(windows / L"Temp");
    }
    return exceptions;
}

}  // namespace sorvanta
