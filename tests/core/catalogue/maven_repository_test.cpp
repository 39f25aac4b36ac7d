#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "core/catalogue/linux/linux_catalogue.h"
#include "core/catalogue/maven_record.h"
#include "core/catalogue/maven_repository.h"
#include "core/catalogue/windows/dev_caches.h"
#include "core/text/path_text.h"
#include "support/fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

struct RepositoryFile {
    std::string relative;
    std::string text;
};
using Layout = std::vector<RepositoryFile>;

void write_text(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void lay_out(const fs::path& repository, const Layout& layout) {
    for (const RepositoryFile& file : layout) {
        // Names are UTF-8, as the resolver's record spells them, on every system.
        write_text(repository / path_from_utf8(file.relative), file.text);
    }
}

Layout operator+(Layout first, const Layout& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const std::string NOTE =
    "#NOTE: This is a Maven Resolver internal implementation file, its format can be changed without prior "
    "notice.\n#Mon Jan 01 00:00:00 UTC 2024\n";

// Two dependencies as the resolver leaves them after downloading, with their checksums, metadata and
// a failed lookup beside them.
const Layout DOWNLOADED{
    {"junit/junit/maven-metadata-central.xml", "<metadata/>"},
    {"junit/junit/4.13.2/junit-4.13.2.jar", "jar"},
    {"junit/junit/4.13.2/junit-4.13.2.jar.sha1", "sha"},
    {"junit/junit/4.13.2/junit-4.13.2.pom", "pom"},
    {"junit/junit/4.13.2/_remote.repositories", NOTE + "junit-4.13.2.jar>central=\njunit-4.13.2.pom>central=\n"},
    {"org/hamcrest/hamcrest-core/1.3/hamcrest-core-1.3.jar", "jar"},
    {"org/hamcrest/hamcrest-core/1.3/_remote.repositories", NOTE + "hamcrest-core-1.3.jar>company-mirror=\n"},
    {"org/absent/gone/1.0/gone-1.0.pom.lastUpdated", "failed"},
};

// A vendor jar put in with mvn install:install-file.
const Layout VENDOR_JAR{
    {"com/oracle/ojdbc6/11.2.0.4/ojdbc6-11.2.0.4.jar", "jar"},
    {"com/oracle/ojdbc6/11.2.0.4/ojdbc6-11.2.0.4.pom", "pom"},
    {"com/oracle/ojdbc6/11.2.0.4/_remote.repositories", NOTE + "ojdbc6-11.2.0.4.jar>=\nojdbc6-11.2.0.4.pom>=\n"},
};

// One's own project put in with mvn install, without a record of origin.
Layout own_build(const std::string& artifact) {
    return {{"com/acme/" + artifact + "/maven-metadata-local.xml", "<metadata/>"},
            {"com/acme/" + artifact + "/1.0/" + artifact + "-1.0.jar", "jar"}};
}

struct ClassifyCase {
    const char* what;
    Layout layout;
    std::vector<std::string> hand_installed;
};

TEST(MavenRepository, NamesEveryVersionFolderNotProvenDownloaded) {
    const std::vector<ClassifyCase> cases{
        {"every version folder downloaded", DOWNLOADED, {}},
        {"no version folder at all",
         {{"org/absent/gone/1.0/gone-1.0.pom.lastUpdated", "x"},
          {"org/absent/gone/resolver-status.properties", "x"},
          {"org/absent/gone/maven-metadata-central.xml.sha1", "x"},
          {".locks/artifact~org.absent~gone~1.0.lock", ""}},
         {}},
        {"a file at the top, and a lock that is not empty",
         {{"sdk-1.0.zip", "zip"}, {".locks/notes.lock", "x"}},
         {".locks", "sdk-1.0.zip"}},
        {"an empty repository id", DOWNLOADED + VENDOR_JAR, {"com.oracle:ojdbc6:11.2.0.4"}},
        {"no record of origin",
         {{"com/acme/app/1.0-SNAPSHOT/app-1.0-SNAPSHOT.jar", "jar"}},
         {"com.acme:app:1.0-SNAPSHOT"}},
        {"maven-metadata-local.xml in the artifact folder",
         {{"com/acme/lib/maven-metadata-local.xml", "<metadata/>"},
          {"com/acme/lib/2.0/lib-2.0.jar", "jar"},
          {"com/acme/lib/2.0/_remote.repositories", NOTE + "lib-2.0.jar>central=\n"}},
         {"com.acme:lib:2.0"}},
        {"maven-metadata-local.xml in the version folder",
         {{"com/acme/lib/2.0/maven-metadata-local.xml", "<metadata/>"},
          {"com/acme/lib/2.0/lib-2.0.pom", "pom"},
          {"com/acme/lib/2.0/_remote.repositories", NOTE + "lib-2.0.pom>central=\n"}},
         {"com.acme:lib:2.0"}},
        {"comment lines and CRLF endings",
         {{"org/crlf/ok/1.0/ok-1.0.jar", "jar"},
          {"org/crlf/ok/1.0/_remote.repositories", "#NOTE: resolver\r\n#Mon Jan 01\r\nok-1.0.jar>central=\r\n\r\n"},
          {"org/crlf/mixed/1.0/mixed-1.0.aar", "aar"},
          {"org/crlf/mixed/1.0/_remote.repositories", "#NOTE\r\nmixed-1.0.aar>central=\r\nmixed-1.0.pom>=\r\n"}},
         {"org.crlf:mixed:1.0"}},
        {"a record alone, without its artifacts", {{"org/only/record/1.0/_remote.repositories", "x.jar>=\n"}},
         {"org.only:record:1.0"}},
        {"a record of comments only",
         {{"org/quiet/lib/1.0/lib-1.0.module", "{}"}, {"org/quiet/lib/1.0/_remote.repositories", NOTE}},
         {"org.quiet:lib:1.0"}},
        {"checksums beside every downloaded file",
         DOWNLOADED + Layout{{"junit/junit/4.13.2/junit-4.13.2.pom.sha256", "sha"},
                             {"junit/junit/4.13.2/junit-4.13.2.pom.md5", "md5"},
                             {"junit/junit/4.13.2/junit-4.13.2.jar.sha512", "sha"}},
         {}},
        {"a record spelled with the escapes of Java properties",
         {{"org/esc/lib/1.0/my lib=1.0.jar", "jar"},
          {"org/esc/lib/1.0/caf\xc3\xa9-1.0.pom", "pom"},
          {"org/esc/lib/1.0/_remote.repositories", "my\\ lib\\=1.0.jar>central=\ncaf\\u00e9-1.0.pom>central=\n"}},
         {}},
        {"several, sorted", DOWNLOADED + own_build("web") + VENDOR_JAR + own_build("core"),
         {"com.acme:core:1.0", "com.acme:web:1.0", "com.oracle:ojdbc6:11.2.0.4"}},
    };
    for (const ClassifyCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const fs::path repository = dir / "repository";
        fs::create_directories(repository);
        lay_out(repository, c.layout);
        EXPECT_EQ(hand_installed_artifacts(repository), c.hand_installed);
    }
}

struct RecordCase {
    const char* text;
    std::set<std::string> downloaded;
    bool any_local_or_unreadable;
};

TEST(MavenRepository, ReadsTheRecordAsJavaPropertiesAreRead) {
    const std::vector<RecordCase> cases{
        {"a.jar>central=\n", {"a.jar"}, false},
        {"  a.jar>central = ignored\n\tb.pom>mirror:\n", {"a.jar", "b.pom"}, false},
        {"# a.jar>=\n! b.jar>=\n", {}, false},
        {"a.jar>=\n", {}, true},
        {"a.jar>\n", {}, true},
        {"a.jar=central\n", {}, true},
        {">central=\n", {}, true},
        {"a\\>b.jar>central=\n", {"a>b.jar"}, false},
        {"x\\u0041.jar>c=\nbad\\u00G1>c=\n", {"xA.jar"}, true},
        {"\\ud83d\\ude00.jar>c=\nlone\\ud83d.jar>c=\n", {"\xf0\x9f\x98\x80.jar"}, true},
        {"trailing\\", {}, true},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.text);
        const MavenRecord record = read_maven_record(c.text);
        EXPECT_EQ(record.downloaded, c.downloaded);
        EXPECT_EQ(record.any_local_or_unreadable, c.any_local_or_unreadable);
    }
}

struct CopiedInCase {
    const char* what;
    std::string file;
};

// A file put into a downloaded version folder by hand: the record the resolver wrote does not name
// it, so the folder cannot be taken back from any repository as it is.
TEST(MavenRepository, AFileTheRecordDoesNotNameKeepsItsFolder) {
    const std::vector<CopiedInCase> cases{
        {"a vendor's archive", "sdk-1.0.zip"},
        {"a Windows library", "native.dll"},
        {"a shared object", "libnative.so"},
        {"a binary distribution", "junit-4.13.2-bin.tar.gz"},
        {"an IDE module", "junit-4.13.2.nbm"},
        {"a patched jar", "junit-4.13.2-patched.jar"},
        {"a file without an extension", "LICENSE"},
        {"a signature no record names", "junit-4.13.2.jar.asc"},
    };
    for (const CopiedInCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const fs::path repository = dir / "repository";
        lay_out(repository, DOWNLOADED + Layout{{"junit/junit/4.13.2/" + c.file, "by hand"}});
        EXPECT_EQ(hand_installed_artifacts(repository), std::vector<std::string>{"junit:junit:4.13.2"});
    }
}

TEST(MavenRepository, LinksAreNeverFollowed) {
    test::TempDir dir;
    const fs::path repository = dir / "repository";
    const fs::path outside = dir / "outside";
    lay_out(repository, DOWNLOADED + Layout{{"org/vendor/tool/3.0/tool-3.0.jar", "jar"}});
    lay_out(outside, VENDOR_JAR + Layout{{"record", "tool-3.0.jar>central=\n"}});
    std::error_code error;
    fs::create_directory_symlink(outside / "com", repository / "com", error);
    if (!error) {
        fs::create_symlink(outside / "record", repository / "org/vendor/tool/3.0/_remote.repositories", error);
    }
    if (error) {
        GTEST_SKIP() << "this system cannot make links here: " << error.message();
    }
    // The vendor jar behind the folder link is not part of the repository, and the record behind the
    // file link does not vouch for the tool beside it.
    EXPECT_EQ(hand_installed_artifacts(repository), std::vector<std::string>{"org.vendor:tool:3.0"});
}

const TargetPtr* maven_target(const TargetList& targets, const fs::path& repository) {
    const auto found = std::find_if(targets.begin(), targets.end(),
                                    [&](const TargetPtr& target) { return target->path == repository; });
    return found == targets.end() ? nullptr : &*found;
}

struct RowCase {
    const char* what;
    Layout layout;
    SafetyLevel safety;
    bool checked;
    std::string description;
};

TEST(MavenRepository, BothRowsRateTheRepositoryByWhatItHolds) {
    const std::string hand_installed_start =
        "Maven local repository: downloaded dependencies, and artifacts installed by hand (";
    const std::string hand_installed_end =
        ") that no repository can give back: rebuild or reinstall them before cleaning. Dependencies download again "
        "on the next build.";
    const std::vector<RowCase> cases{
        {"downloaded only", DOWNLOADED, SafetyLevel::RECOMMENDED, true,
         "Maven local repository: downloaded dependencies, and the builds of your own projects that mvn install put "
         "there. Dependencies download again on the next build; your own builds must be built again."},
        {"one vendor jar", DOWNLOADED + VENDOR_JAR, SafetyLevel::CAUTION, false,
         hand_installed_start + "com.oracle:ojdbc6:11.2.0.4" + hand_installed_end},
        {"two", VENDOR_JAR + own_build("app"), SafetyLevel::CAUTION, false,
         hand_installed_start + "com.acme:app:1.0 and com.oracle:ojdbc6:11.2.0.4" + hand_installed_end},
        {"five", VENDOR_JAR + own_build("a") + own_build("b") + own_build("c") + own_build("d"), SafetyLevel::CAUTION,
         false,
         hand_installed_start + "com.acme:a:1.0, com.acme:b:1.0, com.acme:c:1.0 and 2 more" + hand_installed_end},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const fs::path home = dir / "home/tester";
        const fs::path linux_repository = home / ".m2/repository";
        lay_out(linux_repository, c.layout);
        const LinuxFolders folders{home, home / ".cache", home / ".config", home / ".local/share", dir / "tmp"};
        const test::FakeProfile fake(dir / "windows");
        const fs::path windows_repository = fake.profile / ".m2" / "repository";
        lay_out(windows_repository, c.layout);
        const TargetList linux_targets = scan_linux_dev_caches(folders, test::this_machines_locations());
        const TargetList windows_targets =
            scan_dev_caches(fake.profile, fake.local, fake.roaming, test::this_machines_locations());
        for (const TargetPtr* found :
             {maven_target(linux_targets, linux_repository), maven_target(windows_targets, windows_repository)}) {
            ASSERT_NE(found, nullptr);
            const CleanTarget& target = **found;
            EXPECT_TRUE(target.id.starts_with("dev_maven_repo_"));
            EXPECT_EQ(target.name, "Maven Local Build Cache (repository)");
            EXPECT_EQ(target.safety_level, c.safety);
            EXPECT_EQ(target.checked, c.checked);
            EXPECT_EQ(target.description, c.description);
        }
    }
}

}  // namespace
}  // namespace sorvanta
