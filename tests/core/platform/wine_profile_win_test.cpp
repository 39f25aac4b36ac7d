// The profile layout Wine gives a Windows program (profiles in C:\users, the temporary folder
// in the profile itself, C:\users\<user>\Temp) as the protected locations see it.
#ifdef _WIN32

#include <gtest/gtest.h>
#include <windows.h>

#include <shlobj.h>
#include <userenv.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/cleaner.h"
#include "core/scanner.h"
#include "core/safety/protected_paths.h"
#include "support/deletion_fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

fs::path known_folder(int csidl) {
    wchar_t buffer[MAX_PATH] = {};
    return SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, buffer) == S_OK ? fs::path(buffer) : fs::path{};
}

fs::path profiles_folder() {
    DWORD length = 0;
    GetProfilesDirectoryW(nullptr, &length);
    std::wstring profiles(length, L'\0');
    if (length == 0 || !GetProfilesDirectoryW(profiles.data(), &length)) {
        return {};
    }
    profiles.resize(wcslen(profiles.c_str()));
    return profiles;
}

// Only asks; nothing of this system's own folders is listed to make targets or changed.
TEST(WineProfile, TheSystemsProfilesForbidListingAndItsTemporaryFolderDoesNot) {
    const fs::path profiles = profiles_folder();
    const fs::path profile = known_folder(CSIDL_PROFILE);
    const fs::path windows = known_folder(CSIDL_WINDOWS);
    ASSERT_FALSE(profiles.empty());
    ASSERT_FALSE(profile.empty());
    ASSERT_FALSE(windows.empty());
    const ProtectedLocations locations = ProtectedLocations::of_this_system();
    for (const fs::path& precious : {profiles, profile, windows, profile.root_path(), profile / "." / ""}) {
        EXPECT_TRUE(locations.forbids_listing(precious)) << precious;
    }
    wchar_t temp[MAX_PATH + 1] = {};
    ASSERT_GT(GetTempPathW(MAX_PATH + 1, temp), 0u);
    EXPECT_FALSE(locations.forbids_listing(temp)) << fs::path(temp);
    EXPECT_FALSE(locations.guards(temp)) << fs::path(temp);
    EXPECT_FALSE(locations.forbids_listing(windows / "Temp"));
}

// Wine's layout in a fake profile: a temporary folder straight inside the profile is an
// ordinary one, offered, emptied and kept.
TEST(WineProfile, ATemporaryFolderInsideTheProfileIsEmptiedAndKept) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const fs::path temp = fake.profile / "Temp";
    test::EnvOverride steered("TEMP", temp);
    const test::Sentinel sentinel(fake.profile / "Documents");
    test::write_file(temp / "a.tmp", 100);
    test::write_file(temp / "unpacked" / "run.exe", 60);
    test::make_old(temp);

    const ScanResult scan = test::scanner_of_this_machine().run_scan();
    std::vector<std::string> names;
    for (const TargetPtr& target : scan.all_targets()) {
        names.push_back(target->name);
    }
    EXPECT_NE(std::find(names.begin(), names.end(), "User Temporary Files"), names.end());
    EXPECT_EQ(scan.total_size_bytes(), 160);

    const auto report = SystemCleaner(DiskOperations{}).clean_targets(scan.all_targets());
    EXPECT_EQ(report.freed_bytes, 160);
    EXPECT_TRUE(report.errors.empty());
    EXPECT_TRUE(report.skipped.empty());
    EXPECT_TRUE(fs::is_directory(temp));
    EXPECT_TRUE(fs::is_empty(temp));
    EXPECT_TRUE(sentinel.intact());
}

}  // namespace
}  // namespace sorvanta

#endif
