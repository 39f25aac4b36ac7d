#pragma once

#include <QColor>
#include <QString>
#include <optional>
#include <vector>

#include "core/usage/usage_targets.h"
#include "core/usage/usage_tree.h"

namespace sorvanta::ui {

// One thing the map and its list show: a folder or link (a node), one of a folder's largest
// files, or the sum of a folder's smaller files.
struct MapItem {
    UsageId node = NO_USAGE_NODE;
    std::optional<std::size_t> file;
    bool smaller = false;

    bool is_folder(const UsageTree& tree) const;
    bool operator==(const MapItem&) const = default;
};

struct MapItemFacts {
    QString name;
    QString path;  // empty for the smaller files
    std::int64_t logical_bytes = 0;
    std::int64_t items = 0;
    std::int64_t modified_seconds = 0;
    FileKind kind = FileKind::OTHER;
    const CleanTarget* target = nullptr;
};

// What the tree and the scan's marks say of an item.
MapItemFacts facts_of(const UsageTree& tree, const std::vector<MarkedTarget>& marks, const MapItem& item);

// The entries of a folder that are still there, largest first.
std::vector<MapItem> entries_of(const UsageTree& tree, UsageId folder);

// The colour of a kind on the map and its legend, and its name there.
QColor kind_color(FileKind kind);
QString kind_name(FileKind kind);
// A target's tile takes its safety's colour.
QColor safety_color(SafetyLevel level);
// "Safe junk: npm Package Cache", as hover and list say it.
QString target_text(const CleanTarget& target);

// The hover text: path, size, share of the parent, items, last change, and a target's safety.
QString hover_text(const MapItemFacts& facts, std::int64_t parent_bytes);

}  // namespace sorvanta::ui
