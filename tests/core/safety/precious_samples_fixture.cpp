// The content check over files real programs wrote (make_precious_samples.sh, run by ctest beside
// this executable before it starts): every key, wallet, document, mailbox and database is precious
// whatever it is called, and the caches' and logs' own files are not.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/platform/file_head.h"
#include "core/safety/precious_files.h"
#include "support/deletion_fixture.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

std::set<std::string> names_in(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

const fs::path& samples() {
    static const fs::path folder = test::test_program_folder() / "precious-samples";
    return folder;
}

TEST(PreciousSamples, EveryRealKeyWalletDocumentAndDatabaseIsPreciousUnderAnyName) {
    ASSERT_TRUE(fs::is_directory(samples() / "precious")) << "run through ctest, which makes the samples first";
    const std::set<std::string> expected{
        "berkeley-btree", "electrum-encrypted", "electrum-plain", "gnupg-keygrip", "keepass", "mailbox",
        "office-doc", "opendocument", "openssh-ed25519", "outlook-store", "pdf", "pem-rsa", "pgp-armored",
        "pkcs8-encrypted", "pkcs8-key", "putty-key", "sqlite-db"};
    EXPECT_EQ(names_in(samples() / "precious"), expected);
    for (const std::string& name : expected) {
        const fs::path file = samples() / "precious" / name;
        EXPECT_TRUE(head_says_precious(read_file_head(file, PRECIOUS_HEAD_BYTES))) << name;
        // Named as a cache names its entries, below a folder that says junk, it is still kept.
        const fs::path disguised = samples() / "Cache" / name / "data_1";
        fs::create_directories(disguised.parent_path());
        fs::copy_file(file, disguised, fs::copy_options::overwrite_existing);
        EXPECT_TRUE(is_precious_entry(disguised, false)) << name;
    }
}

TEST(PreciousSamples, TheFilesOfCachesAndLogsAreNot) {
    ASSERT_TRUE(fs::is_directory(samples() / "junk")) << "run through ctest, which makes the samples first";
    const std::set<std::string> expected{"chromium-data", "chromium-index", "empty",        "gzip-log",   "iconcache.db",
                                         "json-cache",    "log-text",       "plain-zip",    "simple-entry"};
    EXPECT_EQ(names_in(samples() / "junk"), expected);
    for (const std::string& name : expected) {
        EXPECT_FALSE(is_precious_entry(samples() / "junk" / name, false)) << name;
    }
}

}  // namespace
}  // namespace sorvanta
