// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The index of the learner's word lists: each list's name, file and language, and the list
// in use. The first list is always the dictionary file; every other list is a file whose
// name the program makes (ListIndex::listFileName), never one taken from the list's name.
//
// The file, in UTF-8, one record a line, fields separated by tabs:
//     vorbly word lists 1
//     current <tab> FILE
//     list <tab> FILE <tab> LANGUAGE <tab> NAME        (one line for each list, in order)
namespace ListIndex {

inline constexpr char FileName[] = "vorblylists.txt";
inline constexpr char FirstListName[] = "My words";
inline constexpr char DefaultLanguage[] = "en-US";

struct Entry {
    QString name;
    QString fileName; // in the preferences folder
    QString language;

    bool operator==(const Entry &other) const
    {
        return name == other.name && fileName == other.fileName && language == other.language;
    }
};

struct Index {
    QList<Entry> entries;
    int current = 0; // row in entries of the list in use

    bool operator==(const Index &other) const
    {
        return entries == other.entries && current == other.current;
    }
};

// The index a file's bytes hold, or none when they are not a whole, valid index: an
// unknown header or record, a file name the program would not make, a language it does
// not know, an empty or untidy name, a file named twice, a first list other than the
// dictionary, or a list in use that is not listed.
std::optional<Index> parse(const QByteArray &bytes);
// The lines of the file for an index; parse() gives it back.
QStringList format(const Index &index);

// The index of a learner who has only the dictionary file.
Index firstOnly();

// The highest N of a list file: nine digits, all an int holds without overflow.
inline constexpr int MaxListNumber = 999999999;

// The dictionary file, or a file of the form vorblylist-N.txt, N from 2 to MaxListNumber
// without leading zeros: the only names the index may point to.
bool isListFileName(const QString &fileName);
// The number in a list file's name: 1 for the dictionary file, 0 for any other name.
int listNumber(const QString &fileName);
// The file of list number (2 to MaxListNumber; 1 or less is the dictionary file).
QString listFileName(int number);
// The name a list found without its index entry gets.
QString placeholderName(int number);

// A name as a list keeps it: one line, no tabs or control characters, no surrounding spaces.
QString tidyName(const QString &name);
// Names are told apart without regard to letter case: "Week 12" and "week 12" are one name.
bool sameName(const QString &a, const QString &b);

} // namespace ListIndex
