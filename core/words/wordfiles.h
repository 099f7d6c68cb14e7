// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/io/textfile.h"

#include <QString>
#include <QStringList>

// The dictionary file and the user's word files: plain text, one word per line, read up to
// the first empty line. Words are kept exactly as they stand: no trimming, no change of
// letter case, duplicates kept.
namespace WordFiles {

inline constexpr char DictionaryFileName[] = "vorblydictionary.txt";

// Words typed or imported must have at least this many characters (Spelling::length).
inline constexpr int MinimumLength = 3;

struct Loaded {
    TextFile::Status status = TextFile::Status::Ok;
    QStringList words;
    QString error;   // for the user; empty when the file was read
    int removed = 0; // words dropped for being too short (imports only)

    bool ok() const { return status == TextFile::Status::Ok; }
};

bool isShortWord(const QString &word);
// Drops every word shorter than MinimumLength, keeping the order of the rest.
int removeShortWords(QStringList &words);

// The dictionary: every word as it stands, short ones included.
Loaded readDictionary(const QString &path, qint64 maxBytes = TextFile::DefaultMaxBytes);
// A word list of a language, read as the dictionary: a list that is that language's built-in
// set, unchanged, shares the set's words.
Loaded readWordList(const QString &path, const QString &language,
                    qint64 maxBytes = TextFile::DefaultMaxBytes);

// A word file chosen by the user: read as the dictionary, then without short words.
Loaded importWordFile(const QString &path, qint64 maxBytes = TextFile::DefaultMaxBytes);

// Replaces the file atomically with one word per line. On failure the old file stays as
// it was and error says why.
bool write(const QString &path, const QStringList &words, QString *error = nullptr);

} // namespace WordFiles
