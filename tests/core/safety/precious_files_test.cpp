#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/safety/precious_files.h"
#include "support/fixture.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

void write_bytes(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(PreciousFiles, NamesOfKeysWalletsDocumentsSavesSettingsAndSourceArePrecious) {
    for (const char* name : {"id_rsa", "ID_ED25519", "id_ecdsa.pub", "id_ed25519.bak", "server.ppk", "vault.kdbx",
                             "wallet.dat", "default_wallet", "plan.xlsx", "report.DOCX", "notes.odt", "scan.pdf",
                             "draft.md", "inbox.mbox", "mail.eml", "archive.pst", "profile.sav", "slot1.save",
                             "settings.json", "app.ini", "App.exe.config", "prefs.js", "Preferences", "main.c",
                             "lib.rs", "tool.py", "known_hosts", "config"}) {
        EXPECT_TRUE(name_says_precious(name)) << name;
    }
    for (const char* name : {"data_1", "f_00a1b2", "index", "0123456789abcdef_0", "main.log", "update.tmp", "a.dmp",
                             ".ini", "segment.ts", "blob.bin", "id", "cache.sav.tmp", ""}) {
        EXPECT_FALSE(name_says_precious(name)) << name;
    }
}

TEST(PreciousFiles, FoldersOfKeysSavesAndSettingsArePreciousByTheirOwnName) {
    for (const char* name : {"private-keys-v1.d", ".ssh", ".gnupg", "SaveGames", "saves", "Saved Games", "User",
                             "Settings", "config", "wallets"}) {
        EXPECT_TRUE(is_precious_folder(name)) << name;
    }
    for (const char* name : {"Cache", "logs", "Users", "User Data", "configuration cache", ".config", "save2"}) {
        EXPECT_FALSE(is_precious_folder(name)) << name;
    }
}

TEST(PreciousFiles, HeadersAreReadAsTheirFormatsLayThemOut) {
    using namespace std::string_literals;
    const struct {
        std::string head;
        bool precious;
    } cases[] = {
        {"-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXktdjEAAAAA", true},
        {"-----BEGIN CERTIFICATE-----\nMIIB", false},
        {"openssh-key-v1\0\0\0\0"s, true},
        {"SQLite format 3\0"s, true},
        {"SQLite format 3"s, false},
        {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"s, true},
        {"PK\x03\x04\x14\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x13\0\0\0[Content_Types].xml"s, true},
        {"PK\x03\x04\x14\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x08\0\0\0mimetype"s, true},
        {"PK\x03\x04\x14\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x0a\0\0\0readme.txt"s, false},
        {"PK\x03\x04\x14\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x13\0\0\0"s, false},
        {"%PDF-1.4", true},
        {"!BDN", true},
        {"\x03\xD9\xA2\x9A\x67\xFB\x4B\xB5"s, true},
        {std::string(12, '\0') + "\x62\x31\x05\x00"s + std::string(4, '\0'), true},
        {std::string(12, '\0') + "\x62\x31\x05\x00"s, true},
        {std::string(12, '\0') + "\x62\x31\x05"s, false},
        {"From alice@example.org Mon Jan  1 00:00:00 2024\n", true},
        {"{\"etag\": \"x\"}", false},
        {"2025-01-01 INFO private\n", false},
        {"", false},
    };
    for (const auto& [head, precious] : cases) {
        EXPECT_EQ(head_says_precious(head), precious) << head;
    }
}

// An SQLite file is precious unless a cache gave it its well-known name; a name that says
// precious needs no read at all, and a link is never read through.
TEST(PreciousFiles, TheWholeCheckReadsTheFileOnlyWhereItsNameLeavesItOpen) {
    test::TempDir dir;
    for (const char* name : {"iconcache.db", "thumbcache_256.db", "Cache.db", "thumbs.db", "notes.db", "data_2"}) {
        write_bytes(dir.path() / name, std::string("SQLite format 3\0 rest", 22));
    }
    EXPECT_FALSE(is_precious_entry(dir.path() / "iconcache.db", false));
    EXPECT_FALSE(is_precious_entry(dir.path() / "thumbcache_256.db", false));
    EXPECT_FALSE(is_precious_entry(dir.path() / "Cache.db", false));
    EXPECT_FALSE(is_precious_entry(dir.path() / "thumbs.db", false));
    EXPECT_TRUE(is_precious_entry(dir.path() / "notes.db", false));
    EXPECT_TRUE(is_precious_entry(dir.path() / "data_2", false));
    EXPECT_TRUE(is_precious_entry(dir.path() / "missing" / "id_rsa", false));
    EXPECT_FALSE(is_precious_entry(dir.path() / "missing" / "data_1", false));
    EXPECT_TRUE(is_precious_entry(dir.path() / "saves", true));
    EXPECT_FALSE(is_precious_entry(dir.path() / "data_2", true));
}

}  // namespace
}  // namespace sorvanta
