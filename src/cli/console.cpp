#include "cli/console.h"

#include <iostream>

#include "cli/progress.h"
#include "cli/prompt.h"
#include "cli/term.h"
#include "core/cleaner.h"
#include "core/utils/console_setup.h"
#include "core/utils/format.h"
#include "core/utils/system_info.h"
#include "core/utils/utf8.h"

namespace sorvanta::cli {

using fmt::emphasis;
using fmt::fg;
using fmt::terminal_color;

Terminal standard_terminal() { return Terminal{std::cout, std::cin, stdout_is_terminal()}; }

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

}  // namespace

ScanResult run_cli_scan(const SystemScanner& scanner, const Terminal& terminal) {
    print_banner(terminal.out);
    print_privilege(terminal.out);
    ScanResult result;
    {
        LiveStatus status(terminal.out, {{"Analyzing disk caches...", {}}}, terminal.interactive);
        result = scanner.run_scan([&](std::string_view text, double) {
            status.update({{std::string(text), fg(terminal_color::cyan)}});
        });
    }
    print_analysis(terminal.out, result);
    terminal.out.flush();
    return result;
}

ScanResult run_cli_scan() { return run_cli_scan(SystemScanner(), standard_terminal()); }

int run_cli_clean(const SystemScanner& scanner, const Terminal& terminal, bool dry_run) {
    const ScanResult result = run_cli_scan(scanner, terminal);
    std::ostream& out = terminal.out;
    if (result.total_targets() == 0) {
        out << paint("No junk caches found. System is clean!", fg(terminal_color::green)) << '\n';
        return 0;
    }
    if (!dry_run) {
        out << '\n';
        const Line question{{"Are you sure you want to permanently delete " + format_size(result.total_size_bytes()) +
                                 " across " + std::to_string(result.total_targets()) + " targets?",
                             emphasis::bold | fg(terminal_color::red)}};
        if (!confirm(out, terminal.in, question)) {
            out << paint("Cleanup cancelled by user.", fg(terminal_color::yellow)) << '\n';
            return 0;
        }
    }

    TargetList targets;
    for (const auto& [category, group] : result.groups) {
        targets.insert(targets.end(), group.targets.begin(), group.targets.end());
    }
    const Span mode = dry_run ? Span{"DRY-RUN SIMULATION", emphasis::bold | fg(terminal_color::magenta)}
                              : Span{"PERMANENT CLEANUP", emphasis::bold | fg(terminal_color::green)};
    out << '\n' << render({{"Executing ", {}}, mode, {"...", {}}}) << '\n';

    CleanProgressReport report;
    {
        ProgressDisplay progress(out, {{"Cleaning...", {}}}, static_cast<std::int64_t>(targets.size()));
        report = SystemCleaner().clean_targets(targets, dry_run, false, [&](const CleanProgressReport& update) {
            progress.update(update.completed_items,
                            {{"Processing: " + utf8_prefix(update.current_item, 40), fg(terminal_color::cyan)}});
        });
    }
    out << '\n'
        << paint("✅ Clean Finished! Reclaimed " + format_size(report.freed_bytes) + " of disk space.",
                 emphasis::bold | fg(terminal_color::green))
        << '\n';
    out.flush();
    return 0;
}

int run_cli_clean(bool dry_run) { return run_cli_clean(SystemScanner(), standard_terminal(), dry_run); }

}  // namespace sorvanta::cli
