// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/wordfiles.h"

namespace WordFiles {

bool isShortWord(const QString &word)
{
    // Length is counted in QString units, that is, UTF-16 code units.
    return word.size() < MinimumLength;
}

int removeShortWords(QStringList &words)
{
    // Returns how many words were removed; the remaining words keep their order.
    return int(words.removeIf(isShortWord));
}

Loaded readDictionary(const QString &path, qint64 maxBytes)
{
    // Reading stops at the first empty line. The words are kept only when the read succeeded;
    // otherwise only the status and error are passed on.
    TextFile::ReadResult read = TextFile::read(path, maxBytes, TextFile::Lines::BeforeFirstEmpty);
    Loaded loaded;
    loaded.status = read.status;
    loaded.error = read.error;
    if (loaded.ok())
        loaded.words = std::move(read.lines);
    return loaded;
}

Loaded importWordFile(const QString &path, qint64 maxBytes)
{
    Loaded loaded = readDictionary(path, maxBytes);
    // An import is a dictionary read followed by removal of short words, with their number
    // recorded in removed.
    loaded.removed = removeShortWords(loaded.words);
    return loaded;
}

bool write(const QString &path, const QStringList &words, QString *error)
{
    return TextFile::write(path, words, error);
}

} // namespace WordFiles
