#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "core/detector_rows.h"
#include "core/scanner.h"
#include "support/fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

struct Call {
    std::string status;
    double fraction;
    std::thread::id thread;
};

std::vector<Call> record_scan(const SystemScanner& scanner, ScanResult& result) {
    std::vector<Call> calls;
    result = scanner.run_scan([&](std::string_view status, double fraction) {
        calls.push_back({std::string(status), fraction, std::this_thread::get_id()});
    });
    return calls;
}

TargetPtr target_in(CategoryType category, std::int64_t size) {
    return make_target("t", "t", "/p/" + std::to_string(size), size, category, SafetyLevel::SAFE, "d");
}

TEST(SystemScanner, EmptyProfileGivesNoGroupsAndTheFullCallbackSequence) {
    test::TempDir dir;
    test::FakeProfile fake(dir.path());
    const SystemScanner scanner = test::scanner_of_this_machine();
    ScanResult result;
    const auto calls = record_scan(scanner, result);

    EXPECT_TRUE(result.groups.empty());
    EXPECT_EQ(result.total_targets(), 0);
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls.front().status, "Initializing system detectors...");
    EXPECT_DOUBLE_EQ(calls.front().fraction, 0.05);
    EXPECT_EQ(calls.back().status, "Scan completed!");
    EXPECT_DOUBLE_EQ(calls.back().fraction, 1.0);
    std::multiset<std::string> labels;
    for (std::size_t i = 1; i + 1 < calls.size(); ++i) {
        labels.insert(calls[i].status);
    }
    std::multiset<std::string> expected;
    for (const DetectorRow& row : windows_detector_rows()) {
        expected.insert(row.label);
    }
    EXPECT_EQ(labels, expected);
    for (const Call& call : calls) {
        EXPECT_EQ(call.thread, std::this_thread::get_id());
    }
    EXPECT_GE(result.elapsed_seconds, 0.0);
    EXPECT_DOUBLE_EQ(result.elapsed_seconds, std::round(result.elapsed_seconds * 100.0) / 100.0);
}

TEST(SystemScanner, FilesByTargetCategoryInTableOrderWhateverOrderRowsFinishInAndDropsEmptyGroups) {
    // "first" may finish only once the scanner has collected "second", so completion order is
    // the reverse of table order.
    std::mutex mutex;
    std::condition_variable changed;
    bool second_collected = false;
    std::vector<DetectorRow> rows{
        {"first", 0.1,
         [&](const Machine&) {
             std::unique_lock lock(mutex);
             changed.wait_for(lock, std::chrono::seconds(10), [&] { return second_collected; });
             return TargetList{target_in(CategoryType::SYSTEM_JUNK, 1)};
         }},
        {"second", 0.2,
         [&](const Machine&) {
             return TargetList{target_in(CategoryType::SUSPICIOUS_TEMP, 2), target_in(CategoryType::SYSTEM_JUNK, 3)};
         }},
    };
    std::ostringstream errors;
    const SystemScanner scanner = SystemScanner(test::empty_machine(), rows, errors);
    std::vector<Call> calls;
    const ScanResult result = scanner.run_scan([&](std::string_view status, double fraction) {
        calls.push_back({std::string(status), fraction, std::this_thread::get_id()});
        if (status == "second") {
            std::lock_guard lock(mutex);
            second_collected = true;
            changed.notify_all();
        }
    });

    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[1].status, "second");
    EXPECT_DOUBLE_EQ(calls[1].fraction, 0.2);
    EXPECT_EQ(calls[2].status, "first");
    ASSERT_EQ(result.groups.size(), 2u);
    EXPECT_EQ(result.groups.begin()->first, CategoryType::SYSTEM_JUNK);
    const auto& junk = result.groups.at(CategoryType::SYSTEM_JUNK).targets;
    ASSERT_EQ(junk.size(), 2u);
    EXPECT_EQ(junk[0]->size_bytes, 1);  // the first row's, though it finished last
    EXPECT_EQ(junk[1]->size_bytes, 3);
    EXPECT_EQ(result.groups.at(CategoryType::SUSPICIOUS_TEMP).targets.size(), 1u);
    EXPECT_TRUE(errors.str().empty());
}

TEST(SystemScanner, WithinARowTargetsKeepTheirDefinitionsOrderThenGoByPath) {
    // A row listing a wildcard hands its matches over in whatever order the folder listed them.
    const auto named = [](const char* id, const char* path) {
        return make_target(id, id, path, 1, CategoryType::DEV_CACHE, SafetyLevel::SAFE, "d");
    };
    std::vector<DetectorRow> rows{
        {"row", 0.5,
         [&](const Machine&) {
             return TargetList{named("npm_3", "/p/npm-b"), named("pip_1", "/p/pip"), named("npm_9", "/p/npm-a"),
                               named("yarn_2", "/p/a-yarn")};
         }},
    };
    std::ostringstream errors;
    const ScanResult result = SystemScanner(test::empty_machine(), rows, errors).run_scan({});
    std::vector<std::string> paths;
    for (const TargetPtr& target : result.groups.at(CategoryType::DEV_CACHE).targets) {
        paths.push_back(target->path.generic_string());
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"/p/npm-a", "/p/npm-b", "/p/pip", "/p/a-yarn"}));
}

TEST(SystemScanner, AFailingDetectorIsReportedAndTheOthersStillCount) {
    std::vector<DetectorRow> rows{
        {"Scanning Web Browser Caches...", 0.55,
         [](const Machine&) -> TargetList { throw std::runtime_error("listing exploded"); }},
        {"ok", 0.6, [](const Machine&) { return TargetList{target_in(CategoryType::BROWSER_CACHE, 9)}; }},
    };
    std::ostringstream errors;
    const SystemScanner scanner = SystemScanner(test::empty_machine(), rows, errors);
    ScanResult result;
    const auto calls = record_scan(scanner, result);
    EXPECT_EQ(errors.str(), "Error in detector (Scanning Web Browser Caches...): listing exploded\n");
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_EQ(result.total_size_bytes(), 9);
}

TEST(SystemScanner, RunsAtMostFiveDetectorsAtOnce) {
    std::mutex mutex;
    std::condition_variable changed;
    int running = 0;
    int most_running = 0;
    int started = 0;
    const auto detector = [&](const Machine&) {
        std::unique_lock lock(mutex);
        ++started;
        most_running = std::max(most_running, ++running);
        changed.notify_all();
        // The first five hold each other until all five run, proving the pool has five workers.
        changed.wait_for(lock, std::chrono::seconds(10), [&] { return started >= SystemScanner::POOL_SIZE; });
        --running;
        return TargetList{};
    };
    std::vector<DetectorRow> rows;
    for (int i = 0; i < 6; ++i) {
        rows.push_back({"row" + std::to_string(i), 0.1, detector});
    }
    std::ostringstream errors;
    const SystemScanner scanner = SystemScanner(test::empty_machine(), rows, errors);
    ScanResult result;
    const auto calls = record_scan(scanner, result);
    EXPECT_EQ(calls.size(), 8u);
    EXPECT_EQ(started, 6);
    EXPECT_EQ(most_running, 5);
}

}  // namespace
}  // namespace sorvanta
