// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/i18n/interfacelanguage.h"

#include "core/io/textfile.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The code of the language with no translations, used as the default and as the fallback for any
// unknown language.
const QString English = QStringLiteral("en");

// Holds the language in force: English until install() changes it, and read by
// interfaceLanguage().
QString &current()
{
    static QString language = English;
    return language;
}

// "de_DE.UTF-8@euro" -> "de"; "C" and "POSIX" (with any codeset) -> "en"; a language the
// interface lacks -> empty.
QString languageOf(QString locale)
{
    // Codeset and modifier go first, so "C.UTF-8" is compared as "C" and "de_DE.UTF-8@euro" as
    // "de_DE".
    locale = locale.section(u'.', 0, 0).section(u'@', 0, 0);
    if (locale == QLatin1String("C") || locale == QLatin1String("POSIX"))
        return English;
    // Territory is cut at "_" or "-" and case is lowered, so "pt-BR" and "PT_br" both give "pt".
    const QString language = locale.section(u'_', 0, 0).section(u'-', 0, 0).toLower();
    return InterfaceLanguage::codes().contains(language) ? language : QString();
}

} // namespace

namespace InterfaceLanguage {

const QStringList &codes()
{
    // The order here must match the names in nativeName(), which are looked up by the same index.
    static const QStringList all = {
        QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
        QStringLiteral("it"), QStringLiteral("pt"), QStringLiteral("nl")};
    return all;
}

QString nativeName(const QString &code)
{
    static const QStringList names = {QStringLiteral("English"),   QStringLiteral("Deutsch"),
                                      QStringLiteral("Français"),  QStringLiteral("Español"),
                                      QStringLiteral("Italiano"),  QStringLiteral("Português"),
                                      QStringLiteral("Nederlands")};
    // An unknown code has no index and gets an empty name.
    const qsizetype index = codes().indexOf(code);
    return index < 0 ? QString() : names.at(index);
}

QString fromEnvironment(const Environment &environment)
{
    // LANGUAGE entries are tried in order, and any the interface lacks are skipped.
    const QStringList preferred = environment("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    for (const QString &entry : preferred) {
        const QString language = languageOf(entry);
        if (!language.isEmpty())
            return language;
    }
    // Unlike LANGUAGE, the first variable that is set decides even when its language is missing:
    // LC_ALL=ja_JP with LANG=de_DE gives English.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString locale = environment(name);
        if (!locale.isEmpty()) {
            const QString language = languageOf(locale);
            return language.isEmpty() ? English : language;
        }
    }
    return English;
}

QString fromEnvironment()
{
    return fromEnvironment([](const char *name) { return qEnvironmentVariable(name); });
}

// Reads at most 4096 bytes; any read failure gives an empty result, which resolve() treats as the
// desktop's language.
QString load(const QString &path)
{
    // One short line; anything larger is not this file.
    const TextFile::ReadResult read = TextFile::read(path, 4096);
    if (read.status != TextFile::Status::Ok)
        return {};
    // The first line whose trimmed key is "interface" decides and later lines are ignored; "
    // interface = de " gives "de", and an unknown code gives empty.
    for (const QString &line : read.lines) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0 || line.left(equals).trimmed() != QLatin1String("interface"))
            continue;
        const QString code = line.mid(equals + 1).trimmed();
        return codes().contains(code) ? code : QString();
    }
    return {};
}

bool save(const QString &path, const QString &code, QString *error)
{
    // The code is written as given; load() rejects a code that is not in codes() when it reads the
    // file back.
    return TextFile::write(path, {QStringLiteral("interface=") + code}, error);
}

QString resolve(const QString &saved, const Environment &environment)
{
    // An empty or unknown saved code falls through to the environment.
    return codes().contains(saved) ? saved : fromEnvironment(environment);
}

QString install(const QString &code)
{
    // Those of an earlier call go first, so that only one language is ever in force.
    static QList<QTranslator *> installed;
    for (QTranslator *translator : std::as_const(installed)) {
        // Each translator is removed from the application before it is deleted, so none stays
        // installed after it is freed.
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installed.clear();

    // The language is set before any translation loads, so the returned code is the chosen one
    // even when neither translation is found.
    current() = codes().contains(code) ? code : English;
    if (current() == English)
        return English;
    // Takes ownership: a translator is kept only if it both loaded and installed, and is deleted
    // otherwise.
    auto add = [](QTranslator *translator, bool loaded) {
        if (loaded && QCoreApplication::installTranslator(translator))
            installed.append(translator);
        else
            delete translator;
    };
    // Qt's own texts (dialog buttons, file and print dialogs), from Debian's translations;
    // the locale finds qtbase_pt_BR for "pt".
    auto *qt = new QTranslator;
    add(qt, qt->load(QLocale(current()), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    auto *own = new QTranslator;
    // The interface's own translation comes from the application's resources as vorbly_<code>.
    add(own, own->load(QStringLiteral(":/i18n/vorbly_") + current()));
    return current();
}

} // namespace InterfaceLanguage

QString interfaceLanguage()
{
    return current();
}
