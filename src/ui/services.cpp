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
// a background thread, so taking the picture of the machine never holds up the window. A folder of
// projects added later makes the next call take a new picture with it; a call still running keeps
// the engine it began with.
class SharedEngine {
public:
    explicit SharedEngine(std::filesystem::path rules_file) : rules_file_(std::move(rules_file)) {}

    std::shared_ptr<const Engine> get() {
        const std::lock_guard lock(mutex_);
        if (!engine_) {
            engine_ = std::make_shared<const Engine>(engine_for_this_machine(std::cout, read_rules(), project_roots_));
        }
        return engine_;
    }

    void add_project_folder(std::filesystem::path folder) {
        const std::lock_guard lock(mutex_);
        project_roots_.push_back(std::move(folder));
        engine_.reset();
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
        ToldRulesFile told = read_rules_file_to_tell(rules_file_);
        if (!told.document) {
            std::cout << "Cannot read " << path_to_utf8(rules_file_) << ": " << told.error << std::endl;
            return rules;
        }
        for (const std::string& problem : told.told_problems()) {
            std::cout << path_to_utf8(rules_file_.filename()) << ": " << problem << std::endl;
        }
        if (told.untold_problems() > 0) {
            std::cout << path_to_utf8(rules_file_.filename()) << ": " << told.untold_problems() << " more lines skipped"
                      << std::endl;
        }
        rules.push_back(std::move(*told.document));
        return rules;
    }

    std::filesystem::path rules_file_;
    std::mutex mutex_;
    // The folders of projects the user added this session, in memory only.
    std::vector<std::filesystem::path> project_roots_;
    std::shared_ptr<const Engine> engine_;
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
        return engine->get()->scanner.run_scan({}, std::move(filter));
    };
    services.clean = [engine](const TargetList& targets, bool dry_run, bool use_recycle_bin,
                              const CleanProgressCallback& progress) {
        return engine->get()->cleaner.clean_targets(targets, dry_run, use_recycle_bin, progress);
    };
    services.add_project_folder = [engine](const std::filesystem::path& folder) { engine->add_project_folder(folder); };
    services.boost = [engine] { return engine->get()->optimizer.run_game_boost(); };
    const ScannedDisk disk = scanned_disk();
    services.disk_info = [path = disk.path] { return get_disk_info(path); };
    services.disk_name = disk.name;
    services.ram_info = [] { return get_ram_info(); };
    services.is_admin = [] { return is_admin(); };
    services.may_recycle = [engine](const std::filesystem::path& path) {
        // Judged on the folders as they are now, as the cleaner judges at delete time.
        const ProtectedLocations locations = ProtectedLocations::of(engine->get()->machine->protected_folders);
        return path.is_absolute() && !locations.guards(path) && !locations.forbids_listing(path) &&
               !lies_in_recycle_bin(path);
    };
    services.recycle = [](const std::filesystem::path& path) { return move_to_recycle_bin(path); };
    services.show_in_folder = [](const std::filesystem::path& path) { show_in_file_manager(path); };
    return services;
}

}  // namespace sorvanta::ui
