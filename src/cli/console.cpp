#include "cli/console.h"

#include <iostream>

#include "cli/clean_report.h"
#include "cli/interrupt.h"
#include "cli/json_report.h"
#include "cli/language.h"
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
                 {translated("Terminal", "Master System & Developer Cache Cleaner"), emphasis::faint}},
                fg(terminal_color::blue));
}

void print_privilege(std::ostream& out) {
    const Span status = is_admin() ? Span{translated("Terminal", "ADMINISTRATOR"), emphasis::bold | fg(terminal_color::green)}
                                   : Span{translated("Terminal", "USER MODE"), emphasis::bold | fg(terminal_color::yellow)};
    out << filled(translated("Terminal", "Privilege Status: %1"), {render({status})}) << "\n\n";
}

void print_analysis(std::ostream& out, const ScanResult& result) {
    Table table(filled(translated("Terminal", "Scan Analysis Complete (%1s)"), {decimal_text(result.elapsed_seconds)}),
                {{translated("Terminal", "Category"), fg(terminal_color::cyan), false},
                 {translated("Terminal", "Targets Count"), fg(terminal_color::yellow), true},
                 {translated("Terminal", "Reclaimable Size"), fg(terminal_color::green), true}},
                emphasis::bold | fg(terminal_color::magenta));
    for (const auto& [category, group] : result.groups) {
        if (group.total_count() > 0) {
            table.add_row({{engine_text(to_string(category))},
                           {std::to_string(group.total_count())},
                           {size_text(group.total_size_bytes())}});
        }
    }
    table.add_section();
    table.add_row({{translated("Terminal", "TOTAL RECLAIMABLE"), emphasis::bold},
                   {std::to_string(result.total_targets()), emphasis::bold},
                   {size_text(result.total_size_bytes()), emphasis::bold | fg(terminal_color::green)}});
    table.print(out);
}

// What the scan left in the temporary folders because a program may still need it: the size above
// is smaller than the folder, and the user should know why.
void print_kept_in_use(std::ostream& out, const ScanResult& result) {
    for (const TargetPtr& target : result.all_targets()) {
        if (target && !target->kept_in_use.empty()) {
            out << paint(target_name(*target) + ": " + target->kept_in_use + ".", fg(terminal_color::yellow)) << '\n';
        }
    }
}

// What the filter of the run leaves out, so a smaller total is never a surprise.
void print_clean_filter(std::ostream& out, const std::shared_ptr<const CleanFilter>& filter) {
    if (!filter || !filter->active()) {
        return;
    }
    if (filter->older_than()) {
        out << paint(filled(translated("Terminal", "Only files changed more than %1 ago are offered."),
                            {filter->older_than_text()}),
                     fg(terminal_color::yellow))
            << '\n';
    }
    std::string excluded;
    for (const std::string& pattern : filter->exclusion_texts()) {
        excluded += (excluded.empty() ? "" : ", ") + pattern;
    }
    if (!excluded.empty()) {
        out << paint(filled(translated("Terminal", "Excluded: %1."), {excluded}), fg(terminal_color::yellow)) << '\n';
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
        LiveStatus status(terminal.out, {{translated("Terminal", "Analyzing disk caches..."), {}}}, terminal.interactive, terminal.live);
        if (terminal.scan_messages != nullptr) {
            terminal.scan_messages->route([&status](std::string_view line) { status.print_above(line); });
        }
        result = scanner.run_scan(
            [&](std::string_view text, double) { status.update({{engine_text(text), fg(terminal_color::cyan)}}); },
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
