#include "cli/commands/usage_report.h"

#include <fmt/color.h>
#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/term.h"
#include "core/records/format.h"
#include "core/text/path_text.h"

namespace sorvanta::cli {

namespace {

using nlohmann::ordered_json;

constexpr int JSON_VERSION = 1;
constexpr int BAR_WIDTH = 20;

fmt::text_style safety_style(SafetyLevel level) {
    switch (level) {
        case SafetyLevel::SAFE: return fmt::fg(fmt::terminal_color::green);
        case SafetyLevel::RECOMMENDED: return fmt::fg(fmt::terminal_color::yellow);
        case SafetyLevel::CAUTION: return fmt::fg(fmt::terminal_color::red);
    }
    return {};
}

std::string safety_mark(const CleanTarget& target) {
    const std::string label = target.safety_level == SafetyLevel::SAFE ? "Safe junk" : std::string(to_string(target.safety_level));
    return paint("[" + label + ": " + target.name + "]", safety_style(target.safety_level));
}

std::string bar(double fraction) {
    const int filled = static_cast<int>(fraction * BAR_WIDTH + 0.5);
    std::string text;
    for (int i = 0; i < BAR_WIDTH; ++i) {
        text += i < filled ? "\u2588" : "\u2591";
    }
    return text;
}

void print_item(std::ostream& out, const UsageItem& item, std::int64_t root_bytes, const std::string& lead,
                const std::string& branch) {
    const double of_root = root_bytes > 0 ? static_cast<double>(item.logical_bytes) / static_cast<double>(root_bytes) : 0.0;
    std::string name = item.name;
    if (item.kind == UsageItemKind::FOLDER || item.kind == UsageItemKind::UNREADABLE) {
        name += "/";
    }
    if (item.kind == UsageItemKind::LINK) {
        name += " (link, not followed)";
    }
    if (item.kind == UsageItemKind::UNREADABLE) {
        name += " (could not be read)";
    }
    if (item.kind == UsageItemKind::SMALLER) {
        name = paint(name, fmt::emphasis::faint);
    }
    out << fmt::format("{:>10} {:>5.1f}% {} {}{}{}", format_size(item.logical_bytes), of_root * 100.0, bar(of_root),
                       lead, branch, name)
        << (item.target != nullptr ? "  " + safety_mark(*item.target) : "") << '\n';
    const std::string inner = branch.empty() ? lead : lead + (branch == "\u2514\u2500 " ? "   " : "\u2502  ");
    for (std::size_t i = 0; i < item.children.size(); ++i) {
        print_item(out, item.children[i], root_bytes, inner, i + 1 == item.children.size() ? "\u2514\u2500 " : "\u251c\u2500 ");
    }
}

std::string_view kind_word(UsageItemKind kind) {
    switch (kind) {
        case UsageItemKind::FOLDER: return "folder";
        case UsageItemKind::FILE: return "file";
        case UsageItemKind::LINK: return "link";
        case UsageItemKind::UNREADABLE: return "unreadable";
        case UsageItemKind::SMALLER: return "smaller";
    }
    return "folder";
}

ordered_json item_json(const UsageItem& item) {
    ordered_json children = ordered_json::array();
    for (const UsageItem& child : item.children) {
        children.push_back(item_json(child));
    }
    ordered_json target = nullptr;
    if (item.target != nullptr) {
        target = {{"id", item.target->id},
                  {"name", item.target->name},
                  {"safety", std::string(to_string(item.target->safety_level))}};
    }
    return {{"type", std::string(kind_word(item.kind))},
            {"name", item.name},
            {"path", item.kind == UsageItemKind::SMALLER ? ordered_json(nullptr) : ordered_json(item.path)},
            {"logical_bytes", item.logical_bytes},
            {"allocated_bytes", item.allocated_bytes},
            {"files", item.files},
            {"folders", item.folders},
            {"modified_seconds", item.modified_seconds},
            {"share", item.share},
            {"items", item.items},
            {"target", std::move(target)},
            {"children", std::move(children)}};
}

}  // namespace

void print_usage_tree(std::ostream& out, const UsageItem& root) { print_item(out, root, root.logical_bytes, "", ""); }

std::string usage_json(const UsageTree& tree, const UsageItem& root, int depth, int top, bool interrupted) {
    ordered_json unreadable = ordered_json::array();
    for (const UsageId id : tree.unreadable()) {
        unreadable.push_back(path_to_utf8(tree.path(id)));
    }
    ordered_json kinds = ordered_json::object();
    for (std::size_t k = 0; k < FILE_KIND_COUNT; ++k) {
        kinds[std::string(file_kind_word(static_cast<FileKind>(k)))] = tree.kind_bytes[k];
    }
    const ordered_json document = {{"version", JSON_VERSION},
                                   {"path", path_to_utf8(tree.root_path)},
                                   {"root", tree.root_kind == UsageRoot::LINK ? "link" : "folder"},
                                   {"complete", tree.complete},
                                   {"interrupted", interrupted},
                                   {"depth", depth},
                                   {"top", top},
                                   {"unreadable", std::move(unreadable)},
                                   {"kinds", std::move(kinds)},
                                   {"tree", item_json(root)}};
    return document.dump(2, ' ', false, ordered_json::error_handler_t::replace) + '\n';
}

}  // namespace sorvanta::cli
