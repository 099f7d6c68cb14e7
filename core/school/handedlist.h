// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// A word list the learner's teacher handed to the class, as read from the school's server.
// It is shown beside the learner's own lists, never written among them.
struct HandedList {
    qint64 id = 0;
    QString name;
    QString language;
    QStringList words;
    // Null when none was given.
    QDate due;

    bool operator==(const HandedList &other) const
    {
        return id == other.id && name == other.name && language == other.language &&
               words == other.words && due == other.due;
    }
    bool operator!=(const HandedList &other) const { return !(*this == other); }
};
Q_DECLARE_METATYPE(HandedList)

namespace HandedLists {

// No more words are taken from one list (a larger one is cut there).
inline constexpr int MaxWords = 1000000;
// The longest name shown.
inline constexpr int MaxNameLength = 100;

// The list as the server sent it, cleaned by the rules of an imported word file: words with
// control characters, shorter than WordFiles::MinimumLength or longer than
// WordFiles::MaximumLength left out; at most MaxWords. The name loses its control characters
// and is bounded too.
HandedList cleaned(HandedList list);

// The name the list chooser shows: "Week 12 (from your teacher)".
QString shownName(const HandedList &list);

// The lists last read from the school's server, kept beside the learner's lists so that a
// start without the server shows them too, with the one in use (0: none).
//
// The file, in UTF-8, one record a line, fields separated by tabs (no cleaned name, language
// or word holds a tab or a line break):
//     vorbly handed lists 1
//     in use <tab> ID
//     list <tab> ID <tab> LANGUAGE <tab> DUE (yyyy-MM-dd or empty) <tab> NAME
//     WORD                              (one line for each word of the list above)
inline constexpr char CacheFileName[] = "vorblyhandedlists.txt";

struct Cache {
    QVector<HandedList> lists;
    qint64 inUse = 0;
};

QStringList format(const Cache &cache);
// The cache the lines hold, each list cleaned again; none when they are not a whole, valid
// cache.
std::optional<Cache> parse(const QStringList &lines);

} // namespace HandedLists
