// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The language the interface is shown in: English or one it is translated to. The word
// list's language is a separate choice.
namespace InterfaceLanguage {

// The learner's choice, kept beside the speech settings: one line "interface=<code>", or
// none for the desktop's language.
inline constexpr char FileName[] = "language.txt";

// Every language the interface has, English first: en de fr es it pt nl.
const QStringList &codes();
// The language's own name for itself ("Deutsch"), for the chooser.
QString nativeName(const QString &code);

// The desktop's language: the first of LANGUAGE's colon list the interface has, else the
// first of LC_ALL, LC_MESSAGES and LANG that is set (C and POSIX are English), else English.
// A language the interface lacks is English.
using Environment = std::function<QString(const char *)>;
QString fromEnvironment(const Environment &environment);
QString fromEnvironment();

// The saved choice: a code from codes(), or empty for the desktop's language. A missing,
// unreadable or damaged file is the desktop's language.
QString load(const QString &path);
bool save(const QString &path, const QString &code, QString *error = nullptr);

// The language to show: the saved choice, or the desktop's.
QString resolve(const QString &saved, const Environment &environment);

// Installs the interface's and Qt's own translations for the language, once, before the
// first window; English installs none. A translation that is missing leaves its texts in
// English. Returns the language now in force.
QString install(const QString &code);

} // namespace InterfaceLanguage

// The language the interface is shown in now ("de"), for texts chosen by language such as
// the help text.
QString interfaceLanguage();
