#include "ui/language_text.h"

#include <QCoreApplication>
#include <QByteArray>

#include <string>
#include <vector>

#include "ui/display_text.h"

namespace sorvanta::ui {

namespace {

// The translation of text, or nothing when the catalogue has none.
QString translation_of(std::string_view text) {
    const QByteArray source(text.data(), static_cast<qsizetype>(text.size()));
    const QString translated = QCoreApplication::translate("Engine", source.constData());
    return translated == QString::fromUtf8(source) ? QString() : translated;
}

// The pattern with %1...%9 replaced in one pass, so that a folder name holding "%2" stays as it is.
QString filled(const QString& pattern, const std::vector<std::string>& args) {
    QString text;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == QLatin1Char('%') && i + 1 < pattern.size() && pattern[i + 1] >= QLatin1Char('1') &&
            pattern[i + 1] <= QLatin1Char('9')) {
            const auto index = static_cast<std::size_t>(pattern[i + 1].unicode() - u'1');
            if (index < args.size()) {
                text += from_utf8(args[index]);
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

}  // namespace

QString engine_text(std::string_view text) {
    const QString translated = translation_of(text);
    return translated.isEmpty() ? from_utf8(text) : translated;
}

QString engine_text(const TextPattern& from, std::string_view text) {
    if (!from.pattern.empty()) {
        return filled(engine_text(from.pattern), from.args);
    }
    if (const QString whole = translation_of(text); !whole.isEmpty()) {
        return whole;
    }
    const std::size_t open = text.find(" (");
    if (open != std::string_view::npos && text.ends_with(')')) {
        if (const QString head = translation_of(text.substr(0, open)); !head.isEmpty()) {
            return head + from_utf8(text.substr(open));
        }
    }
    return from_utf8(text);
}

QString target_name(const CleanTarget& target) { return engine_text(target.name_from, target.name); }

QString target_description(const CleanTarget& target) {
    return engine_text(target.description_from, target.description);
}

}  // namespace sorvanta::ui
