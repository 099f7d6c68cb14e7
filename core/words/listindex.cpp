// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/words/listindex.h"

#include "core/io/textfile.h"
#include "core/words/builtinsets.h"
#include "core/words/wordfiles.h"

#include <QSet>

#include <algorithm>

namespace {

// The first line must equal this exactly, or parse rejects the whole file.
const QString Header = QStringLiteral("vorbly word lists 1");
const QString CurrentTag = QStringLiteral("current");
const QString ListTag = QStringLiteral("list");
const QChar Tab = u'\t';

QString dictionaryFileName()
{
    return QLatin1String(WordFiles::DictionaryFileName);
}

} // namespace

namespace ListIndex {

std::optional<Index> parse(const QByteArray &bytes)
{
    const QStringList lines = TextFile::decodeLines(bytes);
    if (lines.isEmpty() || lines.first() != Header)
        return std::nullopt;

    Index index;
    QSet<QString> files;
    std::optional<QString> current;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(Tab);
        // A second "current" line, or one without exactly two fields, falls through to the list
        // check and makes the whole file invalid.
        if (fields.first() == CurrentTag && fields.size() == 2 && !current) {
            current = fields.at(1);
            continue;
        }
        if (fields.first() != ListTag || fields.size() != 4)
            return std::nullopt;
        // The record's columns are FILE, LANGUAGE, NAME at fields 1 to 3, while Entry is ordered
        // name, file, language. Exactly four fields means NAME cannot contain a tab.
        Entry entry{fields.at(3), fields.at(1), fields.at(2)};
        if (!isListFileName(entry.fileName) || files.contains(entry.fileName) ||
            !BuiltInSets::hasSet(entry.language) || entry.name.isEmpty() ||
            tidyName(entry.name) != entry.name)
            return std::nullopt;
        // The dictionary file is the first list, and only the first.
        if ((index.entries.isEmpty()) != (entry.fileName == dictionaryFileName()))
            return std::nullopt;
        files.insert(entry.fileName);
        index.entries.append(entry);
    }
    if (index.entries.isEmpty())
        return std::nullopt;
    // Without a "current" line, current keeps its default of 0, the dictionary list.
    if (current) {
        const auto found = std::find_if(index.entries.cbegin(), index.entries.cend(),
                                        [&](const Entry &e) { return e.fileName == *current; });
        if (found == index.entries.cend())
            return std::nullopt;
        index.current = int(found - index.entries.cbegin());
    }
    return index;
}

QStringList format(const Index &index)
{
    QStringList lines{Header};
    // An out-of-range current writes no "current" line, so parsing the result gives current 0.
    if (index.current >= 0 && index.current < index.entries.size())
        lines.append(CurrentTag + Tab + index.entries.at(index.current).fileName);
    for (const Entry &entry : index.entries)
        lines.append(ListTag + Tab + entry.fileName + Tab + entry.language + Tab + entry.name);
    return lines;
}

Index firstOnly()
{
    // One entry in Entry's member order (name, file, language), and current row 0.
    return {{{QLatin1String(FirstListName), dictionaryFileName(), QLatin1String(DefaultLanguage)}},
            0};
}

// Examples: "vorblylist-12.txt" gives 12, while "vorblylist-012.txt", "vorblylist-.txt" and
// "vorblylist-1.txt" give 0, so only the dictionary file gives 1. At most nine digits keeps the
// value at or below 999999999, inside an int.
int listNumber(const QString &fileName)
{
    if (fileName == dictionaryFileName())
        return 1;
    static const QString prefix = QStringLiteral("vorblylist-");
    static const QString suffix = QStringLiteral(".txt");
    if (!fileName.startsWith(prefix) || !fileName.endsWith(suffix))
        return 0;
    const QStringView digits =
        QStringView(fileName).mid(prefix.size(), fileName.size() - prefix.size() - suffix.size());
    if (digits.isEmpty() || digits.size() > 9 || digits.front() == u'0')
        return 0;
    // Only ASCII digits pass, so a sign, a space or any other character makes the name invalid
    // before toInt runs.
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return 0;
    }
    const int number = digits.toInt();
    return number >= 2 ? number : 0;
}

bool isListFileName(const QString &fileName)
{
    return listNumber(fileName) > 0;
}

QString listFileName(int number)
{
    // Any number of 1 or less gives the dictionary file; there is no upper check here.
    if (number <= 1)
        return dictionaryFileName();
    return QStringLiteral("vorblylist-%1.txt").arg(number);
}

QString placeholderName(int number)
{
    if (number <= 1)
        return QLatin1String(FirstListName);
    return QStringLiteral("Word list %1").arg(number);
}

// Each control character (tab and line feed included) and each line or paragraph separator becomes
// a space, and then the ends are trimmed while inner runs stay: "a\t\tb " gives "a  b". parse
// rejects any name this would change.
QString tidyName(const QString &name)
{
    QString tidy = name;
    for (QChar &c : tidy) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return tidy.trimmed();
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace ListIndex
