#include "cli/commands/usage_command.h"

#include <condition_variable>
#include <mutex>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <thread>

#include "cli/commands/scan_command.h"
#include "cli/interrupt.h"
#include "cli/commands/usage_report.h"
#include "core/engine.h"
#include "core/platform/console_setup.h"
#include "core/platform/dir_stats.h"
#include "core/records/format.h"
#include "core/text/path_text.h"
#include "core/usage/usage_scan.h"

namespace sorvanta::cli {

namespace {

constexpr auto POLL = std::chrono::milliseconds(50);

// The scan of the same machine, only for its targets' paths and safety; its notices are about
// cleaning, not about space, and stay out of this report.
TargetList scan_targets() {
    std::ostringstream notices;
    const Engine engine = engine_for_this_machine(notices);
    return engine.scanner.run_scan().all_targets();
}

void print_live(const UsageProgress& progress) {
    std::cerr << "\r\x1b[2K" << progress.files << " files, " << format_size(progress.bytes) << "  "
              << path_to_utf8(progress.current_folder).substr(0, 80) << std::flush;
}

}  // namespace

int run_usage_command(const UsageCommandOptions& options, ColorChoice color) {
    const auto self = examine_path(options.path);
    const bool is_link = self && self->kind == EntryKind::OTHER &&
                         std::filesystem::is_symlink(std::filesystem::symlink_status(options.path));
    if (!self || (self->kind != EntryKind::DIRECTORY && !is_link)) {
        std::cerr << "sorvanta: usage: " << path_to_utf8(options.path)
                  << (self ? " is not a folder" : " does not exist") << '\n';
        return 2;
    }
    const bool live = !options.json && stdout_is_terminal();
    set_color_enabled(!options.json && use_color(color, stdout_is_terminal(), std::getenv("NO_COLOR")));
    const InterruptHandler interrupts(live);
    const DeferredInterrupts deferred;

    UsageScan scan(options.path);
    UsageTree tree;
    TargetList targets;
    {
        // The walk's end wakes the wait at once; Ctrl+C and the live line are looked at between.
        std::mutex mutex;
        std::condition_variable ended;
        bool walked = false;
        std::jthread walk([&] {
            UsageTree measured = scan.run();
            const std::lock_guard lock(mutex);
            tree = std::move(measured);
            walked = true;
            ended.notify_all();
        });
        std::jthread targets_scan([&] { targets = scan_targets(); });
        std::unique_lock lock(mutex);
        while (!ended.wait_for(lock, POLL, [&] { return walked; })) {
            if (interrupt_requested()) {
                scan.cancel();
            }
            if (live) {
                print_live(scan.progress());
            }
        }
    }
    if (live) {
        std::cerr << "\r\x1b[2K" << std::flush;
    }
    const bool interrupted = interrupt_requested();
    const auto marks = mark_targets(tree, targets);
    const UsageItem root = usage_listing(tree, marks, options.depth, options.top);
    const auto unreadable = tree.unreadable();
    if (options.json) {
        std::cout << usage_json(tree, root, options.depth, options.top, interrupted);
    } else {
        if (tree.root_kind == UsageRoot::LINK) {
            std::cout << path_to_utf8(options.path) << " is a link: measured as the link itself, its target not followed\n";
        }
        const UsageNode& top = tree.nodes[0];
        std::cout << "Space used below " << path_to_utf8(options.path) << ": " << format_size(top.logical_bytes)
                  << " (" << format_size(top.allocated_bytes) << " on disk), " << top.files << " files, "
                  << top.folders << " folders\n";
        print_usage_tree(std::cout, root);
        if (!unreadable.empty()) {
            std::cout << "Could not read " << unreadable.size() << (unreadable.size() == 1 ? " folder:\n" : " folders:\n");
            for (const UsageId id : unreadable) {
                std::cout << "  " << path_to_utf8(tree.path(id)) << '\n';
            }
        }
        if (!tree.complete) {
            std::cout << "Incomplete: the walk was stopped; the sizes are what was measured until then\n";
        }
    }
    std::cout << std::flush;
    if (interrupted) {
        return INTERRUPTED_STATUS;
    }
    return unreadable.empty() && tree.complete ? 0 : 1;
}

}  // namespace sorvanta::cli
