// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/words/wordfiles.h"

#include "core/words/defaultwords.h"
#include "core/words/spelling.h"

namespace WordFiles {

bool isShortWord(const QString &word)
{
    return Spelling::length(word) < MinimumLength;
}

int removeShortWords(QStringList &words)
{
    return int(words.removeIf(isShortWord));
}

Loaded readDictionary(const QString &path, qint64 maxBytes)
{
    TextFile::BytesResult file = TextFile::readBytes(path, maxBytes);
    Loaded loaded;
    loaded.status = file.status;
    loaded.error = file.error;
    if (!loaded.ok())
        return loaded;
    // Most lists are the default set as it was first saved: those share the built-in set's
    // words rather than make 60,000 of their own.
    if (isDefaultWordSetFile(file.bytes))
        loaded.words = defaultWordSet();
    else
        loaded.words =
            TextFile::decodeLines(std::move(file.bytes), TextFile::Lines::BeforeFirstEmpty);
    return loaded;
}

Loaded importWordFile(const QString &path, qint64 maxBytes)
{
    Loaded loaded = readDictionary(path, maxBytes);
    loaded.removed = removeShortWords(loaded.words);
    return loaded;
}

bool write(const QString &path, const QStringList &words, QString *error)
{
    return TextFile::write(path, words, error);
}

} // namespace WordFiles
