#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "core/platform/dir_stats.h"
#include "support/fixture.h"

namespace sorvanta {

void PrintTo(const DirStats& stats, std::ostream* out) {
    *out << "{" << stats.total_bytes << " bytes, " << stats.file_count << " files}";
}

namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::write_file;

// The form of a path that the test's own file calls accept past 260 characters on Windows.
fs::path long_form(const fs::path& path) {
#ifdef _WIN32
    return fs::path(L"\\\\?\\" + path.native());
#else
    return path;
#endif
}

// top/level1/level2/... with one file per level, the file at level k being k bytes long.
fs::path make_levels(const fs::path& top, int levels) {
    fs::path dir = top;
    for (int level = 1; level <= levels; ++level) {
        write_file(dir / ("file" + std::to_string(level)), static_cast<std::uintmax_t>(level));
        dir /= "level" + std::to_string(level + 1);
    }
    return top;
}

DirStats first_levels(int levels) { return {std::int64_t{levels} * (levels + 1) / 2, levels}; }

// A chain of folders too deep for path-based calls, each holding a 1-byte file. It is built and
// taken apart with renames near the top, so no call ever sees a long path.
class DeepChain {
public:
    DeepChain(fs::path top, int levels) : top_(std::move(top)), levels_(levels) {
        write_file(chain() / "f", 1);
        for (int level = 1; level < levels_; ++level) {
            fs::create_directory(top_ / "t");
            write_file(top_ / "t" / "f", 1);
            fs::rename(chain(), top_ / "t" / "d");
            fs::rename(top_ / "t", chain());
        }
    }
    ~DeepChain() {
        std::error_code error;
        while (fs::exists(chain() / "d", error)) {
            fs::rename(chain() / "d", top_ / "t", error);
            fs::remove_all(chain(), error);
            fs::rename(top_ / "t", chain(), error);
        }
        fs::remove_all(chain(), error);
    }
    DeepChain(const DeepChain&) = delete;
    DeepChain& operator=(const DeepChain&) = delete;

    fs::path chain() const { return top_ / "chain"; }

private:
    fs::path top_;
    int levels_;
};

// Restores the absent hook even when an expectation fails.
struct HookGuard {
    explicit HookGuard(ListingReadHook hook) { set_listing_read_hook(hook); }
    ~HookGuard() { set_listing_read_hook(nullptr); }
    HookGuard(const HookGuard&) = delete;
    HookGuard& operator=(const HookGuard&) = delete;
};

fs::path vanishing_root;

void remove_the_vanishing_entries() {
    std::error_code error;
    fs::remove(vanishing_root / "b.bin", error);
    fs::remove_all(vanishing_root / "sub", error);
}

TEST(GetDirStats, AMissingPathMeasuresNothing) {
    TempDir dir;
    EXPECT_EQ(get_dir_stats(dir / "absent"), DirStats{});
    EXPECT_EQ(get_dir_stats(fs::path{}), DirStats{});
}

TEST(GetDirStats, AFileIsItsOwnSizeAndOneFile) {
    TempDir dir;
    write_file(dir / "one.bin", 1234);
    write_file(dir / "empty.bin", 0);
    EXPECT_EQ(get_dir_stats(dir / "one.bin"), (DirStats{1234, 1}));
    EXPECT_EQ(get_dir_stats(dir / "empty.bin"), (DirStats{0, 1}));
}

TEST(GetDirStats, SumsEveryFileOfTheTreeExactly) {
    TempDir dir;
    const std::map<std::string, std::uintmax_t> files{
        {"top.bin", 1},          {"a/one.bin", 10},         {"a/two.bin", 100},
        {"a/b/three.bin", 1000}, {"a/b/c/empty.bin", 0},    {"d/e/f/g/deep.bin", 10000},
        {"spaced name/x", 7},    {"UPPER/Mixed.Case", 70000},
    };
    for (const auto& [relative, size] : files) {
        write_file(dir / relative, size);
    }
    fs::create_directories(dir / "empty/folders/only");
    EXPECT_EQ(get_dir_stats(dir.path()), (DirStats{81118, 8}));
    EXPECT_EQ(get_dir_stats(dir / "a"), (DirStats{1110, 4}));
    EXPECT_EQ(get_dir_stats(dir / "empty"), DirStats{});
}

TEST(GetDirStats, TheMeasuredFolderIsDepthOne) {
    TempDir dir;
    const fs::path top = make_levels(dir / "top", 12);
    const struct {
        int max_depth;
        DirStats expected;
    } cases[] = {
        {DEFAULT_MAX_DEPTH, first_levels(10)},  // nine levels below are counted, ten below are not
        {3, first_levels(3)},                   // the folder, its children and grandchildren
        {1, first_levels(1)},
        {0, DirStats{}},
        {12, first_levels(12)},
        {100, first_levels(12)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(get_dir_stats(top, c.max_depth), c.expected) << "max_depth " << c.max_depth;
    }
    EXPECT_EQ(get_dir_stats(top), first_levels(10));
}

TEST(GetDirStats, EntriesVanishingMidWalkAreSkippedAndTheRestCounted) {
    TempDir dir;
    vanishing_root = dir / "root";
    write_file(vanishing_root / "a.bin", 10);
    write_file(vanishing_root / "b.bin", 100);
    write_file(vanishing_root / "c.bin", 1000);
    write_file(vanishing_root / "sub" / "inner.bin", 10000);
    const HookGuard hook(remove_the_vanishing_entries);
    const DirStats stats = get_dir_stats(vanishing_root);
#ifdef _WIN32
    // The sizes arrive with the listing itself, so a file listed before it vanished keeps its size.
    EXPECT_TRUE(stats == (DirStats{1010, 2}) || stats == (DirStats{1110, 3})) << stats.total_bytes;
#else
    EXPECT_EQ(stats, (DirStats{1010, 2}));
#endif
}

TEST(GetDirStats, AVeryDeepTreeIsWalkedWithoutRecursion) {
#ifdef _WIN32
    // Wine resolves every path through a Unix path of at most 4096 bytes.
    constexpr int levels = 500;
#else
    constexpr int levels = 10000;
#endif
    TempDir dir;
    const DeepChain deep(dir.path(), levels);
    EXPECT_EQ(get_dir_stats(deep.chain(), levels + 1), (DirStats{levels, levels}));
    EXPECT_EQ(get_dir_stats(deep.chain()), (DirStats{10, 10}));
}

TEST(GetDirStats, PathsLongerThan260CharactersAreMeasured) {
    TempDir dir;
    const fs::path top = dir / "long";
    const fs::path deepest = top / std::string(120, 'a') / std::string(120, 'b') / std::string(120, 'c');
    write_file(long_form(deepest / "inner.bin"), 300);
    write_file(long_form(top / std::string(120, 'a') / "outer.bin"), 5);
    ASSERT_GT(deepest.native().size(), 360u);
    EXPECT_EQ(get_dir_stats(top), (DirStats{305, 2}));
    EXPECT_EQ(get_dir_stats(deepest), (DirStats{300, 1}));
    EXPECT_EQ(get_dir_stats(deepest / "inner.bin"), (DirStats{300, 1}));
}

TEST(GetDirStats, NamesThatAreNotUnicodeAreStillMeasured) {
    TempDir dir;
#ifdef _WIN32
    const fs::path odd = dir / "odd" / std::wstring{L'\xD800', L'x', L'.', L'b', L'i', L'n'};  // lone surrogate
#else
    const fs::path odd = dir / "odd" / std::string{'\xff', '\xfe', '.', 'b', 'i', 'n'};
#endif
    write_file(odd, 42);
    if (!fs::exists(odd)) {
        GTEST_SKIP() << "this file system cannot hold the name";
    }
    EXPECT_EQ(get_dir_stats(dir / "odd"), (DirStats{42, 1}));
}

// Enough folders to bring in helper threads, measured by several callers at once as the
// scanner's detectors do; every result must still be exact.
TEST(GetDirStats, LargeTreesSharedBetweenThreadsStayExact) {
    TempDir dir;
    DirStats expected;
    for (int a = 0; a < 40; ++a) {
        for (int b = 0; b < 5; ++b) {
            const fs::path leaf = dir / ("tree/" + std::to_string(a) + "/" + std::to_string(b));
            for (int f = 0; f < 3; ++f) {
                const auto size = static_cast<std::uintmax_t>(a * 100 + b * 10 + f);
                write_file(leaf / ("f" + std::to_string(f)), size);
                expected.total_bytes += static_cast<std::int64_t>(size);
                expected.file_count += 1;
            }
        }
    }
    std::vector<DirStats> results(4);
    {
        std::vector<std::jthread> callers;
        for (auto& result : results) {
            callers.emplace_back([&] { result = get_dir_stats(dir / "tree"); });
        }
    }
    for (const auto& result : results) {
        EXPECT_EQ(result, expected);
    }
}

TEST(ListDirectory, GivesEachEntryWithItsKindAndFileSize) {
    TempDir dir;
    write_file(dir / "listed" / "file.bin", 77);
    fs::create_directories(dir / "listed" / "folder");
    std::map<std::string, std::pair<EntryKind, std::int64_t>> seen;
    EXPECT_TRUE(list_directory(dir / "listed", [&](const ListedEntry& entry) {
        seen[entry.name.string()] = {entry.kind, entry.size_bytes};
    }));
    const std::map<std::string, std::pair<EntryKind, std::int64_t>> expected{
        {"file.bin", {EntryKind::FILE, 77}}, {"folder", {EntryKind::DIRECTORY, 0}}};
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(list_directory(dir / "absent", [](const ListedEntry&) {}));
    EXPECT_FALSE(list_directory(dir / "listed" / "file.bin", [](const ListedEntry&) {}));
}

TEST(ExaminePath, TellsFilesFromFoldersAndMissingPaths) {
    TempDir dir;
    write_file(dir / "file.bin", 9);
    const auto file = examine_path(dir / "file.bin");
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->kind, EntryKind::FILE);
    EXPECT_EQ(file->size_bytes, 9);
    EXPECT_EQ(file->name, "file.bin");
    const auto folder = examine_path(dir.path());
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(folder->kind, EntryKind::DIRECTORY);
    EXPECT_FALSE(examine_path(dir / "absent").has_value());
    EXPECT_FALSE(examine_path(fs::path{}).has_value());
}

#ifndef _WIN32
// Links made in-process; the Windows lane checks the same with links made from the Linux side.
TEST(GetDirStats, LinksAreNeitherFollowedNorCounted) {
    TempDir dir;
    write_file(dir / "elsewhere" / "big.bin", 100000);
    write_file(dir / "mixed" / "real.bin", 5);
    fs::create_directory_symlink(dir / "elsewhere", dir / "mixed" / "to_dir");
    fs::create_symlink(dir / "elsewhere" / "big.bin", dir / "mixed" / "to_file");
    fs::create_symlink(dir / "nowhere", dir / "mixed" / "dangling");
    fs::create_directory_symlink(dir.path(), dir / "mixed" / "loop");
    fs::create_directories(dir / "links_only");
    fs::create_directory_symlink(dir / "elsewhere", dir / "links_only" / "to_dir");
    fs::create_symlink(dir / "elsewhere" / "big.bin", dir / "links_only" / "to_file");
    fs::create_directory_symlink(dir / "elsewhere", dir / "link_itself");

    EXPECT_EQ(get_dir_stats(dir / "mixed"), (DirStats{5, 1}));
    EXPECT_EQ(get_dir_stats(dir / "links_only"), DirStats{});
    EXPECT_EQ(get_dir_stats(dir / "link_itself"), DirStats{});
    EXPECT_EQ(get_dir_stats(dir / "mixed" / "to_file"), DirStats{});

    std::map<std::string, EntryKind> kinds;
    list_directory(dir / "mixed", [&](const ListedEntry& entry) { kinds[entry.name.string()] = entry.kind; });
    const std::map<std::string, EntryKind> expected{{"real.bin", EntryKind::FILE},
                                                    {"to_dir", EntryKind::OTHER},
                                                    {"to_file", EntryKind::OTHER},
                                                    {"dangling", EntryKind::OTHER},
                                                    {"loop", EntryKind::OTHER}};
    EXPECT_EQ(kinds, expected);
}
#endif

}  // namespace
}  // namespace sorvanta
