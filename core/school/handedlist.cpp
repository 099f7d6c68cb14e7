// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/school/handedlist.h"

#include "core/words/wordfiles.h"

#include <QCoreApplication>

#include <algorithm>

namespace HandedLists {

namespace {

bool hasControl(const QString &text)
{
    // Format characters count too, such as a zero-width joiner or a right-to-left mark, and so do
    // the Unicode line and paragraph separators; tabs and line breaks are Other_Control, which
    // keeps them out of the cache's tab-separated lines.
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
               c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
}

} // namespace

HandedList cleaned(HandedList list)
{
    QString name;
    // At most 400 characters are scanned, which bounds the work on a huge name before it is cut to
    // 100; here only Other_Control is dropped, so tabs go and simplified() then folds runs of
    // spaces.
    for (const QChar c : std::as_const(list.name).left(4 * MaxNameLength))
        if (c.category() != QChar::Other_Control)
            name.append(c);
    list.name = name.simplified().left(MaxNameLength);
    // A name left empty becomes "List 7" for list 7.
    if (list.name.isEmpty())
        list.name = QCoreApplication::translate("HandedLists", "List %1").arg(list.id);
    list.language = list.language.left(32);
    // A language holding any control character is cleared outright, not stripped.
    if (hasControl(list.language))
        list.language.clear();
    // The cut comes before removeIf, so a longer list keeps at most MaxWords, fewer when some are
    // left out.
    if (list.words.size() > MaxWords)
        list.words.resize(MaxWords);
    list.words.removeIf([](const QString &word) {
        return WordFiles::isLongWord(word) || hasControl(word) || WordFiles::isShortWord(word);
    });
    return list;
}

QString shownName(const HandedList &list)
{
    return QCoreApplication::translate("HandedLists", "%1 (from your teacher)").arg(list.name);
}

namespace {

const QString CacheHeader = QStringLiteral("vorbly handed lists 1");
const QString InUseRecord = QStringLiteral("in use");
const QString ListRecord = QStringLiteral("list");
const QString DueFormat = QStringLiteral("yyyy-MM-dd");

} // namespace

QStringList format(const Cache &cache)
{
    // The header and in-use lines, plus one list line and the words of each list: lists of 3 and 5
    // words reserve 2 + 4 + 6 = 12.
    qsizetype size = 2;
    for (const HandedList &list : cache.lists)
        size += 1 + list.words.size();
    QStringList lines;
    lines.reserve(size);
    lines.append(CacheHeader);
    lines.append(InUseRecord + u'\t' + QString::number(cache.inUse));
    for (const HandedList &list : cache.lists) {
        // A null due date is written as an empty field, which parse reads back as null.
        lines.append(QStringList{ListRecord, QString::number(list.id), list.language,
                                 list.due.isValid() ? list.due.toString(DueFormat) : QString(),
                                 list.name}
                         .join(u'\t'));
        lines.append(list.words);
    }
    return lines;
}

std::optional<Cache> parse(const QStringList &lines)
{
    // Any malformed line rejects the whole cache; no part of it is kept.
    if (lines.size() < 2 || lines.at(0) != CacheHeader)
        return std::nullopt;
    const QStringList inUse = lines.at(1).split(u'\t');
    bool ok = false;
    Cache cache;
    if (inUse.size() != 2 || inUse.at(0) != InUseRecord)
        return std::nullopt;
    cache.inUse = inUse.at(1).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    const QString listStart = ListRecord + u'\t';
    for (qsizetype i = 2; i < lines.size();) {
        const QStringList fields = lines.at(i).split(u'\t');
        if (fields.size() != 5 || fields.at(0) != ListRecord)
            return std::nullopt;
        HandedList list;
        list.id = fields.at(1).toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        list.language = fields.at(2);
        if (!fields.at(3).isEmpty()) {
            list.due = QDate::fromString(fields.at(3), DueFormat);
            if (!list.due.isValid())
                return std::nullopt;
        }
        list.name = fields.at(4);
        qsizetype end = ++i;
        // A list's words run to the next line beginning "list" and a tab; no cleaned word holds a
        // tab, so no word can end a list early.
        while (end < lines.size() && !lines.at(end).startsWith(listStart))
            ++end;
        list.words = lines.mid(i, end - i);
        i = end;
        // Lists read from the file are cleaned again and so obey the same limits as those from the
        // server.
        cache.lists.append(cleaned(std::move(list)));
    }
    return cache;
}

} // namespace HandedLists
