#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/cleaner.h"
#include "core/scanner.h"
#include "core/safety/protected_paths.h"
#include "support/deletion_fixture.h"
#include "support/this_machine.h"

// The standard folders steered at places that hold the user's own data or the system's: a scan
// must offer nothing of it, and a clean of everything offered must leave it all as it was.
namespace sorvanta {
namespace {

namespace fs = std::filesystem;
using test::write_file;

constexpr auto SEPARATOR = fs::path::preferred_separator;

// A file that measures size bytes without taking them: content first, then a hole.
void write_large_file(const fs::path& path, std::uintmax_t size) {
    write_file(path, 64);
    fs::resize_file(path, size);
}

constexpr std::uintmax_t OVER_ORPHAN_THRESHOLD = 6 * 1024 * 1024;

// A fake machine whose profile holds user data that looks like junk to a careless detector.
struct PreciousMachine {
    explicit PreciousMachine(const fs::path& root) : fake(root), home(root / "home" / "tester") {
        write_file(fake.profile / "Documents" / "backup.bat", 300);
        write_file(fake.profile / "Documents" / "thesis.docx", 4000);
        write_file(fake.profile / "Downloads" / "setup.exe", 2000);
        write_large_file(fake.profile / "Pictures" / "holiday.raw", OVER_ORPHAN_THRESHOLD);
        write_file(fake.profile / "Music" / "tools" / "player.dll", 100);
        write_large_file(root / "Users" / "other" / "Documents" / "notes.cmd", OVER_ORPHAN_THRESHOLD);
        write_file(home / "Desktop" / "run.ps1", 50);
        write_large_file(home / "Videos" / "film.mkv", OVER_ORPHAN_THRESHOLD);
        write_file(fake.windows / "System32" / "kernel.dll", 700);
        write_large_file(fake.windows / "Fonts" / "big.ttf", OVER_ORPHAN_THRESHOLD);
        // A profile as people have them: installed programs, browser data, saves, backups, all
        // in use (changed today), in folders no uninstall entry names the same way.
        write_large_file(fake.local / "Programs" / "Microsoft VS Code" / "Code.exe", OVER_ORPHAN_THRESHOLD);
        write_file(fake.local / "Google" / "Chrome" / "User Data" / "Default" / "Bookmarks", 500);
        write_large_file(fake.local / "Comms" / "UnistoreDB" / "store.vol", OVER_ORPHAN_THRESHOLD);
        write_large_file(fake.local / "FactoryGame" / "Saved" / "SaveGames" / "world.sav", OVER_ORPHAN_THRESHOLD);
        write_large_file(fake.roaming / ".minecraft" / "saves" / "World1" / "level.dat", OVER_ORPHAN_THRESHOLD);
        write_large_file(fake.roaming / "EldenRing" / "76561198000000000" / "ER0000.sl2", OVER_ORPHAN_THRESHOLD);
        write_large_file(fake.roaming / "Apple Computer" / "MobileSync" / "Backup" / "00008030" / "Manifest.db",
                         OVER_ORPHAN_THRESHOLD);
        write_large_file(fake.profile / "Saved Games" / "Game" / "slot1.sav", OVER_ORPHAN_THRESHOLD);
        // Junk the scan should still find where it belongs, a leftover untouched for a year among it.
        write_file(fake.temp / "dropped.exe", 10);
        write_file(fake.temp / "old.tmp", 15);
        write_file(fake.windows / "Temp" / "update.log", 20);
        test::make_old(fake.temp);
        test::make_old(fake.windows / "Temp");
        write_large_file(fake.roaming / "Gone Studio" / "Cache" / "data_1", OVER_ORPHAN_THRESHOLD);
        test::make_old(fake.roaming / "Gone Studio");
    }

    // The folders holding what a person would miss.
    std::vector<fs::path> data_folders() const {
        return {fake.profile / "Documents",
                fake.profile / "Downloads",
                fake.profile / "Pictures",
                fake.profile / "Music",
                fake.profile / "Saved Games",
                fake.local / "Programs",
                fake.local / "Google",
                fake.local / "Comms",
                fake.local / "FactoryGame",
                fake.roaming / ".minecraft",
                fake.roaming / "EldenRing",
                fake.roaming / "Apple Computer",
                fake.profile.parent_path() / "other",
                home,
                fake.windows / "System32",
                fake.windows / "Fonts"};
    }

    // Every file and folder that is not junk, with each file's size; nothing here is ever written,
    // so a deletion is what would change it.
    std::map<std::string, std::uintmax_t> user_data() const {
        std::map<std::string, std::uintmax_t> sizes;
        for (const fs::path& folder : data_folders()) {
            sizes[folder.generic_string()] = 0;
            for (const auto& entry : fs::recursive_directory_iterator(folder)) {
                sizes[entry.path().generic_string()] = entry.is_regular_file() ? entry.file_size() : 0;
            }
        }
        return sizes;
    }

    test::FakeProfile fake;
    fs::path home;
};

struct Place {
    std::string label;
    std::function<fs::path(const PreciousMachine&)> folder;
    // The link to it that make_precious_links.sh makes for the Windows lane.
    std::string fixture_link;
};

struct Spelling {
    std::string label;
    // Empty when this system cannot spell the folder that way.
    std::function<fs::path(const fs::path& folder, const fs::path& scratch)> spell;
};

const std::vector<Place>& places() {
    static const std::vector<Place> all{
        {"root", [](const PreciousMachine& m) { return m.fake.profile.root_path(); }, "root"},
        {"profile", [](const PreciousMachine& m) { return m.fake.profile; }, "profile"},
        {"profile parent", [](const PreciousMachine& m) { return m.fake.profile.parent_path(); }, "profile-parent"},
        {"another profile", [](const PreciousMachine& m) { return m.fake.profile.parent_path() / "other"; },
         "another-profile"},
        {"home", [](const PreciousMachine& m) { return m.home; }, "home"},
        {"AppData", [](const PreciousMachine& m) { return m.fake.profile / "AppData"; }, "appdata"},
        {"Local", [](const PreciousMachine& m) { return m.fake.local; }, "local"},
        {"Documents", [](const PreciousMachine& m) { return m.fake.profile / "Documents"; }, "documents"},
        {"Saved Games", [](const PreciousMachine& m) { return m.fake.profile / "Saved Games"; }, "saved-games"},
        {"Windows folder", [](const PreciousMachine& m) { return m.fake.windows; }, "windows"},
        {"inside the Windows folder", [](const PreciousMachine& m) { return m.fake.windows / "System32"; },
         "system32"},
    };
    return all;
}

const std::vector<Spelling>& spellings() {
    static const std::vector<Spelling> all{
        {"plain", [](const fs::path& f, const fs::path&) { return f; }},
        {"dot", [](const fs::path& f, const fs::path&) { return f / "."; }},
        {"dot-dot",
         [](const fs::path& f, const fs::path&) {
             for (const auto& entry : fs::directory_iterator(f)) {
                 if (entry.is_directory()) {
                     return entry.path() / "..";
                 }
             }
             return fs::path{};
         }},
        {"trailing separator",
         [](const fs::path& f, const fs::path&) {
             return f == f.root_path() ? f : fs::path(f.native() + fs::path::string_type(1, SEPARATOR));
         }},
        {"doubled separators",
         [](const fs::path& f, const fs::path&) {
             fs::path::string_type text = f.native();
             const auto last = text.rfind(SEPARATOR);
             if (last == fs::path::string_type::npos || f == f.root_path()) {
                 return fs::path{};
             }
             text.insert(last, 1, SEPARATOR);
             return fs::path(text);
         }},
        {"link",
         [](const fs::path& f, const fs::path& scratch) {
             static int count = 0;
             const fs::path link = scratch / ("link-" + std::to_string(++count));
             std::error_code error;
             fs::create_directories(scratch, error);
             fs::create_directory_symlink(f, link, error);
             return !error && fs::is_symlink(link) ? link : fs::path{};
         }},
    };
    return all;
}

// Under Wine a program cannot make links, so in the Windows lane the precious_links_setup step
// makes them from the Linux side, to the folders of a machine built at a fixed place: the machine
// and links folders below this one. Empty where there is no such fixture.
fs::path wine_link_fixture() {
    const fs::path fixture = test::test_program_folder() / "precious-links";
    return test::running_under_wine() && fs::exists(fixture / "links") ? fixture : fs::path{};
}

// Whether path is the folder or lies below it, by identity, so no spelling can hide it.
bool lies_in(const fs::path& path, const fs::path& folder) {
    const auto inner = identity_of(folder);
    const auto chain = identities_up_to_root(path.parent_path());
    const auto self = identity_of(path);
    return inner && ((self && *self == *inner) || std::find(chain.begin(), chain.end(), *inner) != chain.end());
}

TEST(PreciousFolders, TheUntouchedMachineStillOffersItsJunk) {
    test::TempDir dir;
    const PreciousMachine machine(dir.path());
    test::EnvOverride home("HOME", machine.home);
    const ScanResult result = test::scanner_of_this_machine().run_scan();
    std::vector<std::string> names;
    for (const TargetPtr& target : result.all_targets()) {
        names.push_back(target->name);
        for (const fs::path& data : machine.data_folders()) {
            EXPECT_FALSE(lies_in(target->path, data)) << target->name << " offered from " << data;
        }
    }
    for (const char* expected : {"User Temporary Files", "Windows System Temp", "Temp Binary/Script: dropped.exe",
                                 "Orphaned AppData: Gone Studio"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    }
}

TEST(PreciousFolders, NoStandardFolderSpellingOffersOrDeletesUserData) {
    for (const char* variable : {"TEMP", "LOCALAPPDATA", "APPDATA"}) {
        for (const Place& place : places()) {
            for (const Spelling& spelling : spellings()) {
                SCOPED_TRACE(std::string(variable) + " = " + place.label + ", " + spelling.label);
                test::TempDir dir;
                const fs::path linked = spelling.label == "link" ? wine_link_fixture() : fs::path{};
                const fs::path root = linked.empty() ? dir.path() : linked / "machine";
                if (!linked.empty()) {
                    fs::remove_all(root);
                }
                const PreciousMachine machine(root);
                const fs::path value = linked.empty() ? spelling.spell(place.folder(machine), dir / "links")
                                                      : linked / "links" / place.fixture_link;
                if (value.empty()) {
                    continue;
                }
                test::EnvOverride home("HOME", machine.home);
                test::EnvOverride steered(variable, value);
                const auto before = machine.user_data();

                const TargetList offered = test::scanner_of_this_machine().run_scan().all_targets();
                bool all_inside_fixture = true;
                for (const TargetPtr& target : offered) {
                    for (const auto& place_of_data : places()) {
                        EXPECT_FALSE(identity_of(target->path) == identity_of(place_of_data.folder(machine)))
                            << target->name << " is " << place_of_data.label;
                    }
                    for (const fs::path& data : machine.data_folders()) {
                        EXPECT_FALSE(lies_in(target->path, data)) << target->name << " offered from " << data;
                    }
                    all_inside_fixture = all_inside_fixture && lies_in(target->path, root);
                }
                // Only a scan that kept to the fixture is handed to a real clean.
                ASSERT_TRUE(all_inside_fixture);
                SystemCleaner(DiskOperations{}).clean_targets(offered);
                EXPECT_EQ(machine.user_data(), before);
            }
        }
    }
}

}  // namespace
}  // namespace sorvanta
