// Measures the cleaner tab with a large scan result: loading it into the tree, and filtering it
// on each key of a search, each figure up to the moment the window has laid out and painted.
// Runs offscreen unless QT_QPA_PLATFORM says otherwise.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ui/theme.h"
#include "ui/tools/fixture_scan.h"
#include "ui/widgets/category_group.h"
#include "ui/widgets/category_tree.h"
#include "ui/widgets/target_row.h"

namespace {

using sorvanta::ui::CategoryTreeWidget;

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

std::size_t visible_rows(const CategoryTreeWidget& tree) {
    std::size_t count = 0;
    for (const auto* section : tree.group_widgets()) {
        for (const auto* row : section->rows()) {
            count += row->isVisible() ? 1 : 0;
        }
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

    CategoryTreeWidget tree(nullptr, [] {});
    tree.resize(1100, 520);
    tree.show();
    settle_and_paint(tree);

    sorvanta::ScanResult result = sorvanta::ui::fixture::large_scan_result(target_count);
    QElapsedTimer timer;
    timer.start();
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
    std::printf("rows visible: %zu after \"%s\", %zu after clearing it\n", narrowed, query.c_str(), restored);

    // A rescan replaces the whole list, the old rows going with it.
    sorvanta::ScanResult next = sorvanta::ui::fixture::large_scan_result(target_count);
    timer.restart();
    tree.load_groups(next.groups);
    settle_and_paint(tree);
    std::printf("replace them with a new result of %zu targets: %.1f ms\n", target_count,
                static_cast<double>(timer.nsecsElapsed()) / 1e6);
    return 0;
}
