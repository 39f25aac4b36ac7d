#include "ui/widgets/target_list_model.h"

#include <QCoreApplication>
#include <QColor>

#include <algorithm>
#include <numeric>

#include "ui/display_text.h"
#include "ui/language_text.h"
#include "ui/theme.h"

namespace sorvanta::ui {

namespace {

// A section's index carries no parent; a row's carries its section's row plus one.
constexpr quintptr NO_PARENT = 0;

QString badge_text(SafetyLevel level) {
    return QLatin1Char(' ') + engine_text(to_string(level)) + QLatin1Char(' ');
}

bool matches(const QString& name_lower, const QString& path_lower, const QString& query) {
    return name_lower.contains(query) || path_lower.contains(query);
}

}  // namespace

TargetListModel::TargetListModel(QObject* parent) : QAbstractItemModel(parent) {}

void TargetListModel::load(std::map<CategoryType, CategoryGroup>& groups) {
    beginResetModel();
    ++load_;
    sections_.clear();
    query_.clear();
    choices_.apply(groups);
    for (auto& [category, group] : groups) {
        if (group.targets.empty()) {
            continue;
        }
        Section section;
        section.group = &group;
        section.name = engine_text(to_string(group.category));
        section.totals = QCoreApplication::translate("TargetListModel", "Total: %1 (%2)")
                             .arg(size_text(group.total_size_bytes()),
                                  counted("TargetListModel", "%Ln targets", "%Ln target", count_of(group.total_count())));
        section.rows.reserve(group.targets.size());
        for (const TargetPtr& target : group.targets) {
            Row row{target_name(*target), display_path(target->path), {}, {}};
            row.name_lower = row.name.toLower();
            row.path_lower = row.path.toLower();
            section.rows.push_back(std::move(row));
        }
        section.shown.resize(section.rows.size());
        std::iota(section.shown.begin(), section.shown.end(), 0);
        // Caution targets start unticked, so from the first look the section tells its targets,
        // not the flag the group was made with.
        recount(section);
        sections_.push_back(std::move(section));
    }
    shown_sections_.resize(sections_.size());
    std::iota(shown_sections_.begin(), shown_sections_.end(), 0);
    endResetModel();
}

void TargetListModel::filter(const QString& query) {
    if (query == query_) {
        return;
    }
    // A longer query that holds the last one keeps a subset of what that one kept.
    const bool narrowing = !query_.isEmpty() && query.contains(query_);
    beginResetModel();
    shown_sections_.clear();
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        Section& section = sections_[s];
        if (query.isEmpty()) {
            section.shown.resize(section.rows.size());
            std::iota(section.shown.begin(), section.shown.end(), 0);
        } else if (narrowing) {
            std::erase_if(section.shown, [&](int place) {
                const Row& row = section.rows[static_cast<std::size_t>(place)];
                return !matches(row.name_lower, row.path_lower, query);
            });
        } else {
            section.shown.clear();
            for (std::size_t place = 0; place < section.rows.size(); ++place) {
                if (matches(section.rows[place].name_lower, section.rows[place].path_lower, query)) {
                    section.shown.push_back(static_cast<int>(place));
                }
            }
        }
        if (!section.shown.empty()) {
            shown_sections_.push_back(static_cast<int>(s));
        }
    }
    query_ = query;
    endResetModel();
}

void TargetListModel::toggle(const QModelIndex& item) {
    if (!item.isValid()) {
        return;
    }
    const Qt::CheckState now = is_section(item) ? state_of(section_of(item))
                               : target(item)->checked ? Qt::Checked
                                                       : Qt::Unchecked;
    setData(item, now == Qt::Checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

void TargetListModel::set_all_checked(bool checked) {
    set_shown_targets([](const CleanTarget&, bool to) { return to; }, checked);
}

void TargetListModel::check_all_but_caution() {
    set_shown_targets([](const CleanTarget& target, bool) { return target.safety_level != SafetyLevel::CAUTION; },
                      true);
}

void TargetListModel::set_shown_targets(bool (*mark)(const CleanTarget& target, bool checked), bool checked) {
    for (const int shown_section : shown_sections_) {
        Section& section = sections_[static_cast<std::size_t>(shown_section)];
        for (const int place : section.shown) {
            CleanTarget& target = *section.group->targets[static_cast<std::size_t>(place)];
            target.checked = mark(target, checked);
            choices_.remember(target);
        }
        recount(section);
    }
    tell_everything();
}

bool TargetListModel::is_section(const QModelIndex& item) const {
    return item.isValid() && item.internalId() == NO_PARENT;
}

CategoryGroup& TargetListModel::group(const QModelIndex& item) const { return *section_of(item).group; }

const TargetPtr& TargetListModel::target(const QModelIndex& row) const {
    return section_of(row).group->targets[static_cast<std::size_t>(target_place(row))];
}

TargetListModel::ItemKey TargetListModel::key(const QModelIndex& item) const {
    if (!item.isValid()) {
        return {};
    }
    const int shown_section = is_section(item) ? item.row() : static_cast<int>(item.internalId() - 1);
    return {load_, shown_sections_[static_cast<std::size_t>(shown_section)],
            is_section(item) ? -1 : target_place(item)};
}

QModelIndex TargetListModel::index_of(const ItemKey& key) const {
    if (key.load != load_) {
        return {};
    }
    const auto section = std::find(shown_sections_.begin(), shown_sections_.end(), key.section);
    if (section == shown_sections_.end()) {
        return {};
    }
    const QModelIndex header = index(static_cast<int>(section - shown_sections_.begin()), 0);
    if (key.target < 0) {
        return header;
    }
    const std::vector<int>& shown = sections_[static_cast<std::size_t>(key.section)].shown;
    const auto place = std::lower_bound(shown.begin(), shown.end(), key.target);
    if (place == shown.end() || *place != key.target) {
        return {};
    }
    return index(static_cast<int>(place - shown.begin()), 0, header);
}

QModelIndex TargetListModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0 || row >= rowCount(parent)) {
        return {};
    }
    return createIndex(row, 0, parent.isValid() ? static_cast<quintptr>(parent.row()) + 1 : NO_PARENT);
}

QModelIndex TargetListModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == NO_PARENT) {
        return {};
    }
    return createIndex(static_cast<int>(child.internalId() - 1), 0, NO_PARENT);
}

int TargetListModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) {
        return static_cast<int>(shown_sections_.size());
    }
    if (parent.column() != 0 || !is_section(parent)) {
        return 0;
    }
    return static_cast<int>(section_of(parent).shown.size());
}

int TargetListModel::columnCount(const QModelIndex&) const { return 1; }

QVariant TargetListModel::data(const QModelIndex& item, int role) const {
    if (!item.isValid()) {
        return {};
    }
    const Section& section = section_of(item);
    return is_section(item) ? section_data(section, role) : row_data(section, target_place(item), role);
}

QVariant TargetListModel::section_data(const Section& section, int role) const {
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return section.name;
        case TotalsTextRole:
        case Qt::AccessibleDescriptionRole:
            return section.totals;
        case Qt::CheckStateRole:
            return static_cast<int>(state_of(section));
        default:
            return {};
    }
}

QVariant TargetListModel::row_data(const Section& section, int place, int role) const {
    const Row& row = section.rows[static_cast<std::size_t>(place)];
    const CleanTarget& target = *section.group->targets[static_cast<std::size_t>(place)];
    switch (role) {
        case Qt::DisplayRole:
            return row.name;
        case PathRole:
        case Qt::AccessibleDescriptionRole:
            return row.path;
        case BadgeTextRole:
            return badge_text(target.safety_level);
        case BadgeColorRole:
            return QColor(Theme::safety_color(to_string(target.safety_level)));
        case CountTextRole:
            return counted("TargetListModel", "%Ln items", "%Ln item", count_of(target.item_count));
        case SizeTextRole:
            return size_text(target.size_bytes);
        case Qt::CheckStateRole:
            return static_cast<int>(target.checked ? Qt::Checked : Qt::Unchecked);
        case Qt::AccessibleTextRole:
            // What the row shows, in reading order, without the padding of the badge.
            return QStringLiteral("%1, %2, %3, %4")
                .arg(row.name, badge_text(target.safety_level).trimmed(), from_utf8(target.formatted_size()),
                     counted("TargetListModel", "%Ln items", "%Ln item", count_of(target.item_count)));
        case Qt::ToolTipRole: {
            QString tip = row.path;
            if (!target.description.empty()) {
                tip = target_description(target) + QLatin1Char('\n') + row.path;
            }
            // What the scan left out because a program may still need it, so a smaller size than
            // expected is explained where the user looks.
            if (!target.kept_in_use.empty()) {
                tip += QLatin1Char('\n') + from_utf8(target.kept_in_use);
            }
            return tip;
        }
        default:
            return {};
    }
}

bool TargetListModel::setData(const QModelIndex& item, const QVariant& value, int role) {
    if (!item.isValid() || role != Qt::CheckStateRole) {
        return false;
    }
    const bool checked = value.toInt() == Qt::Checked;
    Section& section = section_of(item);
    if (is_section(item)) {
        set_section(section, checked);
        tell_rows_and_headers(item.row());
    } else {
        const TargetPtr& changed = target(item);
        if (changed->checked != checked) {
            changed->checked = checked;
            recount(section);
        }
        choices_.remember(*changed);
        emit dataChanged(item, item, {Qt::CheckStateRole});
        const QModelIndex header = item.parent();
        emit dataChanged(header, header, {Qt::CheckStateRole});
    }
    emit checks_changed();
    return true;
}

Qt::ItemFlags TargetListModel::flags(const QModelIndex& item) const {
    if (!item.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
}

const TargetListModel::Section& TargetListModel::section_of(const QModelIndex& item) const {
    const int shown_section = is_section(item) ? item.row() : static_cast<int>(item.internalId() - 1);
    return sections_[static_cast<std::size_t>(shown_sections_[static_cast<std::size_t>(shown_section)])];
}

TargetListModel::Section& TargetListModel::section_of(const QModelIndex& item) {
    return const_cast<Section&>(std::as_const(*this).section_of(item));
}

int TargetListModel::target_place(const QModelIndex& row) const {
    return section_of(row).shown[static_cast<std::size_t>(row.row())];
}

Qt::CheckState TargetListModel::state_of(const Section& section) {
    if (section.ticked == section.rows.size()) {
        return Qt::Checked;
    }
    return section.ticked == 0 ? Qt::Unchecked : Qt::PartiallyChecked;
}

void TargetListModel::set_section(Section& section, bool checked) {
    for (const TargetPtr& target : section.group->targets) {
        target->checked = checked;
        choices_.remember(*target);
    }
    section.ticked = checked ? section.rows.size() : 0;
    section.group->checked = checked;
}

void TargetListModel::recount(Section& section) {
    section.ticked = static_cast<std::size_t>(std::count_if(section.group->targets.begin(), section.group->targets.end(),
                                                            [](const TargetPtr& target) { return target->checked; }));
    section.group->checked = section.ticked == section.rows.size();
}

void TargetListModel::tell_rows_and_headers(int shown_section) {
    const QModelIndex header = index(shown_section, 0);
    const int rows = rowCount(header);
    emit dataChanged(index(0, 0, header), index(rows - 1, 0, header), {Qt::CheckStateRole});
    emit dataChanged(header, header, {Qt::CheckStateRole});
}

void TargetListModel::tell_everything() {
    const int sections = rowCount();
    // With nothing loaded a preset changes nothing.
    if (sections_.empty()) {
        return;
    }
    for (int s = 0; s < sections; ++s) {
        const QModelIndex header = index(s, 0);
        emit dataChanged(index(0, 0, header), index(rowCount(header) - 1, 0, header), {Qt::CheckStateRole});
    }
    if (sections > 0) {
        emit dataChanged(index(0, 0), index(sections - 1, 0), {Qt::CheckStateRole});
    }
    emit checks_changed();
}

}  // namespace sorvanta::ui
