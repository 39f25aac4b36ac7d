// A leftover's file is junk only when where it lies and what it is both say so: a key, a wallet,
// a save, a draft or a mailbox below a folder merely named like junk keeps its whole folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/detectors/leftover_content.h"
#include "core/detectors/orphan_search.h"
#include "support/fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t MIB = 1024 * 1024;

std::vector<std::string> names_of(const TargetList& targets) {
    std::vector<std::string> names;
    for (const TargetPtr& target : targets) {
        names.push_back(target->name);
    }
    return names;
}

void write_bytes(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(LeftoverKinds, APreciousFileBelowAJunkNamedFolderKeepsItsLeftoverAndRealJunkBesideIsOffered) {
    test::TempDir dir;
    const test::FakeProfile fake(dir.path());
    const fs::path& roaming = fake.roaming;
    const fs::path& local = fake.local;
    const std::vector<fs::path> kept{
        roaming / "WalletApp" / "logs" / "wallet.dat",
        local / "KeyTool" / "tmp" / "id_rsa",
        local / "OldGame" / "Cache" / "profile.sav",
        local / "Editor" / "Temp" / "unsaved draft.md",
        local / "GameX" / "Crash Reports" / "savegame.sav",
        roaming / "Mail" / "Cache" / "mailbox.mbox",
        roaming / "Tracker" / "LOGS" / "data.db",
        roaming / "Session App" / "Cache" / "Current Session",
        roaming / "Unknown" / "Cache" / "blob.bin",
        roaming / "SaveKeeper" / "Cache" / "saves" / "slot.log",
    };
    for (const fs::path& file : kept) {
        const fs::path top = file.string().starts_with(roaming.string()) ? roaming : local;
        const fs::path app = top / *file.lexically_relative(top).begin();
        test::write_file(file, 100);
        test::write_file(app / "Cache" / "data_1", 6 * MIB);
        test::make_old(app);
    }
    // Named as the caches name their entries, but a key and a document by content.
    const std::vector<std::pair<fs::path, std::string>> disguised{
        {roaming / "Disguised Key" / "Cache" / "f_00a1b2", "-----BEGIN OPENSSH PRIVATE KEY-----\nb3Bl\n"},
        {roaming / "Disguised Doc" / "GPUCache" / "data_3", "%PDF-1.7\n"},
        {roaming / "Disguised Db" / "logs" / "0123456789abcdef0123", std::string("SQLite format 3\0", 16)},
    };
    for (const auto& [file, bytes] : disguised) {
        write_bytes(file, bytes);
        test::write_file(file.parent_path().parent_path() / "Cache" / "data_1", 6 * MIB);
        test::make_old(file.parent_path().parent_path());
    }
    const fs::path junk = roaming / "Gone Chat";
    for (const char* file : {"Cache/Cache_Data/data_0", "Cache/Cache_Data/f_0000a1", "Cache/Cache_Data/index",
                             "Code Cache/js/0123456789abcdef_0", "Code Cache/js/index-dir/the-real-index",
                             "GPUCache/data_1", "logs/main.log", "logs/main.log.1", "Crashpad/settings.dat",
                             "Crashpad/metadata", "Crashpad/reports/a.dmp", "Cache/entries/3F2A9C0D1E2F3A4B5C6D",
                             "Cache/shards/000017", "Cache/iconcache.db", "update.tmp"}) {
        test::write_file(junk / file, MIB);
    }
    test::make_old(junk);
    const TargetList found = find_orphaned_app_data(local, roaming, {}, test::this_machines_locations());
    ASSERT_EQ(names_of(found), std::vector<std::string>{"Orphaned AppData: Gone Chat"});
    EXPECT_EQ(found[0]->size_bytes, static_cast<std::int64_t>(15 * MIB));
    EXPECT_TRUE(found[0]->inferred);
}

TEST(LeftoverKinds, OnlyTheShapesCachesAndLogsUseAreJunkKinds) {
    for (const char* name : {"index", "the-real-index", "data_0", "data_12", "f_00a1b2", "0123456789abcdef_0",
                             "0123456789ABCDEF_s", "3f2a9c0d1e2f3a4b", "000017", "app.log.1", "app.log.old",
                             "iconcache.db", "thumbcache_256.db", "a.log", "x.tmp", "crash.dmp"}) {
        EXPECT_TRUE(has_junk_file_kind(name, "Cache")) << name;
    }
    for (const char* name : {"data_", "data_1a", "f_00a1b", "f_00a1bz", "0123456789abcdef_2", "3f2a9c0d1e2f3a4",
                             "1234567890123", "wallet.dat", "profile.sav", "data.db", "Current Session", "blob.bin",
                             "settings.json", "id_rsa", "mailbox.mbox", "unsaved draft.md", ".log.1", "settings.dat"}) {
        EXPECT_FALSE(has_junk_file_kind(name, "Cache")) << name;
    }
    EXPECT_TRUE(has_junk_file_kind("settings.dat", "Crashpad"));
    EXPECT_TRUE(has_junk_file_kind("metadata", "crashpad"));
    EXPECT_FALSE(has_junk_file_kind("metadata", "Cache"));
}

}  // namespace
}  // namespace sorvanta
