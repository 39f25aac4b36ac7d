#include "support/fixture.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <random>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdlib>
#endif

#include "core/platform/standard_folders.h"

namespace sorvanta::test {

namespace {

void set_environment(const std::string& name, const std::optional<std::filesystem::path>& value) {
#ifdef _WIN32
    const std::wstring wide_name(name.begin(), name.end());
    SetEnvironmentVariableW(wide_name.c_str(), value ? value->c_str() : nullptr);
#else
    if (value) {
        setenv(name.c_str(), value->c_str(), 1);
    } else {
        unsetenv(name.c_str());
    }
#endif
}

}  // namespace

void set_folder_time(const std::filesystem::path& folder, std::filesystem::file_time_type time) {
#ifdef _WIN32
    const auto since_1970 = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::file_clock::to_sys(time).time_since_epoch());
    const auto ticks = static_cast<std::uint64_t>(since_1970.count() + 11'644'473'600LL) * 10'000'000ULL;
    const FILETIME written{static_cast<DWORD>(ticks & 0xFFFFFFFFULL), static_cast<DWORD>(ticks >> 32U)};
    const HANDLE handle = CreateFileW(folder.c_str(), FILE_WRITE_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        SetFileTime(handle, nullptr, nullptr, &written);
        CloseHandle(handle);
    }
#else
    std::filesystem::last_write_time(folder, time);
#endif
}

TempDir::TempDir() {
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ = std::filesystem::temp_directory_path() /
            ("sorvanta-test-" + std::to_string(random()) + "-" + std::to_string(stamp) + "-" +
             std::to_string(counter++));
    std::filesystem::create_directories(path_);
    // Canonical, so tests comparing paths are not thrown off by a temp folder behind a link.
    path_ = std::filesystem::canonical(path_);
}

void make_old(const std::filesystem::path& folder) {
    const auto year_ago = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            std::filesystem::last_write_time(entry.path(), year_ago);
        }
    }
    // Folders last, deepest first: setting a file's time leaves its folder's alone, but making a
    // folder's entries changes it.
    std::vector<std::filesystem::path> folders{folder};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_directory() && !entry.is_symlink()) {
            folders.push_back(entry.path());
        }
    }
    for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
        set_folder_time(*it, year_ago);
    }
}

TempDir::~TempDir() {
    std::error_code error;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, error);
    std::filesystem::remove_all(path_, error);
}

std::filesystem::path TempDir::operator/(std::string_view relative) const { return join_under(path_, relative); }

void write_file(const std::filesystem::path& path, std::uintmax_t size) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    const std::string chunk(64 * 1024, 'x');
    while (size > 0) {
        const auto piece = static_cast<std::streamsize>(std::min<std::uintmax_t>(size, chunk.size()));
        file.write(chunk.data(), piece);
        size -= static_cast<std::uintmax_t>(piece);
    }
}

EnvOverride::EnvOverride(std::string name, const std::optional<std::filesystem::path>& value)
    : name_(std::move(name)), previous_(read_environment_path(name_)) {
    set_environment(name_, value);
}

EnvOverride::~EnvOverride() { set_environment(name_, previous_); }

FakeProfile::FakeProfile(const std::filesystem::path& root)
    : profile(join_under(root, "Users/tester")),
      local(join_under(profile, "AppData/Local")),
      roaming(join_under(profile, "AppData/Roaming")),
      local_low(join_under(profile, "AppData/LocalLow")),
      temp(join_under(local, "Temp")),
      windows(join_under(root, "Windows")) {
    overrides_.emplace_back("USERPROFILE", profile);
    overrides_.emplace_back("LOCALAPPDATA", local);
    overrides_.emplace_back("APPDATA", roaming);
    overrides_.emplace_back("TEMP", temp);
    overrides_.emplace_back("SystemRoot", windows);
}

}  // namespace sorvanta::test
