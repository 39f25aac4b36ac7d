#include "cli/clean_report.h"

#include "cli/interrupt.h"
#include "cli/term.h"
#include "core/records/format.h"
#include "core/text/path_text.h"

namespace sorvanta::cli {

using fmt::emphasis;
using fmt::fg;
using fmt::terminal_color;

std::string counted(std::size_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + ' ' + std::string(count == 1 ? one : many);
}

namespace {

TargetList caution_targets(const TargetList& targets) {
    TargetList caution;
    for (const TargetPtr& target : targets) {
        if (target && target->safety_level == SafetyLevel::CAUTION) {
            caution.push_back(target);
        }
    }
    return caution;
}

}  // namespace

void print_caution_list(std::ostream& out, const TargetList& targets) {
    const TargetList caution = caution_targets(targets);
    if (caution.empty()) {
        return;
    }
    out << '\n'
        << paint("Includes " + counted(caution.size(), "Caution target", "Caution targets") + " (review before answering):",
                 fg(terminal_color::yellow))
        << '\n';
    for (const TargetPtr& target : caution) {
        out << "  " << paint(target->name, emphasis::bold) << "  " << paint(target->formatted_size(), fg(terminal_color::green))
            << "  " << paint(path_to_utf8(target->path), emphasis::faint) << '\n';
        // What the folder holds is what the person weighs before answering, so it stands right under it.
        if (!target->description.empty()) {
            out << "      " << target->description << '\n';
        }
    }
}

void print_caution_left_alone(std::ostream& out, const TargetList& left_alone) {
    const TargetList caution = caution_targets(left_alone);
    if (caution.empty()) {
        return;
    }
    const std::int64_t bytes = distinct_size_bytes(caution, [](const CleanTarget&) { return true; });
    out << '\n'
        << paint("Left " + counted(caution.size(), "Caution target", "Caution targets") + " alone (" +
                     format_size(bytes) + "); name caution in --safety to clean " +
                     (caution.size() == 1 ? "it" : "them") + ".",
                 fg(terminal_color::yellow))
        << '\n';
}

void print_clean_summary(std::ostream& out, const CleanProgressReport& report, bool interrupted) {
    out << '\n';
    if (interrupted) {
        out << paint("Clean interrupted: reclaimed " + format_size(report.freed_bytes) + " of disk space; " +
                         std::to_string(report.completed_items) + " of " +
                         counted(static_cast<std::size_t>(report.total_items), "target", "targets") +
                         (report.total_items == 1 ? " was" : " were") + " handled, the rest left untouched.",
                     emphasis::bold | fg(terminal_color::yellow))
            << '\n';
    } else {
        out << paint("✅ Clean Finished! Reclaimed " + format_size(report.freed_bytes) + " of disk space.",
                     emphasis::bold | fg(terminal_color::green))
            << '\n';
    }
    if (!report.recycled.empty()) {
        out << "Moved " << counted(report.recycled.size(), "target", "targets") << " ("
            << format_size(report.recycled_bytes) << ") to the Recycle Bin; "
            << (report.recycled.size() == 1 ? "it takes its" : "they take their")
            << " space until the bin is emptied.\n";
    }
    for (const std::string& line : report.kept_in_use) {
        out << line << '\n';
    }
    for (const std::string& line : report.kept_by_filter) {
        out << line << '\n';
    }
    if (report.skipped.empty() && report.errors.empty()) {
        return;
    }
    for (const std::string& line : report.skipped) {
        out << paint(line, fg(terminal_color::yellow)) << '\n';
    }
    for (const std::string& line : report.errors) {
        out << paint(line, fg(terminal_color::red)) << '\n';
    }
    out << paint("Not everything was cleaned: " + counted(report.skipped.size(), "target skipped", "targets skipped") +
                     ", " + counted(report.errors.size(), "error", "errors") + ".",
                 emphasis::bold | fg(report.errors.empty() ? terminal_color::yellow : terminal_color::red))
        << '\n';
}

int clean_exit_status(const CleanProgressReport& report, bool interrupted) {
    if (interrupted) {
        return INTERRUPTED_STATUS;
    }
    return report.skipped.empty() && report.errors.empty() ? 0 : 1;
}

}  // namespace sorvanta::cli
