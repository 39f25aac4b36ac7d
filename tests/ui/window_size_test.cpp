// The window fits the screen it opens on: 1140 x 780 where that fits, otherwise the screen's free
// area less a margin, centred; its minimum never more than the free area holds. Where height is
// short the category list (or the booster's log) gives it up, and the header, the stat cards, the
// tab bar and every button stay whole and inside the window, at the opening size and at the
// minimum. Moved to a screen with another scale, it is made to fit there.
// Runs offscreen with four screens side by side; the middle two are the free areas (the screen
// above the taskbar) of the two most common Windows laptops.
#include <QApplication>
#include <QCursor>
#include <QJsonArray>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <cstdio>
#include <iterator>
#include <memory>

#include "support/drawn_text.h"
#include "support/fake_engine.h"
#include "ui/app.h"
#include "ui/background.h"
#include "ui/theme.h"
#include "ui/tools/offscreen_screens.h"
#include "ui/widgets/boost_tab.h"
#include "ui/widgets/header.h"
#include "ui/widgets/stat_card.h"
#include "ui/window_fit.h"

using namespace sorvanta;
using namespace sorvanta::ui;

namespace {

struct TestScreen {
    const char* name;
    QRect device_geometry;
    int dpi;  // 96 is 100 %, 144 is 150 %
};

constexpr int LAPTOP_100_X = 1920;
constexpr int LAPTOP_150_X = LAPTOP_100_X + 1366;
constexpr int NETBOOK_X = LAPTOP_150_X + 1920;

const TestScreen SCREENS[]{
    {"desktop", QRect(0, 0, 1920, 1200), 96},
    // 1366 x 768 at 100 %, less a 40-pixel taskbar.
    {"laptop-100", QRect(LAPTOP_100_X, 0, 1366, 728), 96},
    // 1920 x 1080 at 150 %: 1280 x 720 logical pixels, less a 48-pixel taskbar.
    {"laptop-150", QRect(LAPTOP_150_X, 0, 1920, 1008), 144},
    {"netbook", QRect(NETBOOK_X, 0, 1024, 600), 96},
};

QJsonArray screen_list() {
    QJsonArray screens;
    for (const TestScreen& screen : SCREENS) {
        screens.append(tools::offscreen_screen(screen.name, screen.device_geometry, screen.dpi));
    }
    return screens;
}

QScreen* screen_named(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) {
            return screen;
        }
    }
    return nullptr;
}

bool settle(QWidget* window) {
    const bool exposed = QTest::qWaitForWindowExposed(window);
    for (int pass = 0; pass < 10; ++pass) {
        QCoreApplication::processEvents();
    }
    return exposed;
}

// What of the window's fixed parts is squeezed or lies outside the window, and what text is cut
// short, one line each.
QStringList squeezed_parts(SorvantaApp& app) {
    QList<QWidget*> parts{app.header(), app.card_scanned(), app.card_selected(), app.card_disk(), app.tabs()->tabBar()};
    for (QPushButton* button : app.findChildren<QPushButton*>()) {
        if (button->isVisibleTo(&app)) {
            parts.append(button);
        }
    }
    QStringList problems;
    const QRect window_rect = app.rect();
    for (QWidget* part : parts) {
        const QString name = part->objectName().isEmpty() ? QString::fromLatin1(part->metaObject()->className())
                                                          : part->objectName();
        const int wanted = part->hasHeightForWidth() ? part->heightForWidth(part->width()) : part->sizeHint().height();
        if (part->height() < wanted) {
            problems << QStringLiteral("%1 is %2 px high, not %3").arg(name).arg(part->height()).arg(wanted);
        }
        const QRect in_window(part->mapTo(&app, QPoint(0, 0)), part->size());
        if (!window_rect.contains(in_window)) {
            problems << QStringLiteral("%1 lies outside the window").arg(name);
        }
    }
    // Every part has at least the room it asks for at the least.
    const QSize needed = app.layout()->minimumSize();
    if (needed.width() > app.width() || needed.height() > app.height()) {
        problems << QStringLiteral("the window's parts need %1 x %2 px").arg(needed.width()).arg(needed.height());
    }
    // The tabs give up height, but all of them stays inside the window too.
    const QRect tabs_in_window(app.tabs()->mapTo(&app, QPoint(0, 0)), app.tabs()->size());
    if (!window_rect.contains(tabs_in_window)) {
        problems << QStringLiteral("the tabs reach out of the window (%1 px high)").arg(app.tabs()->height());
    }
    problems << test::cut_texts(&app);
    return problems;
}

}  // namespace

class WindowSizeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Theme::load(*qApp);
        QCOMPARE(QGuiApplication::screens().size(), qsizetype{std::size(SCREENS)});
    }

    void init() { engine_ = std::make_shared<test::FakeEngine>(); }

    void cleanup() {
        app_.reset();
        QTRY_VERIFY(!background_work_running());
    }

    void opens_fitting_the_screen_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("minimum");
        // Free area less the offscreen frame (2 device pixels a side, 1 logical pixel at 150 %) and
        // the margin on each side.
        QTest::newRow("1920 x 1200 at 100 %: as designed") << "desktop" << QSize(1140, 780) << QSize(1000, 700);
        QTest::newRow("1366 x 768 at 100 %: shorter") << "laptop-100" << QSize(1140, 704) << QSize(1000, 700);
        QTest::newRow("1920 x 1080 at 150 %: shorter, lower minimum") << "laptop-150" << QSize(1140, 650) << QSize(1000, 650);
        QTest::newRow("1024 x 600 at 100 %: narrower too") << "netbook" << QSize(1000, 576) << QSize(1000, 576);
    }

    void opens_fitting_the_screen() {
        QFETCH(QString, screen);
        QFETCH(QSize, size);
        QFETCH(QSize, minimum);
        QScreen* target = screen_named(screen);
        QVERIFY(target != nullptr);
        QCursor::setPos(target->geometry().center());
        start_app();

        QCOMPARE(app_->screen(), target);
        QCOMPARE(app_->size(), size);
        QCOMPARE(app_->minimumSize(), minimum);
        const QRect available = target->availableGeometry();
        QVERIFY2(available.contains(app_->frameGeometry()), "the window's frame lies inside the free area");
        QVERIFY(qAbs(app_->frameGeometry().center().x() - available.center().x()) <= 1);
        QVERIFY(qAbs(app_->frameGeometry().center().y() - available.center().y()) <= 1);

        verify_whole(QStringLiteral("opening size"));
        app_->resize(app_->minimumSize());
        QTRY_COMPARE(app_->size(), minimum);
        verify_whole(QStringLiteral("minimum size"));
    }

    void moved_to_a_smaller_screen_it_is_made_to_fit() {
        QCursor::setPos(screen_named(QStringLiteral("desktop"))->geometry().center());
        start_app();
        QCOMPARE(app_->size(), QSize(1140, 780));

        QScreen* laptop = screen_named(QStringLiteral("laptop-150"));
        app_->move(laptop->availableGeometry().topLeft() + QPoint(40, 40));
        QTRY_COMPARE(app_->screen(), laptop);
        QTRY_COMPARE(app_->size(), QSize(1140, 650));
        QCOMPARE(app_->minimumSize(), QSize(1000, 650));
        QVERIFY2(laptop->availableGeometry().contains(app_->frameGeometry()), "the window's frame lies inside the free area");
        verify_whole(QStringLiteral("after the move"));
    }

    // With a Windows 10 frame at 100 % (8-pixel borders, a 31-pixel title bar) and the margin.
    void geometry_arithmetic_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("opening");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("current");
        QTest::addColumn<QRect>("kept");
        QTest::newRow("1366 x 728: shorter, centred; a window that fits stays")
            << QRect(0, 0, 1366, 728) << QRect(113, 41, 1140, 669) << QSize(1000, 669)  //
            << QRect(100, 100, 1140, 600) << QRect(100, 100, 1140, 600);
        QTest::newRow("1280 x 672: a taller window is shortened and moved up")
            << QRect(0, 0, 1280, 672) << QRect(70, 41, 1140, 613) << QSize(1000, 613)  //
            << QRect(100, 100, 1140, 780) << QRect(100, 41, 1140, 613);
        QTest::newRow("1024 x 600 to the right: narrower too, moved into it")
            << QRect(1920, 0, 1024, 600) << QRect(1938, 41, 988, 541) << QSize(988, 541)  //
            << QRect(2000, 300, 1140, 780) << QRect(1938, 41, 988, 541);
    }

    void geometry_arithmetic() {
        QFETCH(QRect, available);
        QFETCH(QRect, opening);
        QFETCH(QSize, minimum);
        QFETCH(QRect, current);
        QFETCH(QRect, kept);
        const QMargins frame(8, 31, 8, 8);
        QCOMPARE(opening_geometry(QSize(1140, 780), available, frame), opening);
        QCOMPARE(fitting_minimum(QSize(1000, 700), available, frame), minimum);
        QCOMPARE(kept_geometry(current, available, frame), kept);
    }

private:
    void start_app() {
        app_ = std::make_unique<SorvantaApp>(test::fake_services(engine_));
        app_->show();
        QVERIFY(settle(app_.get()));
    }

    // Both tabs, the cleaner's and the booster's.
    void verify_whole(const QString& when) {
        for (int tab = 0; tab < app_->tabs()->count(); ++tab) {
            app_->tabs()->setCurrentIndex(tab);
            QVERIFY(settle(app_.get()));
            const QStringList problems = squeezed_parts(*app_);
            QVERIFY2(problems.isEmpty(), qUtf8Printable(QStringLiteral("%1, tab %2:\n  %3")
                                                            .arg(when)
                                                            .arg(tab)
                                                            .arg(problems.join(QStringLiteral("\n  ")))));
        }
        app_->tabs()->setCurrentIndex(0);
    }

    std::shared_ptr<test::FakeEngine> engine_;
    std::unique_ptr<SorvantaApp> app_;
};

int main(int argc, char** argv) {
    const tools::OffscreenScreens screens(screen_list());
    if (!screens.ready()) {
        std::fprintf(stderr, "cannot write the offscreen screen list in the working folder\n");
        return 1;
    }
    QApplication app(argc, argv);
    WindowSizeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_size_test.moc"
