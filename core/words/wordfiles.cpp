// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/words/wordfiles.h"

#include "core/words/builtinsets.h"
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
    return readWordList(path, QLatin1String(BuiltInSets::Fallback), maxBytes);
}

Loaded readWordList(const QString &path, const QString &language, qint64 maxBytes)
{
    TextFile::BytesResult file = TextFile::readBytes(path, maxBytes);
    Loaded loaded;
    loaded.status = file.status;
    loaded.error = file.error;
    if (!loaded.ok())
        return loaded;
    // Most lists are a built-in set as it was first saved: those share the set's words
    // rather than make tens of thousands of their own.
    if (BuiltInSets::isBuiltInSetFile(file.bytes, language))
        loaded.words = BuiltInSets::words(language);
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
