// Link, race, mount and permission cases that POSIX lets a test arrange on its own.
#ifndef _WIN32

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/syscall.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/cleaner.h"
#include "core/platform/path_checks.h"
#include "core/platform/recycle_bin.h"
#include "core/platform/remove_tree/remove_tree.h"
#include "support/deletion_fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

// The protected locations are empty, so a refusal in these tests comes from what the remover finds
// on disk and not from a configured list.
RemovalResult remove_with_hook(const fs::path& path) {
    return remove_tree(path, ProtectedLocations{}, SystemCleaner::clear_readonly_and_retry);
}

// Runs work on a thread of its own that has given up the capabilities which let root ignore
// permission bits (capabilities belong to a thread on Linux). False when permissions would still
// be ignored there, so the caller can skip.
bool run_without_permission_override(const fs::path& probe_dir, const std::function<void()>& work) {
    // Written on the worker and read after join, which is what makes the plain bool, and whatever
    // work stores by reference, visible to the caller without a lock.
    bool enforced = false;
    std::thread worker([&] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (::syscall(SYS_capget, &header, data) == 0) {
            // Each number is split into a word and a bit: CAP_DAC_OVERRIDE is 1, so bit 1 of
            // data[0] is cleared. Threads that work starts inherit the lowered set, so a removal
            // spread over several threads meets the same permissions.
            for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
                data[cap / 32].effective &= ~(1u << (cap % 32));
            }
            ::syscall(SYS_capset, &header, data);
        }
        fs::create_directories(probe_dir);
        ::chmod(probe_dir.c_str(), 0);
        // The proof is in the effect, not in what capset returned: a folder with mode 0 can be
        // opened only by a thread that still overrides permissions.
        const int fd = ::open(probe_dir.c_str(), O_RDONLY | O_DIRECTORY);
        enforced = fd < 0;
        if (fd >= 0) {
            ::close(fd);
        }
        ::chmod(probe_dir.c_str(), 0755);
        // Without enforcement work does not run at all, so whatever it was to fill in keeps its
        // initial value and the caller must skip before checking it.
        if (enforced) {
            work();
        }
    });
    worker.join();
    return enforced;
}

// Sets the immutable flag, so not even root can delete the file, and clears it afterwards.
class Immutable {
public:
    // Setting the flag may fail without throwing, so a test has to ask active() before it relies
    // on the file being held. Declare the object after the TempDir: destruction runs in reverse,
    // and the flag has to be off before the fixture deletes its tree.
    explicit Immutable(const fs::path& file) : file_(file) { set(true); }
    ~Immutable() { set(false); }
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    bool active() const { return active_; }

private:
    void set(bool on) {
        // Read-only is enough for the flag calls, and it is needed for the clearing pass, since an
        // immutable file cannot be opened for writing.
        const int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            return;
        }
        int flags = 0;
        // The current flags are read first and one bit is changed, so other attributes of the file
        // survive both passes.
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            // True only after a successful set; clearing makes it false whether or not the call
            // succeeds.
            active_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0 && on;
        }
        ::close(fd);
    }

    fs::path file_;
    bool active_ = false;
};

// A bind mount inside the fixture, detached again afterwards.
class BindMount {
public:
    // Mounting needs privileges, and a failure is only recorded: the mount point then stays behind
    // as an ordinary empty folder, and tests must consult mounted().
    BindMount(const fs::path& source, const fs::path& mount_point) : mount_point_(mount_point) {
        fs::create_directories(mount_point);
        mounted_ = ::mount(source.c_str(), mount_point.c_str(), nullptr, MS_BIND, nullptr) == 0;
    }
    // Has to run before the TempDir goes, or the fixture's cleanup would reach the mounted source
    // through the mount point; declaring the mount after the TempDir gives that order. MNT_DETACH
    // works even while something still has the mount open.
    ~BindMount() {
        if (mounted_) {
            ::umount2(mount_point_.c_str(), MNT_DETACH);
        }
    }
    // A copy would detach the same mount point a second time.
    BindMount(const BindMount&) = delete;
    BindMount& operator=(const BindMount&) = delete;
    bool mounted() const { return mounted_; }

private:
    fs::path mount_point_;
    bool mounted_ = false;
};

TEST(RemoveTreePosix, LinksInsideTheTargetAreRemovedAsLinksAndNeverFollowed) {
    test::TempDir dir;
    const test::Sentinel sentinel(dir / "sentinel");
    const auto target = dir / "target";
    test::fill_target(target);
    fs::create_symlink(sentinel / "keep.txt", target / "file-link");
    fs::create_directory_symlink(sentinel.root(), target / "dir-link");
    // Resolved from the folder holding the link: target/sub/../../sentinel/inner is the sentinel's
    // own inner folder, so following it would do damage just as an absolute link would.
    fs::create_directory_symlink("../../sentinel/inner", target / "sub" / "relative-link");
    // This link and the two in the loop cannot be resolved to anything, so they go only if the
    // remover unlinks the name itself.
    fs::create_symlink(target / "nowhere", target / "dangling");
    fs::create_symlink(target / "loop-b", target / "loop-a");
    fs::create_symlink(target / "loop-a", target / "loop-b");
    fs::create_directory_symlink("/", target / "root-link");
    // A hard link is a second name for the sentinel's file. Unlinking it is harmless, but
    // truncating or rewriting the file on the way would show up in the sentinel.
    fs::create_hard_link(sentinel / "keep.txt", target / "hard-link");

    EXPECT_EQ(remove_with_hook(target).outcome, RemovalOutcome::removed);
    EXPECT_FALSE(path_exists(target));
    EXPECT_TRUE(sentinel.intact());
}

// A cache's shape (a few folders, then many, four levels down) brings in many walkers at every
// level; links at each level and a mount deep inside must fare as in a walk on one thread, and
// the bytes counted are exactly those that went.
TEST(RemoveTreePosix, AWideTreeSharedBetweenWalkersGoesExactlyAroundWhatMustStay) {
    test::TempDir dir;
    const test::Sentinel sentinel(dir / "sentinel");
    const auto target = dir / "cache";
    // Taken before the links and the mount go in, so neither may add to the bytes counted.
    const std::int64_t expected = 2 * test::make_cache_shaped_tree(target, 12);
    for (const char* half : {"content", "index"}) {
        for (int a = 0; a < 12; ++a) {
            fs::create_directory_symlink(sentinel.root(), target / half / "sha" / std::to_string(a) / "link");
        }
        fs::create_symlink(sentinel / "keep.txt", target / half / "file-link");
    }
    // The sentinel itself appears a second time, mounted deep inside: it is another filesystem.
    const BindMount mount(sentinel.root(), target / "index" / "sha" / "7" / "mounted");

    const RemovalResult result = remove_with_hook(target);
    // If the mount was refused, "mounted" is a plain empty folder and the whole tree goes;
    // otherwise the folders above the mount have to stay. The byte total is the same either way.
    EXPECT_EQ(result.outcome, mount.mounted() ? RemovalOutcome::incomplete : RemovalOutcome::removed);
    EXPECT_EQ(result.removed_bytes, expected);
    EXPECT_FALSE(path_exists(target / "content"));
    // Folder 8 sits beside folder 7, which holds the mount: what must stay keeps its own parents
    // and not its neighbours.
    EXPECT_FALSE(path_exists(target / "index" / "sha" / "8"));
    EXPECT_EQ(path_exists(target / "index" / "sha" / "7" / "mounted"), mount.mounted());
    EXPECT_TRUE(sentinel.intact());
}

TEST(RemoveTreePosix, ATargetThatIsItselfALinkIsLeftInPlace) {
    test::TempDir dir;
    const test::Sentinel sentinel(dir / "sentinel");
    fs::create_directory_symlink(sentinel.root(), dir / "dir-link");
    fs::create_symlink(sentinel / "keep.txt", dir / "file-link");

    // The trailing separators matter because the system resolves a link when the path ends in one,
    // so a check on the path as given would see a real folder behind "dir-link/".
    for (const std::string spelling : {"dir-link", "dir-link/", "dir-link//", "file-link"}) {
        SCOPED_TRACE(spelling);
        EXPECT_EQ(remove_with_hook(dir.path().string() + "/" + spelling).outcome, RemovalOutcome::top_is_link);
    }
    // is_symlink looks at the link itself, so this also fails if the link was replaced by a
    // folder.
    EXPECT_TRUE(fs::is_symlink(dir / "dir-link"));
    EXPECT_TRUE(fs::is_symlink(dir / "file-link"));
    EXPECT_TRUE(sentinel.intact());
}

TEST(RemoveTreePosix, AFolderSwappedForALinkWhileTheRemovalRunsNeverRedirectsIt) {
    test::TempDir dir;
    const test::Sentinel sentinel(dir / "sentinel");
    for (int round = 0; round < 10; ++round) {
        const auto target = dir / ("target-" + std::to_string(round));
        // The 200 folders keep the removal busy long enough to overlap with the swaps.
        for (int i = 0; i < 200; ++i) {
            test::Sentinel::write_text(target / ("f" + std::to_string(i)) / "x.txt", "x");
        }
        const auto victim = target / "victim";
        fs::create_directories(victim);
        std::atomic<bool> stop{false};
        std::thread racer([&] {
            // Each pass turns "victim" from a folder into a link to the sentinel and back. Results
            // are not checked, as the removal may take any of the names away at any moment, and
            // the count bounds the loop even if stop comes late.
            for (int i = 0; i < 3000 && !stop.load(); ++i) {
                // A fresh number per pass keeps a rename from colliding with a leftover of an
                // earlier one.
                const auto away = target / ("away-" + std::to_string(i));
                const auto link = target / ("link-" + std::to_string(i));
                ::rename(victim.c_str(), away.c_str());
                ::symlink(sentinel.root().c_str(), link.c_str());
                ::rename(link.c_str(), victim.c_str());
                ::unlink(victim.c_str());
                ::mkdir(victim.c_str(), 0755);
            }
        });
        // The outcome is ignored: with entries still being added, the removal may rightly end
        // incomplete. What counts here is the sentinel.
        remove_with_hook(target);
        stop = true;
        racer.join();
        ASSERT_TRUE(sentinel.intact()) << "round " << round;
        // With the racer joined nothing changes underneath any more, so a second pass has to clear
        // whatever the first left.
        remove_with_hook(target);
        EXPECT_FALSE(path_exists(target));
    }
}

TEST(RemoveTreePosix, NamesThatAreNotValidUtf8AreRemoved) {
    test::TempDir dir;
    const auto target = dir / "target";
    // None of these bytes form UTF-8: ff and fe never occur in it, c3 needs a continuation byte
    // where "(" stands, and 80 is a continuation with no lead. A name that went through a text
    // conversion would no longer match the entry on disk.
    test::Sentinel::write_text(target / "bad-\xff\xfe.txt", "x");
    test::Sentinel::write_text(target / "dir-\xc3(" / "inner-\x80.bin", "x");

    EXPECT_EQ(remove_with_hook(target).outcome, RemovalOutcome::removed);
    EXPECT_FALSE(path_exists(target));
}

TEST(RemoveTreePosix, AFilesystemMountedInsideIsNotEnteredAndAMountedTargetIsRefused) {
    test::TempDir dir;
    const test::Sentinel sentinel(dir / "sentinel");
    const auto target = dir / "target";
    test::fill_target(target);
    // A bind mount from the same filesystem keeps its device number, so comparing device numbers
    // alone would not notice this one.
    const BindMount inside(sentinel.root(), target / "mounted");
    if (!inside.mounted()) {
        GTEST_SKIP() << "bind mounts need root or a mount namespace";
    }
    EXPECT_EQ(remove_with_hook(target).outcome, RemovalOutcome::incomplete);
    EXPECT_TRUE(path_exists(target / "mounted" / "keep.txt"));
    EXPECT_FALSE(path_exists(target / "a.txt"));
    EXPECT_TRUE(sentinel.intact());

    const BindMount whole(sentinel.root(), dir / "mounted-target");
    // The first mount worked, so a failure here is an error and no reason to skip.
    ASSERT_TRUE(whole.mounted());
    // Mounted inside, the mount is skipped and the rest goes; as the target itself, it is refused
    // outright and nothing in it is touched.
    EXPECT_EQ(remove_with_hook(dir / "mounted-target").outcome, RemovalOutcome::protected_location);
    EXPECT_TRUE(sentinel.intact());
}

TEST(RemoveTreePosix, AFolderWhoseListingIsRefusedStaysWithItsParentsWhileItsSiblingsGo) {
    test::TempDir dir;
    const auto target = dir / "target";
    test::fill_target(target);
    test::Sentinel::write_text(target / "nest" / "refused" / "secret.txt", "x");
    test::Sentinel::write_text(target / "nest" / "sibling.txt", "x");
    ::chmod((target / "nest" / "refused").c_str(), 0);

    RemovalResult result;
    // The mode is put back right after the run, before any check: looking for secret.txt needs
    // search permission on its folder, and so does the fixture's cleanup.
    const bool ran = run_without_permission_override(dir / "probe", [&] { result = remove_with_hook(target); });
    ::chmod((target / "nest" / "refused").c_str(), 0755);
    if (!ran) {
        GTEST_SKIP() << "permission bits are not enforced for this process";
    }
    // The retry hook was in place and still the folder stays: a refused listing is not something
    // it overcomes.
    EXPECT_EQ(result.outcome, RemovalOutcome::incomplete);
    EXPECT_TRUE(path_exists(target / "nest" / "refused" / "secret.txt"));
    EXPECT_FALSE(path_exists(target / "nest" / "sibling.txt"));
    EXPECT_FALSE(path_exists(target / "a.txt"));
    EXPECT_FALSE(path_exists(target / "sub"));
}

TEST(RemoveTreePosix, ReadOnlyFolderContentGoesThroughTheRetryHookOnly) {
    test::TempDir dir;
    const auto with_hook = dir / "with-hook";
    const auto without_hook = dir / "without-hook";
    // Two equal trees, because the first run uses its own up. Mode 0555 allows listing and
    // entering but no deletion inside, and it is set after the content is written.
    for (const auto& target : {with_hook, without_hook}) {
        test::fill_target(target);
        ::chmod((target / "sub" / "deeper").c_str(), 0555);
        ::chmod(target.c_str(), 0555);
    }
    RemovalResult hooked;
    RemovalResult plain;
    std::vector<RemovalStep> steps;
    const bool ran = run_without_permission_override(dir / "probe", [&] {
        hooked = remove_with_hook(with_hook);
        // This hook only records the step and repairs nothing, which makes it the counterpart to
        // the run above.
        plain = remove_tree(without_hook, ProtectedLocations{}, [&](const FailedStep& step) { steps.push_back(step.step); });
    });
    if (!ran) {
        GTEST_SKIP() << "permission bits are not enforced for this process";
    }
    EXPECT_EQ(hooked.outcome, RemovalOutcome::removed);
    EXPECT_FALSE(path_exists(with_hook));
    EXPECT_EQ(plain.outcome, RemovalOutcome::incomplete);
    EXPECT_TRUE(path_exists(without_hook / "a.txt"));
    // Without this the loop below would pass on an empty list.
    EXPECT_FALSE(steps.empty());
    for (const RemovalStep step : steps) {
        // Listing a 0555 folder succeeds, so the failures must be about deleting and not about
        // opening or reading.
        EXPECT_EQ(step, RemovalStep::delete_entry);
    }
}

TEST(RemoveTreePosix, AnImmutableFileStaysWithItsFoldersWhileTheRestGoes) {
    test::TempDir dir;
    const auto target = dir / "target";
    test::fill_target(target);
    test::Sentinel::write_text(target / "held" / "locked.db", "x");
    const Immutable immutable(target / "held" / "locked.db");
    if (!immutable.active()) {
        GTEST_SKIP() << "the immutable flag needs root on a filesystem that supports it";
    }
    // Permission bits are not what holds this file, so the retry hook cannot help, and "held" and
    // the target stay because they are not empty.
    EXPECT_EQ(remove_with_hook(target).outcome, RemovalOutcome::incomplete);
    EXPECT_TRUE(path_exists(target / "held" / "locked.db"));
    EXPECT_FALSE(path_exists(target / "a.txt"));
    EXPECT_FALSE(path_exists(target / "sub"));
}

TEST(SystemCleanerPosix, ALockedFileKeepsItsTargetWhichIsReportedAndCountsWhatWent) {
    test::TempDir dir;
    const auto target = dir / "cache";
    test::fill_target(target);
    test::Sentinel::write_text(target / "held" / "locked.db", "x");
    const Immutable immutable(target / "held" / "locked.db");
    if (!immutable.active()) {
        GTEST_SKIP() << "the immutable flag needs root on a filesystem that supports it";
    }
    // The second target does not exist on disk. It must add neither a skipped line nor an error,
    // so both checks below concern the locked one alone.
    const auto report = SystemCleaner(DiskOperations{}).clean_targets(
        {make_target("id", "Locked Cache", target, 50, CategoryType::SYSTEM_JUNK, SafetyLevel::SAFE, "d"),
         make_target("id", "Other", dir / "other", 7, CategoryType::SYSTEM_JUNK, SafetyLevel::SAFE, "d")});
    ASSERT_EQ(report.skipped.size(), 1u);
    EXPECT_EQ(report.skipped[0], "Locked file in use: Locked Cache");
    EXPECT_TRUE(report.errors.empty());
    // The figure comes from what was deleted, not from the 50 and 7 given to make_target, and the
    // one byte in locked.db is not in it.
    EXPECT_EQ(report.freed_bytes, test::FILL_TARGET_BYTES);
    EXPECT_EQ(report.outcomes[0].outcome, CleanOutcome::partly_removed);
    EXPECT_FALSE(path_exists(target / "a.txt"));
}

TEST(SystemCleanerPosix, AFolderWhoseListingIsRefusedIsReportedAndTheRestIsCountedExactly) {
    test::TempDir dir;
    const auto target = dir / "cache";
    test::fill_target(target);
    test::Sentinel::write_text(target / "refused" / "secret.txt", "x");
    ::chmod((target / "refused").c_str(), 0);
    // Lives outside the lambda because the clean runs on the worker thread while the checks run
    // here after it has ended.
    CleanProgressReport report;
    const bool ran = run_without_permission_override(dir / "probe", [&] {
        report = SystemCleaner(DiskOperations{}).clean_targets(
            {make_target("id", "Refusing", target, 50, CategoryType::SYSTEM_JUNK, SafetyLevel::SAFE, "d")});
    });
    ::chmod((target / "refused").c_str(), 0755);
    if (!ran) {
        GTEST_SKIP() << "permission bits are not enforced for this process";
    }
    // An assertion that stops the test, since the next line indexes the list.
    ASSERT_EQ(report.skipped.size(), 1u);
    EXPECT_EQ(report.skipped[0], "Locked file in use: Refusing");
    EXPECT_EQ(report.freed_bytes, test::FILL_TARGET_BYTES);
    EXPECT_EQ(report.outcomes[0].outcome, CleanOutcome::partly_removed);
    EXPECT_TRUE(path_exists(target / "refused" / "secret.txt"));
    EXPECT_FALSE(path_exists(target / "a.txt"));
}

TEST(RecycleBinPosix, MovesTheItemIntoTheHomeTrashWithItsRecord) {
    test::TempDir dir;
    test::EnvOverride data_home("XDG_DATA_HOME", dir / "data");
    test::fill_target(dir / "old cache");
    // Same name from another folder, to force a clash in the Trash; the second item ends up as
    // "old cache.2" and the first is not overwritten.
    test::Sentinel::write_text(dir / "second" / "old cache", "x");

    EXPECT_EQ(move_to_recycle_bin(dir / "old cache"), RecycleResult::recycled);
    EXPECT_EQ(move_to_recycle_bin(dir / "second" / "old cache"), RecycleResult::recycled);
    EXPECT_EQ(move_to_recycle_bin(dir / "never-was"), RecycleResult::already_gone);
    EXPECT_FALSE(path_exists(dir / "old cache"));
    EXPECT_TRUE(path_exists(dir / "data/Trash/files/old cache/a.txt"));
    EXPECT_TRUE(path_exists(dir / "data/Trash/files/old cache.2"));
    std::ifstream record(dir / "data/Trash/info/old cache.trashinfo");
    const std::string text((std::istreambuf_iterator<char>(record)), std::istreambuf_iterator<char>());
    // rfind with position 0 can match only at the start, so this checks that the record begins
    // with the header and the path key.
    EXPECT_EQ(text.rfind("[Trash Info]\nPath=", 0), 0u);
    // The space is percent-encoded, and the newline shows that the path ends with the item's name.
    EXPECT_NE(text.find("/old%20cache\n"), std::string::npos);
    EXPECT_NE(text.find("DeletionDate="), std::string::npos);
}

// A Trash that cannot hold anything (its place taken by a file, or its folders by files, or its
// folders closed to writing) takes nothing, and the item stays exactly where it was.
TEST(RecycleBinPosix, ATrashThatCannotBeWrittenTakesNothingAndLeavesTheItem) {
    struct Case {
        std::string label;
        // Puts the Trash into an unusable state before the move; it gets the path where the Trash
        // belongs, which may not exist yet.
        std::function<void(const fs::path& trash)> spoil;
    };
    const std::vector<Case> cases{
        {"the Trash is a file", [](const fs::path& trash) { test::Sentinel::write_text(trash, "not a folder"); }},
        {"its files folder is a file",
         [](const fs::path& trash) {
             test::Sentinel::write_text(trash / "files", "x");
             // The other folder is made properly, so the failure can come only from the spoiled
             // one; the next case does the reverse.
             fs::create_directories(trash / "info");
         }},
        {"its info folder is a file",
         [](const fs::path& trash) {
             fs::create_directories(trash / "files");
             test::Sentinel::write_text(trash / "info", "x");
         }},
        {"its folders are read-only",
         [](const fs::path& trash) {
             fs::create_directories(trash / "files");
             fs::create_directories(trash / "info");
             ::chmod((trash / "files").c_str(), 0555);
             ::chmod((trash / "info").c_str(), 0555);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        test::TempDir dir;
        test::EnvOverride data_home("XDG_DATA_HOME", dir / "data");
        const fs::path trash = dir / "data" / "Trash";
        c.spoil(trash);
        const test::Sentinel item(dir / "cache");
        const RecycleResult answer = move_to_recycle_bin(dir / "cache");
        // Root writes into 0555 folders regardless, so in that one case the move may succeed and
        // nothing is asserted.
        const bool writable_anyway = ::geteuid() == 0 && c.label == "its folders are read-only";
        if (!writable_anyway) {
            EXPECT_EQ(answer, RecycleResult::bin_unusable);
            EXPECT_TRUE(item.intact());
            // The answer must also come with a text for the user, not just a code.
            EXPECT_FALSE(reason_left_in_place(answer).empty());
        }
        ::chmod((trash / "files").c_str(), 0755);
        ::chmod((trash / "info").c_str(), 0755);
    }
}

}  // namespace
}  // namespace sorvanta

#endif
