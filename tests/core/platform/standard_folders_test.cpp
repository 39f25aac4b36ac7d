#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>

#include <lmcons.h>
#include <sddl.h>

#include <algorithm>
#include <string>
#include <vector>
#endif

#include "core/scanner.h"
#include "core/platform/standard_folders.h"
#include "support/fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

using test::EnvOverride;
using test::TempDir;

TEST(StandardFolders, ReadsAllFiveFromTheEnvironmentAndLocalLowBelowTheProfile) {
    TempDir dir;
    test::FakeProfile fake(dir.path());
    const SystemScanner scanner = test::scanner_of_this_machine();
    EXPECT_EQ(scanner.machine().folders.user_profile, fake.profile);
    EXPECT_EQ(scanner.machine().folders.local_app_data, fake.local);
    EXPECT_EQ(scanner.machine().folders.app_data, fake.roaming);
    EXPECT_EQ(scanner.machine().folders.local_low, fake.local_low);
    EXPECT_EQ(scanner.machine().folders.temp_dir, fake.temp);
    EXPECT_EQ(scanner.machine().folders.system_root, fake.windows);
}

TEST(StandardFolders, DefaultsChainFromTheProfile) {
    TempDir dir;
    test::FakeProfile fake(dir.path());
    {
        EnvOverride temp("TEMP", std::nullopt);
        EXPECT_EQ(read_standard_folders().temp_dir, join_under(fake.local, "Temp"));
    }
    EnvOverride local("LOCALAPPDATA", std::nullopt);
    EnvOverride roaming("APPDATA", std::nullopt);
    EnvOverride temp("TEMP", std::nullopt);
    EnvOverride profile("USERPROFILE", std::nullopt);
    EnvOverride root("SystemRoot", std::nullopt);
    const StandardFolders folders = read_standard_folders();
    EXPECT_EQ(folders.user_profile, default_user_profile());
    EXPECT_EQ(folders.local_app_data, join_under(default_user_profile(), "AppData/Local"));
    EXPECT_EQ(folders.app_data, join_under(default_user_profile(), "AppData/Roaming"));
    EXPECT_EQ(folders.local_low, join_under(default_user_profile(), "AppData/LocalLow"));
    EXPECT_EQ(folders.temp_dir, join_under(default_user_profile(), "AppData/Local/Temp"));
    EXPECT_EQ(folders.system_root, default_system_root());
#ifdef _WIN32
    EXPECT_EQ(folders.temp_dir.native(), L"C:\\Users\\Default\\AppData\\Local\\Temp");
    EXPECT_EQ(folders.system_root.native(), L"C:\\Windows");
#else
    EXPECT_TRUE(folders.system_root.empty());
#endif
}

TEST(StandardFolders, UnusableValuesCountAsUnset) {
    TempDir dir;
    test::FakeProfile fake(dir.path());
    const std::filesystem::path unusable[] = {
        "", "relative", "Temp/sub", "%TEMP%", std::filesystem::path(dir.path()) / "%LOCALAPPDATA%" / "Temp",
    };
    for (const auto& value : unusable) {
        EnvOverride temp("TEMP", value);
        EXPECT_EQ(read_standard_folders().temp_dir, join_under(fake.local, "Temp")) << value;
    }
    EXPECT_TRUE(is_usable_folder_text(dir.path() / "100%"));
    EXPECT_TRUE(is_usable_folder_text(dir.path() / "a%%b"));
    EXPECT_FALSE(is_usable_folder_text(dir.path() / "%USERNAME%"));
}

TEST(StandardFolders, KeepsNonAsciiProfilesIntact) {
    TempDir dir;
    const std::filesystem::path profile = dir.path() / std::filesystem::path(u8"Users") / std::filesystem::path(u8"José Пётр");
    EnvOverride user("USERPROFILE", profile);
    EnvOverride local("LOCALAPPDATA", std::nullopt);
    const StandardFolders folders = read_standard_folders();
    EXPECT_EQ(folders.user_profile, profile);
    EXPECT_EQ(folders.local_app_data, join_under(profile, "AppData/Local"));
}

TEST(StandardFolders, JoinUsesNativeComponentsAndKeepsEmptyBasesEmpty) {
    TempDir dir;
    const auto joined = join_under(dir.path(), "Microsoft/Windows/WER");
    EXPECT_EQ(joined, dir.path() / "Microsoft" / "Windows" / "WER");
    EXPECT_TRUE(join_under({}, "Temp").empty());
}

#ifdef _WIN32
// The SID of the signed-in account by another road than the process token: its name, looked up.
std::wstring account_sid() {
    wchar_t name[UNLEN + 1] = {};
    DWORD name_length = UNLEN + 1;
    if (!GetUserNameW(name, &name_length)) {
        return {};
    }
    DWORD sid_size = 0;
    DWORD domain_size = 0;
    SID_NAME_USE use{};
    LookupAccountNameW(nullptr, name, nullptr, &sid_size, nullptr, &domain_size, &use);
    std::vector<BYTE> sid(sid_size);
    std::wstring domain(domain_size, L'\0');
    wchar_t* text = nullptr;
    if (sid_size == 0 ||
        !LookupAccountNameW(nullptr, name, sid.data(), &sid_size, domain.data(), &domain_size, &use) ||
        !ConvertSidToStringSidW(sid.data(), &text)) {
        return {};
    }
    const std::wstring sid_text(text);
    LocalFree(text);
    return sid_text;
}

// Only asks: nothing in any bin is listed or changed.
TEST(StandardFolders, TheRecycleBinIsTheUsersOwnFolderOnEveryFixedDrive) {
    const std::wstring sid = account_sid();
    ASSERT_TRUE(sid.starts_with(L"S-1-5-")) << std::filesystem::path(sid);
    wchar_t windows[MAX_PATH] = {};
    ASSERT_GT(GetWindowsDirectoryW(windows, MAX_PATH), 0u);
    const std::filesystem::path system_drive = std::filesystem::path(windows).root_path();

    const std::vector<std::filesystem::path> bins = user_recycle_bin_paths();
    EXPECT_NE(std::find(bins.begin(), bins.end(), system_drive / "$Recycle.Bin" / sid), bins.end());
    for (const std::filesystem::path& bin : bins) {
        EXPECT_EQ(bin, bin.root_path() / "$Recycle.Bin" / sid);
        EXPECT_EQ(GetDriveTypeW(bin.root_path().c_str()), static_cast<UINT>(DRIVE_FIXED)) << bin;
    }
}
#else
TEST(StandardFolders, ThereIsNoRecycleBinOutsideWindows) { EXPECT_TRUE(user_recycle_bin_paths().empty()); }
#endif

}  // namespace
}  // namespace sorvanta
