// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The help text as stored: plain text whose lines end in carriage returns.
namespace HelpText {

QString stored();

// The same text with the line breaks a text widget expects (LF), and back.
QString toDisplay(const QString &text);
QString fromDisplay(const QString &text);

} // namespace HelpText
