// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/school/handedlist.h"

#include "core/words/wordfiles.h"

#include <QCoreApplication>

#include <algorithm>

namespace HandedLists {

namespace {

bool hasControl(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
               c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
}

} // namespace

HandedList cleaned(HandedList list)
{
    QString name;
    for (const QChar c : std::as_const(list.name).left(4 * MaxNameLength))
        if (c.category() != QChar::Other_Control)
            name.append(c);
    list.name = name.simplified().left(MaxNameLength);
    if (list.name.isEmpty())
        list.name = QCoreApplication::translate("HandedLists", "List %1").arg(list.id);
    list.language = list.language.left(32);
    if (hasControl(list.language))
        list.language.clear();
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

} // namespace HandedLists
