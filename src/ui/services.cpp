#include "ui/services.h"

#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "core/engine.h"
#include "core/platform/scanned_disk.h"

namespace sorvanta::ui {

namespace {

// The engine of the window's whole life, made by the first call that needs it: that call runs on
// a background thread, so taking the picture of the machine never holds up the window.
class SharedEngine {
public:
    const Engine& get() {
        std::call_once(made_, [this] { engine_.emplace(engine_for_this_machine(std::cout)); });
        return *engine_;
    }

private:
    std::once_flag made_;
    std::optional<Engine> engine_;
};

}  // namespace

DesktopServices system_services() {
    const auto engine = std::make_shared<SharedEngine>();
    DesktopServices services;
    services.scan = [engine](std::shared_ptr<const CleanFilter> filter) {
        return engine->get().scanner.run_scan({}, std::move(filter));
    };
    services.clean = [engine](const TargetList& targets, bool dry_run, bool use_recycle_bin,
                              const CleanProgressCallback& progress) {
        return engine->get().cleaner.clean_targets(targets, dry_run, use_recycle_bin, progress);
    };
    services.boost = [engine] { return engine->get().optimizer.run_game_boost(); };
    const ScannedDisk disk = scanned_disk();
    services.disk_info = [path = disk.path] { return get_disk_info(path); };
    services.disk_name = disk.name;
    services.ram_info = [] { return get_ram_info(); };
    services.is_admin = [] { return is_admin(); };
    return services;
}

}  // namespace sorvanta::ui
