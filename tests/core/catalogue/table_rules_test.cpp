#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/catalogue/families.h"
#include "core/text/path_text.h"
#include "every_table.h"

// The rules every row of every table keeps, whatever it names: the tables are data, and a new
// row is held to these without a test of its own.
namespace sorvanta {
namespace {

namespace fs = std::filesystem;
using Folders = std::vector<std::pair<std::string, fs::path>>;

struct Catalogues {
    std::string name;
    std::vector<test::NamedTable> tables;
    Folders folders;
};

std::vector<Catalogues> both(const test::EveryTable& every) {
    return {{"windows", every.windows_tables(), every.windows_folders()},
            {"linux", every.linux_tables(), every.linux_folders_named()}};
}

bool at_or_inside(const fs::path& path, const fs::path& folder) {
    const fs::path relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

// Rows whose place is a standard folder itself: the temporary folder is emptied and kept.
const std::set<std::string> ROWS_ON_A_STANDARD_FOLDER{"sys_user_temp", "sys_recycle_bin"};

// Rows (inner, outer) whose places lie inside another row's on purpose: none so far. A row that
// names its own part of another's folder, rated on its own, joins this list with its reason; the
// scanner's one-row-per-byte rule then gives those bytes to the inner row alone.
const std::set<std::pair<std::string, std::string>> NESTED_ON_PURPOSE{};

// An id names one entry; the one entry may be two rows of different ratings under the same name
// (VS Code's caches and its workspace storage), never two entries.
TEST(CatalogueTableRules, IdsAreUniqueWithinACatalogueButForAnEntryRatedTwice) {
    test::TempDir dir;
    const test::EveryTable every(dir.path());
    for (const Catalogues& catalogue : both(every)) {
        std::map<std::string, std::vector<const TargetDefinition*>> by_id;
        for (const test::NamedTable& table : catalogue.tables) {
            for (const TargetDefinition& row : table.rows) {
                by_id[row.id].push_back(&row);
            }
        }
        for (const auto& [id, rows] : by_id) {
            SCOPED_TRACE(catalogue.name + ": " + id);
            EXPECT_LE(rows.size(), 2u);
            if (rows.size() == 2) {
                EXPECT_EQ(rows[0]->name, rows[1]->name);
                EXPECT_NE(rows[0]->safety, rows[1]->safety);
            }
        }
    }
}

TEST(CatalogueTableRules, EveryRowIsRatedNamedAndDescribedAndHasItsPlaces) {
    test::TempDir dir;
    const test::EveryTable every(dir.path());
    for (const Catalogues& catalogue : both(every)) {
        for (const test::NamedTable& table : catalogue.tables) {
            for (const TargetDefinition& row : table.rows) {
                SCOPED_TRACE(table.name + " " + row.id);
                EXPECT_TRUE(row.safety == SafetyLevel::SAFE || row.safety == SafetyLevel::RECOMMENDED ||
                            row.safety == SafetyLevel::CAUTION);
                EXPECT_FALSE(row.id.empty());
                EXPECT_FALSE(row.name.empty());
                // A description says what is lost and how it comes back, as a sentence.
                EXPECT_GT(row.desc.size(), 20u);
                EXPECT_TRUE(row.desc.ends_with("."));
                EXPECT_FALSE(row.paths.empty()) << "the fixture gives every row its places";
                EXPECT_FALSE(row.spare_in_use && !row.only_files.empty());
            }
        }
    }
}

TEST(CatalogueTableRules, EveryPathLiesBelowAStandardFolderWrittenPlainly) {
    test::TempDir dir;
    const test::EveryTable every(dir.path());
    for (const Catalogues& catalogue : both(every)) {
        for (const test::NamedTable& table : catalogue.tables) {
            for (const TargetDefinition& row : table.rows) {
                for (const fs::path& path : row.paths) {
                    SCOPED_TRACE(table.name + " " + row.id + " " + path_to_utf8(path));
                    EXPECT_EQ(path, path.lexically_normal());
                    EXPECT_TRUE(path.has_filename());
                    EXPECT_EQ(std::count(path.begin(), path.end(), fs::path("..")), 0);
                    const auto base = std::find_if(catalogue.folders.begin(), catalogue.folders.end(),
                                                   [&](const auto& folder) { return at_or_inside(path, folder.second); });
                    ASSERT_NE(base, catalogue.folders.end());
                    if (path == base->second) {
                        EXPECT_TRUE(ROWS_ON_A_STANDARD_FOLDER.contains(row.id));
                    }
                }
            }
        }
    }
}

TEST(CatalogueTableRules, NoPlaceLiesInsideAnotherUnlessNestedOnPurpose) {
    test::TempDir dir;
    const test::EveryTable every(dir.path());
    for (const Catalogues& catalogue : both(every)) {
        std::vector<std::pair<std::string, fs::path>> places;
        for (const test::NamedTable& table : catalogue.tables) {
            for (const TargetDefinition& row : table.rows) {
                for (const fs::path& path : row.paths) {
                    places.emplace_back(row.id, path);
                }
            }
        }
        for (const auto& [inner_id, inner] : places) {
            for (const auto& [outer_id, outer] : places) {
                if (&inner == &outer || !at_or_inside(inner, outer)) {
                    continue;
                }
                EXPECT_NE(inner, outer) << inner_id << " and " << outer_id << " name one place";
                EXPECT_TRUE(NESTED_ON_PURPOSE.contains({inner_id, outer_id}))
                    << catalogue.name << ": " << inner_id << " " << path_to_utf8(inner) << " inside " << outer_id;
            }
        }
    }
}

// The searches pass by what a row offers: a table the registry left out would be read by them too.
// The temporary folder is not among the places: the searches never enter it.
TEST(CatalogueTableRules, TheRegistryOffersEveryPlaceOfEveryTable) {
    test::TempDir dir;
    const test::EveryTable every(dir.path());
    const std::vector<fs::path> windows = windows_offered_places(every.fake.local, every.fake.roaming);
    for (const test::NamedTable& table : every.windows_tables()) {
        for (const TargetDefinition& row : table.rows) {
            for (const fs::path& path : row.paths) {
                if ((at_or_inside(path, every.fake.local) || at_or_inside(path, every.fake.roaming)) &&
                    !at_or_inside(path, every.fake.temp)) {
                    EXPECT_NE(std::find(windows.begin(), windows.end(), path), windows.end()) << path_to_utf8(path);
                }
            }
        }
    }
    const std::vector<fs::path> linux = linux_offered_places(every.linux_folders);
    for (const test::NamedTable& table : every.linux_tables()) {
        for (const TargetDefinition& row : table.rows) {
            for (const fs::path& path : row.paths) {
                if (!at_or_inside(path, every.system_base)) {
                    EXPECT_NE(std::find(linux.begin(), linux.end(), path), linux.end()) << path_to_utf8(path);
                }
            }
        }
    }
}

TEST(CatalogueTableRules, TheProgressRisesRowByRowAndOneFamilyFeedsTheBoost) {
    double last = 0.0;
    for (const Family& one : scan_families()) {
        EXPECT_GT(progress_fraction(one.id), last) << one.label;
        EXPECT_LT(progress_fraction(one.id), 1.0) << one.label;
        last = progress_fraction(one.id);
        EXPECT_TRUE(one.label.starts_with("Scanning ") && one.label.ends_with("...")) << one.label;
    }
    EXPECT_EQ(std::count_if(scan_families().begin(), scan_families().end(),
                            [](const Family& one) { return one.boost == BoostStep::SHADER_CACHES; }),
              1);
    EXPECT_EQ(family_of_boost_step(BoostStep::SHADER_CACHES), FamilyId::GPU_SHADER_CACHES);
}

}  // namespace
}  // namespace sorvanta
