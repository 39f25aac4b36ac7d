#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <stdexcept>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "core/optimizer.h"
#include "core/platform/dns.h"
#include "core/platform/path_checks.h"
#include "core/platform/remove_tree/remove_tree.h"
#include "core/records/format.h"
#include "support/deletion_fixture.h"
#include "support/this_machine.h"

namespace sorvanta {
namespace {

namespace fs = std::filesystem;

struct RecordedBoost {
    std::vector<std::string> calls;
    TargetList caches;
    bool dns_result = true;
    bool dns_throws = false;

    BoostSteps steps() {
        return {[this] {
                    calls.push_back("trim");
                    return TrimResult{1000, 3};
                },
                [this] {
                    calls.push_back("find");
                    return caches;
                },
                [this](const TargetList& targets) {
                    calls.push_back("clean " + std::to_string(targets.size()));
                    return std::int64_t{4096};
                },
                [this] {
                    calls.push_back("dns");
                    if (dns_throws) {
                        throw std::runtime_error("no resolver");
                    }
                    return DnsFlush{dns_result, dns_result ? "" : "ipconfig.exe /flushdns exited with status 1"};
                }};
    }
};

TEST(SystemOptimizer, RunsTheThreeStepsInOrderAndAddsUpWhatTheyFreed) {
    RecordedBoost boost;
    boost.caches = {make_target("gpu", "Cache", "/nowhere/Local/D3DSCache", 4096, CategoryType::SYSTEM_JUNK,
                                SafetyLevel::SAFE, "d")};
    const BoostResult result = SystemOptimizer(boost.steps()).run_game_boost();
    EXPECT_EQ(boost.calls, (std::vector<std::string>{"trim", "find", "clean 1", "dns"}));
    EXPECT_EQ(result.ram_freed_bytes, 1000);
    EXPECT_EQ(result.processes_trimmed, 3);
    EXPECT_EQ(result.gpu_freed_bytes, 4096);
    EXPECT_TRUE(result.dns_flushed);
    EXPECT_EQ(result.total_freed_bytes(), 5096);
    EXPECT_EQ(result.total_freed_text(), format_size(5096));
}

TEST(SystemOptimizer, WithoutShaderCachesNoCleanRunsAndNothingIsCounted) {
    RecordedBoost boost;
    const BoostResult result = SystemOptimizer(boost.steps()).run_game_boost();
    EXPECT_EQ(boost.calls, (std::vector<std::string>{"trim", "find", "dns"}));
    EXPECT_EQ(result.gpu_freed_bytes, 0);
}

TEST(SystemOptimizer, AFailingDnsFlushLeavesTheRestOfTheResultAlone) {
    for (const bool throws : {false, true}) {
        RecordedBoost boost;
        boost.dns_result = false;
        boost.dns_throws = throws;
        const BoostResult result = SystemOptimizer(boost.steps()).run_game_boost();
        EXPECT_FALSE(result.dns_flushed);
        // Why it failed travels with the result, so the window can say it.
        EXPECT_EQ(result.dns_problem, throws ? "no resolver" : "ipconfig.exe /flushdns exited with status 1");
        EXPECT_EQ(result.ram_freed_bytes, 1000);
        EXPECT_EQ(result.processes_trimmed, 3);
    }
}

TEST(SystemOptimizer, TheResultNamesTheShaderCachesItCleared) {
    RecordedBoost boost;
    boost.caches = {make_target("a", "Cache", "/nowhere/Local/D3DSCache", 4096, CategoryType::SYSTEM_JUNK,
                                SafetyLevel::SAFE, "d"),
                    make_target("b", "Cache", "/nowhere/Local/NVIDIA/DXCache", 10, CategoryType::SYSTEM_JUNK,
                                SafetyLevel::SAFE, "d")};
    const BoostResult result = SystemOptimizer(boost.steps()).run_game_boost();
    EXPECT_EQ(result.cleared_caches,
              (std::vector<fs::path>{"/nowhere/Local/D3DSCache", "/nowhere/Local/NVIDIA/DXCache"}));
    EXPECT_TRUE(result.dns_problem.empty());
}

TEST(DnsFlush, TheOutcomeSaysWhyAFlushFailed) {
    struct Case {
        std::optional<int> status;
        bool flushed;
        std::string problem;
    };
    const fs::path program = fs::path("/usr/bin") / "resolvectl";
    for (const Case& c : {Case{0, true, ""}, Case{1, false, "resolvectl flush-caches exited with status 1"},
                          Case{std::nullopt, false, "resolvectl flush-caches could not be started"}}) {
        const DnsFlush flush = dns_flush_outcome(program, "flush-caches", c.status);
        EXPECT_EQ(flush.flushed, c.flushed);
        EXPECT_EQ(flush.problem, c.problem);
    }
}

TEST(SystemOptimizer, RealShaderCacheCleanDeletesOnlyTheCaches) {
    test::TempDir dir;
    test::FakeProfile fake(dir.path());
    test::write_file(fake.local / "D3DSCache" / "shader.bin", 2048);
    test::write_file(fake.local / "Keep" / "notes.txt", 10);
    BoostSteps steps = system_boost_steps(test::this_machine());
    steps.trim_memory = [] { return TrimResult{}; };
    steps.flush_dns = [] { return DnsFlush{}; };
    const BoostResult result = SystemOptimizer(steps).run_game_boost();
    EXPECT_EQ(result.gpu_freed_bytes, 2048);
    EXPECT_FALSE(path_exists(fake.local / "D3DSCache"));
    EXPECT_TRUE(path_exists(fake.local / "Keep" / "notes.txt"));
}

TEST(SystemOptimizer, TheBoostClearsTheLocalLowShaderCachesAndKeepsWhatIsBesideThem) {
    test::TempDir dir;
    test::FakeProfile fake(dir.path());
    const fs::path low = fake.local_low;
    const std::vector<fs::path> caches{low / "NVIDIA" / "PerDriverVersion" / "DXCache", low / "NVIDIA" / "DXCache",
                                       low / "AMD" / "DxCache", low / "Intel" / "ShaderCache"};
    for (const fs::path& cache : caches) {
        test::write_file(cache / "pipeline.bin", 1024);
    }
    test::write_file(low / "NVIDIA" / "settings.json", 10);
    test::write_file(low / "Team Cherry" / "Hollow Knight" / "user1.dat", 10);
    BoostSteps steps = system_boost_steps(test::this_machine());
    steps.trim_memory = [] { return TrimResult{}; };
    steps.flush_dns = [] { return DnsFlush{}; };
    const BoostResult result = SystemOptimizer(steps).run_game_boost();
    EXPECT_EQ(result.gpu_freed_bytes, 4 * 1024);
    for (const fs::path& cache : caches) {
        EXPECT_FALSE(path_exists(cache)) << cache;
    }
    EXPECT_TRUE(path_exists(low / "NVIDIA" / "settings.json"));
    EXPECT_TRUE(path_exists(low / "Team Cherry" / "Hollow Knight" / "user1.dat"));
}

struct FakeSystem {
    std::vector<std::uint32_t> processes;
    std::vector<std::uint32_t> opened;
    std::vector<std::int64_t> readings;
    std::size_t reading = 0;
    std::uint32_t throw_at = 0;

    TrimServices services() {
        return {[this] { return processes; },
                [this](std::uint32_t pid) {
                    if (pid == throw_at) {
                        throw std::system_error(std::make_error_code(std::errc::permission_denied), "process list");
                    }
                    opened.push_back(pid);
                    return pid % 2 == 1;
                },
                [this] { return readings[std::min(reading++, readings.size() - 1)]; }};
    }
};

TEST(TrimSystemRam, NeverOpensTheIdleAndSystemProcesses) {
    FakeSystem system;
    system.processes = {0, 1, 2, 3, 4, 5, 6, 7, 1001};
    system.readings = {5000, 5000};
    std::ostringstream out;
    const TrimResult result = trim_system_ram(system.services(), out);
    EXPECT_EQ(system.opened, (std::vector<std::uint32_t>{5, 6, 7, 1001}));
    EXPECT_EQ(result.processes_trimmed, 3);
    EXPECT_TRUE(out.str().empty());
}

// A drop is what was measured; no drop, or a rise, is 0 whatever the number of processes trimmed.
TEST(TrimSystemRam, ReportsOnlyTheMeasuredDrop) {
    struct Case {
        std::int64_t before;
        std::int64_t after;
        int processes;
        std::int64_t expected;
    };
    const Case cases[] = {
        {10'000'000, 4'000'000, 3, 6'000'000},
        {10'000'000, 10'000'000, 40, 0},
        {10'000'000, 12'000'000, 40, 0},
        {10'000'000, 12'000'000, 0, 0},
    };
    for (const Case& c : cases) {
        FakeSystem system;
        for (int i = 0; i < c.processes; ++i) {
            system.processes.push_back(static_cast<std::uint32_t>(101 + 2 * i));
        }
        system.readings = {c.before, c.after};
        std::ostringstream out;
        const TrimResult result = trim_system_ram(system.services(), out);
        EXPECT_EQ(result.freed_bytes, c.expected);
        EXPECT_EQ(result.processes_trimmed, c.processes);
    }
}

TEST(TrimSystemRam, AFailureOfTheWholeTrimIsPrintedAndWhatWasTrimmedStillCounts) {
    FakeSystem system;
    system.processes = {11, 13, 15, 17};
    system.readings = {100, 100};
    system.throw_at = 15;
    std::ostringstream out;
    const TrimResult result = trim_system_ram(system.services(), out);
    EXPECT_EQ(result.processes_trimmed, 2);
    EXPECT_EQ(out.str(), "Error during RAM trim: process list: " +
                             std::make_error_code(std::errc::permission_denied).message() + "\n");

    TrimServices no_list = system.services();
    no_list.list_processes = []() -> std::vector<std::uint32_t> {
        throw std::system_error(std::make_error_code(std::errc::io_error), "process list");
    };
    std::ostringstream out2;
    EXPECT_EQ(trim_system_ram(no_list, out2).processes_trimmed, 0);
    EXPECT_EQ(out2.str().rfind("Error during RAM trim: process list: ", 0), 0u);
}

TEST(TrimSystemRam, TheSystemListsThisProcessAndTrimsWhatItMayOpen) {
    const TrimServices services = system_trim_services();
#ifdef _WIN32
    const auto self = static_cast<std::uint32_t>(GetCurrentProcessId());
#else
    const auto self = static_cast<std::uint32_t>(::getpid());
#endif
    const auto processes = services.list_processes();
    EXPECT_NE(std::find(processes.begin(), processes.end(), self), processes.end());
    EXPECT_GT(services.memory_in_use(), 0);
#ifdef _WIN32
    // Under Wine the prefix's own processes (services, explorer, this test) are there to be trimmed.
    std::ostringstream out;
    const TrimResult result = trim_system_ram(services, out);
    EXPECT_GT(result.processes_trimmed, 0);
    // Whatever the memory in use did, and only that: Wine's working sets may not shrink at all.
    EXPECT_GE(result.freed_bytes, 0);
    EXPECT_TRUE(out.str().empty());
#else
    if (!services.trim_process(self)) {
        GTEST_SKIP() << "this kernel does not let process_madvise page out memory here";
    }
#endif
}

fs::path shell_program() {
#ifdef _WIN32
    wchar_t folder[MAX_PATH] = {};
    GetSystemDirectoryW(folder, MAX_PATH);
    return fs::path(folder) / L"cmd.exe";
#else
    return "/bin/sh";
#endif
}

TEST(RunQuietly, GivesTheExitStatusOrNothingWhenTheProgramCannotStart) {
#ifdef _WIN32
    const std::vector<std::string> exit_with_3{"/c", "echo noise & exit 3"};
    const std::vector<std::string> exit_with_0{"/c", "echo noise"};
#else
    const std::vector<std::string> exit_with_3{"-c", "echo noise; echo more >&2; exit 3"};
    const std::vector<std::string> exit_with_0{"-c", "echo noise"};
#endif
    EXPECT_EQ(run_quietly(shell_program(), exit_with_3), 3);
    EXPECT_EQ(run_quietly(shell_program(), exit_with_0), 0);
    test::TempDir dir;
    EXPECT_EQ(run_quietly(dir / "missing-program", {}), std::nullopt);
    EXPECT_EQ(run_quietly("relative-program", {}), std::nullopt);
}

TEST(FlushDnsCache, RunsTheSystemCommandByItsAbsolutePathNeverOneFromTheWorkingFolder) {
    const fs::path program = dns_flush_program();
    if (!program.empty()) {
        EXPECT_TRUE(program.is_absolute());
#ifdef _WIN32
        EXPECT_EQ(program.filename(), fs::path(L"ipconfig.exe"));
#else
        EXPECT_EQ(program.filename(), fs::path("resolvectl"));
#endif
    }
    const fs::path planted_source = test::test_program_folder() / fs::path("planted_program").concat(
#ifdef _WIN32
                                                                      ".exe"
#else
                                                                      ""
#endif
                                                                  );
    ASSERT_TRUE(fs::exists(planted_source)) << planted_source;
    test::TempDir dir;
#ifdef _WIN32
    const fs::path planted = dir / "ipconfig.exe";
#else
    const fs::path planted = dir / "resolvectl";
#endif
    fs::copy_file(planted_source, planted);
    const fs::path mark = dir / "planted-program-ran";
    ASSERT_EQ(run_quietly(planted, {}), 0);
    ASSERT_TRUE(fs::exists(mark)) << "the planted program works when it is really asked for";
    fs::remove(mark);

    const fs::path previous = fs::current_path();
    test::EnvOverride path_variable("PATH", dir.path());
    fs::current_path(dir.path());
    flush_dns_cache();
    fs::current_path(previous);
    EXPECT_FALSE(fs::exists(mark));
}

}  // namespace
}  // namespace sorvanta
