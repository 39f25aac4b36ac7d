#include "cli/clean_report.h"

#include "cli/interrupt.h"
#include "cli/language.h"
#include "cli/term.h"
#include "core/records/format.h"
#include "core/text/path_text.h"

namespace sorvanta::cli {

using fmt::emphasis;
using fmt::fg;
using fmt::terminal_color;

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
    const auto count = std::ssize(caution);
    out << '\n'
        << paint(counted("Terminal", "Includes %n Caution targets (review before answering):",
                       "Includes %n Caution target (review before answering):", count),
                 fg(terminal_color::yellow))
        << '\n';
    for (const TargetPtr& target : caution) {
        out << "  " << paint(target_name(*target), emphasis::bold) << "  " << paint(size_text(target->size_bytes), fg(terminal_color::green))
            << "  " << paint(path_to_utf8(target->path), emphasis::faint) << '\n';
        // What the folder holds is what the person weighs before answering, so it stands right under it.
        if (!target->description.empty()) {
            out << "      " << target_description(*target) << '\n';
        }
    }
}

void print_caution_left_alone(std::ostream& out, const TargetList& left_alone) {
    const TargetList caution = caution_targets(left_alone);
    if (caution.empty()) {
        return;
    }
    const std::int64_t bytes = distinct_size_bytes(caution, [](const CleanTarget&) { return true; });
    const auto count = std::ssize(caution);
    out << '\n'
        << paint(filled(counted("Terminal", "Left %n Caution targets alone (%1); name caution in --safety to clean them.",
                                   "Left %n Caution target alone (%1); name caution in --safety to clean it.",
                                   count),
                           {size_text(bytes)}),
                 fg(terminal_color::yellow))
        << '\n';
}

void print_clean_summary(std::ostream& out, const CleanProgressReport& report, bool interrupted) {
    out << '\n';
    if (interrupted) {
        out << paint(filled(counted("Terminal",
                                 "Clean interrupted: reclaimed %1 of disk space; %2 of %n targets were handled, the "
                                 "rest left untouched.",
                                 "Clean interrupted: reclaimed %1 of disk space; %2 of %n target was handled, the "
                                 "rest left untouched.",
                                 report.total_items),
                         {size_text(report.freed_bytes), std::to_string(report.completed_items)}),
                     emphasis::bold | fg(terminal_color::yellow))
            << '\n';
    } else {
        out << paint(filled(translated("Terminal", "✅ Clean Finished! Reclaimed %1 of disk space."),
                            {size_text(report.freed_bytes)}),
                     emphasis::bold | fg(terminal_color::green))
            << '\n';
    }
    if (!report.recycled.empty()) {
        const auto recycled = std::ssize(report.recycled);
        out << filled(counted("Terminal",
                              "Moved %n targets (%1) to the Recycle Bin; they take their space until the bin is "
                              "emptied.",
                              "Moved %n target (%1) to the Recycle Bin; it takes its space until the bin is emptied.",
                              recycled),
                      {size_text(report.recycled_bytes)})
            << '\n';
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
    const auto skipped = std::ssize(report.skipped);
    const auto errors = std::ssize(report.errors);
    out << paint(filled(translated("Terminal", "Not everything was cleaned: %1, %2."),
                        {counted("Terminal", "%n targets skipped", "%n target skipped", skipped),
                         counted("Terminal", "%n errors", "%n error", errors)}),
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
