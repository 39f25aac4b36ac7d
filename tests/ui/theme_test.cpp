#include <QApplication>
#include <QtTest>

#include "ui/display_text.h"
#include "ui/theme.h"

using sorvanta::ui::Theme;

class ThemeTest : public QObject {
    Q_OBJECT

private slots:
    void safety_colors_data() {
        QTest::addColumn<QString>("safety_text");
        QTest::addColumn<QString>("color");
        QTest::newRow("safe") << "Safe" << "#10B981";
        QTest::newRow("recommended") << "Recommended" << "#3B82F6";
        QTest::newRow("caution") << "Caution" << "#F59E0B";
        QTest::newRow("unknown text falls back to primary") << "Dangerous" << QString::fromLatin1(Theme::PRIMARY);
        QTest::newRow("empty text falls back to primary") << "" << QString::fromLatin1(Theme::PRIMARY);
    }

    void safety_colors() {
        QFETCH(QString, safety_text);
        QFETCH(QString, color);
        const QByteArray text = safety_text.toUtf8();
        QCOMPARE(QString::fromLatin1(Theme::safety_color(std::string_view(text.constData(), text.size()))), color);
    }

    void style_sheet_names_every_colour_by_value() {
        const QString sheet = Theme::style_sheet();
        QVERIFY(!sheet.contains(QLatin1Char('@')));
        QVERIFY(sheet.contains(QStringLiteral("#0F172A")));
        QVERIFY(sheet.contains(QStringLiteral("#7C3AED")));
    }

    void loading_sets_the_dark_palette_and_body_font() {
        Theme::load(*qApp);
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(Theme::BG_DARK));
        QCOMPARE(QApplication::palette().color(QPalette::Highlight), QColor(Theme::PRIMARY));
        QCOMPARE(QApplication::font().family(), QStringLiteral("Segoe UI"));
        QCOMPARE(QApplication::font().pointSize(), Theme::FONT_BODY.point_size);
        QCOMPARE(Theme::log_font().family(), QStringLiteral("Consolas"));
        QCOMPARE(qApp->styleSheet(), Theme::style_sheet());
    }

    void ampersands_show_as_written() {
        QCOMPARE(Theme::shown_as_written(QStringLiteral("Safe & Recommended Only")),
                 QStringLiteral("Safe && Recommended Only"));
    }

    void thousands_separators_data() {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << qint64{1} << "1";
        QTest::newRow("three digits") << qint64{999} << "999";
        QTest::newRow("four digits") << qint64{1000} << "1,000";
        QTest::newRow("seven digits") << qint64{1234567} << "1,234,567";
        QTest::newRow("negative") << qint64{-48213} << "-48,213";
    }

    void thousands_separators() {
        QFETCH(qint64, value);
        QFETCH(QString, text);
        QCOMPARE(sorvanta::ui::with_thousands(value), text);
    }
};

QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
