// Windows-lane checks that need what a program cannot make for itself under Wine: links made
// from the Linux side, and uninstall entries written with reg.exe. wine_fixture.sh builds both
// next to this executable before it runs.

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "support/catalogue_check.h"
#include "core/catalogue/catalogue.h"
#include "core/detectors/app_leftovers.h"
#include "core/detectors/malware_temp.h"
#include "core/platform/dir_stats.h"
#include "core/platform/installed_apps.h"
#include "support/fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

fs::path fixture() {
    std::wstring module(MAX_PATH, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, module.data(), static_cast<DWORD>(module.size()));
    module.resize(length);
    return fs::path(module).parent_path() / "wine-fixture";
}

TEST(WineLinks, DirectoryLinksAreNeitherFollowedNorCounted) {
    const fs::path root = fixture();
    ASSERT_TRUE(fs::exists(root / "elsewhere" / "big.bin")) << "run through ctest, which makes the fixture";
    EXPECT_EQ(get_dir_stats(root / "mixed"), (DirStats{5, 1}));
    EXPECT_EQ(get_dir_stats(root / "links_only"), DirStats{});
    EXPECT_EQ(get_dir_stats(root / "link_itself"), DirStats{});
    EXPECT_EQ(get_dir_stats(root / "elsewhere"), (DirStats{100100, 2}));

    std::map<std::string, EntryKind> kinds;
    list_directory(root / "mixed", [&](const ListedEntry& entry) { kinds[entry.name.string()] = entry.kind; });
    const std::map<std::string, EntryKind> expected{
        {"real.bin", EntryKind::FILE}, {"to_dir", EntryKind::OTHER}, {"loop", EntryKind::OTHER}};
    EXPECT_EQ(kinds, expected);
}

TEST(WineLinks, CataloguePlacesThatAreOrHoldOnlyLinksYieldNothing) {
    const fs::path root = fixture();
    const Catalogue catalogue{
        {"dev_links", "Links", {root / "links_only", root / "link_itself"}, SafetyLevel::SAFE, "d"}};
    EXPECT_TRUE(scan_catalogue(catalogue, CategoryType::DEV_CACHE, TargetNaming::ENTRY_NAME, test::this_machines_locations()).empty());
}

TEST(WineLinks, ALinkedFolderInTheTemporaryFolderIsNotWalked) {
    EXPECT_TRUE(scan_suspicious_temp(fixture() / "Temp", test::this_machines_locations(), test::in_use_now()).empty());
}

TEST(WineRegistry, ReadsTheThreeUninstallListsInLowerCase) {
    const std::set<std::string> installed = get_installed_apps_registry();
    for (const char* name :
         {"sorvanta fixture alpha suite (64-bit)", "sorvanta fixture beta tool", "sorvanta fixture gamma app"}) {
        EXPECT_EQ(installed.count(name), 1u) << name;
    }
    EXPECT_EQ(installed.count(""), 0u);
    for (const std::string& name : installed) {
        EXPECT_EQ(name.find("Sorvanta"), std::string::npos) << name;
    }
}

TEST(WineRegistry, AFolderMatchingAnInstalledNameIsKeptAndAnUnmatchedOneIsAnOrphan) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    for (const char* name : {"Fixture Alpha", "fixture beta", "FIXTURE GAMMA", "Fixture Delta"}) {
        test::make_sized_file(fake.roaming / name / "Cache" / "data_1", 6 * 1024 * 1024);
    }
    test::make_old(fake.roaming);
    const auto machine = test::this_machine();
    const TargetList found =        scan_app_leftovers(fake.local, fake.roaming, machine->program_claims, machine->protected_locations);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->name, "Orphaned AppData: Fixture Delta");
    EXPECT_FALSE(found[0]->checked);
}

}  // namespace
}  // namespace sorvanta
