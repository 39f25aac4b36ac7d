// The terminal's and the window's texts through real catalogues: plural forms chosen by Qt's rules
// for Russian, Polish and Arabic (catalogues built from plural_forms_<code>.ts), sizes in the
// language's way, and the English forms when no catalogue has the text.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <string>

#include "cli/language.h"
#include "ui/display_text.h"

namespace sorvanta {
namespace {

QTranslator& catalogue() {
    static QTranslator translator;
    return translator;
}

void speak(const char* code) {
    ASSERT_TRUE(catalogue().load(QStringLiteral(SORVANTA_PLURAL_CATALOGUES "/plural_forms_%1.qm").arg(QLatin1String(code))));
    QLocale::setDefault(QLocale(QLatin1String(code)));
    cli::use_language({[](const char* context, const char* text, const char* disambiguation, int count) {
                           QString translation = catalogue().translate(context, text, disambiguation, count);
                           return translation.replace(QStringLiteral("%n"), QString::number(count)).toStdString();
                       },
                       U','});
}

std::string files(std::int64_t count) { return cli::counted("Terminal", "%n files", "%n file", count); }

TEST(PluralForms, RussianTakesOneFewOrMany) {
    speak("ru");
    for (const auto& [count, form] : {std::pair{1, "1 файл"}, {2, "2 файла"}, {4, "4 файла"}, {5, "5 файлов"},
                                      {11, "11 файлов"}, {12, "12 файлов"}, {21, "21 файл"}, {22, "22 файла"},
                                      {25, "25 файлов"}, {101, "101 файл"}, {111, "111 файлов"}}) {
        EXPECT_EQ(files(count), form) << count;
    }
}

TEST(PluralForms, PolishTakesOneFewOrMany) {
    speak("pl");
    for (const auto& [count, form] : {std::pair{1, "1 plik"}, {2, "2 pliki"}, {4, "4 pliki"}, {5, "5 plików"},
                                      {12, "12 plików"}, {21, "21 plików"}, {22, "22 pliki"}, {25, "25 plików"}}) {
        EXPECT_EQ(files(count), form) << count;
    }
}

TEST(PluralForms, ArabicTakesItsSixForms) {
    speak("ar");
    for (const auto& [count, form] : {std::pair{0, "0 ملف"}, {1, "ملف واحد"}, {2, "ملفان"}, {3, "3 ملفات"},
                                      {10, "10 ملفات"}, {11, "11 ملفًا"}, {99, "99 ملفًا"}, {100, "100 ملف"},
                                      {102, "102 ملف"}, {103, "103 ملفات"}}) {
        EXPECT_EQ(files(count), form) << count;
    }
}

TEST(PluralForms, EnglishFormsStandWhereNoCatalogueHasTheText) {
    cli::use_language({});
    EXPECT_EQ(files(1), "1 file");
    EXPECT_EQ(files(0), "0 files");
    EXPECT_EQ(files(1204), "1204 files");
}

TEST(Sizes, EachLanguageWritesItsOwnSeparatorAndDigits) {
    constexpr std::int64_t SIZE = 1288490189;  // 1.2 GB
    cli::use_language({});
    EXPECT_EQ(cli::size_text(SIZE), "1.2 GB");
    EXPECT_EQ(cli::size_text(0), "0 B");
    cli::use_language({{}, U','});
    EXPECT_EQ(cli::size_text(SIZE), "1,2 GB");
    EXPECT_EQ(cli::size_text(1536), "1,5 KB");
    for (const auto& [code, text] : {std::pair{"en", "1.2 GB"}, {"de", "1,2 GB"}, {"fr", "1,2 GB"},
                                     {"ar", "١٫٢ GB"}, {"ja", "1.2 GB"}}) {
        QLocale::setDefault(QLocale(QLatin1String(code)));
        EXPECT_EQ(ui::size_text(SIZE).toStdString(), text) << code;
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(ui::counted("TargetListModel", "%Ln items", "%Ln item", 1204).toStdString(), "1,204 items");
    EXPECT_EQ(ui::counted("TargetListModel", "%Ln items", "%Ln item", 1).toStdString(), "1 item");
}

}  // namespace
}  // namespace sorvanta
