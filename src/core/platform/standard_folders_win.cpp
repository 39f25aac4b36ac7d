#include <windows.h>

#include <sddl.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/platform/scoped_handle.h"
#include "core/platform/standard_folders.h"

namespace sorvanta {

namespace {

// ConvertSidToStringSidW hands its text over to be released with LocalFree.
struct LocalFreer {
    void operator()(wchar_t* text) const { LocalFree(text); }
};

// The SID of the account the process runs as, from its own token: the signed-in user, elevated or
// not; the service account for a task run by the system. Empty when the token cannot be read.
std::wstring token_user_sid() {
    HANDLE raw = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &raw)) {
        return {};
    }
    const ScopedHandle token(raw);
    DWORD size = 0;
    GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
    if (size < sizeof(TOKEN_USER)) {
        return {};
    }
    // Heap storage is aligned for TOKEN_USER, which a byte array on the stack would not be.
    const auto buffer = std::make_unique<std::byte[]>(size);
    if (!GetTokenInformation(token.get(), TokenUser, buffer.get(), size, &size)) {
        return {};
    }
    wchar_t* text = nullptr;
    if (!ConvertSidToStringSidW(reinterpret_cast<const TOKEN_USER*>(buffer.get())->User.Sid, &text)) {
        return {};
    }
    const std::unique_ptr<wchar_t, LocalFreer> owned(text);
    return std::wstring(text);
}

// "C:\", "D:\"… for every drive letter on a fixed disk. Asking the type reads no media.
std::vector<std::filesystem::path> fixed_drive_roots() {
    std::vector<std::filesystem::path> roots;
    const DWORD drives = GetLogicalDrives();
    for (wchar_t letter = L'A'; letter <= L'Z'; ++letter) {
        if ((drives & (DWORD{1} << (letter - L'A'))) == 0) {
            continue;
        }
        const wchar_t root[] = {letter, L':', L'\\', L'\0'};
        if (GetDriveTypeW(root) == DRIVE_FIXED) {
            roots.emplace_back(root);
        }
    }
    return roots;
}

}  // namespace

// Read wide: the narrow environment would mangle a profile such as C:\Users\José.
std::optional<std::filesystem::path> read_environment_path(std::string_view name) {
    const std::wstring wide_name(name.begin(), name.end());
    std::wstring value(MAX_PATH, L'\0');
    for (;;) {
        SetLastError(ERROR_SUCCESS);
        const DWORD length = GetEnvironmentVariableW(wide_name.c_str(), value.data(), static_cast<DWORD>(value.size()));
        if (length == 0) {
            if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) {
                return std::nullopt;
            }
            return std::filesystem::path{};
        }
        if (length < value.size()) {
            value.resize(length);
            return std::filesystem::path(value);
        }
        value.resize(length);
    }
}

std::filesystem::path default_user_profile() { return L"C:\\Users\\Default"; }

std::filesystem::path default_system_root() { return L"C:\\Windows"; }

bool windows_catalogue_applies() { return true; }

std::vector<std::filesystem::path> user_recycle_bin_paths() {
    return recycle_bin_folders(fixed_drive_roots(), token_user_sid());
}

}  // namespace sorvanta
