// Measures the cleaner tab with a large scan result: loading it into the tree, filtering it on
// each key of a search, and the presets with the selection totals the window shows after each,
// every figure up to the moment the window has laid out and painted. Runs offscreen unless
// QT_QPA_PLATFORM says otherwise.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/records/target_nesting.h"
#include "ui/theme.h"
#include "ui/tools/fixture_scan.h"
#include "ui/widgets/target_list_model.h"
#include "ui/widgets/cleaner_tab.h"
#include "ui/widgets/category_view.h"

namespace {

using sorvanta::ui::CleanerTab;

constexpr double LOAD_BUDGET_MS = 1000.0;
constexpr double KEY_BUDGET_MS = 100.0;

// Layout requests climb one parent per pass of the event loop; then one full repaint.
void settle_and_paint(QWidget& window) {
    for (int pass = 0; pass < 6; ++pass) {
        QCoreApplication::processEvents();
    }
    window.repaint();
}

double press_key(QWidget& window, QLineEdit* entry, Qt::Key key, const QString& text) {
    QElapsedTimer timer;
    timer.start();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(entry, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(entry, &release);
    settle_and_paint(window);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double click(QWidget& window, QPushButton* button) {
    QElapsedTimer timer;
    timer.start();
    button->click();
    settle_and_paint(window);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The rows the search keeps.
std::size_t visible_rows(const CleanerTab& tree) {
    const sorvanta::ui::TargetListModel& model = *tree.model();
    std::size_t count = 0;
    for (int section = 0; section < model.rowCount(); ++section) {
        count += static_cast<std::size_t>(model.rowCount(model.index(section, 0)));
    }
    return count;
}

// The rows on screen.
std::size_t painted_rows(const CleanerTab& tree) {
    const sorvanta::ui::CategoryListView& view = *tree.view();
    std::size_t count = 0;
    for (int position = 0; position < view.accessible_item_count(); ++position) {
        const QModelIndex item = view.accessible_item(position);
        count += item.parent().isValid() && view.visualRect(item).intersects(view.viewport()->rect()) ? 1 : 0;
    }
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const std::size_t target_count = argc > 1 ? static_cast<std::size_t>(std::strtoul(argv[1], nullptr, 10)) : 5000;
    QApplication app(argc, argv);
    sorvanta::ui::Theme::load(app);

    // What the window does after every change of check marks: the totals of its stat card, from
    // the nesting it works out once per result.
    const sorvanta::ScanResult* loaded = nullptr;
    std::optional<sorvanta::TargetNesting> nesting;
    std::int64_t selected_bytes = 0;
    std::int64_t selected_count = 0;
    double totals_ms = 0.0;
    CleanerTab tree(nullptr, [&] {
        QElapsedTimer totals;
        totals.start();
        selected_bytes = nesting->selected_size_bytes();
        selected_count = loaded->selected_targets();
        totals_ms = std::max(totals_ms, static_cast<double>(totals.nsecsElapsed()) / 1e6);
    });
    tree.resize(1100, 520);
    tree.show();
    settle_and_paint(tree);

    sorvanta::ScanResult result = sorvanta::ui::fixture::large_scan_result(target_count);
    loaded = &result;
    QElapsedTimer timer;
    timer.start();
    nesting.emplace(result.all_targets());
    tree.load_groups(result.groups);
    settle_and_paint(tree);
    const double load_ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    std::printf("load %zu targets into the tree: %.1f ms (budget %.0f ms)\n", target_count, load_ms, LOAD_BUDGET_MS);

    // Narrowing the query hides rows, widening it brings them back, clearing it shows all again.
    QLineEdit* entry = tree.search_entry();
    entry->setFocus();
    std::vector<double> keys;
    const std::string query = "vendor17 cache 1";
    for (const char c : query) {
        const QString text(QChar::fromLatin1(c));
        keys.push_back(press_key(tree, entry, c == ' ' ? Qt::Key_Space : Qt::Key_A, text));
    }
    const std::size_t narrowed = visible_rows(tree);
    for (std::size_t i = 0; i < query.size(); ++i) {
        keys.push_back(press_key(tree, entry, Qt::Key_Backspace, QString()));
    }
    const std::size_t restored = visible_rows(tree);
    const double slowest = *std::max_element(keys.begin(), keys.end());
    double total = 0.0;
    for (const double k : keys) {
        total += k;
    }
    std::printf("search keystroke over %zu targets: slowest %.1f ms, mean %.1f ms over %zu keys (budget %.0f ms)\n",
                target_count, slowest, total / static_cast<double>(keys.size()), keys.size(), KEY_BUDGET_MS);
    std::printf("rows visible: %zu after \"%s\", %zu after clearing it; %zu on screen\n", narrowed, query.c_str(),
                restored, painted_rows(tree));

    // Each preset ticks or unticks every target, those out of sight too, and the totals follow.
    std::vector<double> presets;
    for (QPushButton* button : {tree.btn_deselect_all(), tree.btn_select_all(), tree.btn_recommended_only()}) {
        presets.push_back(click(tree, button));
    }
    std::printf("presets over %zu targets with the selection totals: slowest %.1f ms (budget %.0f ms), the totals "
                "alone %.1f ms; %lld targets, %lld bytes selected\n",
                target_count, *std::max_element(presets.begin(), presets.end()), KEY_BUDGET_MS, totals_ms,
                static_cast<long long>(selected_count), static_cast<long long>(selected_bytes));

    // A rescan replaces the whole list, the old rows going with it.
    sorvanta::ScanResult next = sorvanta::ui::fixture::large_scan_result(target_count);
    loaded = &next;
    timer.restart();
    nesting.emplace(next.all_targets());
    tree.load_groups(next.groups);
    settle_and_paint(tree);
    std::printf("replace them with a new result of %zu targets: %.1f ms (budget %.0f ms)\n", target_count,
                static_cast<double>(timer.nsecsElapsed()) / 1e6, LOAD_BUDGET_MS);
    return 0;
}
