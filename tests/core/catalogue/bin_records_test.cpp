#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/catalogue/filtered_targets.h"
#include "core/catalogue/linux/linux_catalogue.h"
#include "core/cleaner.h"
#include "support/deletion_fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;
using std::chrono::hours;

constexpr int DAYS = 24;

void age(const fs::path& path, int hours_ago) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - hours(hours_ago));
}

void write_aged(const fs::path& path, std::uintmax_t size, int hours_ago) {
    test::write_file(path, size);
    age(path, hours_ago);
}

// One way of emptying a bin: what the user asks to keep, a file that cannot be deleted, and the
// files expected below the bin afterwards, relative to it.
struct BinCase {
    std::string what;
    std::vector<std::string> exclusions;
    std::optional<int> older_than_days;
    std::string locked;
    std::set<std::string> left;
    // How many entries the report says the filter kept; 0 for no such line.
    int kept = 0;
};

std::set<std::string> files_below(const fs::path& folder) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.insert(entry.path().lexically_relative(folder).generic_string());
        }
    }
    return files;
}

std::int64_t bytes_below(const fs::path& folder) {
    std::int64_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            bytes += static_cast<std::int64_t>(entry.file_size());
        }
    }
    return bytes;
}

std::shared_ptr<const CleanFilter> filter_of(const BinCase& bin_case, const fs::path& bin) {
    auto filter = std::make_shared<CleanFilter>();
    if (bin_case.older_than_days) {
        filter->keep_changed_within(hours(*bin_case.older_than_days * DAYS), std::chrono::system_clock::now(),
                                    std::to_string(*bin_case.older_than_days) + "d");
    }
    for (std::string pattern : bin_case.exclusions) {
        if (pattern.starts_with("BIN/")) {
            pattern = (bin / fs::path(pattern.substr(4))).string();
        }
        std::string error;
        EXPECT_TRUE(filter->add_exclusion(pattern, error)) << error;
    }
    return filter;
}

// The real removal, but the locked entry stays where it is and the removal says something stayed,
// as a file another program holds open makes it.
DiskOperations disk_with_locked(const fs::path& locked) {
    DiskOperations disk;
    disk.remove = [locked](const fs::path& path, const ProtectedLocations& locations, const RetryHook& hook,
                           TopFolder top, const SpareEntry& spare, const KeepEntry& keep,
                           const WalkedFolder* holder) {
        bool held = false;
        const KeepEntry holding = [&](const fs::path& entry, bool folder, std::int64_t modified) {
            if (!locked.empty() && entry == locked) {
                held = true;
                return true;
            }
            return keep && keep(entry, folder, modified);
        };
        RemovalResult result = remove_tree(path, locations, hook, top, spare, holding, holder);
        if (held) {
            result.outcome = RemovalOutcome::incomplete;
            --result.kept_entries;
        }
        return result;
    };
    return disk;
}

// Measures the bin's target as a scan under the case's filter does, cleans it, and checks that
// what stays is what the case expects and that the clean took exactly what the scan measured.
void expect_emptied_as_asked(const BinCase& bin_case, const fs::path& bin, const TargetPtr& target) {
    SCOPED_TRACE(bin_case.what);
    const std::int64_t before = bytes_below(bin);
    const TargetList narrowed = narrowed_targets({target}, filter_of(bin_case, bin), test::in_use_now());
    ASSERT_EQ(narrowed.size(), 1U);
    const std::int64_t scanned = narrowed.front()->size_bytes;

    const fs::path locked = bin_case.locked.empty() ? fs::path{} : bin / fs::path(bin_case.locked);
    const CleanProgressReport report = SystemCleaner(disk_with_locked(locked)).clean_targets(narrowed);

    EXPECT_TRUE(fs::is_directory(bin));
    EXPECT_EQ(files_below(bin), bin_case.left);
    EXPECT_EQ(report.freed_bytes, before - bytes_below(bin));
    EXPECT_TRUE(report.errors.empty());
    if (bin_case.locked.empty()) {
        EXPECT_EQ(report.freed_bytes, scanned);
        EXPECT_TRUE(report.skipped.empty());
    } else {
        EXPECT_EQ(report.skipped, std::vector<std::string>{"Locked file in use: " + target->name});
    }
    if (bin_case.kept == 0) {
        EXPECT_TRUE(report.kept_by_filter.empty());
    } else {
        ASSERT_EQ(report.kept_by_filter.size(), 1U);
        EXPECT_TRUE(report.kept_by_filter[0].starts_with("Kept " + std::to_string(bin_case.kept) + " item"))
            << report.kept_by_filter[0];
    }
}

// Puts the file in the Trash of the home as GLib's gio does, or in freedesktop.org's Trash layout
// (files/ and info/*.trashinfo) where gio cannot be run.
void throw_away(const fs::path& home, const fs::path& data, const fs::path& file) {
#ifndef _WIN32
    const std::string command = "HOME='" + home.string() + "' XDG_DATA_HOME='" + data.string() + "' gio trash '" +
                                file.string() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) == 0 && !fs::exists(file)) {
        return;
    }
#endif
    static_cast<void>(home);
    const fs::path trash = data / "Trash";
    fs::create_directories(trash / "files");
    fs::rename(file, trash / "files" / file.filename());
    test::Sentinel::write_text(trash / "info" / (file.filename().string() + ".trashinfo"),
                               "[Trash Info]\nPath=" + file.generic_string() + "\nDeletionDate=2025-03-01T10:00:00\n");
}

TEST(BinRecords, EmptyingTheTrashKeepsTheRecordOfEveryFileThatStays) {
    const std::vector<BinCase> cases{
        {"nothing asked", {}, {}, "", {}},
        {"a file excluded by name", {"old-report.odt"}, {}, "",
         {"files/old-report.odt", "info/old-report.odt.trashinfo"}, 1},
        {"a file inside a thrown-away folder excluded", {"a.txt"}, {}, "",
         {"files/notes/sub/a.txt", "info/notes.trashinfo"}, 1},
        {"a recent file inside a thrown-away folder", {}, 7, "", {"files/notes/sub/b.txt", "info/notes.trashinfo"}, 1},
        {"the folder of the files excluded", {"BIN/files"}, {}, "",
         {"files/notes/sub/a.txt", "files/notes/sub/b.txt", "files/old-report.odt", "files/photo.jpg",
          "info/notes.trashinfo", "info/old-report.odt.trashinfo", "info/photo.jpg.trashinfo"},
         1},
        {"a file that cannot be deleted", {}, {}, "files/photo.jpg", {"files/photo.jpg", "info/photo.jpg.trashinfo"}},
    };
    for (const BinCase& bin_case : cases) {
        test::TempDir dir;
        const fs::path home = dir / "home";
        const fs::path data = home / ".local/share";
        const test::Sentinel sentinel(home / "Documents");
        const fs::path thrown = home / "Desktop";
        write_aged(thrown / "old-report.odt", 1000, 30 * DAYS);
        write_aged(thrown / "photo.jpg", 500, 30 * DAYS);
        write_aged(thrown / "notes/sub/a.txt", 300, 30 * DAYS);
        write_aged(thrown / "notes/sub/b.txt", 200, 2 * DAYS);
        for (const char* name : {"old-report.odt", "photo.jpg", "notes"}) {
            throw_away(home, data, thrown / name);
        }
        const fs::path trash = data / "Trash";
        // A record whose item some other program already took from the Trash.
        test::Sentinel::write_text(trash / "info/gone.txt.trashinfo",
                                   "[Trash Info]\nPath=" + (thrown / "gone.txt").generic_string() +
                                       "\nDeletionDate=2025-03-01T10:00:00\n");
        // Thrown away a month ago: the records are as old as the files.
        for (const auto& record : fs::directory_iterator(trash / "info")) {
            age(record.path(), 30 * DAYS);
        }
        ASSERT_EQ(files_below(trash).size(), 8U);

        const LinuxFolders folders{home, home / ".cache", home / ".config", data, dir / "tmp"};
        const TargetList found = scan_linux_system_junk(folders, std::nullopt, test::this_machines_locations());
        ASSERT_EQ(found.size(), 1U);
        ASSERT_EQ(found.front()->path, trash);
        expect_emptied_as_asked(bin_case, trash, found.front());
        EXPECT_TRUE(sentinel.intact());
    }
}

TEST(BinRecords, EmptyingTheRecycleBinKeepsTheRecordOfEveryFileThatStays) {
    const std::vector<BinCase> cases{
        {"nothing asked", {}, {}, "", {}},
        {"a file excluded by name", {"$RAAAAAA.docx"}, {}, "", {"$IAAAAAA.docx", "$RAAAAAA.docx"}, 1},
        {"a recent file inside a thrown-away folder", {}, 7, "", {"$IBBBBBB", "$RBBBBBB/y.txt"}, 1},
        {"a file that cannot be deleted", {}, {}, "$RCCCCCC.jpg", {"$ICCCCCC.jpg", "$RCCCCCC.jpg"}},
    };
    for (const BinCase& bin_case : cases) {
        test::TempDir dir;
        const test::Sentinel sentinel(dir / "Users/tester/Documents");
        const fs::path bin = dir / "$Recycle.Bin/S-1-5-21-1004336348-1177238915-682003330-1001";
        // As Windows leaves them: each item as $R…, its record (size, date, original path) as $I….
        write_aged(bin / "$RAAAAAA.docx", 4000, 30 * DAYS);
        write_aged(bin / "$RBBBBBB/x.txt", 300, 30 * DAYS);
        write_aged(bin / "$RBBBBBB/y.txt", 200, 2 * DAYS);
        write_aged(bin / "$RCCCCCC.jpg", 900, 30 * DAYS);
        for (const char* record : {"$IAAAAAA.docx", "$IBBBBBB", "$ICCCCCC.jpg"}) {
            write_aged(bin / record, 100, 30 * DAYS);
        }
        write_aged(bin / "desktop.ini", 129, 300 * DAYS);
        const TargetPtr target =
            make_target("sys_recycle_bin_1", "Recycle Bin", bin, bytes_below(bin), CategoryType::SYSTEM_JUNK,
                        SafetyLevel::RECOMMENDED, "Deleted files");
        target->keep_folder = true;
        target->bin = BinLayout::recycle_bin;
        expect_emptied_as_asked(bin_case, bin, target);
        EXPECT_TRUE(sentinel.intact());
    }
}

}  // namespace
}  // namespace sorvanta
