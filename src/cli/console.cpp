#include "cli/console.h"

#include <iostream>

#include "cli/clean_report.h"
#include "cli/interrupt.h"
#include "cli/json_report.h"
#include "cli/progress.h"
#include "cli/prompt.h"
#include "core/records/format.h"
#include "core/platform/system_info.h"
#include "core/text/utf8.h"

namespace sorvanta::cli {

using fmt::emphasis;
using fmt::fg;
using fmt::terminal_color;

namespace {

void print_banner(std::ostream& out) {
    print_panel(out,
                {{"⚡ Sorvanta Studio", emphasis::bold | fg(terminal_color::cyan)},
                 {" - ", {}},
                 {"Master System & Developer Cache Cleaner", emphasis::faint}},
                fg(terminal_color::blue));
}

void print_privilege(std::ostream& out) {
    const Span status = is_admin() ? Span{"ADMINISTRATOR", emphasis::bold | fg(terminal_color::green)}
                                   : Span{"USER MODE", emphasis::bold | fg(terminal_color::yellow)};
    out << "Privilege Status: " << render({status}) << "\n\n";
}

void print_analysis(std::ostream& out, const ScanResult& result) {
    Table table("Scan Analysis Complete (" + short_decimal(result.elapsed_seconds) + "s)",
                {{"Category", fg(terminal_color::cyan), false},
                 {"Targets Count", fg(terminal_color::yellow), true},
                 {"Reclaimable Size", fg(terminal_color::green), true}},
                emphasis::bold | fg(terminal_color::magenta));
    for (const auto& [category, group] : result.groups) {
        if (group.total_count() > 0) {
            table.add_row({{std::string(to_string(category))},
                           {std::to_string(group.total_count())},
                           {format_size(group.total_size_bytes())}});
        }
    }
    table.add_section();
    table.add_row({{"TOTAL RECLAIMABLE", emphasis::bold},
                   {std::to_string(result.total_targets()), emphasis::bold},
                   {format_size(result.total_size_bytes()), emphasis::bold | fg(terminal_color::green)}});
    table.print(out);
}

// What the scan left in the temporary folders because a program may still need it: the size above
// is smaller than the folder, and the user should know why.
void print_kept_in_use(std::ostream& out, const ScanResult& result) {
    for (const TargetPtr& target : result.all_targets()) {
        if (target && !target->kept_in_use.empty()) {
            out << paint(target->name + ": " + target->kept_in_use + ".", fg(terminal_color::yellow)) << '\n';
        }
    }
}

// What the filter of the run leaves out, so a smaller total is never a surprise.
void print_clean_filter(std::ostream& out, const std::shared_ptr<const CleanFilter>& filter) {
    if (!filter || !filter->active()) {
        return;
    }
    if (filter->older_than()) {
        out << paint("Only files changed more than " + filter->older_than_text() + " ago are offered.",
                     fg(terminal_color::yellow))
            << '\n';
    }
    std::string excluded;
    for (const std::string& pattern : filter->exclusion_texts()) {
        excluded += (excluded.empty() ? "" : ", ") + pattern;
    }
    if (!excluded.empty()) {
        out << paint("Excluded: " + excluded + ".", fg(terminal_color::yellow)) << '\n';
    }
}

// The scan with nothing on the output: for the JSON documents.
ScanResult quiet_scan(const SystemScanner& scanner, const RunOptions& options) {
    return filtered(scanner.run_scan({}, options.clean_filter), options.filter);
}

CleanProgressReport clean(const SystemCleaner& cleaner, const TargetList& targets, const RunOptions& options,
                          const CleanProgressCallback& progress_callback) {
    const DeferredInterrupts finish_the_target_in_hand;
    return cleaner.clean_targets(targets, options.dry_run, options.recycle, progress_callback, options.stop_requested);
}

bool stopped_early(const CleanProgressReport& report) { return report.completed_items < report.total_items; }

}  // namespace

ScanResult run_cli_scan(const SystemScanner& scanner, const Terminal& terminal, const TargetFilter& filter,
                        const std::shared_ptr<const CleanFilter>& clean_filter) {
    print_banner(terminal.out);
    print_privilege(terminal.out);
    terminal.out.flush();
    ScanResult result;
    {
        LiveStatus status(terminal.out, {{"Analyzing disk caches...", {}}}, terminal.interactive, terminal.live);
        if (terminal.scan_messages != nullptr) {
            terminal.scan_messages->route([&status](std::string_view line) { status.print_above(line); });
        }
        result = scanner.run_scan(
            [&](std::string_view text, double) { status.update({{std::string(text), fg(terminal_color::cyan)}}); },
            clean_filter);
        if (terminal.scan_messages != nullptr) {
            terminal.scan_messages->unroute();
        }
    }
    result = filtered(result, filter);
    print_analysis(terminal.out, result);
    print_kept_in_use(terminal.out, result);
    print_clean_filter(terminal.out, clean_filter);
    terminal.out.flush();
    return result;
}

int run_scan_command(const SystemScanner& scanner, const Terminal& terminal, const RunOptions& options) {
    if (options.json) {
        terminal.out << scan_json(quiet_scan(scanner, options), is_admin(), options.clean_filter.get()) << std::flush;
    } else {
        run_cli_scan(scanner, terminal, options.filter, options.clean_filter);
    }
    return 0;
}

int run_cli_clean(const SystemScanner& scanner, const SystemCleaner& cleaner, const Terminal& terminal,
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

    const ScanResult result = run_cli_scan(scanner, terminal, options.filter, options.clean_filter);
    if (result.total_targets() == 0) {
        out << paint("No junk caches found. System is clean!", fg(terminal_color::green)) << '\n';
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
        const std::string how = options.recycle ? "clean (Recommended and Caution ones to the Recycle Bin) "
                                                : "permanently delete ";
        const Line question{{"Are you sure you want to " + how + format_size(result.total_size_bytes()) + " across " +
                                 counted(static_cast<std::size_t>(result.total_targets()), "target", "targets") + "?",
                             emphasis::bold | fg(terminal_color::red)}};
        if (!confirm(out, terminal.in, question)) {
            out << paint("Cleanup cancelled by user.", fg(terminal_color::yellow)) << '\n';
            return 0;
        }
    }

    const Span mode = options.dry_run   ? Span{"DRY-RUN SIMULATION", emphasis::bold | fg(terminal_color::magenta)}
                      : options.recycle ? Span{"CLEANUP TO THE RECYCLE BIN", emphasis::bold | fg(terminal_color::green)}
                                        : Span{"PERMANENT CLEANUP", emphasis::bold | fg(terminal_color::green)};
    out << '\n' << render({{"Executing ", {}}, mode, {"...", {}}}) << '\n';

    CleanProgressReport report;
    {
        ProgressDisplay progress(out, {{"Cleaning...", {}}}, static_cast<std::int64_t>(targets.size()), terminal.live);
        report = clean(cleaner, targets, options, [&](const CleanProgressReport& update) {
            progress.update(update.completed_items,
                            {{"Processing: " + utf8_prefix(update.current_item, 40), fg(terminal_color::cyan)}});
        });
    }
    const bool interrupted = stopped_early(report);
    print_clean_summary(out, report, interrupted);
    out.flush();
    return clean_exit_status(report, interrupted);
}

}  // namespace sorvanta::cli
