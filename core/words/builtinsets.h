// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The word sets built into the program, one for each language the game offers: words of 3
// or more letters in NFC, one spelling each, in ascending code point order. Languages are
// named by codes "en-US", "en-GB", "de", "fr", "es", "it", "pt" and "nl".
namespace BuiltInSets {

// The language of a list that names none, and of the desktop when it names none with a set.
inline constexpr char Fallback[] = "en-US";

struct Language {
    QString code;
    QString name; // in English: "German"
};

// The language's name in the interface's language.
QString displayName(const Language &language);

// Every language with a set, en-US first.
QList<Language> languages();
bool hasSet(const QString &language);

// The set of a language, the en-US set for a language without one. Each set is read on its
// first use only, and its words share one block of text for the rest of the run.
QStringList words(const QString &language);

// A few three-letter words of the language, for a list that has none at Easy.
QStringList easyWords(const QString &language);

// True when bytes are the language's set as a word file holds it, one word per line: a
// saved list that nobody changed, which can then share the built-in set's storage.
bool isBuiltInSetFile(const QByteArray &bytes, const QString &language);

// The language of the desktop, from LC_ALL, then LC_MESSAGES, then LANG (the first that is
// set and not empty, as POSIX orders them): "de_DE.UTF-8" is "de", "en_GB" "en-GB", any
// other English "en-US". The C locale, no setting and a language without a set give "en-US".
QString languageForEnvironment();

} // namespace BuiltInSets
