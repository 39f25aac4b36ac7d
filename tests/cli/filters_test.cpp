#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <utility>

#include "cli/color_choice.h"
#include "cli/filters.h"

namespace sorvanta::cli {
namespace {

TEST(Filters, ListsAreCommaSeparatedWordsInAnyCase) {
    std::string error;
    EXPECT_EQ(parse_safety_list("safe", error), (std::set{SafetyLevel::SAFE}));
    EXPECT_EQ(parse_safety_list("Safe, CAUTION", error), (std::set{SafetyLevel::SAFE, SafetyLevel::CAUTION}));
    EXPECT_EQ(parse_safety_list("recommended,recommended", error), (std::set{SafetyLevel::RECOMMENDED}));
    EXPECT_EQ(parse_category_list("developer,system,browser,apps,suspicious", error),
              (std::set{CategoryType::DEV_CACHE, CategoryType::SYSTEM_JUNK, CategoryType::BROWSER_CACHE,
                        CategoryType::APP_LEFTOVERS, CategoryType::SUSPICIOUS_TEMP}));
    EXPECT_TRUE(error.empty());
}

TEST(Filters, AnUnknownOrEmptyWordIsAnErrorNamingTheAllowedValues) {
    for (const std::string_view list : {"safe,risky", "", "safe,", "all"}) {
        SCOPED_TRACE(list);
        std::string error;
        EXPECT_FALSE(parse_safety_list(list, error));
        EXPECT_NE(error.find("(allowed: safe, recommended, caution)"), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(parse_category_list("developer,games", error));
    EXPECT_EQ(error, "unknown category 'games' (allowed: developer, system, browser, apps, suspicious)");
}

TEST(Filters, FilteredResultKeepsOrderDropsEmptyGroupsAndRecountsTotals) {
    ScanResult result;
    const auto add = [&](std::string id, CategoryType category, SafetyLevel safety, std::int64_t size) {
        result.groups[category].category = category;
        result.groups[category].targets.push_back(make_target(id, id, "/x/" + id, size, category, safety, "d"));
    };
    add("dev-safe", CategoryType::DEV_CACHE, SafetyLevel::SAFE, 100);
    add("dev-caution", CategoryType::DEV_CACHE, SafetyLevel::CAUTION, 200);
    add("sys-rec", CategoryType::SYSTEM_JUNK, SafetyLevel::RECOMMENDED, 400);
    add("app-caution", CategoryType::APP_LEFTOVERS, SafetyLevel::CAUTION, 800);
    result.elapsed_seconds = 1.5;

    struct Case {
        TargetFilter filter;
        std::vector<std::string> ids;
        std::int64_t size;
        std::size_t groups;
    };
    for (const Case& c : std::vector<Case>{
             {{}, {"dev-safe", "dev-caution", "sys-rec", "app-caution"}, 1500, 3},
             {{std::set{SafetyLevel::CAUTION}, std::nullopt}, {"dev-caution", "app-caution"}, 1000, 2},
             {{std::nullopt, std::set{CategoryType::DEV_CACHE}}, {"dev-safe", "dev-caution"}, 300, 1},
             {{std::set{SafetyLevel::SAFE, SafetyLevel::RECOMMENDED}, std::set{CategoryType::SYSTEM_JUNK, CategoryType::APP_LEFTOVERS}},
              {"sys-rec"}, 400, 1},
             {{std::set{SafetyLevel::SAFE}, std::set{CategoryType::BROWSER_CACHE}}, {}, 0, 0}}) {
        const ScanResult kept = filtered(result, c.filter);
        std::vector<std::string> ids;
        for (const TargetPtr& target : kept.all_targets()) {
            ids.push_back(target->id);
        }
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(kept.total_size_bytes(), c.size);
        EXPECT_EQ(kept.groups.size(), c.groups);
        EXPECT_EQ(kept.elapsed_seconds, 1.5);
    }
}

TEST(Filters, AnUnattendedCleanTakesTheTickedTargetsAndCautionOnlyWhenNamed) {
    const TargetList targets{
        make_target("safe", "safe", "/x/safe", 1, CategoryType::DEV_CACHE, SafetyLevel::SAFE, "d"),
        make_target("recommended", "recommended", "/x/rec", 1, CategoryType::SYSTEM_JUNK, SafetyLevel::RECOMMENDED, "d"),
        make_target("caution", "caution", "/x/caution", 1, CategoryType::APP_LEFTOVERS, SafetyLevel::CAUTION, "d"),
        make_target("unticked", "unticked", "/x/unticked", 1, CategoryType::DEV_CACHE, SafetyLevel::SAFE, "d")};
    targets[3]->checked = false;
    const auto ids = [](const TargetList& list) {
        std::vector<std::string> names;
        for (const TargetPtr& target : list) {
            names.push_back(target->id);
        }
        return names;
    };
    struct Case {
        TargetFilter filter;
        bool unattended;
        std::vector<std::string> taken;
        std::vector<std::string> left_alone;
    };
    for (const Case& c : std::vector<Case>{
             {{}, false, {"safe", "recommended", "caution", "unticked"}, {}},
             {{}, true, {"safe", "recommended"}, {"caution", "unticked"}},
             {{std::set{SafetyLevel::SAFE, SafetyLevel::RECOMMENDED}, std::nullopt}, true, {"safe", "recommended"},
              {"caution", "unticked"}},
             {{std::set{SafetyLevel::SAFE, SafetyLevel::CAUTION}, std::nullopt}, true, {"safe", "recommended", "caution"},
              {"unticked"}},
             {{std::nullopt, std::set{CategoryType::APP_LEFTOVERS}}, true, {"safe", "recommended"}, {"caution", "unticked"}}}) {
        const CleanSelection selection = clean_selection(targets, c.filter, c.unattended);
        EXPECT_EQ(ids(selection.taken), c.taken);
        EXPECT_EQ(ids(selection.left_alone), c.left_alone);
    }
}

TEST(ColorChoice, ColourOnlyWhereAskedOrOnATerminalWithoutNoColor) {
    struct Case {
        ColorChoice choice;
        bool terminal;
        const char* no_color;
        bool colour;
    };
    for (const Case& c : std::vector<Case>{{ColorChoice::automatic, true, nullptr, true},
                                           {ColorChoice::automatic, false, nullptr, false},
                                           {ColorChoice::automatic, true, "1", false},
                                           {ColorChoice::automatic, true, "", true},
                                           {ColorChoice::always, false, "1", true},
                                           {ColorChoice::never, true, nullptr, false}}) {
        EXPECT_EQ(use_color(c.choice, c.terminal, c.no_color), c.colour)
            << static_cast<int>(c.choice) << c.terminal << (c.no_color ? c.no_color : "(unset)");
    }
    EXPECT_EQ(parse_color_choice("auto"), ColorChoice::automatic);
    EXPECT_EQ(parse_color_choice("never"), ColorChoice::never);
    EXPECT_FALSE(parse_color_choice("sometimes"));
}


TEST(ParseAge, TakesAWholeNumberOfHoursDaysOrWeeks) {
    using std::chrono::hours;
    const std::pair<const char*, std::optional<std::chrono::seconds>> cases[] = {
        {"36h", hours(36)},
        {"7d", hours(24 * 7)},
        {"2w", hours(24 * 14)},
        {" 7D ", hours(24 * 7)},
        {"1h", hours(1)},
        {"3650d", hours(24 * 3650)},
        {"0d", std::nullopt},
        {"7", std::nullopt},
        {"d", std::nullopt},
        {"7x", std::nullopt},
        {"-7d", std::nullopt},
        {"1.5d", std::nullopt},
        {"7 d", std::nullopt},
        {"", std::nullopt},
        {"99999999w", std::nullopt},
        {"4000d", std::nullopt},
    };
    for (const auto& [text, age] : cases) {
        std::string error;
        EXPECT_EQ(parse_age(text, error), age) << text;
        EXPECT_EQ(error.empty(), age.has_value()) << text << ": " << error;
    }
}

}  // namespace
}  // namespace sorvanta::cli
