#include "cli/commands/clean_command.h"

#include <iostream>

#include "cli/clean_report.h"
#include "cli/interrupt.h"
#include "cli/json_report.h"
#include "cli/language.h"
#include "cli/progress.h"
#include "cli/prompt.h"
#include "core/records/format.h"
#include "core/text/utf8.h"

namespace sorvanta::cli {

using fmt::emphasis;
using fmt::fg;
using fmt::terminal_color;

namespace {

CleanProgressReport clean(const SystemCleaner& cleaner, const TargetList& targets, const RunOptions& options,
                          const CleanProgressCallback& progress_callback) {
    const DeferredInterrupts finish_the_target_in_hand;
    return cleaner.clean_targets(targets, options.dry_run, options.recycle, progress_callback, options.stop_requested);
}

bool stopped_early(const CleanProgressReport& report) { return report.completed_items < report.total_items; }

}  // namespace

int run_clean_command(const SystemScanner& scanner, const SystemCleaner& cleaner, const Terminal& terminal,
                  const RunOptions& options) {
    std::ostream& out = terminal.out;
    if (options.json) {
        const CleanSelection selection =
            clean_selection(quiet_scan(scanner, options).all_targets(), options.filter, options.yes);
        const CleanProgressReport report = clean(cleaner, selection.taken, options, {});
        const bool interrupted = stopped_early(report);
        out << clean_json(report, options.dry_run, interrupted, selection.left_alone, options.clean_filter.get())
            << std::flush;
        return clean_exit_status(report, interrupted);
    }

    const ScanResult result = scan_and_show(scanner, terminal, options.filter, options.clean_filter);
    if (result.total_targets() == 0) {
        out << paint(translated("Terminal", "No junk caches found. System is clean!"), fg(terminal_color::green)) << '\n';
        return 0;
    }
    const CleanSelection selection = clean_selection(result.all_targets(), options.filter, options.yes);
    const TargetList& targets = selection.taken;
    if (options.yes) {
        print_caution_left_alone(out, selection.left_alone);
    }
    if (!options.dry_run) {
        print_caution_list(out, targets);
    }
    if (!options.dry_run && !options.yes) {
        out << '\n';
        const std::string question_text =
            options.recycle
                ? counted("Terminal",
                          "Are you sure you want to clean (Recommended and Caution ones to the Recycle Bin) %1 across "
                          "%n targets?",
                          "Are you sure you want to clean (Recommended and Caution ones to the Recycle Bin) %1 across "
                          "%n target?",
                          result.total_targets())
                : counted("Terminal", "Are you sure you want to permanently delete %1 across %n targets?",
                          "Are you sure you want to permanently delete %1 across %n target?", result.total_targets());
        const Line question{{filled(question_text, {size_text(result.total_size_bytes())}),
                             emphasis::bold | fg(terminal_color::red)}};
        if (!confirm(out, terminal.in, question)) {
            out << paint(translated("Terminal", "Cleanup cancelled by user."), fg(terminal_color::yellow)) << '\n';
            return 0;
        }
    }

    const Span mode = options.dry_run   ? Span{translated("Terminal", "DRY-RUN SIMULATION"), emphasis::bold | fg(terminal_color::magenta)}
                      : options.recycle ? Span{translated("Terminal", "CLEANUP TO THE RECYCLE BIN"), emphasis::bold | fg(terminal_color::green)}
                                        : Span{translated("Terminal", "PERMANENT CLEANUP"), emphasis::bold | fg(terminal_color::green)};
    out << '\n' << filled(translated("Terminal", "Executing %1..."), {render({mode})}) << '\n';

    CleanProgressReport report;
    {
        ProgressDisplay progress(out, {{translated("Terminal", "Cleaning..."), {}}}, static_cast<std::int64_t>(targets.size()), terminal.live);
        report = clean(cleaner, targets, options, [&](const CleanProgressReport& update) {
            progress.update(update.completed_items,
                            {{filled(translated("Terminal", "Processing: %1"), {utf8_prefix(update.current_item, 40)}), fg(terminal_color::cyan)}});
        });
    }
    const bool interrupted = stopped_early(report);
    print_clean_summary(out, report, interrupted);
    out.flush();
    return clean_exit_status(report, interrupted);
}

}  // namespace sorvanta::cli
