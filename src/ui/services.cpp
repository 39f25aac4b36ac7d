#include "ui/services.h"

#include <memory>

#include "core/scanner.h"
#include "core/platform/scanned_disk.h"

namespace sorvanta::ui {

DesktopServices system_services() {
    auto scanner = std::make_shared<const SystemScanner>();
    auto cleaner = std::make_shared<const SystemCleaner>();
    auto optimizer = std::make_shared<const SystemOptimizer>();
    DesktopServices services;
    services.scan = [scanner] { return scanner->run_scan(); };
    services.clean = [cleaner](const TargetList& targets, bool dry_run, const CleanProgressCallback& progress) {
        return cleaner->clean_targets(targets, dry_run, false, progress);
    };
    services.boost = [optimizer] { return optimizer->run_game_boost(); };
    const ScannedDisk disk = scanned_disk();
    services.disk_info = [path = disk.path] { return get_disk_info(path); };
    services.disk_name = disk.name;
    services.ram_info = [] { return get_ram_info(); };
    services.is_admin = [] { return is_admin(); };
    return services;
}

}  // namespace sorvanta::ui
