#include "ui/tools/fixture_scan.h"

#include <array>
#include <string>
#include <utility>

#include "core/platform/system_info.h"

namespace sorvanta::ui::fixture {

namespace {

constexpr std::int64_t KB = 1024;
constexpr std::int64_t MB = 1024 * KB;
constexpr std::int64_t GB = 1024 * MB;

struct SampleTarget {
    const char* name;
    const char* path;
    std::int64_t size_bytes;
    CategoryType category;
    SafetyLevel safety;
    std::int64_t item_count;
    bool keep_folder;
};

constexpr std::array SAMPLE_TARGETS{
    SampleTarget{"npm Package Cache", R"(C:\Users\Demo\AppData\Local\npm-cache)", 1288490188, CategoryType::DEV_CACHE,
                 SafetyLevel::SAFE, 48213, false},
    SampleTarget{"pip HTTP & Wheel Cache", R"(C:\Users\Demo\AppData\Local\pip\cache)", 412 * MB,
                 CategoryType::DEV_CACHE, SafetyLevel::SAFE, 3120, false},
    SampleTarget{"Gradle Build Caches", R"(C:\Users\Demo\.gradle\caches)", 2 * GB + 310 * MB, CategoryType::DEV_CACHE,
                 SafetyLevel::RECOMMENDED, 91544, false},
    SampleTarget{"NuGet Packages", R"(C:\Users\Demo\.nuget\packages)", 866 * MB, CategoryType::DEV_CACHE,
                 SafetyLevel::RECOMMENDED, 12877, false},
    SampleTarget{"Windows Temp Files", R"(C:\Windows\Temp)", 734 * MB, CategoryType::SYSTEM_JUNK, SafetyLevel::SAFE,
                 5210, true},
    SampleTarget{"User Temp Files", R"(C:\Users\Demo\AppData\Local\Temp)", 1 * GB + 120 * MB,
                 CategoryType::SYSTEM_JUNK, SafetyLevel::SAFE, 18342, true},
    SampleTarget{"Crash Dumps", R"(C:\Users\Demo\AppData\Local\CrashDumps)", 96 * MB, CategoryType::SYSTEM_JUNK,
                 SafetyLevel::SAFE, 14, false},
    SampleTarget{"Windows Update Downloads", R"(C:\Windows\SoftwareDistribution\Download)", 3 * GB + 512 * MB,
                 CategoryType::SYSTEM_JUNK, SafetyLevel::RECOMMENDED, 1204, false},
    SampleTarget{"Prefetch Data", R"(C:\Windows\Prefetch)", 38 * MB, CategoryType::SYSTEM_JUNK, SafetyLevel::CAUTION,
                 412, false},
    SampleTarget{"NVIDIA DirectX Shader Cache", R"(C:\Users\Demo\AppData\Local\NVIDIA\DXCache)", 640 * MB,
                 CategoryType::SYSTEM_JUNK, SafetyLevel::SAFE, 2231, false},
    SampleTarget{"Google Chrome Cache", R"(C:\Users\Demo\AppData\Local\Google\Chrome\User Data\Default\Cache)",
                 530 * MB, CategoryType::BROWSER_CACHE, SafetyLevel::SAFE, 9876, false},
    SampleTarget{"Microsoft Edge Cache", R"(C:\Users\Demo\AppData\Local\Microsoft\Edge\User Data\Default\Cache)",
                 288 * MB, CategoryType::BROWSER_CACHE, SafetyLevel::SAFE, 6401, false},
    SampleTarget{"Discord Cache", R"(C:\Users\Demo\AppData\Roaming\discord\Cache)", 221 * MB,
                 CategoryType::APP_LEFTOVERS, SafetyLevel::SAFE, 1533, false},
    SampleTarget{"Orphaned: RetroLauncher", R"(C:\Users\Demo\AppData\Local\RetroLauncher)", 1 * GB + 700 * MB,
                 CategoryType::APP_LEFTOVERS, SafetyLevel::CAUTION, 20417, false},
    SampleTarget{"Temp Executable: setup_4821.exe", R"(C:\Users\Demo\AppData\Local\Temp\setup_4821.exe)", 18 * MB,
                 CategoryType::SUSPICIOUS_TEMP, SafetyLevel::CAUTION, 1, false},
};

void file_target(ScanResult& result, TargetPtr target) {
    CategoryGroup& group = result.groups[target->category];
    group.category = target->category;
    group.targets.push_back(std::move(target));
}

}  // namespace

ScanResult sample_scan_result() {
    ScanResult result;
    int index = 0;
    for (const SampleTarget& sample : SAMPLE_TARGETS) {
        TargetPtr target = make_target("fixture_" + std::to_string(index++), sample.name, sample.path,
                                       sample.size_bytes, sample.category, sample.safety, "Sample data");
        target->item_count = sample.item_count;
        target->keep_folder = sample.keep_folder;
        file_target(result, std::move(target));
    }
    result.elapsed_seconds = 3.42;
    return result;
}

ScanResult large_scan_result(std::size_t target_count) {
    constexpr std::array categories{CategoryType::DEV_CACHE, CategoryType::SYSTEM_JUNK, CategoryType::BROWSER_CACHE,
                                    CategoryType::APP_LEFTOVERS, CategoryType::SUSPICIOUS_TEMP};
    constexpr std::array safeties{SafetyLevel::SAFE, SafetyLevel::RECOMMENDED, SafetyLevel::CAUTION};
    ScanResult result;
    for (std::size_t i = 0; i < target_count; ++i) {
        const std::string number = std::to_string(i);
        const std::string vendor = "Vendor" + std::to_string(i % 50);
        TargetPtr target = make_target("bench_" + number, vendor + " Cache " + number,
                                       R"(C:\Users\Demo\AppData\Local\)" + vendor + R"(\App)" + number + R"(\Cache)",
                                       static_cast<std::int64_t>((i % 997) + 1) * 37 * KB,
                                       categories[i % categories.size()], safeties[i % safeties.size()], "Bench data");
        target->item_count = static_cast<std::int64_t>(i % 4000) + 1;
        file_target(result, std::move(target));
    }
    result.elapsed_seconds = 7.5;
    return result;
}

CleanProgressReport simulated_clean(const TargetList& targets, bool dry_run, bool use_recycle_bin,
                                    const CleanProgressCallback& progress) {
    CleanProgressReport report;
    report.total_items = static_cast<std::int64_t>(targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const CleanTarget& target = *targets[i];
        report.completed_items = static_cast<std::int64_t>(i) + 1;
        report.current_item = target.name + " (" + target.formatted_size() + ")";
        const bool for_the_bin =
            !dry_run && use_recycle_bin && !target.keep_folder && target.safety_level != SafetyLevel::SAFE;
        if (!dry_run && target.keep_folder) {
            report.skipped.push_back("Locked file in use: " + target.name);
        } else if (for_the_bin && target.size_bytes <= RECYCLE_BIN_LIMIT) {
            report.recycled.push_back(target.name);
            report.recycled_bytes += target.size_bytes;
        } else {
            if (for_the_bin) {
                report.not_recycled.push_back(target.name + ": too big for the Recycle Bin, deleted instead");
            }
            report.freed_bytes += target.size_bytes;
        }
        report.finished = i + 1 == targets.size();
        if (progress) {
            progress(report);
        }
    }
    report.finished = true;
    return report;
}

DesktopServices sample_services() {
    DesktopServices services;
    services.scan = [](const std::shared_ptr<const CleanFilter>&) { return sample_scan_result(); };
    services.clean = simulated_clean;
    services.boost = [] {
        BoostResult result;
        result.ram_freed_bytes = 1 * GB + 222 * MB;
        result.gpu_freed_bytes = 640 * MB;
        result.processes_trimmed = 87;
        result.dns_flushed = true;
        return result;
    };
    services.disk_info = [] { return make_disk_info(512 * GB, 187 * GB + 300 * MB); };
    services.ram_info = [] { return make_ram_info(32 * GB, 17 * GB + 600 * MB); };
    services.is_admin = [] { return false; };
    return services;
}

}  // namespace sorvanta::ui::fixture
