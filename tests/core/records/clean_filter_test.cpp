/*
 * Builds CleanFilter objects and asks them about paths, pinning which entries a cleaning run would
 * leave alone. A filter is filled step by step with exclusions, an age limit or a rule's file
 * names, and then questioned through excludes, which looks at exclusions, and keeps, which weighs
 * every reason together with the entry's kind and time. Apart from the test on folder spellings,
 * the paths are only text and no files are created. The helpers at the top turn short relative
 * strings into absolute paths for the system in use, so one table of cases serves Windows and the
 * others.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "core/records/clean_filter.h"
#include "support/fixture.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;
using std::chrono::hours;

// An absolute path spelled the way this system spells them.
fs::path absolute(const std::string& rest) {
#ifdef _WIN32
    // The bytes are taken as UTF-8 and forward slashes become backslashes, so the cases can be
    // written with "/" on every system.
    return fs::path(u8"C:\\") / fs::path(std::u8string(rest.begin(), rest.end())).make_preferred();
#else
    return fs::path("/") / rest;
#endif
}

// Gives the same path as absolute, as UTF-8 bytes in a plain string, which is the form
// add_exclusion takes. In C++20 u8string returns char8_t text, hence the copy. A trailing slash in
// the argument survives into the pattern.
std::string pattern_text(const std::string& rest) {
    const std::u8string text = absolute(rest).u8string();
    return std::string(text.begin(), text.end());
}

// The check does not stop the test: a refused pattern is reported with its error text, and the
// filter is returned without it.
CleanFilter excluding(const std::string& pattern) {
    CleanFilter filter;
    std::string error;
    EXPECT_TRUE(filter.add_exclusion(pattern, error)) << pattern << ": " << error;
    return filter;
}

TEST(CleanFilter, AnExclusionCoversWhatMatchesAndEverythingInIt) {
    // A pattern with no separator is held against single names at any level, so "keep*" catches
    // the folder keepme and, through it, a file two levels further down.
    const CleanFilter by_name = excluding("keep*");
    EXPECT_TRUE(by_name.excludes(absolute("temp/keepme")));
    EXPECT_TRUE(by_name.excludes(absolute("temp/keepme/deep/file.bin")));
    EXPECT_FALSE(by_name.excludes(absolute("temp/other/file.bin")));

    // The slash at the end of the pattern makes no difference. Whole path components are compared,
    // not leading characters, so cache2 stays outside, and so does the parent users/me.
    const CleanFilter by_path = excluding(pattern_text("users/me/cache/"));
    EXPECT_TRUE(by_path.excludes(absolute("users/me/cache")));
    EXPECT_TRUE(by_path.excludes(absolute("users/me/cache/x/y")));
    EXPECT_FALSE(by_path.excludes(absolute("users/me/cache2")));
    EXPECT_FALSE(by_path.excludes(absolute("users/me")));

    // A single star fills exactly one level: "quest" fits it, while "quest/extra" would need two.
    const CleanFilter by_glob = excluding(pattern_text("games/*/saves"));
    EXPECT_TRUE(by_glob.excludes(absolute("games/quest/saves/slot1")));
    EXPECT_FALSE(by_glob.excludes(absolute("games/quest/extra/saves")));

    // Dots are resolved in the text of the pattern: "me/./other/../cache" becomes "me/cache"
    // before anything is compared.
    const CleanFilter dotted = excluding(pattern_text("users/me/./other/../cache"));
    EXPECT_TRUE(dotted.excludes(absolute("users/me/cache/x")));
}

TEST(CleanFilter, DoubleStarsKeepWhatTheyMatchAtAnyDepth) {
    struct Case {
        std::string pattern;
        std::string entry;
        bool kept;
    };
    const Case cases[] = {
        {"**/*.sav", "q/slot.sav", true},
        {"**/*.sav", "a/b/slot.sav", true},
        {"**/*.sav", "slot.sav", true},
        {"**/*.sav", "a/slot.save", false},
        {pattern_text("x/**/*.docx"), "x/report.docx", true},
        {pattern_text("x/**/*.docx"), "x/y/z/report.docx", true},
        {pattern_text("x/**/*.docx"), "x/y/z/report.txt", false},
        {pattern_text("x/**/*.docx"), "xy/report.docx", false},
        {pattern_text("x/**/cache/**/*.log"), "x/a/cache/b/c/d.log", true},
        {pattern_text("x/**/cache/**/*.log"), "x/a/cache.log", false},
    };
    for (const Case& c : cases) {
        // The arguments after the path say whether the entry is a folder and when it changed, in
        // seconds since the epoch. These filters have no age limit, so the 0 plays no part.
        EXPECT_EQ(excluding(c.pattern).keeps(absolute(c.entry), false, 0), c.kept) << c.pattern << " against " << c.entry;
    }
}

TEST(CleanFilter, ARootCoversEverythingOnIt) {
#ifdef _WIN32
    // Each text is another way to write the root of drive C; the parent of a root is the root
    // itself, which is why "C:\\.." belongs here. A root on another drive covers nothing on this
    // one.
    const std::string roots[] = {"C:\\", "C:", "C:/", "c:\\.", "C:\\\\", "C:\\..", "\\\\?\\C:\\"};
    EXPECT_FALSE(excluding("D:\\").excludes(absolute("users/me/cache")));
#else
    const std::string roots[] = {"/", "//", "/.", "/./", "/..", "///"};
#endif
    for (const std::string& root : roots) {
        const CleanFilter filter = excluding(root);
        EXPECT_TRUE(filter.excludes(absolute("users/me/cache"))) << root;
        EXPECT_TRUE(filter.excludes(absolute("x"))) << root;
        EXPECT_EQ(filter.exclusion_texts(), std::vector<std::string>{root}) << "said as the user wrote it";
    }
}

// An exclusion and a target's root may spell one folder two ways: a link above it, a short name, a
// "\\?\" prefix. Each side is compared as the file system spells it too.
TEST(CleanFilter, AFolderSpelledAnotherWayIsTheSameFolder) {
    const test::TempDir dir;
    test::write_file(dir / "Real/keepL/k.txt", 1);
    test::write_file(dir / "Real/other/o.txt", 1);
    const auto text = [](const fs::path& path) {
        const std::u8string utf8 = path.u8string();
        return std::string(utf8.begin(), utf8.end());
    };
    const fs::path real = dir / "Real";
    std::vector<fs::path> other_spellings;
    std::error_code no_link;
    // Creating a link can need a privilege on Windows. The error_code overload reports that
    // instead of throwing, and then the link is left out of the spellings tried.
    fs::create_directory_symlink(real, dir / "Link", no_link);
    if (!no_link) {
        other_spellings.push_back(dir / "Link");
    }
#ifdef _WIN32
    other_spellings.push_back(fs::path(L"\\\\?\\" + real.native()));
#endif
    for (const fs::path& root : other_spellings) {
        const CleanFilter written_real = excluding(text(real / "keepL"));
        // keeps compares text and does not consult the disk, so the same folder reached by another
        // spelling is missed until spelled_for has made a filter for that root.
        EXPECT_FALSE(written_real.keeps(root / "keepL", true, 0)) << "as written, " << root << " is another folder";
        const std::optional<CleanFilter> spelled = written_real.spelled_for(root);
        // This has to stop the test on failure, since the lines below dereference the optional.
        ASSERT_TRUE(spelled) << root;
        EXPECT_TRUE(spelled->keeps(root / "keepL", true, 0)) << root;
        EXPECT_TRUE(spelled->excludes(root / "keepL" / "k.txt")) << root;
        EXPECT_FALSE(spelled->keeps(root / "other", true, 0)) << root;
        EXPECT_FALSE(spelled->keeps(root / "keepLonger", true, 0)) << root;

        // The other direction needs no spelled_for: an exclusion written through the link or the
        // prefix already covers the real path.
        const CleanFilter written_other = excluding(text(root / "keepL"));
        EXPECT_TRUE(written_other.keeps(real / "keepL", true, 0)) << "written as " << root;
        EXPECT_FALSE(written_other.keeps(real / "other", true, 0)) << "written as " << root;
    }
    // An empty result means the filter at hand can be used as it is, either because the root has
    // only one spelling or because the pattern is a bare name.
    EXPECT_FALSE(excluding(text(real / "keepL")).spelled_for(real)) << "one spelling: nothing to add";
    EXPECT_FALSE(excluding("keepL").spelled_for(dir / "Link")) << "a name is the same however its folder is spelled";
}

TEST(CleanFilter, CaseCountsWhereTheSystemTellsNamesApartByCase) {
    const CleanFilter filter = excluding("Keep.ISO");
#ifdef _WIN32
    EXPECT_TRUE(filter.excludes(absolute("temp/keep.iso")));
    EXPECT_TRUE(excluding("*.ISO").keeps(absolute("Temp/DISK.iso"), false, 0));
    EXPECT_TRUE(excluding(pattern_text("USERS/ME/Cache")).excludes(absolute("users/me/CACHE/x")));
#else
    EXPECT_FALSE(filter.excludes(absolute("temp/keep.iso")));
    EXPECT_TRUE(filter.excludes(absolute("temp/Keep.ISO")));
#endif
}

TEST(CleanFilter, RefusesPatternsThatNameNoFixedPlace) {
    CleanFilter filter;
    std::string error;
    EXPECT_FALSE(filter.add_exclusion("", error));
    EXPECT_FALSE(filter.add_exclusion("relative/path", error));
    EXPECT_NE(error.find("absolute"), std::string::npos);
    // A separator normally calls for an absolute path, as the refusal above shows, but a leading
    // double star is accepted because it applies at any depth.
    EXPECT_TRUE(filter.add_exclusion("**/saves", error));
    EXPECT_FALSE(filter.older_than());
    // Refused patterns leave no trace: only the accepted one is listed.
    EXPECT_EQ(filter.exclusion_texts(), std::vector<std::string>{"**/saves"});
}

TEST(CleanFilter, AnAgeLimitKeepsNewerFilesButNeverAFolderByItsOwnTime) {
    const auto now = std::chrono::system_clock::now();
    const auto seconds = [](std::chrono::system_clock::time_point t) {
        return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
    };
    CleanFilter filter;
    EXPECT_FALSE(filter.active());
    // The limit is counted back from the given time, not from the moment of the check, so six days
    // is inside and eight is outside whenever the test runs. The text "7d" is what the description
    // shows.
    filter.keep_changed_within(hours(24 * 7), now, "7d");
    EXPECT_TRUE(filter.active());
    const fs::path entry = absolute("cache/blob");
    EXPECT_TRUE(filter.keeps(entry, false, seconds(now - hours(24 * 6))));
    EXPECT_TRUE(filter.keeps(entry, false, seconds(now + hours(1))));  // a time in the future
    EXPECT_FALSE(filter.keeps(entry, false, seconds(now - hours(24 * 8))));
    // The very time that would keep a file does not keep a folder.
    EXPECT_FALSE(filter.keeps(entry, true, seconds(now)));
    EXPECT_EQ(filter.what_it_keeps(), "changed in the last 7d");
    std::string error;
    filter.add_exclusion("*.iso", error);
    EXPECT_EQ(filter.what_it_keeps(), "changed in the last 7d or excluded");
    EXPECT_EQ(filter.older_than(), std::chrono::seconds(hours(24 * 7)));
}

// A rule's filter: it takes only the files it names, and ASCII case never counts, since the rules
// are Windows ones wherever the profile is read.
TEST(CleanFilter, ARuleKeepsTheFilesItDoesNotNameAndTheFoldersBelowItsOwn) {
    CleanFilter filter;
    // A question mark takes exactly one character: DUMP-1.DMP is named and may go, dump-12.dmp is
    // not and stays.
    filter.keep_files_not_named({"*.LOG", "dump-?.dmp"});
    filter.keep_folders_inside(absolute("app/logs/"));
    EXPECT_TRUE(filter.active());
    EXPECT_FALSE(filter.keeps(absolute("app/logs/today.log"), false, 0));
    EXPECT_FALSE(filter.keeps(absolute("app/logs/DUMP-1.DMP"), false, 0));
    EXPECT_TRUE(filter.keeps(absolute("app/logs/dump-12.dmp"), false, 0));
    EXPECT_TRUE(filter.keeps(absolute("app/logs/settings.json"), false, 0));
    EXPECT_TRUE(filter.keeps(absolute("app/logs/old"), true, 0));
    EXPECT_TRUE(filter.keeps(absolute("app/logs/old/deep"), true, 0));
    EXPECT_FALSE(filter.keeps(absolute("app/logs"), true, 0)) << "the folder itself is what the rule empties";
    EXPECT_FALSE(filter.keeps(absolute("app/logs2"), true, 0));
    // keeps and excludes differ here: settings.json is kept because the rule does not name it, yet
    // no exclusion covers it.
    EXPECT_FALSE(filter.excludes(absolute("app/logs/settings.json")));
    // The names come back in lower case, so "*.LOG" is shown as "*.log".
    EXPECT_EQ(filter.what_it_keeps(), "not matching *.log, dump-?.dmp or in subfolders");
    EXPECT_TRUE(filter.exclusion_texts().empty()) << "a rule's filter is not the user's exclusions";
}

TEST(CleanFilter, ARulesExclusionKeepsWhatMatchesAndEverythingInIt) {
    CleanFilter filter;
    // The last argument tells whether the name also counts in subfolders. With false, keep.dat is
    // kept directly in app/cache but not in app/cache/sub; with true, x.idx is kept at every depth
    // below the folder.
    filter.keep_named_in(absolute("app/cache"), "Keep.DAT", false);
    filter.keep_named_in(absolute("app/cache/"), "*.idx", true);
    filter.keep_named_in(absolute("app/*/pinned"), "", false);
    EXPECT_TRUE(filter.keeps(absolute("app/cache/keep.dat"), false, 0));
    EXPECT_FALSE(filter.keeps(absolute("app/cache/sub/keep.dat"), false, 0)) << "a named file, not below";
    EXPECT_TRUE(filter.keeps(absolute("APP/Cache/a/b/x.IDX"), false, 0));
    EXPECT_TRUE(filter.keeps(absolute("app/cache/x.idx"), false, 0));
    EXPECT_FALSE(filter.keeps(absolute("app/x.idx"), false, 0));
    EXPECT_TRUE(filter.keeps(absolute("app/other/pinned"), true, 0));
    EXPECT_TRUE(filter.excludes(absolute("app/other/pinned/inner/file")));
    // Covering app/other/pinned does not reach up to the folder that holds it.
    EXPECT_FALSE(filter.excludes(absolute("app/other")));
    EXPECT_FALSE(filter.keeps(absolute("app/cache/blob"), false, 0));
    EXPECT_EQ(filter.what_it_keeps(), "excluded");
}

TEST(CleanFilter, CombinedFiltersKeepWhateverEitherKeeps) {
    const auto now = std::chrono::system_clock::now();
    const auto seconds = [](std::chrono::system_clock::time_point t) {
        return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
    };
    CleanFilter rule;
    rule.keep_files_not_named({"*.log"});
    CleanFilter user;
    user.keep_changed_within(hours(24 * 7), now, "7d");
    std::string error;
    ASSERT_TRUE(user.add_exclusion("keep*", error));
    // The combined filter lets a file go only if both sides would. The four files below take each
    // way through: old.log is named by the rule and old, new.log is saved by its age, old.txt by
    // not being named, and keep.log by the exclusion.
    const CleanFilter both = CleanFilter::either(rule, user);
    const std::int64_t old = seconds(now - hours(24 * 30));
    const std::int64_t fresh = seconds(now - hours(1));
    EXPECT_FALSE(both.keeps(absolute("app/old.log"), false, old));
    EXPECT_TRUE(both.keeps(absolute("app/new.log"), false, fresh));
    EXPECT_TRUE(both.keeps(absolute("app/old.txt"), false, old));
    EXPECT_TRUE(both.keeps(absolute("app/keep.log"), false, old));
    EXPECT_EQ(both.what_it_keeps(), "changed in the last 7d or excluded or not matching *.log");
    EXPECT_EQ(both.older_than(), std::chrono::seconds(hours(24 * 7)));
    EXPECT_EQ(both.exclusion_texts(), std::vector<std::string>{"keep*"});

    // Two rules' names are not pooled: each keeps what it does not name.
    CleanFilter other;
    other.keep_files_not_named({"*.tmp"});
    // The file matches "*.log" but not "*.tmp", so the second filter keeps it. A pooled list of
    // both names would have let it go.
    EXPECT_TRUE(CleanFilter::either(rule, other).keeps(absolute("app/old.log"), false, old));

    // Of two age limits the longer keeps more.
    CleanFilter month;
    month.keep_changed_within(hours(24 * 30), now, "30d");
    const CleanFilter longer = CleanFilter::either(user, month);
    // The text travels with the limit it belongs to, and the order of the two arguments does not
    // matter.
    EXPECT_EQ(longer.older_than_text(), "30d");
    EXPECT_EQ(CleanFilter::either(month, user).older_than_text(), "30d");
    EXPECT_FALSE(CleanFilter::either(CleanFilter{}, CleanFilter{}).active());
}

}  // namespace
}  // namespace sorvanta
