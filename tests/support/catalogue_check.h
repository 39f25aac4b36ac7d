#pragma once

// Shared checks for the table-driven detectors. Everything they create lives below a test's own
// TempDir.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/catalogue/maven_repository.h"
#include "core/platform/dir_stats.h"
#include "support/fixture.h"

namespace sorvanta::test {

// A file of the given apparent size that takes no room on disk.
inline void make_sized_file(const std::filesystem::path& path, std::uintmax_t size) {
    write_file(path, 0);
    std::filesystem::resize_file(path, size);
}

// Puts a distinct amount of data in every path of the catalogue, one file at the top and one in a
// subfolder, and returns what each path should measure.
inline std::map<std::filesystem::path, DirStats> fill_catalogue(const Catalogue& catalogue) {
    std::map<std::filesystem::path, DirStats> filled;
    std::uintmax_t size = 100;
    for (const TargetDefinition& entry : catalogue) {
        for (const auto& path : entry.paths) {
            // Maven's repository offers itself as made only while every file in it is the
            // resolver's own: its metadata and checksums need no record of where they came from.
            const bool maven = entry.id == MAVEN_REPOSITORY_ROW;
            write_file(path / (maven ? "maven-metadata-central.xml" : "cache.bin"), size);
            write_file(path / "nested" / (maven ? "maven-metadata-central.xml.sha1" : "more.bin"), size * 2);
            // A row that takes some files of its folder takes neither of those, only one its first
            // pattern names.
            if (!entry.only_files.empty()) {
                std::string name = entry.only_files.front();
                std::replace(name.begin(), name.end(), '*', '7');
                write_file(path / name, size * 4);
                filled[path] = {static_cast<std::int64_t>(size * 4), 1};
                size += 100;
                continue;
            }
            // A temporary folder's fresh entries are in use: these are a day past that.
            if (entry.spare_in_use) {
                make_old(path);
            }
            filled[path] = {static_cast<std::int64_t>(size * 3), 2};
            size += 100;
        }
    }
    return filled;
}

// The targets of a table-driven detector: one per filled path, in catalogue order, each made by
// the catalogue rule.
inline void expect_targets(const TargetList& targets, const Catalogue& catalogue, CategoryType category,
                           TargetNaming naming, const std::map<std::filesystem::path, DirStats>& filled) {
    std::size_t index = 0;
    for (const TargetDefinition& entry : catalogue) {
        for (const auto& path : entry.paths) {
            const auto made = filled.find(path);
            if (made == filled.end()) {
                continue;
            }
            ASSERT_LT(index, targets.size()) << path;
            const CleanTarget& target = *targets[index++];
            SCOPED_TRACE(target.name);
            EXPECT_EQ(target.id, entry.id + "_" + path_hash(path));
            const std::string suffix = " (" + folder_label(path, entry.label) + ")";
            EXPECT_EQ(target.name, naming == TargetNaming::ENTRY_NAME ? entry.name : entry.name + suffix);
            EXPECT_EQ(target.path, path);
            EXPECT_EQ(target.size_bytes, made->second.total_bytes);
            EXPECT_EQ(target.item_count, made->second.file_count);
            EXPECT_EQ(target.category, category);
            EXPECT_EQ(target.safety_level, entry.safety);
            EXPECT_EQ(target.description, entry.desc);
            EXPECT_TRUE(target.is_directory);
            EXPECT_EQ(target.checked, entry.safety != SafetyLevel::CAUTION);
        }
    }
    EXPECT_EQ(index, targets.size());
}

// The targets whose path lies below root, for detectors that also look at fixed system places.
inline TargetList targets_below(const TargetList& targets, const std::filesystem::path& root) {
    TargetList below;
    std::copy_if(targets.begin(), targets.end(), std::back_inserter(below), [&](const TargetPtr& target) {
        const auto relative = target->path.lexically_relative(root);
        return !relative.empty() && *relative.begin() != "..";
    });
    return below;
}

// Entry names of a folder in listing order, the order wildcard matches come in.
inline std::vector<std::filesystem::path> listing_order(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> names;
    list_directory(dir, [&](const ListedEntry& entry) { names.push_back(entry.name); });
    return names;
}

}  // namespace sorvanta::test
