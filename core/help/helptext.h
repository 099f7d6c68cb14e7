// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The help text as stored: plain text whose lines end in carriage returns.
namespace HelpText {

// The English text.
QString stored();

// The text in a language, named by its code ("de") or a locale name ("de_AT.UTF-8", "pt-BR");
// English for a language the help is not written in.
QString stored(const QString &language);

// The codes of the languages the help is written in, "en" first.
QStringList languages();

// The same text with the line breaks a text widget expects (LF), and back.
QString toDisplay(const QString &text);
QString fromDisplay(const QString &text);

} // namespace HelpText
