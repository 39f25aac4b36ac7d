#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/cleaner.h"
#include "core/records/models.h"
#include "core/optimizer.h"
#include "core/platform/recycle_bin.h"
#include "core/platform/system_info.h"

namespace sorvanta::ui {

// What the window asks of the engine and the host. The scan, clean and boost run on background
// threads, so each call must be safe to make from any thread and must own what it uses.
struct DesktopServices {
    // A null filter offers everything found; otherwise every target is measured under the filter
    // and carries it to its clean.
    std::function<ScanResult(std::shared_ptr<const CleanFilter> filter)> scan;
    // With use_recycle_bin, the Recommended and Caution targets go to the Recycle Bin where it
    // takes them.
    std::function<CleanProgressReport(const TargetList& targets, bool dry_run, bool use_recycle_bin,
                                      const CleanProgressCallback& progress)>
        clean;
    // Adds a folder of projects for the rest of the session (nothing is stored): the next scan
    // looks for their build output there too.
    std::function<void(const std::filesystem::path& folder)> add_project_folder;
    std::function<BoostResult()> boost;
    std::function<DiskInfo()> disk_info;
    // How the header and the disk card name the volume disk_info reads.
    std::string disk_name = "Drive C";
    std::function<RamInfo()> ram_info;
    std::function<bool()> is_admin;
    // The space map's own actions on an item the user picked: whether the guards let it go to the
    // Recycle Bin (never a protected folder, the profile, a known folder itself, the Windows or
    // program folders, nor the bin), the move itself (never a delete), and the file manager on it.
    // Left empty, the map refuses and shows nothing.
    std::function<bool(const std::filesystem::path&)> may_recycle;
    std::function<RecycleResult(const std::filesystem::path&)> recycle;
    std::function<void(const std::filesystem::path&)> show_in_folder;
};

// The real engine: one picture of the machine and one scanner, cleaner and optimizer over it for
// the life of the window, kept alive by the calls themselves so a scan still running when the
// window closes has its scanner.
// Where the window looks for cleaning rules: winapp2.ini beside its own program, where other
// cleaners look for one.
std::filesystem::path rules_beside_program();

// The engine over this machine; rules_file, when it exists, adds the cleaning rules it holds.
DesktopServices system_services(std::filesystem::path rules_file = rules_beside_program());

}  // namespace sorvanta::ui
