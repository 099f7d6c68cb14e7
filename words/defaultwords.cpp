// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/defaultwords.h"

#include <QFile>

QStringList splitWordSet(const QByteArray &text)
{
    QStringList words;
    if (text.isEmpty())
        return words;
    words.reserve(text.count('\r') + 1);
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = text.indexOf('\r', start);
        words.append(
            QString::fromLatin1(text.constData() + start, (end < 0 ? text.size() : end) - start));
        if (end < 0)
            break;
        start = end + 1;
    }
    return words;
}

QStringList defaultWordSet()
{
    // The set never changes during a run: split it once and share the result.
    static const QStringList words = [] {
        QFile file(QStringLiteral(":/words/words.txt"));
        return file.open(QIODevice::ReadOnly) ? splitWordSet(file.readAll()) : QStringList();
    }();
    return words;
}
