#include "cli/commands/scan_command.h"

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


}  // namespace

ScanResult quiet_scan(const SystemScanner& scanner, const RunOptions& options) {
    return filtered(scanner.run_scan({}, options.clean_filter), options.filter);
}

ScanResult scan_and_show(const SystemScanner& scanner, const Terminal& terminal, const TargetFilter& filter,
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
        scan_and_show(scanner, terminal, options.filter, options.clean_filter);
    }
    return 0;
}

}  // namespace sorvanta::cli
