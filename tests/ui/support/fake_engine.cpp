#include "support/fake_engine.h"

#include <string>
#include <utility>

#include "core/platform/system_info.h"
#include "ui/tools/fixture_scan.h"

namespace sorvanta::ui::test {

void Gate::open() {
    {
        const std::lock_guard lock(mutex_);
        open_ = true;
    }
    opened_.notify_all();
}

void Gate::wait() {
    std::unique_lock lock(mutex_);
    opened_.wait(lock, [this] { return open_; });
}

std::vector<CleanCall> FakeEngine::clean_calls() const {
    const std::lock_guard lock(mutex_);
    return calls_;
}

void FakeEngine::record(CleanCall call) {
    const std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

std::vector<std::shared_ptr<const CleanFilter>> FakeEngine::scan_filters() const {
    const std::lock_guard lock(mutex_);
    return filters_;
}

void FakeEngine::record(std::shared_ptr<const CleanFilter> filter) {
    const std::lock_guard lock(mutex_);
    filters_.push_back(std::move(filter));
}

std::vector<std::filesystem::path> FakeEngine::project_folders() const {
    const std::lock_guard lock(mutex_);
    return project_folders_;
}

void FakeEngine::record(std::filesystem::path project_folder) {
    const std::lock_guard lock(mutex_);
    project_folders_.push_back(std::move(project_folder));
}

DesktopServices fake_services(const std::shared_ptr<FakeEngine>& engine) {
    DesktopServices services;
    services.scan = [engine](std::shared_ptr<const CleanFilter> filter) {
        const std::size_t begun = engine->scans_begun.fetch_add(1);
        if (begun < engine->scan_gates.size() && engine->scan_gates[begun]) {
            engine->scan_gates[begun]->wait();
        }
        if (engine->scan_gate) {
            engine->scan_gate->wait();
        }
        engine->record(std::move(filter));
        engine->scans.fetch_add(1);
        return engine->scan_result ? engine->scan_result() : fixture::sample_scan_result();
    };
    services.clean = [engine](const TargetList& targets, bool dry_run, bool use_recycle_bin,
                              const CleanProgressCallback& progress) {
        engine->record(CleanCall{targets, dry_run, use_recycle_bin});
        engine->cleans.fetch_add(1);
        bool first = true;
        return fixture::simulated_clean(targets, dry_run, use_recycle_bin, [&](CleanProgressReport report) {
            progress(std::move(report));
            if (first && engine->clean_gate) {
                engine->clean_gate->wait();
            }
            first = false;
        });
    };
    services.add_project_folder = [engine](const std::filesystem::path& folder) { engine->record(folder); };
    services.boost = [] { return BoostResult{}; };
    services.disk_info = [engine] {
        engine->disk_reads.fetch_add(1);
        return make_disk_info(500LL << 30, 200LL << 30);
    };
    services.ram_info = [engine] {
        engine->ram_reads.fetch_add(1);
        return make_ram_info(16LL << 30, 8LL << 30);
    };
    services.is_admin = [] { return false; };
    return services;
}

QString shown_text(const QAbstractButton* button) {
    return button->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
}

QStringList log_lines(const QPlainTextEdit* log) { return log->toPlainText().split(QLatin1Char('\n')); }

TargetPtr fake_target(const char* name, const char* path, std::int64_t size_bytes, CategoryType category,
                      SafetyLevel safety) {
    return make_target(std::string("test_") + name, name, path, size_bytes, category, safety, "test");
}

}  // namespace sorvanta::ui::test
