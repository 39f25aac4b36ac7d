#pragma once

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "core/records/models.h"
#include "ui/services.h"

namespace sorvanta::ui::test {

// A one-shot barrier a fake engine call waits at until the test opens it.
class Gate {
public:
    void open();
    void wait();

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

struct CleanCall {
    TargetList targets;
    bool dry_run = false;
    bool use_recycle_bin = false;
};

// Stands in for the engine and the host probes. Nothing here touches a file: the clean only
// reports as a clean would. Counters are read by the test while the window's threads run.
struct FakeEngine {
    std::atomic<int> scans{0};
    // Scans started, those still waiting at a gate too.
    std::atomic<std::size_t> scans_begun{0};
    std::atomic<int> cleans{0};
    std::atomic<int> disk_reads{0};
    std::atomic<int> ram_reads{0};
    // When set, a scan waits at the gate before returning.
    std::shared_ptr<Gate> scan_gate;
    // The n-th scan to start (from 0) waits at the n-th gate too, where there is one. Set before
    // the first scan.
    std::vector<std::shared_ptr<Gate>> scan_gates;
    // When set, a clean waits at the gate after its first report.
    std::shared_ptr<Gate> clean_gate;
    // When set, scans return what it makes instead of the sample result.
    std::function<ScanResult()> scan_result;

    std::vector<CleanCall> clean_calls() const;
    void record(CleanCall call);
    // The filter of every scan so far, in order; null for a scan without one.
    std::vector<std::shared_ptr<const CleanFilter>> scan_filters() const;
    void record(std::shared_ptr<const CleanFilter> filter);
    // The folders of projects the window added, in order.
    std::vector<std::filesystem::path> project_folders() const;
    void record(std::filesystem::path project_folder);

private:
    mutable std::mutex mutex_;
    std::vector<CleanCall> calls_;
    std::vector<std::shared_ptr<const CleanFilter>> filters_;
    std::vector<std::filesystem::path> project_folders_;
};

// Scans return a fresh copy of the sample result, cleans simulate (the Recycle Bin too), the disk and memory figures
// are fixed and the user is not an administrator.
DesktopServices fake_services(const std::shared_ptr<FakeEngine>& engine);

// A button's text as the user reads it ("&&" shows as "&").
QString shown_text(const QAbstractButton* button);

QStringList log_lines(const QPlainTextEdit* log);

// A target with made-up data: nothing with this path exists. It starts ticked as a scan's would.
TargetPtr fake_target(const char* name, const char* path, std::int64_t size_bytes, CategoryType category,
                      SafetyLevel safety);

}  // namespace sorvanta::ui::test
