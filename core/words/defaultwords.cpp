// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/words/defaultwords.h"

#include <QResource>

#include <algorithm>
#include <cstring>

namespace {

// The words of the stored set as strings that refer into text, its Latin-1 bytes widened,
// instead of owning a copy each: text must outlive them. Latin-1 widens one byte to one
// character, so the separators lie at the same places in both.
QStringList wordsReferringInto(const QString &text, const QByteArray &bytes)
{
    QStringList words;
    if (bytes.isEmpty())
        return words;
    // Words of the set average about nine letters.
    words.reserve(bytes.size() / 8);
    const char *const begin = bytes.constData();
    const char *const end = begin + bytes.size();
    const char *word = begin;
    for (;;) {
        const auto *separator =
            static_cast<const char *>(std::memchr(word, '\r', size_t(end - word)));
        const char *const stop = separator ? separator : end;
        words.append(QString::fromRawData(text.constData() + (word - begin), stop - word));
        if (!separator)
            break;
        word = separator + 1;
    }
    return words;
}

// The set as stored: words separated by CR. The resource is stored uncompressed, so this
// copies nothing.
QByteArray storedWordSet()
{
    return QResource(QStringLiteral(":/words/words.txt")).uncompressedData();
}

} // namespace

QStringList defaultWordSet()
{
    // The set never changes during a run: it is widened once into one block of text that
    // lives to the end, and the words refer into it, which spares start-up 60,000 small
    // allocations.
    static const QStringList words = [] {
        const QByteArray bytes = storedWordSet();
        static const QString *const text = new QString(QString::fromLatin1(bytes));
        return wordsReferringInto(*text, bytes);
    }();
    return words;
}

bool isDefaultWordSetFile(const QByteArray &bytes)
{
    // The stored set with each CR a line feed, and one more after the last word.
    const QByteArray stored = storedWordSet();
    if (stored.isEmpty() || bytes.size() != stored.size() + 1 || !bytes.endsWith('\n'))
        return false;
    char block[4096];
    for (qsizetype at = 0; at < stored.size(); at += qsizetype(sizeof block)) {
        const qsizetype n = std::min(qsizetype(sizeof block), stored.size() - at);
        const char *from = stored.constData() + at;
        std::transform(from, from + n, block, [](char c) { return c == '\r' ? '\n' : c; });
        if (std::memcmp(block, bytes.constData() + at, size_t(n)) != 0)
            return false;
    }
    return true;
}
