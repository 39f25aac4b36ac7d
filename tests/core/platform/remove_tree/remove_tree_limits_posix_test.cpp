/*
 * Runs removals, and one move to the recycle bin, on throwaway trees while something around them
 * is made scarce or hostile, then checks the outcome, the bytes counted and what is left on disk.
 * Limits, capabilities and user ids are changed in a forked child, so the test process keeps its
 * own; the child reports by exit status alone, where 0 is a pass and SKIPPED means the condition
 * could not be set up. Trees are therefore built in the parent first, and the parent looks at the
 * disk after the child has ended.
 */
#ifndef _WIN32

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "core/cleaner.h"
#include "core/platform/path_checks.h"
#include "core/platform/recycle_bin.h"
#include "support/deletion_fixture.h"

// Removal under conditions other programs and the system impose: folders vanishing mid-run,
// read-only folders, few descriptors, no threads to be had.
namespace sorvanta {
namespace {

namespace fs = std::filesystem;

RemovalResult remove_with_hook(const fs::path& path, TopFolder top = TopFolder::remove) {
    return remove_tree(path, ProtectedLocations{}, SystemCleaner::clear_readonly_and_retry, top);
}

// Runs work in a child process (limits and identities then stay there) and gives its exit status.
int in_child(const std::function<int()>& work) {
    const pid_t child = ::fork();
    // The child leaves through _exit, so its copies of the fixtures run no destructors and cannot
    // delete the tree the parent still has to inspect.
    if (child == 0) {
        ::_exit(work());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A death by signal must not pass for a result: an abort, signal 6, gives 106, clear of 0, 1
    // and SKIPPED.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// Whether this process may create an entry in the folder.
bool can_write_into(const fs::path& folder) {
    const fs::path probe = folder / ".probe";
    // Trying is the test, since mode bits say nothing about a process that may override them.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// Gives up the capabilities that let root ignore permission bits, for this process.
bool drop_permission_override() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) {
        return false;
    }
    // The capability number picks the word and the bit: CAP_FOWNER is 3, so bit 3 of data[0]. Only
    // the effective set is lowered, which an account without these rights may do as well.
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        data[cap / 32].effective &= ~(1u << (cap % 32));
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}

constexpr int SKIPPED = 77;

TEST(RemoveTreeLimits, FoldersRemovedByAnotherProgramMidRunAreNotFailures) {
    test::TempDir dir;
    const auto target = dir / "cache";
    for (const char* folder : {"a", "b", "c"}) {
        test::write_file(target / folder / "inner" / "x.bin", 10);
    }
    // The hook captures nothing, so the path it compares with needs static storage.
    static fs::path vanishing;
    vanishing = target / "b" / "inner";
    set_folder_opened_hook([](const fs::path& folder) {
        if (folder == vanishing) {
            fs::remove_all(folder);
        }
    });
    const RemovalResult result = remove_with_hook(target);
    set_folder_opened_hook(nullptr);
    EXPECT_EQ(result.outcome, RemovalOutcome::removed);
    // Three files of 10 bytes, less the one the hook deleted: bytes freed by someone else are not
    // counted as ours.
    EXPECT_EQ(result.removed_bytes, 20);
    EXPECT_FALSE(path_exists(target));
}

TEST(RemoveTreeLimits, AReadOnlyTargetGoesWhateverTheNumberOfItsSubfolders) {
    for (const int subfolders : {1, 2, 5}) {
        SCOPED_TRACE(std::to_string(subfolders) + " subfolders");
        test::TempDir dir;
        const auto target = dir / "cache";
        for (int i = 0; i < subfolders; ++i) {
            test::write_file(target / ("sub" + std::to_string(i)) / "f.bin", 3);
        }
        ::chmod(target.c_str(), 0555);
        const int status = in_child([&] {
            // The write probe has to follow the drop; before it, root would still get in.
            if (!drop_permission_override() || can_write_into(target)) {
                return SKIPPED;
            }
            const RemovalResult result = remove_with_hook(target);
            return result.outcome == RemovalOutcome::removed && result.removed_bytes == 3 * subfolders ? 0 : 1;
        });
        // On a skip the target is still there and read-only, so its mode is put back for the
        // fixture's cleanup.
        if (status == SKIPPED) {
            ::chmod(target.c_str(), 0755);
            GTEST_SKIP() << "permission bits are not enforced for this process";
        }
        EXPECT_EQ(status, 0);
        EXPECT_FALSE(path_exists(target));
    }
}

TEST(RemoveTreeLimits, ADeepTreeGoesUnderADescriptorLimitAsLowAsSixteen) {
    test::TempDir dir;
    const auto target = dir / "deep";
    fs::create_directories(target);
    ASSERT_TRUE(test::make_nested(target, "d", 300));
    const test::Sentinel sentinel(dir / "sentinel");
    const int status = in_child([&] {
        // The tree is 300 levels deep, so one open descriptor per level cannot fit in 16.
        const rlimit limit{16, 16};
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) {
            return SKIPPED;
        }
        return remove_with_hook(target).outcome == RemovalOutcome::removed ? 0 : 1;
    });
    // Lowering a limit needs no privilege, so here a skip counts as a failure.
    ASSERT_NE(status, SKIPPED);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(path_exists(target));
    EXPECT_TRUE(sentinel.intact());
}

TEST(RemoveTreeLimits, WithoutThreadsToBeHadOneThreadDoesItAll) {
    test::TempDir dir;
    const auto target = dir / "cache";
    for (int i = 0; i < 4; ++i) {
        test::write_file(target / ("sub" + std::to_string(i)) / "f.bin", 5);
    }
    // The limit on processes holds only for an account without the right to exceed it.
    if (::geteuid() == 0 && ::chown(dir.path().c_str(), 65534, 65534) != 0) {
        GTEST_SKIP() << "cannot hand the fixture to an unprivileged account";
    }
    for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
        if (::geteuid() == 0) {
            ::lchown(entry.path().c_str(), 65534, 65534);
        }
    }
    const int status = in_child([&] {
        // The group goes first: after setuid the process has lost the right to change it.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            return SKIPPED;
        }
        const rlimit limit{1, 1};
        if (::setrlimit(RLIMIT_NPROC, &limit) != 0) {
            return SKIPPED;
        }
        bool threads_refused = false;
        try {
            // The child itself already fills the limit of one, so starting a thread should throw.
            // The probe confirms it before the removal is judged, as a run with threads available
            // would prove nothing.
            std::thread probe([] {});
            probe.join();
        } catch (const std::system_error&) {
            threads_refused = true;
        }
        if (!threads_refused) {
            return SKIPPED;
        }
        const RemovalResult result = remove_with_hook(target);
        return result.outcome == RemovalOutcome::removed && result.removed_bytes == 20 ? 0 : 1;
    });
    if (status == SKIPPED) {
        GTEST_SKIP() << "thread creation cannot be refused for this process";
    }
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(path_exists(target));
}

TEST(RemoveTreeLimits, AFailingHookOnEitherThreadNeverEndsTheProcess) {
    test::TempDir dir;
    const auto target = dir / "cache";
    for (int i = 0; i < 6; ++i) {
        test::write_file(target / ("sub" + std::to_string(i)) / "f.bin", 5);
    }
    // A file that cannot be removed for this run makes one step fail; the hook then throws on
    // whichever thread met it.
    ::chmod((target / "sub3").c_str(), 0555);
    const int status = in_child([&] {
        if (!drop_permission_override() || can_write_into(target / "sub3")) {
            return SKIPPED;
        }
        try {
            // If the exception escaped on a thread the remover had started, std::terminate would
            // abort the child and in_child would give 106. Returning normally and throwing to the
            // caller both count as a pass.
            remove_tree(target, ProtectedLocations{}, [](const FailedStep&) { throw std::runtime_error("hook"); });
        } catch (const std::runtime_error&) {
            // Thrown on the calling thread: the caller's to handle.
        }
        return 0;
    });
    ::chmod((target / "sub3").c_str(), 0755);
    if (status == SKIPPED) {
        GTEST_SKIP() << "permission bits are not enforced for this process";
    }
    EXPECT_EQ(status, 0);
}

TEST(RemoveTreeLimits, AKeptTopFolderIsEmptiedAndStays) {
    test::TempDir dir;
    const auto temp = dir / "Temp";
    test::fill_target(temp);
    test::write_file(temp / "second" / "x.bin", 100);
    const RemovalResult result = remove_with_hook(temp, TopFolder::keep);
    EXPECT_EQ(result.outcome, RemovalOutcome::removed);
    EXPECT_EQ(result.removed_bytes, test::FILL_TARGET_BYTES + 100);
    EXPECT_TRUE(fs::is_directory(temp));
    EXPECT_TRUE(fs::is_empty(temp));
}

TEST(RecycleBinLimits, ATrailingSeparatorNamesTheFolderItself) {
    test::TempDir dir;
    // Sends the Trash into the fixture, so the user's own is not touched.
    test::EnvOverride data_home("XDG_DATA_HOME", dir / "data");
    test::fill_target(dir / "old cache");
    // std::filesystem gives an empty filename() for a path ending in a separator, yet the Trash
    // entry must still be called "old cache".
    EXPECT_EQ(move_to_recycle_bin(fs::path((dir / "old cache").native() + "/")), RecycleResult::recycled);
    EXPECT_FALSE(path_exists(dir / "old cache"));
    EXPECT_TRUE(path_exists(dir / "data/Trash/files/old cache/a.txt"));
}

}  // namespace
}  // namespace sorvanta

#endif
