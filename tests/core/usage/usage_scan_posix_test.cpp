// The usage tree held against du on a real file system: both sizes of every folder, hard links
// once, sparse files by what they take, links as themselves, a folder nobody may read, a name
// that is not UTF-8. As root the comparison runs in a child that is "nobody", since root reads
// every folder.
#ifndef _WIN32

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "core/usage/usage_scan.h"
#include "support/fixture.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::write_file;

// Used as both user and group id for the child process that does the comparison when the test runs
// as root.
constexpr uid_t NOBODY = 65534;

// du's size of every folder below root, by path.
std::map<std::string, std::int64_t> du_sizes(const fs::path& root, const std::string& unit) {
    std::map<std::string, std::int64_t> sizes;
    // With -0 each entry ends in a null byte instead of a newline, so any file name can be read
    // back whole. Error output is dropped because du complains about the locked folder, which is
    // expected here.
    const std::string command = "du " + unit + " -0 '" + root.native() + "' 2>/dev/null";
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string line;
    for (int c; (c = std::fgetc(pipe.get())) != EOF;) {
        if (c != '\0') {
            line.push_back(static_cast<char>(c));
            continue;
        }
        // Only the first tab separates size from path, so a tab inside a name stays part of the
        // path.
        const std::size_t tab = line.find('\t');
        sizes[line.substr(tab + 1)] = std::stoll(line.substr(0, tab));
        line.clear();
    }
    return sizes;
}

// Every difference between the tree and du, one line each; empty when they agree.
std::string differences_from_du(const fs::path& root) {
    const UsageTree tree = UsageScan(root).run();
    const auto logical = du_sizes(root, "-b --apparent-size");
    const auto allocated = du_sizes(root, "-B1");
    std::ostringstream out;
    std::size_t folders = 0;
    // One file has names in both: which of the two holds it is the order the walkers met them,
    // for du and the tree alike, so the two are held to du together.
    const std::set<std::string> linked = {(root / "same").native(), (root / "elsewhere").native()};
    // If the tree books the 70000 bytes under "same" and du books them under "elsewhere", the
    // differences are +70000 and -70000 and cancel out. Anything left over is a real disagreement.
    std::int64_t linked_logical = 0;
    std::int64_t linked_allocated = 0;
    for (UsageId id = 0; id < tree.nodes.size(); ++id) {
        const UsageNode& node = tree.nodes[id];
        // du lists folders only, so files and links among the nodes are passed over. An unreadable
        // folder still counts, because du reports it with its own size.
        if (node.kind != UsageNodeKind::FOLDER && node.kind != UsageNodeKind::UNREADABLE) {
            continue;
        }
        ++folders;
        const std::string path = tree.path(id).native();
        if (linked.contains(path)) {
            linked_logical += node.logical_bytes - logical.at(path);
            linked_allocated += node.allocated_bytes - allocated.at(path);
            continue;
        }
        // A folder that du does not list is shown with -1, which can't be mistaken for a size.
        if (!logical.contains(path) || logical.at(path) != node.logical_bytes) {
            out << path << ": logical " << node.logical_bytes << " du " << (logical.contains(path) ? logical.at(path) : -1) << '\n';
        }
        if (!allocated.contains(path) || allocated.at(path) != node.allocated_bytes) {
            out << path << ": allocated " << node.allocated_bytes << " du "
                << (allocated.contains(path) ? allocated.at(path) : -1) << '\n';
        }
    }
    if (linked_logical != 0 || linked_allocated != 0) {
        out << "the folders sharing a file: logical " << linked_logical << " allocated " << linked_allocated << " off\n";
    }
    // The loop starts from the tree's folders and would not notice one that only du found;
    // comparing the counts does.
    if (folders != logical.size()) {
        out << "folders " << folders << " du " << logical.size() << '\n';
    }
    const auto unreadable = tree.unreadable();
    // The fixture locks one folder, so exactly that one must be reported. The file inside it can't
    // be seen and is left out of the 36 below.
    if (unreadable.size() != 1 || tree.path(unreadable[0]).filename() != "locked") {
        out << "unreadable folders: " << unreadable.size() << '\n';
    }
    // a.bin, b.bin, sparse, 30 in many, the one file behind three names, odd name, the file in deep: 36.
    if (tree.nodes[0].files != 36) {
        out << "files " << tree.nodes[0].files << '\n';
    }
    return out.str();
}

// Builds one tree with all the awkward cases. It returns void because the ASSERT macro inside
// needs that. The caller has to give "locked" its permissions back before the folder can be
// deleted.
void make_fixture(const fs::path& root) {
    write_file(root / "a.bin", 5000);
    write_file(root / "b.bin", 123);
    write_file(root / "same" / "original", 70000);
    fs::create_hard_link(root / "same" / "original", root / "same" / "second name");
    fs::create_directories(root / "elsewhere");
    fs::create_hard_link(root / "same" / "original", root / "elsewhere" / "third name");
    write_file(root / "sparse" / "placeholder", 0);
    // Lengthening an empty file this way writes no data, so its logical size is 50,000,000 bytes
    // while the file system may give it next to no blocks. That pulls the two size columns apart.
    ASSERT_EQ(::truncate((root / "sparse" / "placeholder").c_str(), 50'000'000), 0);
    // Sizes run from 0 for f0.txt to 29 * 997 = 28913 for f29.txt, all different, so the order by
    // size is fixed.
    for (int i = 0; i < 30; ++i) {
        write_file(root / "many" / ("f" + std::to_string(i) + ".txt"), static_cast<std::uintmax_t>(i * 997));
    }
    // The target is relative to the folder holding the link, so it leads to "many" beside it. A
    // walk that followed it would count those 30 files twice.
    fs::create_directory_symlink("../many", root / "same" / "link to many");
    fs::create_symlink("/nonexistent/target/far/away", root / "dangling");
    write_file(root / std::string("odd \xff\xfe name"), 4321);
    write_file(root / "locked" / "inside" / "hidden", 9999);
    write_file(root / "deep" / "a" / "b" / "c" / "d" / "e" / "f" / "g" / "h" / "i" / "j" / "k" / "file", 77);
    // Has to come last for this folder: once it is locked, nothing more can be created inside by
    // an ordinary user.
    fs::permissions(root / "locked", fs::perms::none);
}

TEST(UsageScan, SizesEqualDuOnEveryFolder) {
    TempDir dir;
    const fs::path root = dir / "tree";
    make_fixture(root);
    if (::geteuid() != 0) {
        EXPECT_EQ(differences_from_du(root), "");
    } else {
        // Others must be able to enter and list the folder, or the child could not reach the tree
        // after giving up root.
        fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
        std::array<int, 2> channel{};
        ASSERT_EQ(::pipe(channel.data()), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(channel[0]);
            // The group goes first, since after setuid the process no longer has the right to
            // change it. The du processes are started from here and inherit the same identity.
            std::string report = ::setgid(NOBODY) == 0 && ::setuid(NOBODY) == 0 ? differences_from_du(root) : "no setuid";
            // The mark tells a finished child with nothing to report from one that died early: the
            // first sends "#", the second nothing at all.
            report += "#";
            const ssize_t written = ::write(channel[1], report.data(), report.size());
            ::_exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
        }
        ::close(channel[1]);
        std::string report;
        std::array<char, 4096> buffer{};
        // Reading ends when every write end of the pipe is closed, which is why the parent closed
        // its own first. It also comes before the wait, so a long report can't fill the pipe and
        // block the child.
        for (ssize_t n; (n = ::read(channel[0], buffer.data(), buffer.size())) > 0;) {
            report.append(buffer.data(), static_cast<std::size_t>(n));
        }
        ::close(channel[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_EQ(report, "#");
    }
    // Without this the contents of the locked folder could not be removed by an ordinary user.
    fs::permissions(root / "locked", fs::perms::owner_all);
}

TEST(UsageScan, KeepsTheLargestFilesAndSumsTheRest) {
    TempDir dir;
    make_fixture(dir / "tree");
    // With a limit of three, the 30 files in "many" split into f29, f28 and f27 by name and 27
    // others that survive only as a count and a sum.
    const UsageTree tree = UsageScan(dir / "tree", UsageOptions{3, 0}).run();
    // Done straight after the walk and before any ASSERT, which would leave the test early and the
    // folder locked.
    fs::permissions(dir / "tree" / "locked", fs::perms::owner_all);
    const UsageId many = tree.find(dir / "tree" / "many");
    ASSERT_NE(many, NO_USAGE_NODE);
    const auto largest = tree.largest_files(many);
    ASSERT_EQ(largest.size(), 3U);
    EXPECT_EQ(tree.names.text(largest[0].name), "f29.txt");
    EXPECT_EQ(largest[0].logical_bytes, 29 * 997);
    EXPECT_EQ(largest[2].logical_bytes, 27 * 997);
    EXPECT_EQ(tree.nodes[many].smaller_files, 27U);
    // The rest are f0 to f26, and 0 + 1 + ... + 26 = 351, so their sum is 997 * 351 = 349947
    // bytes.
    EXPECT_EQ(tree.nodes[many].smaller_logical, 997 * (26 * 27 / 2));
    EXPECT_EQ(largest[0].kind, FileKind::DOCUMENTS);
}

TEST(UsageScan, LinksAreLeavesAndTheRootSaysWhatItIs) {
    TempDir dir;
    make_fixture(dir / "tree");
    // This link lies outside the tree, so it tests a scan that starts at a link, not one that
    // meets a link on the way.
    fs::create_directory_symlink(dir / "tree", dir / "link to tree");
    write_file(dir / "plain file", 10);
    const UsageTree tree = UsageScan(dir / "tree").run();
    fs::permissions(dir / "tree" / "locked", fs::perms::owner_all);
    const UsageId link = tree.find(dir / "tree" / "same" / "link to many");
    ASSERT_NE(link, NO_USAGE_NODE);
    EXPECT_EQ(tree.nodes[link].kind, UsageNodeKind::LINK);
    EXPECT_EQ(tree.nodes[link].child_count, 0U);
    EXPECT_TRUE(tree.complete);

    // A root that can't be walked as a folder is told by root_kind, and a link is named as a link
    // even though it leads to a good folder.
    EXPECT_EQ(UsageScan(dir / "link to tree").run().root_kind, UsageRoot::LINK);
    EXPECT_EQ(UsageScan(dir / "plain file").run().root_kind, UsageRoot::NOT_FOLDER);
    EXPECT_EQ(UsageScan(dir / "nothing here").run().root_kind, UsageRoot::MISSING);
}

TEST(UsageScan, ACancelledWalkIsMarkedIncomplete) {
    TempDir dir;
    make_fixture(dir / "tree");
    UsageScan scan(dir / "tree");
    // Cancelling before run keeps the test free of timing: the request has to be remembered until
    // the walk begins.
    scan.cancel();
    const UsageTree tree = scan.run();
    fs::permissions(dir / "tree" / "locked", fs::perms::owner_all);
    EXPECT_FALSE(tree.complete);
}

// Wide enough that the walk shares its folders between walkers, with progress asked meanwhile:
// every file counted once, the progress never beyond the end.
TEST(UsageScan, ManyWalkersCountEveryFileOnceWhileProgressIsRead) {
    TempDir dir;
    std::int64_t expected = 0;
    for (int i = 0; i < 60; ++i) {
        for (int j = 0; j < 12; ++j) {
            // Sizes go from 70000 to 75911 and no two are alike, so a file missed and another
            // counted twice would not cancel out in the total.
            const std::int64_t size = 70'000 + i * 100 + j;
            write_file(dir / "wide" / std::to_string(i) / std::to_string(j) / "data.bin", static_cast<std::uintmax_t>(size));
            write_file(dir / "wide" / std::to_string(i) / std::to_string(j) / "note.txt", 10);
            expected += size + 10;
        }
    }
    UsageScan scan(dir / "wide");
    UsageTree tree;
    std::atomic<bool> done{false};
    // The tree is written by this thread and read by the test only after the join; until then the
    // test touches nothing but the flag and progress().
    std::thread walk([&] {
        tree = scan.run();
        done.store(true);
    });
    std::int64_t seen = 0;
    while (!done.load()) {
        const UsageProgress progress = scan.progress();
        // Progress may stand still between two calls but must never go back, and it may not pass
        // the 1440 files that exist.
        EXPECT_GE(progress.files, seen);
        seen = progress.files;
        EXPECT_LE(progress.files, 60 * 12 * 2);
    }
    walk.join();
    EXPECT_TRUE(tree.complete);
    EXPECT_EQ(tree.nodes[0].files, 60 * 12 * 2);
    // Adds the files kept by name and the summed rest of each folder. Together they must give
    // every byte once, however the folders were shared out between walkers.
    std::int64_t logical = 0;
    for (UsageId id = 0; id < tree.nodes.size(); ++id) {
        for (const LargeFile& file : tree.largest_files(id)) {
            logical += file.logical_bytes;
            // The 10-byte notes are too small to be kept by name and appear only in the smaller
            // sums.
            EXPECT_EQ(tree.names.text(file.name), "data.bin");
        }
        logical += tree.nodes[id].smaller_logical;
    }
    EXPECT_EQ(logical, expected);
    // The notes are the only documents here: 720 files of 10 bytes make 7200.
    EXPECT_EQ(tree.kind_bytes[static_cast<std::size_t>(FileKind::DOCUMENTS)], 60 * 12 * 10);
    EXPECT_EQ(tree.path(tree.find(dir / "wide" / "59" / "11")), dir.path() / "wide" / "59" / "11");
}

TEST(UsageScan, RemovingANodeTakesItsSizesFromEveryFolderAbove) {
    TempDir dir;
    make_fixture(dir / "tree");
    UsageTree tree = UsageScan(dir / "tree").run();
    fs::permissions(dir / "tree" / "locked", fs::perms::owner_all);
    const UsageId deep = tree.find(dir / "tree" / "deep" / "a");
    const std::int64_t before = tree.nodes[0].logical_bytes;
    // Both sizes are read before the removal, because it changes the nodes they come from.
    const std::int64_t taken = tree.nodes[deep].logical_bytes;
    tree.remove_node(deep);
    EXPECT_EQ(tree.nodes[0].logical_bytes, before - taken);
    // The one file below "deep" sat under "a", so the count falls to 0, while "deep" itself stays
    // in the tree and can still be found.
    EXPECT_EQ(tree.nodes[tree.find(dir / "tree" / "deep")].files, 0);
    EXPECT_EQ(tree.find(dir / "tree" / "deep" / "a"), NO_USAGE_NODE);
}

}  // namespace
}  // namespace sorvanta

#endif
