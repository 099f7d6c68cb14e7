// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/school/classqueries.h"

#include "core/io/textfile.h"
#include "core/progress/progressqueries.h"
#include "core/words/listindex.h"
#include "core/words/wordfiles.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace ClassQueries {

namespace {

// Fills the caller's error, when one is given, with the server's own text, else Qt's text, else
// "unknown error". It always returns nullopt, so callers can return its result directly.
template<typename T> std::optional<T> failed(const QSqlQuery &query, QString *error)
{
    if (error) {
        const QSqlError e = query.lastError();
        *error = e.databaseText().isEmpty() ? e.text() : e.databaseText();
        if (error->isEmpty())
            *error = QStringLiteral("unknown error");
    }
    return std::nullopt;
}

// Besides the control category, this catches the Unicode line and paragraph separators. Since a
// line feed is a control character, a word that passes holds none, and handOut relies on that to
// split the words on the server.
bool hasControlCharacter(const QString &word)
{
    for (const QChar c : word) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return true;
    }
    return false;
}

// A null value, as max() gives for a learner with no answers, becomes an invalid QDateTime rather
// than the epoch.
QDateTime utcFromMsecs(const QVariant &value)
{
    if (value.isNull())
        return {};
    return QDateTime::fromMSecsSinceEpoch(value.toLongLong(), Qt::UTC);
}

} // namespace

// dayOfWeek counts Monday as 1 and Sunday as 7, so weeks start on Monday. A Wednesday (3) moves
// back 2 days, and a Sunday moves back 6.
QDate weekStart(QDate today)
{
    return today.addDays(1 - today.dayOfWeek());
}

std::optional<bool> isTeacher(const QSqlDatabase &db, QString *error)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(
            QStringLiteral("SELECT pg_has_role(current_user, 'vorbly_teacher', 'member')")) ||
        !query.next())
        return failed<bool>(query, error);
    return query.value(0).toBool();
}

std::optional<QVector<SchoolClass>> classes(const QSqlDatabase &db, QString *error)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Only the classes whose teacher is the logged-in user.
    if (!query.exec(QStringLiteral("SELECT id, name FROM vorbly.classes"
                                   " WHERE teacher = current_user ORDER BY name, id")))
        return failed<QVector<SchoolClass>>(query, error);
    QVector<SchoolClass> classes;
    while (query.next())
        classes.append({query.value(0).toLongLong(), query.value(1).toString()});
    // A failure while stepping through the rows shows only in lastError, so a cut-off result is
    // reported as an error instead of as a short list.
    if (query.lastError().isValid())
        return failed<QVector<SchoolClass>>(query, error);
    return classes;
}

std::optional<QVector<LearnerFigures>> learners(const QSqlDatabase &db, qint64 classId, QDate today,
                                                QString *error)
{
    // One small look-up for each learner through the index on (learner, day) and the one on
    // (learner, asked_at): the class's whole history is never read.
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT l.login, l.display_name, w.words, w.right_first,"
        " (extract(epoch FROM p.last_at) * 1000)::bigint"
        " FROM vorbly.learners l"
        " CROSS JOIN LATERAL (SELECT count(*) AS words,"
        "   count(*) FILTER (WHERE a.right_on_try = 1) AS right_first"
        "   FROM vorbly.answers a WHERE a.learner = l.login AND a.day BETWEEN ? AND ?) w"
        " CROSS JOIN LATERAL (SELECT max(a.asked_at) AS last_at"
        "   FROM vorbly.answers a WHERE a.learner = l.login) p"
        " WHERE l.class_id = ? ORDER BY l.display_name, l.login"));
    // BETWEEN includes both ends, so the week's figures run from Monday to today inclusive.
    query.addBindValue(weekStart(today));
    query.addBindValue(today);
    query.addBindValue(classId);
    if (!query.exec())
        return failed<QVector<LearnerFigures>>(query, error);
    QVector<LearnerFigures> learners;
    while (query.next()) {
        LearnerFigures learner;
        learner.login = query.value(0).toString();
        learner.name = query.value(1).toString();
        // Both counts come from count(*), so a learner with no answers this week shows zero.
        // lastPlayed, by contrast, looks at the whole history.
        learner.wordsThisWeek = query.value(2).toInt();
        learner.rightAtFirstTry = query.value(3).toInt();
        learner.lastPlayed = utcFromMsecs(query.value(4));
        learners.append(learner);
    }
    if (query.lastError().isValid())
        return failed<QVector<LearnerFigures>>(query, error);
    return learners;
}

std::optional<QVector<MissedWord>> mostMissed(const QSqlDatabase &db, qint64 classId, QDate today,
                                              int days, int limit, QString *error)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // A miss is any answer not right at the first try, revealed answers included. The top words
    // are ranked by misses with ties broken by word, and each comes with what was typed, most
    // often typed first.
    query.prepare(QStringLiteral(
        "WITH missed AS (SELECT a.word, a.wrong_attempts FROM vorbly.learners l"
        "   JOIN vorbly.answers a ON a.learner = l.login"
        "   WHERE l.class_id = ? AND a.day BETWEEN ? AND ? AND a.right_on_try <> 1),"
        " top AS (SELECT word, count(*) AS misses FROM missed"
        "   GROUP BY word ORDER BY misses DESC, word LIMIT ?),"
        " typed AS (SELECT m.word, t.typed, count(*) AS times FROM missed m"
        "   JOIN top ON top.word = m.word CROSS JOIN LATERAL unnest(m.wrong_attempts) AS t(typed)"
        "   GROUP BY m.word, t.typed)"
        " SELECT top.word, top.misses, typed.typed FROM top"
        " LEFT JOIN typed ON typed.word = top.word"
        " ORDER BY top.misses DESC, top.word, typed.times DESC, typed.typed"));
    query.addBindValue(classId);
    // The window covers days days ending today; with days at 7, it starts six days back.
    query.addBindValue(today.addDays(1 - days));
    query.addBindValue(today);
    query.addBindValue(limit);
    if (!query.exec())
        return failed<QVector<MissedWord>>(query, error);
    QVector<MissedWord> words;
    while (query.next()) {
        const QString word = query.value(0).toString();
        // Rows come sorted by misses and then by word, so one word's rows are adjacent, and a new
        // entry starts when the word changes.
        if (words.isEmpty() || words.constLast().word != word)
            words.append({word, query.value(1).toInt(), {}});
        const QVariant typed = query.value(2);
        // A null comes from the LEFT JOIN when a missed word has no stored wrong attempts. At most
        // TypedShown spellings are kept, the most frequent first.
        if (!typed.isNull() && words.constLast().typed.size() < TypedShown)
            words.last().typed.append(typed.toString());
    }
    if (query.lastError().isValid())
        return failed<QVector<MissedWord>>(query, error);
    return words;
}

ClassFigures figures(const QSqlDatabase &db, qint64 classId, QDate today)
{
    ClassFigures figures;
    figures.classId = classId;
    // If the learners cannot be read, the figures return with only the error. If only the missed
    // words fail, the learners are kept and the error is still set.
    if (auto learnerRows = learners(db, classId, today, &figures.error))
        figures.learners = *learnerRows;
    else
        return figures;
    if (auto missed = mostMissed(db, classId, today, MissedDays, MostMissedShown, &figures.error))
        figures.missed = *missed;
    return figures;
}

bool exportCsv(const QSqlDatabase &db, qint64 classId, const QString &path, QString *error,
               const std::atomic<bool> *stop)
{
    // Sets the error only when one is given, and returns false so that each failure is a single
    // return.
    auto setError = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The attempts as JSON: the array's own text form quotes some spellings and not others.
    query.prepare(QStringLiteral(
        "SELECT a.learner, l.display_name, (extract(epoch FROM a.asked_at) * 1000)::bigint,"
        " a.day, a.word, a.list, a.level, array_to_json(a.wrong_attempts)::text,"
        " a.right_on_try, a.computer"
        " FROM vorbly.learners l JOIN vorbly.answers a ON a.learner = l.login"
        " WHERE l.class_id = ? ORDER BY l.display_name, a.learner, a.asked_at, a.id"));
    query.addBindValue(classId);
    if (!query.exec())
        return setError(
            QCoreApplication::translate("ClassQueries", "The school's database cannot be read: %1")
                .arg(query.lastError().databaseText()));
    QStringList rows{QStringLiteral(
        "learner,name,time,day,word,list,level,wrong attempts,outcome,try,computer")};
    while (query.next()) {
        // Checked before each row, so a stop ends the export before the file is written.
        if (stop && stop->load())
            return setError(QCoreApplication::translate("ClassQueries", "The export was stopped."));
        // A rightOnTry of 0 marks a revealed answer, which gets no try number; any other value is
        // the try that was right.
        const int rightOnTry = query.value(8).toInt();
        const QStringList fields{
            query.value(0).toString(), query.value(1).toString(),
            utcFromMsecs(query.value(2)).toString(Qt::ISODateWithMs),
            ProgressQueries::dayText(query.value(3).toDate()), query.value(4).toString(),
            query.value(5).toString(), query.value(6).toString(),
            // One attempt a line: a typed answer never holds a line break.
            ProgressQueries::decodeAttempts(query.value(7).toString()).join(u'\n'),
            rightOnTry == 0 ? QStringLiteral("revealed") : QStringLiteral("right"),
            rightOnTry == 0 ? QString() : QString::number(rightOnTry), query.value(9).toString()};
        QStringList cells;
        cells.reserve(fields.size());
        for (const QString &field : fields)
            cells.append(ProgressQueries::csvField(field));
        rows.append(cells.join(u','));
    }
    if (query.lastError().isValid())
        return setError(
            QCoreApplication::translate("ClassQueries", "The school's database cannot be read: %1")
                .arg(query.lastError().databaseText()));
    // TextFile::write replaces the file through QSaveFile and checks every byte written.
    return TextFile::write(path, rows, error);
}

// Words that are too short, too long or hold a control character are dropped silently, and the
// order and any duplicates of the rest are kept. The cap counts only kept words, so one kept word
// beyond MaxHandedWords refuses the whole list rather than cutting it.
std::optional<QStringList> cleanWords(const QStringList &words, QString *error)
{
    QStringList clean;
    for (const QString &word : words) {
        if (WordFiles::isShortWord(word) || WordFiles::isLongWord(word) ||
            hasControlCharacter(word))
            continue;
        if (clean.size() == MaxHandedWords) {
            if (error)
                *error = QCoreApplication::translate("ClassQueries",
                                                     "A list handed out may hold at most %1 words.")
                             .arg(MaxHandedWords);
            return std::nullopt;
        }
        clean.append(word);
    }
    // Refused both for an empty input and for one whose every word was dropped.
    if (clean.isEmpty()) {
        if (error)
            *error =
                QCoreApplication::translate("ClassQueries", "The list has no words to hand out.");
        return std::nullopt;
    }
    return clean;
}

bool handOut(const QSqlDatabase &db, const HandedList &list, QString *error)
{
    const std::optional<QStringList> words = cleanWords(list.words, error);
    if (!words)
        return false;
    // The name is tidied before use, and a name that tidies to nothing is refused.
    const QString name = ListIndex::tidyName(list.name);
    if (name.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("ClassQueries", "The list has no name.");
        return false;
    }
    QSqlQuery query(db);
    // The words travel as one bound text, split on the server: a cleaned word holds no line
    // break.
    query.prepare(
        QStringLiteral("INSERT INTO vorbly.handed_lists (class_id, name, language, words, due)"
                       " VALUES (?, ?, ?, string_to_array(?, E'\\n'), ?)"));
    query.addBindValue(list.classId);
    query.addBindValue(name);
    query.addBindValue(list.language);
    query.addBindValue(words->join(u'\n'));
    // An invalid due date is bound as a null of date type, so the column gets NULL.
    query.addBindValue(list.due.isValid() ? QVariant(list.due)
                                          : QVariant(QMetaType::fromType<QDate>()));
    if (!query.exec())
        return failed<bool>(query, error).has_value();
    return true;
}

} // namespace ClassQueries
