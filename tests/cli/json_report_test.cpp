/*
 * Checks the JSON documents written for a scan and for a clean by parsing them back and reading
 * single fields, so layout and key order do not matter. The scan document is built from grouped
 * targets, the clean document from a progress report plus the targets that were left alone. Field
 * names, outcome words and the version number are fixed here, so renaming one breaks these tests
 * as it would break a consumer.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/json_report.h"

namespace sorvanta::cli {
namespace {

using nlohmann::json;

TEST(JsonReport, ScanDocumentHoldsEveryTargetInScanOrderAndCountsANestedTargetOnce) {
    ScanResult result;
    // The script's path lies inside this target's folder, which makes the two sizes overlap: 5000
    // already covers the script's 1000.
    const auto temp = make_target("sys_temp", "User Temporary Files", "/p/Temp", 5000, CategoryType::SYSTEM_JUNK,
                                  SafetyLevel::SAFE, "Temporary files");
    const auto inside = make_target("susp_1", "run.bat \"quoted\"", "/p/Temp/run.bat", 1000, CategoryType::SUSPICIOUS_TEMP,
                                    SafetyLevel::RECOMMENDED, "Script");
    const auto npm = make_target("dev_npm", "npm Cache", "/p/npm-cache", 3000, CategoryType::DEV_CACHE,
                                 SafetyLevel::SAFE, "npm");
    // Set on one target alone; the script keeps the count make_target gave it, which is expected
    // as 1 further down.
    npm->item_count = 7;
    inside->is_directory = false;
    inside->checked = false;
    // Pushed in the order system, suspicious, developer, while the document is expected to start
    // with developer: the order of groups comes from the category, not from insertion.
    for (const auto& target : {temp, inside, npm}) {
        result.groups[target->category].category = target->category;
        result.groups[target->category].targets.push_back(target);
    }
    result.elapsed_seconds = 0.25;

    const json document = json::parse(scan_json(result, true));
    EXPECT_EQ(document["version"], 1);
    EXPECT_EQ(document["elapsed_seconds"], 0.25);
    EXPECT_EQ(document["is_admin"], true);
    EXPECT_EQ(document["total_targets"], 3);
    // 5000 + 3000 = 8000. The nested script still shows its own 1000 in its category, so the
    // category totals add up to 9000, more than the overall total.
    EXPECT_EQ(document["total_size_bytes"], 8000) << "the script inside Temp is counted once";
    // Stops the test here if the size is wrong, because the lines below index into the array.
    ASSERT_EQ(document["categories"].size(), 3u);
    EXPECT_EQ(document["categories"][0]["category"], "Developer Caches");
    EXPECT_EQ(document["categories"][1]["category"], "System Junk");
    EXPECT_EQ(document["categories"][2]["category"], "Suspicious Temp Executables");
    EXPECT_EQ(document["categories"][2]["total_size_bytes"], 1000);
    const json& script = document["categories"][2]["targets"][0];
    EXPECT_EQ(script["id"], "susp_1");
    // The quotes come back unescaped after parsing, which shows they were escaped properly in the
    // text.
    EXPECT_EQ(script["name"], "run.bat \"quoted\"");
    EXPECT_EQ(script["path"], std::filesystem::path("/p/Temp/run.bat").string());
    EXPECT_EQ(script["category"], "Suspicious Temp Executables");
    EXPECT_EQ(script["safety"], "Recommended");
    EXPECT_EQ(script["size_bytes"], 1000);
    EXPECT_EQ(script["item_count"], 1);
    EXPECT_EQ(script["is_directory"], false);
    EXPECT_EQ(script["checked"], false);
    EXPECT_EQ(script["description"], "Script");
    EXPECT_EQ(document["categories"][0]["targets"][0]["item_count"], 7);
}

TEST(JsonReport, ATextThatIsNotUtf8DoesNotBreakTheDocument) {
    ScanResult result;
    // The byte ff can never occur in UTF-8, and the JSON library throws on such text by default
    // when it writes a document. The report has to replace the byte with U+FFFD, whose UTF-8 form
    // is ef bf bd.
    const auto odd = make_target("x", "bad \xff name", "/p/x", 1, CategoryType::DEV_CACHE, SafetyLevel::SAFE, "d");
    result.groups[CategoryType::DEV_CACHE].targets.push_back(odd);
    const json document = json::parse(scan_json(result, false));
    EXPECT_EQ(document["categories"][0]["targets"][0]["name"], "bad \xef\xbf\xbd name");
}

TEST(JsonReport, CleanDocumentCarriesTotalsProblemsOneEntryPerTargetHandledAndWhatItLeftAlone) {
    CleanProgressReport report;
    report.total_items = 3;
    report.completed_items = 2;
    report.freed_bytes = 4096;
    report.skipped = {"Locked file in use: User Temporary Files"};
    report.errors = {"Failed to clean 'Link': the path is a link; links are never followed or removed"};
    // Two outcomes against three total items: the third was never handled. The targets array
    // follows the outcomes, so it holds two entries and not three.
    report.outcomes = {{"sys_temp", "/p/Temp", 4096, CleanOutcome::partly_removed},
                       {"dev_link", "/p/link", 0, CleanOutcome::refused}};
    const TargetList left_alone{make_target("app_orphan_1", "Orphaned AppData: Old", "/p/Old", 7000,
                                            CategoryType::APP_LEFTOVERS, SafetyLevel::CAUTION, "Orphan")};
    const json document = json::parse(clean_json(report, false, true, left_alone));
    EXPECT_EQ(document["version"], 1);
    EXPECT_EQ(document["dry_run"], false);
    EXPECT_EQ(document["interrupted"], true);
    EXPECT_EQ(document["freed_bytes"], 4096);
    EXPECT_EQ(document["total_items"], 3);
    EXPECT_EQ(document["completed_items"], 2);
    EXPECT_EQ(document["skipped"], json::array({"Locked file in use: User Temporary Files"}));
    EXPECT_EQ(document["errors"].size(), 1u);
    ASSERT_EQ(document["targets"].size(), 2u);
    EXPECT_EQ(document["targets"][0]["id"], "sys_temp");
    EXPECT_EQ(document["targets"][0]["path"], std::filesystem::path("/p/Temp").string());
    EXPECT_EQ(document["targets"][0]["freed_bytes"], 4096);
    EXPECT_EQ(document["targets"][0]["outcome"], "partly_removed");
    EXPECT_EQ(document["targets"][1]["outcome"], "refused");
    // Inner braces made of key and value pairs become an object, and json::array keeps the outer
    // level a list even with a single element.
    EXPECT_EQ(document["left_alone"], json::array({{{"id", "app_orphan_1"},
                                                    {"name", "Orphaned AppData: Old"},
                                                    {"path", std::filesystem::path("/p/Old").string()},
                                                    {"safety", "Caution"},
                                                    {"size_bytes", 7000}}}));
    // With nothing left alone the key is still present and holds an empty array; a missing key
    // would read as null and fail the comparison.
    EXPECT_EQ(json::parse(clean_json(report, false, false, {}))["left_alone"], json::array());
}

}  // namespace
}  // namespace sorvanta::cli
