/*
 * Turns the nodes of a usage tree into the entries, facts, colours and texts that stand for them
 * on screen. entries_of lists a folder's contents as MapItems, which hold only a node id and a
 * file index; facts_of looks these up in the tree again, and hover_text words the result. An item
 * therefore has meaning only together with the tree it was made from.
 */
#include "ui/widgets/space_map_items.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>

#include "core/records/format.h"
#include "core/text/path_text.h"
#include "ui/theme.h"

namespace sorvanta::ui {

namespace {

QString text_of(const std::filesystem::path& path) { return QString::fromStdString(path_to_utf8(path)); }

}  // namespace

bool MapItem::is_folder(const UsageTree& tree) const {
    // The test against NO_USAGE_NODE must come before the lookup, as that id is no index into
    // nodes. Files and smaller-file sums carry their folder's id, so they are ruled out first.
    return !file && !smaller && node != NO_USAGE_NODE && tree.nodes[node].kind != UsageNodeKind::LINK;
}

MapItemFacts facts_of(const UsageTree& tree, const std::vector<MarkedTarget>& marks, const MapItem& item) {
    MapItemFacts facts;
    // item.node must be a real index here; unlike is_folder, this doesn't test for NO_USAGE_NODE.
    const UsageNode& node = tree.nodes[item.node];
    if (item.smaller) {
        facts.name = QCoreApplication::translate("SpaceMap", "%n smaller files", nullptr, static_cast<int>(node.smaller_files));
        facts.logical_bytes = node.smaller_logical;
        facts.items = node.smaller_files;
        // The time and kind are those recorded for the folder node as a whole. path and target
        // stay empty, since the sum stands for no single file.
        facts.modified_seconds = node.newest_seconds;
        facts.kind = node.main_kind;
        return facts;
    }
    if (item.file) {
        const LargeFile& file = tree.largest_files(item.node)[*item.file];
        const auto path = tree.file_path(item.node, *item.file);
        facts.name = text_of(path.filename());
        facts.path = text_of(path);
        facts.logical_bytes = file.logical_bytes;
        facts.items = 1;
        facts.modified_seconds = file.modified_seconds;
        facts.kind = file.kind;
        facts.target = target_at(marks, item.node, item.file);
        return facts;
    }
    const auto path = tree.path(item.node);
    facts.name = item.node == 0 ? text_of(path) : text_of(path.filename());
    facts.path = text_of(path);
    facts.logical_bytes = node.logical_bytes;
    facts.items = node.files + node.folders;
    facts.modified_seconds = node.newest_seconds;
    // A link is shown as SYSTEM whatever main_kind its node holds.
    facts.kind = node.kind == UsageNodeKind::LINK ? FileKind::SYSTEM : node.main_kind;
    facts.target = target_at(marks, item.node);
    return facts;
}

std::vector<MapItem> entries_of(const UsageTree& tree, UsageId folder) {
    std::vector<std::pair<std::int64_t, MapItem>> sized;
    const UsageNode& node = tree.nodes[folder];
    // A folder's children occupy one unbroken run of ids from first_child, so removed ones keep
    // their slot and have to be skipped.
    for (UsageId child = node.first_child; child < node.first_child + node.child_count; ++child) {
        if (tree.nodes[child].kind != UsageNodeKind::REMOVED) {
            sized.push_back({tree.nodes[child].logical_bytes, MapItem{child, std::nullopt, false}});
        }
    }
    const auto files = tree.largest_files(folder);
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!files[i].removed) {
            // i is the position in the full list, removed files included, because facts_of uses it
            // to index that same list. Counting only the remaining files would point at the wrong
            // one.
            sized.push_back({files[i].logical_bytes, MapItem{folder, i, false}});
        }
    }
    if (node.smaller_files > 0) {
        sized.push_back({node.smaller_logical, MapItem{folder, std::nullopt, true}});
    }
    // The sort is stable, so entries of equal size keep the order they were added in: child nodes,
    // then large files, then the smaller-file sum. The map and list don't reshuffle ties between
    // calls.
    std::stable_sort(sized.begin(), sized.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<MapItem> items;
    items.reserve(sized.size());
    for (const auto& entry : sized) {
        items.push_back(entry.second);
    }
    return items;
}

QColor kind_color(FileKind kind) {
    // Hues kept apart from the safety colours, so a target never reads as a kind.
    static const QColor COLORS[FILE_KIND_COUNT] = {
        QColor("#60A5FA"), QColor("#F472B6"), QColor("#A78BFA"), QColor("#FBBF24"), QColor("#FB923C"),
        QColor("#38BDF8"), QColor("#A3E635"), QColor("#94A3B8"), QColor("#64748B"),
    };
    // The enum's value is the index, so the colours must stay in the order of FileKind's
    // enumerators.
    return COLORS[static_cast<std::size_t>(kind)];
}

QString kind_name(FileKind kind) {
    switch (kind) {
        case FileKind::DOCUMENTS: return QCoreApplication::translate("SpaceMap", "Documents");
        case FileKind::PICTURES: return QCoreApplication::translate("SpaceMap", "Pictures");
        case FileKind::VIDEO: return QCoreApplication::translate("SpaceMap", "Video");
        case FileKind::AUDIO: return QCoreApplication::translate("SpaceMap", "Audio");
        case FileKind::ARCHIVES: return QCoreApplication::translate("SpaceMap", "Archives and disk images");
        case FileKind::PROGRAMS: return QCoreApplication::translate("SpaceMap", "Programs");
        case FileKind::CODE: return QCoreApplication::translate("SpaceMap", "Code");
        case FileKind::SYSTEM: return QCoreApplication::translate("SpaceMap", "System");
        case FileKind::OTHER: return QCoreApplication::translate("SpaceMap", "Other");
    }
    // Reached only by a value outside the listed enumerators. Leaving out a default label lets
    // compilers warn when a new kind has no case.
    return QCoreApplication::translate("SpaceMap", "Other");
}

QColor safety_color(SafetyLevel level) { return QColor(Theme::safety_color(to_string(level))); }

QString target_text(const CleanTarget& target) {
    const QString name = QString::fromStdString(target.name);
    switch (target.safety_level) {
        case SafetyLevel::SAFE: return QCoreApplication::translate("SpaceMap", "Safe junk: %1").arg(name);
        case SafetyLevel::RECOMMENDED: return QCoreApplication::translate("SpaceMap", "Recommended: %1").arg(name);
        case SafetyLevel::CAUTION: return QCoreApplication::translate("SpaceMap", "Caution: %1").arg(name);
    }
    return name;
}

QString hover_text(const MapItemFacts& facts, std::int64_t parent_bytes) {
    // A parent of 0 bytes gives a share of 0 instead of a division by zero; 50 bytes of 200 read
    // as 25.0%.
    const double share = parent_bytes > 0 ? 100.0 * static_cast<double>(facts.logical_bytes) / static_cast<double>(parent_bytes) : 0.0;
    QStringList lines;
    // The smaller-file sum has no path, so its name heads the text.
    lines << (facts.path.isEmpty() ? facts.name : facts.path);
    lines << QCoreApplication::translate("SpaceMap", "%1, %2% of the folder above").arg(QString::fromStdString(format_size(facts.logical_bytes))).arg(share, 0, 'f', 1);
    lines << QCoreApplication::translate("SpaceMap", "%n items", nullptr, static_cast<int>(facts.items));
    if (facts.modified_seconds > 0) {
        // The first ten characters of an ISO date and time are the date alone. A time of 0 or less
        // leaves the line out.
        lines << QCoreApplication::translate("SpaceMap", "Last changed %1").arg(QDateTime::fromSecsSinceEpoch(facts.modified_seconds).toString(Qt::ISODate).left(10));
    }
    if (facts.target != nullptr) {
        lines << target_text(*facts.target);
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace sorvanta::ui
