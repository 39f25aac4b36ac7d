#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/text/path_text.h"
#include "every_table.h"

// Every row of every table, written out field by field, against tests/core/catalogue/tables.golden:
// a row changed, added or dropped fails here until the golden file says so too. After a change
// made on purpose, write the file again and read its diff before committing it:
//   SORVANTA_WRITE_GOLDEN=1 build/linux/tests/core_tests --gtest_filter='CatalogueTables.*'
// Paths are shown below the placeholder of the standard folder they are built from, in the
// generic form, in their row's order but for each run of a wildcard's matches, which is sorted:
// the order those come in is the listing's, which catalogue_test holds.
namespace sorvanta {
namespace {

namespace fs = std::filesystem;
using Folders = std::vector<std::pair<std::string, fs::path>>;

std::string shown(const fs::path& path, const Folders& folders) {
    for (const auto& [placeholder, folder] : folders) {
        const fs::path relative = path.lexically_relative(folder);
        if (!relative.empty() && *relative.begin() != "..") {
            return relative == "." ? placeholder : placeholder + "/" + path_to_utf8(relative.generic_u8string());
        }
    }
    return "<elsewhere>/" + path_to_utf8(path.filename());
}

// Whether two paths differ in one component alone, and there by two names a wildcard matched.
bool sibling_matches(const fs::path& one, const fs::path& other) {
    const std::vector<fs::path> a(one.begin(), one.end());
    const std::vector<fs::path> b(other.begin(), other.end());
    if (a.size() != b.size()) {
        return false;
    }
    std::size_t differing = 0;
    bool matched = true;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            ++differing;
            matched = matched && test::EveryTable::matches_a_wildcard(a[i]) && test::EveryTable::matches_a_wildcard(b[i]);
        }
    }
    return differing == 1 && matched;
}

// The row's paths in table order, each run of a wildcard's matches sorted: their own order is
// the listing's, which differs between file systems.
std::vector<std::string> in_stable_order(const std::vector<fs::path>& paths, const Folders& folders) {
    std::vector<std::string> shown_paths;
    std::size_t run_start = 0;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (i > 0 && !sibling_matches(paths[i - 1], paths[i])) {
            std::sort(shown_paths.begin() + static_cast<std::ptrdiff_t>(run_start), shown_paths.end());
            run_start = i;
        }
        shown_paths.push_back(shown(paths[i], folders));
    }
    std::sort(shown_paths.begin() + static_cast<std::ptrdiff_t>(run_start), shown_paths.end());
    return shown_paths;
}

std::string_view label_text(FolderLabel label) {
    switch (label) {
        case FolderLabel::FOLDER: return "folder";
        case FolderLabel::PROFILE_AND_FOLDER: return "profile and folder";
        case FolderLabel::APP_AND_FOLDERS: return "app and folders";
    }
    return "?";
}

std::string_view bin_text(BinLayout bin) {
    switch (bin) {
        case BinLayout::none: return "none";
        case BinLayout::trash: return "trash";
        case BinLayout::recycle_bin: return "recycle bin";
    }
    return "?";
}

std::string written_out(const std::vector<test::NamedTable>& tables, const Folders& folders) {
    std::ostringstream out;
    for (const test::NamedTable& table : tables) {
        for (const TargetDefinition& row : table.rows) {
            out << "[" << table.name << "] " << row.id << "\n"
                << "name: " << row.name << "\n"
                << "safety: " << to_string(row.safety) << "\n"
                << "desc: " << row.desc << "\n"
                << "label: " << label_text(row.label) << "\n";
            if (row.keep_folder) {
                out << "keep folder\n";
            }
            if (row.spare_in_use) {
                out << "spares what is in use\n";
            }
            if (row.bin != BinLayout::none) {
                out << "bin: " << bin_text(row.bin) << "\n";
            }
            for (const std::string& pattern : row.only_files) {
                out << "only files: " << pattern << "\n";
            }
            for (const std::string& path : in_stable_order(row.paths, folders)) {
                out << "path: " << path << "\n";
            }
            out << "\n";
        }
    }
    return out.str();
}

TEST(CatalogueTables, EveryRowIsAsTheGoldenFileSays) {
    test::TempDir dir;
    const test::EveryTable every(dir.path());
    const std::string now = written_out(every.windows_tables(), every.windows_folders()) +
                            written_out(every.linux_tables(), every.linux_folders_named());
    const fs::path golden = fs::path(SORVANTA_TESTS_SOURCE_DIR) / "core" / "catalogue" / "tables.golden";
    if (const char* write = std::getenv("SORVANTA_WRITE_GOLDEN"); write != nullptr && std::string(write) == "1") {
        std::ofstream(golden, std::ios::binary) << now;
    }
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in) << golden;
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Line by line, so a failure names the row that changed.
    std::istringstream want(expected);
    std::istringstream got(now);
    std::string want_line;
    std::string got_line;
    std::string row;
    for (int line = 1; std::getline(want, want_line); ++line) {
        if (want_line.starts_with("[")) {
            row = want_line;
        }
        ASSERT_TRUE(std::getline(got, got_line)) << "the tables end before line " << line << " (" << row << ")";
        ASSERT_EQ(got_line, want_line) << "line " << line << " of " << row;
    }
    EXPECT_FALSE(std::getline(got, got_line)) << "rows beyond the golden file, from: " << got_line;
}

}  // namespace
}  // namespace sorvanta
