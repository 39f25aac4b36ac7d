// Every text of every screen is drawn, emoji included: each character by a font that has it, about
// as wide as the font is big and leaving ink; on the windows platform also from an outline, the
// only kind of glyph its font engines draw. Buttons, tabs, labels and the search field's
// placeholder are not cut short. The Windows lane runs this with the windows platform too, at
// 100 % and 150 %, where the font engines are the ones the real window uses.
// When SORVANTA_TEXT_SCREENS names a folder, a picture of each screen checked is saved there.
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

#include "support/drawn_text.h"
#include "support/fake_engine.h"
#include "support/window_fixture.h"
#include "ui/app.h"
#include "ui/tools/offscreen_screens.h"
#include "ui/background.h"
#include "ui/theme.h"
#include "ui/widgets/age_filter_box.h"
#include "ui/widgets/boost_tab.h"
#include "ui/widgets/cleaner_tab.h"
#include "ui/widgets/category_view.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/clean_progress.h"
#include "ui/widgets/confirm_entry.h"
#include "ui/widgets/confirm_modal.h"
#include "ui/widgets/header.h"

using namespace sorvanta;
using namespace sorvanta::ui;
using sorvanta::ui::test::FakeEngine;
using sorvanta::ui::test::Gate;

namespace {

// A text as the window shows it in the language of the run.
QString shown(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

// Layout requests climb one parent per pass of the event loop.
bool settle(QWidget* widget) {
    const bool exposed = QTest::qWaitForWindowExposed(widget);
    for (int pass = 0; pass < 10; ++pass) {
        QCoreApplication::processEvents();
    }
    return exposed;
}

void save_picture(QWidget* widget, const QString& screen) {
    const QString folder = qEnvironmentVariable("SORVANTA_TEXT_SCREENS");
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        return;
    }
    widget->grab().save(QDir(folder).filePath(screen + QStringLiteral(".png")));
}

// What is wrong with the texts a widget draws, one line each; expected are pieces of text it must
// show whole, on one line or wrapped over several.
QStringList text_problems(QWidget* widget, const QStringList& expected) {
    const QList<test::DrawnText> runs = test::texts_drawn_by(widget);
    QString all_text;
    for (const test::DrawnText& run : runs) {
        all_text += run.text;
    }
    // A text wrapped over lines is drawn a run per line, without the space where it broke.
    all_text.remove(QLatin1Char(' '));
    QStringList problems;
    for (const QString& piece : expected) {
        bool whole = all_text.contains(QString(piece).remove(QLatin1Char(' ')));
        // Right to left, a line that mixes Arabic with numbers or Latin names is drawn a run per
        // direction, in the order they stand on screen: there, each of its words must be drawn whole.
        if (!whole && QGuiApplication::isRightToLeft()) {
            // Brackets, marks and separators between the runs take the side the direction gives
            // them: each stretch of letters or digits must be drawn whole.
            QStringList words{QString()};
            for (const QChar c : piece) {
                if (c.isLetterOrNumber()) {
                    words.last() += c;
                } else if (!words.last().isEmpty()) {
                    words << QString();
                }
            }
            whole = std::all_of(words.begin(), words.end(), [&](const QString& word) { return all_text.contains(word); });
        }
        if (!whole) {
            problems << QStringLiteral("\"%1\" is not drawn in one piece").arg(piece);
        }
    }
    problems << test::cut_texts(widget);
    problems << test::overlapping_parts(widget);
    const bool outline_only = QGuiApplication::platformName() == QStringLiteral("windows");
    QSet<QString> seen;
    for (const test::DrawnText& run : runs) {
        for (const QString& grapheme : test::graphemes(run.text)) {
            const QString key = grapheme + run.font.key();
            if (seen.contains(key)) {
                continue;
            }
            seen.insert(key);
            const QString problem = test::glyph_problem(grapheme, run.font, widget->devicePixelRatioF(), outline_only);
            if (!problem.isEmpty()) {
                problems << QStringLiteral("'%1' of \"%2\": %3").arg(grapheme, run.text, problem);
            }
        }
    }
    return problems;
}

// The same for a whole screen once it has settled, pictured first; an empty text when all is well.
QString screen_problems(QWidget* screen, const QString& name, const QStringList& expected) {
    if (!settle(screen)) {
        return name + QStringLiteral(": the screen never showed");
    }
    save_picture(screen, name);
    const QStringList problems = text_problems(screen, expected);
    return problems.isEmpty() ? QString() : name + QStringLiteral(":\n  ") + problems.join(QStringLiteral("\n  "));
}

QStringList header_texts() {
    return {shown("Header", "⚡ Sorvanta Studio"), shown("Header", "🧪 Dry Run"),
                               shown("Header", "🧹 Clean Selected"), shown("SorvantaApp", "🧹 Junk & Cache Cleaner"),
                               shown("SorvantaApp", "🚀 Game & RAM Booster")};
}

}  // namespace

class WindowTextTest : public QObject, private test::WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { Theme::load(*qApp); }

    void init() { new_engine(); }

    void cleanup() { close_window(); }

    // The window on every screen it runs on (offscreen, each supported size in turn; under Wine,
    // the display's), with each tab and the confirmation: every text whole, nothing overlapping.
    void every_screen_data() {
        QTest::addColumn<QString>("screen");
        for (const QScreen* screen : QGuiApplication::screens()) {
            QTest::newRow(qPrintable(screen->name())) << screen->name();
        }
    }

    void every_screen() {
        QFETCH(QString, screen);
        const auto screens = QGuiApplication::screens();
        const auto found = std::find_if(screens.begin(), screens.end(), [&](const QScreen* each) { return each->name() == screen; });
        QVERIFY(found != screens.end());
        QCursor::setPos((*found)->geometry().center());
        start_scanned_app();
        QCOMPARE(app_->screen(), *found);
        const QString tag = QStringLiteral("screen_%1_").arg(QString(screen).replace(QLatin1Char(':'), QLatin1Char('_')));
        QStringList problems;
        problems << screen_problems(app_.get(), tag + QStringLiteral("cleaner"),
                                    header_texts() + QStringList{shown("Header", "🔍 Scan System"),
                                                               shown("CleanerTab", "🔎 Search targets by name, path, or extension..."),
                                                               shown("CleanerTab", "Safe & Recommended Only")});
        const int list_in_view = app_->tree_widget()->view()->visibleRegion().boundingRect().height();
        if (list_in_view < 3 * 50) {
            problems << tag + QStringLiteral("cleaner: the list shows only %1 px without scrolling").arg(list_in_view);
        }
        app_->tabs()->setCurrentIndex(1);
        problems << screen_problems(app_.get(), tag + QStringLiteral("booster"), header_texts());
        // Without scrolling: the Boost button whole, and in the cleaner a list with room for rows.
        QPushButton* boost = app_->boost_tab()->btn_boost();
        if (boost->visibleRegion() != QRegion(boost->rect())) {
            problems << tag + QStringLiteral("booster: the Boost button is not whole in view without scrolling");
        }
        // The whole tab, the part a short screen scrolls to included.
        problems << text_problems(app_->boost_tab(), {shown("BoostTab", "🚀 GAME & SYSTEM RAM BOOSTER"),
                                                      shown("BoostTab", "⚡ RUN ONE-CLICK GAME BOOST")});
        app_->tabs()->setCurrentIndex(0);
        app_->showMaximized();
        QTRY_VERIFY(app_->isMaximized());
        problems << screen_problems(app_.get(), tag + QStringLiteral("maximised"), header_texts());
        app_->showNormal();
        app_->tree_widget()->btn_select_all()->click();
        app_->on_clean_click();
        CleanConfirmationModal* confirm = newest<CleanConfirmationModal>();
        QVERIFY(confirm != nullptr);
        problems << screen_problems(confirm, tag + QStringLiteral("confirm"),
                                    {shown("ConfirmModal", "⚡ Clean Files Now"), shown("ConfirmModal", "Cancel / Keep Files")});
        const QRect free_area = (*found)->availableGeometry();
        if (!free_area.contains(confirm->geometry())) {
            problems << QStringLiteral("the confirmation (%1 x %2) is larger than the screen's free area")
                            .arg(confirm->width())
                            .arg(confirm->height());
        }
        problems.removeAll(QString());
        QVERIFY2(problems.isEmpty(), qUtf8Printable(problems.join(QLatin1Char('\n'))));
    }

    void window_while_scanning() {
        engine_->scan_gate = std::make_shared<Gate>();
        start_app();
        QTRY_COMPARE(app_->header()->btn_scan()->text(), shown("SorvantaApp", "⏳ Scanning..."));
        QString problems = screen_problems(app_.get(), QStringLiteral("scanning"), header_texts() + QStringList{shown("SorvantaApp", "⏳ Scanning...")});
        QVERIFY2(problems.isEmpty(), qUtf8Printable(problems));
    }

    void cleaner_tab_after_the_scan() {
        start_scanned_app();
        QString problems = screen_problems(app_.get(), QStringLiteral("cleaner"),
                      header_texts() + QStringList{shown("Header", "🔍 Scan System"),
                                                 shown("CleanerTab", "🔎 Search targets by name, path, or extension..."),
                                                 shown("CleanerTab", "Safe & Recommended Only"), shown("AgeFilterBox", "Any age")});
        QVERIFY2(problems.isEmpty(), qUtf8Printable(problems));
        // The longest age, which sizes the box.
        app_->tree_widget()->age_filter()->setCurrentIndex(3);
        QTRY_VERIFY(app_->tree_widget()->age_filter()->isEnabled());
        problems = screen_problems(app_.get(), QStringLiteral("cleaner_age"), {shown("AgeFilterBox", "Older than 1 month")});
        QVERIFY2(problems.isEmpty(), qUtf8Printable(problems));
    }

    void booster_tab_before_and_after_a_boost() {
        start_scanned_app();
        app_->tabs()->setCurrentIndex(1);
        const QStringList booster{shown("BoostTab", "🚀 GAME & SYSTEM RAM BOOSTER"),
                                  shown("BoostTab", "⚡ RUN ONE-CLICK GAME BOOST"),
                                  shown("BoostTab", "📋 Optimization Diagnostics Log")};
        // The tab drawn whole, also where a short screen scrolls the window to show all of it.
        QString problems = screen_problems(app_.get(), QStringLiteral("booster"), header_texts());
        QVERIFY2(problems.isEmpty(), qUtf8Printable(problems));
        QStringList tab_problems = text_problems(app_->boost_tab(), booster);
        QVERIFY2(tab_problems.isEmpty(), qUtf8Printable(tab_problems.join(QLatin1Char('\n'))));
        app_->boost_tab()->on_boost_click();
        QTRY_VERIFY(app_->boost_tab()->btn_boost()->isEnabled());
        problems = screen_problems(app_.get(), QStringLiteral("booster_after_boost"), header_texts());
        QVERIFY2(problems.isEmpty(), qUtf8Printable(problems));
        tab_problems = text_problems(app_->boost_tab(), booster + QStringList{shown("BoostTab", "=== BOOST COMPLETE ===")});
        QVERIFY2(tab_problems.isEmpty(), qUtf8Printable(tab_problems.join(QLatin1Char('\n'))));
    }

    void confirmation_dialog() {
        start_scanned_app();
        // Every target, the leftover folder marked with its own symbol included.
        app_->tree_widget()->btn_select_all()->click();
        app_->on_clean_click();
        CleanConfirmationModal* confirm = newest<CleanConfirmationModal>();
        QVERIFY(confirm != nullptr);
        const QString problems = screen_problems(confirm, QStringLiteral("confirm"),
                      {shown("ConfirmModal", "🧹 Confirm System Cleanup"), shown("ConfirmModal", "⚡ Clean Files Now"),
                       shown("ConfirmModal", "Cancel / Keep Files"), shown("ConfirmModal", "Developed by @tovelbranck ↗")});
        QVERIFY2(problems.isEmpty(), qUtf8Printable(problems));
        // The list scrolls: each entry is drawn on its own, those out of sight too.
        QStringList entry_problems;
        QString marks;
        for (ConfirmEntry* entry : confirm->entries()) {
            entry_problems << text_problems(entry, {entry->headline()});
            marks += entry->headline().left(2);
        }
        QVERIFY2(entry_problems.isEmpty(), qUtf8Printable(entry_problems.join(QLatin1Char('\n'))));
        QVERIFY(marks.contains(QStringLiteral("📂")));
        QVERIFY(marks.contains(QStringLiteral("✓")));
    }

    void progress_dialog_data() {
        QTest::addColumn<bool>("dry_run");
        QTest::addColumn<bool>("recycle");
        QTest::addColumn<QString>("title");
        QTest::newRow("clean") << false << false << shown("SorvantaApp", "🧹 System Cache Cleanup");
        QTest::newRow("clean to the bin") << false << true << shown("SorvantaApp", "🧹 System Cache Cleanup");
        QTest::newRow("dry run") << true << false << shown("SorvantaApp", "🧪 Dry-Run Simulation");
    }

    void progress_dialog() {
        QFETCH(bool, dry_run);
        QFETCH(bool, recycle);
        QFETCH(QString, title);
        engine_->clean_gate = std::make_shared<Gate>();
        start_scanned_app();
        if (dry_run) {
            app_->header()->btn_dry_run()->click();
        } else {
            app_->on_clean_click();
            CleanConfirmationModal* confirm = newest<CleanConfirmationModal>();
            QVERIFY(confirm != nullptr);
            if (recycle) {
                confirm->recycle_check()->click();
            }
            confirm->btn_delete()->click();
        }
        QTRY_VERIFY(newest<CleanProgressModal>() != nullptr);
        CleanProgressModal* progress = newest<CleanProgressModal>();
        QTRY_VERIFY(!progress->log_box()->toPlainText().isEmpty());
        const QString tag = dry_run ? QStringLiteral("dry_run") : recycle ? QStringLiteral("recycle") : QStringLiteral("clean");
        QString problems = screen_problems(progress, QStringLiteral("progress_") + tag, {title, shown("CleanProgressModal", "Processed %1/%2 | %3: %4").section(QStringLiteral("%1"), 0, 0)});
        QVERIFY2(problems.isEmpty(), qUtf8Printable(problems));

        engine_->clean_gate->open();
        QTRY_VERIFY(progress->btn_close()->isEnabled());
        // The status line is the longest text of the finished dialog: it must show whole too.
        problems = screen_problems(progress, QStringLiteral("progress_") + tag + QStringLiteral("_done"),
                                   {dry_run ? shown("CleanProgressModal", "✅ Dry Run Complete")
                                            : shown("CleanProgressModal", "✅ Cleanup Operation Complete!"),
                                    progress->lbl_status()->text(), shown("CleanProgressModal", "=== SUMMARY ===")});
        QVERIFY2(problems.isEmpty(), qUtf8Printable(problems));
    }

    void notice_for_an_empty_selection() {
        start_scanned_app();
        app_->tree_widget()->btn_deselect_all()->click();
        app_->on_clean_click();
        CleanProgressModal* notice = newest<CleanProgressModal>();
        QVERIFY(notice != nullptr);
        QString problems = screen_problems(notice, QStringLiteral("no_targets"),
                      {shown("SorvantaApp", "No Targets Selected"),
                       shown("SorvantaApp", "Please check at least one item or category to clean.")});
        QVERIFY2(problems.isEmpty(), qUtf8Printable(problems));
    }

};

int main(int argc, char** argv) {
    // Offscreen, a laptop screen of the commonest size (the Windows lane's first display) rather
    // than the platform's own 800 x 800, which is below the window's smallest width: what is cut
    // there says nothing of a real screen. The windows platform keeps the display it is given.
    std::optional<tools::OffscreenScreens> screens;
    if (qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QStringLiteral("offscreen"))) {
        screens.emplace(tools::supported_screens_side_by_side());
        if (!screens->ready()) {
            std::fprintf(stderr, "cannot write the offscreen screen list in the working folder\n");
            return 1;
        }
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // The same screens in another language: SORVANTA_TEST_CATALOGUE names a .qm, SORVANTA_TEST_LANG
    // its language.
    QTranslator catalogue;
    if (const QString file = qEnvironmentVariable("SORVANTA_TEST_CATALOGUE"); !file.isEmpty()) {
        if (!catalogue.load(file)) {
            std::fprintf(stderr, "cannot read the catalogue %s\n", qPrintable(file));
            return 1;
        }
        QCoreApplication::installTranslator(&catalogue);
        QLocale::setDefault(QLocale(qEnvironmentVariable("SORVANTA_TEST_LANG")));
        QGuiApplication::setLayoutDirection(QLocale().textDirection());
    }
    WindowTextTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_text_test.moc"
