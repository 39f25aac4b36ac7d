/*
 * Runs winapp2 rule text against a throwaway profile. The constructor creates the folders and
 * records their paths in folders_, rules_scan parses the text and turns it into targets using
 * those paths, and the static helpers look up targets by name and list the files found on disk.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/rules/rule_targets.h"
#include "support/deletion_fixture.h"
#include "support/this_machine.h"

namespace sorvanta {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

inline std::string utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// A fake Windows profile with the folders the rules below name, the environment pointed at it so
// the protected locations are this profile's.
class RuleFixture : public ::testing::Test {
protected:
    RuleFixture() : fake_(dir_.path()) {
        fs::create_directories(fake_.profile / "Documents");
        fs::create_directories(fake_.local);
        fs::create_directories(fake_.roaming);
        folders_.user_profile = fake_.profile;
        folders_.local_app_data = fake_.local;
        folders_.app_data = fake_.roaming;
        folders_.documents = fake_.profile / "Documents";
    }

    RuleScan rules_scan(const std::string& rules, const std::set<std::string>& registry = {}) {
        const Winapp2Document document = parse_winapp2(rules);
        // A parse problem fails the test but does not end it, so the scan still runs on what was
        // parsed.
        EXPECT_EQ(document.problems, Lines{});
        // The set stands in for the registry: a key exists exactly when the test listed it, so by
        // default none does.
        return targets_from_rules({document}, folders_, test::this_machines_locations(),
                                  [&](std::string_view key) { return registry.contains(std::string(key)); });
    }

    static std::map<std::string, TargetPtr> by_name(const RuleScan& scan) {
        std::map<std::string, TargetPtr> targets;
        for (const TargetPtr& target : scan.targets) {
            // If two targets share a name, the later one replaces the earlier.
            targets[target->name] = target;
        }
        return targets;
    }

    // Paths are relative and use forward slashes on every system, so tests can compare them with
    // literals. Empty folders do not show up, and a missing folder throws.
    static std::set<std::string> files_below(const fs::path& folder) {
        std::set<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                files.insert(entry.path().lexically_relative(folder).generic_string());
            }
        }
        return files;
    }

    // Must stay above fake_, which is built from its path: members are initialised in the order
    // they are declared.
    test::TempDir dir_;
    test::FakeProfile fake_;
    RuleFolders folders_;
};

}  // namespace sorvanta
