// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QDateTime;
class QPrinter;

// Prints the help text on a nominal page of 540 x 720 points: one text block per page and a
// footer with the page number and the time and date on every page.
namespace HelpPrinter {

// The system's short time, ", ", and its short date of that moment.
QString timeAndDate(const QDateTime &moment);

// Prints `text` (lines ending in carriage returns) on a printer that is already set up.
// False when the job could not be started or failed.
bool print(QPrinter &printer, const QString &text, const QString &timeAndDate);

// Lets the user choose a printer and prints `text` on it, every page stamped with the
// moment of the call; tells the user when the job fails. Nothing is printed on Cancel.
void askAndPrint(const QString &text);

} // namespace HelpPrinter
