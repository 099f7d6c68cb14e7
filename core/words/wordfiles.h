// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/io/textfile.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The dictionary file and the user's word files: plain text, one word per line, read up to
// the first empty line. Words are kept exactly as they stand: no trimming, no change of
// letter case, duplicates kept. A line may carry a sentence with the word after a tab
// ("their<TAB>They packed their bags."), which is kept with the word.
namespace WordFiles {

inline constexpr char DictionaryFileName[] = "vorblydictionary.txt";

// Words typed or imported must have at least this many characters (Spelling::length).
inline constexpr int MinimumLength = 3;
// No word of a list is longer (in UTF-16 code units): a longer one is no word to spell, and
// a line of megabytes would stall every view that shows it.
inline constexpr int MaximumLength = 100;
// A larger file is refused rather than read: a million words take a tenth of it.
inline constexpr qint64 MaxFileBytes = 32 * 1024 * 1024;

struct Loaded {
    TextFile::Status status = TextFile::Status::Ok;
    QStringList words;
    // The sentence after the word, for the lines that carry one.
    QHash<QString, QString> sentences;
    QString error;    // for the user; empty when the file was read
    int removed = 0;  // words dropped for being too short (imports only)
    int tooLong = 0;  // words left out for being longer than MaximumLength
    bool cut = false; // the file goes on after an empty line, which ends the list
    TextFile::Encoding encoding = TextFile::Encoding::Utf8;

    bool ok() const { return status == TextFile::Status::Ok; }
    // The file holds more than the words read, or in another encoding than the one written:
    // written back, it would lose words or change their bytes.
    bool partial() const { return tooLong > 0 || cut || encoding != TextFile::Encoding::Utf8; }
};

bool isShortWord(const QString &word);
bool isLongWord(const QString &word);
// Drops every word shorter than MinimumLength, keeping the order of the rest.
int removeShortWords(QStringList &words);

// The dictionary: every word as it stands, short ones included, long ones left out.
Loaded readDictionary(const QString &path, qint64 maxBytes = MaxFileBytes);
// A word list of a language, read as the dictionary: a list that is that language's built-in
// set, unchanged, shares the set's words. A link in the list's place is refused: the lists
// are the program's own files.
Loaded readWordList(const QString &path, const QString &language, qint64 maxBytes = MaxFileBytes);

// A word file chosen by the user: read as the dictionary, then without short words.
Loaded importWordFile(const QString &path, qint64 maxBytes = MaxFileBytes);

// The lines of a word file: each word, and a tab and its sentence when it has one.
QStringList lines(const QStringList &words, const QHash<QString, QString> &sentences);

// Replaces the file atomically with one word per line. On failure the old file stays as
// it was and error says why.
bool write(const QString &path, const QStringList &words, QString *error = nullptr);
// As write(), for the program's own list files: never through a link.
bool writeList(const QString &path, const QStringList &words, QString *error = nullptr);

} // namespace WordFiles
