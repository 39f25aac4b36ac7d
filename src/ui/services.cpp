#include "ui/services.h"

#include <QCoreApplication>

#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/engine.h"
#include "core/platform/file_manager.h"
#include "core/platform/scanned_disk.h"
#include "core/safety/protected_paths.h"
#include "core/rules/rules_file.h"
#include "core/text/path_text.h"

namespace sorvanta::ui {

namespace {

// The engine of the window's whole life, made by the first call that needs it: that call runs on
// a background thread, so taking the picture of the machine never holds up the window.
class SharedEngine {
public:
    explicit SharedEngine(std::filesystem::path rules_file) : rules_file_(std::move(rules_file)) {}

    const Engine& get() {
        std::call_once(made_, [this] { engine_.emplace(engine_for_this_machine(std::cout, read_rules())); });
        return *engine_;
    }

private:
    // A winapp2.ini beside the program, where other cleaners look for one, is read once; its
    // skipped lines are told as the scan's other notices are.
    std::vector<Winapp2Document> read_rules() const {
        std::vector<Winapp2Document> rules;
        std::error_code missing;
        if (rules_file_.empty() || !std::filesystem::exists(rules_file_, missing)) {
            return rules;
        }
        std::string why;
        std::optional<Winapp2Document> document = read_rules_file(rules_file_, why);
        if (!document) {
            std::cout << "Cannot read " << path_to_utf8(rules_file_) << ": " << why << std::endl;
            return rules;
        }
        for (const std::string& problem : document->problems) {
            std::cout << path_to_utf8(rules_file_.filename()) << ": " << problem << std::endl;
        }
        rules.push_back(std::move(*document));
        return rules;
    }

    std::filesystem::path rules_file_;
    std::once_flag made_;
    std::optional<Engine> engine_;
};

}  // namespace

std::filesystem::path rules_beside_program() {
    const QString folder = QCoreApplication::applicationDirPath();
    if (folder.isEmpty()) {
        return {};
    }
    return std::filesystem::path(folder.toStdWString()) / "winapp2.ini";
}

DesktopServices system_services(std::filesystem::path rules_file) {
    const auto engine = std::make_shared<SharedEngine>(std::move(rules_file));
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
    services.may_recycle = [engine](const std::filesystem::path& path) {
        // Judged on the folders as they are now, as the cleaner judges at delete time.
        const ProtectedLocations locations = ProtectedLocations::of(engine->get().machine->protected_folders);
        return path.is_absolute() && !locations.guards(path) && !locations.forbids_listing(path) &&
               !lies_in_recycle_bin(path);
    };
    services.recycle = [](const std::filesystem::path& path) { return move_to_recycle_bin(path); };
    services.show_in_folder = [](const std::filesystem::path& path) { show_in_file_manager(path); };
    return services;
}

}  // namespace sorvanta::ui
