#pragma once

#include <QAbstractItemModel>
#include <QString>

#include <cstdint>
#include <map>
#include <vector>

#include "core/records/models.h"
#include "ui/widgets/session_choices.h"

namespace sorvanta::ui {

// The cleaner tab's list as a model: one top-level item per category that has targets (its
// section header), one child per target. Only what the search keeps is in the model. Check marks
// are written straight into the loaded result: a target's flag, and its group's flag, which says
// whether every target of the group is ticked. A section reads ticked when every one of its
// targets is, partly ticked when some are, those the search hides counted too. Every mark the user
// sets is remembered by target for the session, and a load gives it to that target again.
class TargetListModel final : public QAbstractItemModel {
    Q_OBJECT

public:
    // What the items paint besides the name (Qt::DisplayRole) and the check mark.
    enum Role {
        PathRole = Qt::UserRole + 1,
        // The safety level padded with a space on either side, as the badge paints it.
        BadgeTextRole,
        BadgeColorRole,
        CountTextRole,
        SizeTextRole,
        // A section's "Total: 4.75 GB (4 targets)": what was found, not what is selected.
        TotalsTextRole,
    };

    // Names an item across searches, which remake the indexes. A load forgets every key.
    struct ItemKey {
        std::uint64_t load = 0;
        int section = -1;
        // The target's place in its group; -1 for the section header.
        int target = -1;
    };

    explicit TargetListModel(QObject* parent = nullptr);

    // Replaces everything and clears the search; the targets the user decided on in this session
    // take their marks back. The groups must outlive the model's use of them, that is, stay alive
    // until the next load or the model's end.
    void load(std::map<CategoryType, CategoryGroup>& groups);
    // Keeps the targets whose name or path holds the query, which is already trimmed and
    // lower-cased, and the sections that keep any; an empty query keeps everything.
    void filter(const QString& query);

    // A click or Space: a row flips, a section ticks every target unless all are ticked already.
    void toggle(const QModelIndex& item);
    // The presets act on the rows the search shows, never on those it hides, and tell of their
    // change once.
    void set_all_checked(bool checked);
    void check_all_but_caution();

    // The marks the user set in this session, by target.
    const SessionChoices& choices() const { return choices_; }

    bool is_section(const QModelIndex& item) const;
    // The group of a section, or of a row's section.
    CategoryGroup& group(const QModelIndex& item) const;
    const TargetPtr& target(const QModelIndex& row) const;
    ItemKey key(const QModelIndex& item) const;
    // Invalid when the key is from another load or the search hides its item.
    QModelIndex index_of(const ItemKey& key) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& item, int role = Qt::DisplayRole) const override;
    // Qt::CheckStateRole only: a section passes the mark to all its targets.
    bool setData(const QModelIndex& item, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& item) const override;

signals:
    // After every change of check marks, once for each toggle or preset.
    void checks_changed();

private:
    // The texts a search looks in, lower-cased once at load, and those the row paints.
    struct Row {
        QString name;
        QString path;
        QString name_lower;
        QString path_lower;
    };
    struct Section {
        CategoryGroup* group = nullptr;
        QString name;
        QString totals;
        std::vector<Row> rows;
        // The places in rows of the targets the search keeps, in order.
        std::vector<int> shown;
        std::size_t ticked = 0;
    };

    const Section& section_of(const QModelIndex& item) const;
    Section& section_of(const QModelIndex& item);
    int target_place(const QModelIndex& row) const;
    QVariant section_data(const Section& section, int role) const;
    QVariant row_data(const Section& section, int place, int role) const;
    static Qt::CheckState state_of(const Section& section);
    void set_section(Section& section, bool checked);
    // Marks every row the search shows as mark says, as the user's decision.
    void set_shown_targets(bool (*mark)(const CleanTarget& target, bool checked), bool checked);
    static void recount(Section& section);
    void tell_rows_and_headers(int shown_section);
    void tell_everything();

    std::vector<Section> sections_;
    // The places in sections_ of the sections the search keeps, in order.
    std::vector<int> shown_sections_;
    QString query_;
    std::uint64_t load_ = 0;
    SessionChoices choices_;
};

}  // namespace sorvanta::ui
