// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <optional>

class QSqlDatabase;

// The teacher's questions to a school's database, and the one thing a teacher writes there: a
// list handed out to a class. Every value is bound. The server's row-level rules decide what
// a login may read; these queries ask only for what the window shows. Each answers nothing
// (with the server's reason in error) when the database failed.
namespace ClassQueries {

// Rows of the most-missed table at most.
inline constexpr int MostMissedShown = 20;
// The different wrong spellings kept for a missed word at most, the most often typed first.
inline constexpr int TypedShown = 8;
// Days back the most-missed words are counted over, today included.
inline constexpr int MissedDays = 28;
// Words a list handed out may hold at most: a class spells a week's list, not a dictionary,
// and every learner's computer fetches it.
inline constexpr int MaxHandedWords = 5000;

struct SchoolClass {
    qint64 id = 0;
    QString name;

    bool operator==(const SchoolClass &other) const { return id == other.id && name == other.name; }
};

struct LearnerFigures {
    QString login;
    QString name;
    int wordsThisWeek = 0;
    int rightAtFirstTry = 0; // of the words this week
    QDateTime lastPlayed;    // in UTC; invalid when the learner never played
};

struct MissedWord {
    QString word;
    int misses = 0;
    QStringList typed; // the wrong spellings, the most often typed first
};

// What the class window shows of one class.
struct ClassFigures {
    qint64 classId = 0;
    QVector<LearnerFigures> learners;
    QVector<MissedWord> missed;
    QString error; // empty when every figure was read
};

// A word list as a teacher hands it to a class.
struct HandedList {
    qint64 classId = 0;
    QString name;
    QString language;
    QStringList words;
    QDate due; // none when null
};

// The Monday of today's week.
QDate weekStart(QDate today);

// Whether the login belongs to the teachers' group.
std::optional<bool> isTeacher(const QSqlDatabase &db, QString *error);
// The classes the login teaches, by name.
std::optional<QVector<SchoolClass>> classes(const QSqlDatabase &db, QString *error);
// Each learner of the class, by name: the words of the week from Monday to today (the
// learner's own dates) and when they last played.
std::optional<QVector<LearnerFigures>> learners(const QSqlDatabase &db, qint64 classId, QDate today,
                                                QString *error);
// The class's words most often not spelled right at the first try, from `days` days before
// today, with what was typed for them.
std::optional<QVector<MissedWord>> mostMissed(const QSqlDatabase &db, qint64 classId, QDate today,
                                              int days, int limit, QString *error);
ClassFigures figures(const QSqlDatabase &db, qint64 classId, QDate today);

// Every answer of the class's learners as CSV, written atomically to path; stops (false)
// when stop is set.
bool exportCsv(const QSqlDatabase &db, qint64 classId, const QString &path, QString *error,
               const std::atomic<bool> *stop = nullptr);

// The words of a list as it may be handed out: without words too short or too long to spell
// and without words holding control characters, in their order. None, with the reason for
// the teacher in error, when no word is left or more than MaxHandedWords are.
std::optional<QStringList> cleanWords(const QStringList &words, QString *error);
// Stores the list for its class, its words cleaned; false with the reason in error.
bool handOut(const QSqlDatabase &db, const HandedList &list, QString *error);

} // namespace ClassQueries

Q_DECLARE_METATYPE(ClassQueries::SchoolClass)
Q_DECLARE_METATYPE(ClassQueries::ClassFigures)
Q_DECLARE_METATYPE(ClassQueries::HandedList)
