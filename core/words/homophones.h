// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Our own table of common words that sound alike ("their", "there", "they're"), each with a
// sentence that tells it from the others: for English, the words a dictionary of meanings
// leaves out; for French, a few. Read from the program's resources on first use.
namespace Homophones {

// The table's groups for a language ("en-US" and "en-GB" share the English one); none for a
// language without a table.
QList<QStringList> groups(const QString &language);
// The table's sentence for word, or an empty text when the table does not have the word.
// Letter case and a typographic apostrophe (’) do not matter.
QString sentence(const QString &word, const QString &language);
bool contains(const QString &word, const QString &language);
// True when the table puts two different words in one group.
bool soundAlike(const QString &a, const QString &b, const QString &language);

} // namespace Homophones
