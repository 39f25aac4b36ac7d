#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include "cli/language.h"
#include "core/platform/program_folder.h"
#include "core/text/path_text.h"
#include "language.h"
#include "language_choice.h"
#include "language_qt.h"

namespace sorvanta {

namespace {

struct LoadedLanguage {
    std::string code = "en";
    QTranslator own;
    QTranslator qt;
    bool has_own = false;
    bool has_qt = false;
};

LoadedLanguage& loaded() {
    static LoadedLanguage language;
    return language;
}

QString system_language() {
    std::vector<std::string> languages;
    for (const QString& language : QLocale::system().uiLanguages()) {
        languages.push_back(language.toStdString());
    }
    return QString::fromStdString(display_language(languages, shipped_languages()));
}

// What the terminal asks the catalogue: the translation with the count filled in, or nothing.
std::string terminal_translation(const char* context, const char* text, const char* disambiguation, int count) {
    const LoadedLanguage& language = loaded();
    if (!language.has_own) {
        return {};
    }
    QString translation = language.own.translate(context, text, disambiguation, count);
    if (translation.isEmpty()) {
        return {};
    }
    if (count >= 0) {
        translation.replace(QStringLiteral("%Ln"), QLocale().toString(count));
        translation.replace(QStringLiteral("%n"), QString::number(count));
    }
    return translation.toStdString();
}

}  // namespace

void prepare_language(const std::string& code, std::ostream& err) {
    LoadedLanguage& language = loaded();
    const QString chosen = code.empty() ? system_language() : QString::fromStdString(code);
    language.code = chosen.toStdString();
    if (chosen != QLatin1String("en")) {
        const QString folder = QString::fromStdString(path_to_utf8(program_folder() / "translations"));
        const QString file = QStringLiteral("sorvanta_%1.qm").arg(chosen);
        language.has_own = language.own.load(file, folder);
        if (!language.has_own) {
            err << "sorvanta: the " << language.code << " translation (" << (folder + u'/' + file).toStdString()
                << ") could not be read; continuing in English\n";
            language.code = "en";
        } else {
            const QString qt_file = QStringLiteral("qtbase_%1.qm").arg(chosen);
            language.has_qt = language.qt.load(qt_file, folder) ||
                              language.qt.load(qt_file, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        }
    }
    QLocale::setDefault(language.code == "en" ? QLocale(QLocale::English, QLocale::UnitedStates)
                                              : QLocale(QString::fromStdString(language.code)));
    const QString decimal = QLocale().decimalPoint();
    cli::use_language({terminal_translation, decimal.isEmpty() ? U'.' : decimal.toUcs4().front()});
}

std::string current_language() { return loaded().code; }

void install_language() {
    LoadedLanguage& language = loaded();
    if (language.has_qt) {
        QCoreApplication::installTranslator(&language.qt);
    }
    if (language.has_own) {
        QCoreApplication::installTranslator(&language.own);
    }
    // Set from the language itself, not left to Qt's own catalogue, so a missing qtbase_ar.qm
    // cannot leave Arabic laid out left to right.
    QGuiApplication::setLayoutDirection(QLocale().textDirection());
}

}  // namespace sorvanta
