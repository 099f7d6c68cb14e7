// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/progressqueries.h"

#include "core/io/textfile.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace ProgressQueries {

namespace {

// ISO day text: compared as strings in the BETWEEN filters it sorts in date order, and
// dailyAccuracy parses it back with this same format.
const QString DayFormat = QStringLiteral("yyyy-MM-dd");

// Always returns an empty optional. With error given, it takes the database's message, else Qt's,
// else a translated unknown error, so a failure never leaves error empty;
// failed<bool>(...).has_value() is how the bool functions return false with that message.
template<typename T> std::optional<T> failed(const QSqlQuery &query, QString *error)
{
    if (error) {
        const QSqlError e = query.lastError();
        *error = e.databaseText().isEmpty() ? e.text() : e.databaseText();
        if (error->isEmpty())
            *error = QCoreApplication::translate("ProgressRecord", "unknown error");
    }
    return std::nullopt;
}

} // namespace

QString dayText(QDate day)
{
    return day.toString(DayFormat);
}

// An empty list is stored as the exact text [], which the queries below test with wrong_attempts
// <> '[]' and wrong_kinds <> '[]' to skip answers with nothing in them.
QString encodeAttempts(const QStringList &attempts)
{
    if (attempts.isEmpty())
        return QStringLiteral("[]");
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(attempts)).toJson(QJsonDocument::Compact));
}

// Text that is not a JSON array gives an empty list, and an element that is not a string becomes
// an empty string; the same decoding serves both the attempts and the kind codes.
QStringList decodeAttempts(const QString &text)
{
    QStringList attempts;
    const QJsonArray array = QJsonDocument::fromJson(text.toUtf8()).array();
    for (const QJsonValue &value : array)
        attempts.append(value.toString());
    return attempts;
}

// One character for each flag: true, false, true is stored as 101, which errorKinds searches with
// instr for a 1.
QString encodeSoundsAlike(const QList<bool> &soundsAlike)
{
    // Empty, never null: the column takes no NULL.
    QString text = QStringLiteral("");
    for (const bool alike : soundsAlike)
        text.append(alike ? u'1' : u'0');
    return text;
}

QList<bool> decodeSoundsAlike(const QString &text)
{
    QList<bool> soundsAlike;
    for (const QChar c : text)
        soundsAlike.append(c == u'1');
    return soundsAlike;
}

// Example: =SUM(A1) becomes '=SUM(A1) and stays unquoted; a,b becomes "a,b"; say "hi" becomes "say
// ""hi""". A field with a leading tab gets the apostrophe and is then quoted for the tab.
QString csvField(const QString &field)
{
    QString cell = field;
    // A spreadsheet runs a cell that begins so as a formula: a typed "=HYPERLINK(...)" stays
    // text with the apostrophe it hides.
    static const QString FormulaStarts = QStringLiteral("=+-@\t\r");
    if (!cell.isEmpty() && FormulaStarts.contains(cell.at(0)))
        cell.prepend(u'\'');
    // A cell free of comma, quote, line break and tab goes out as it is; any one of these makes
    // the whole cell quoted, with each quote inside doubled.
    if (!cell.contains(u',') && !cell.contains(u'"') && !cell.contains(u'\n') &&
        !cell.contains(u'\r') && !cell.contains(u'\t'))
        return cell;
    cell.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + cell + u'"';
}

// Column positions follow AnswerColumns. The moment is rebuilt with its stored UTC offset, so
// when.date() is the learner's local day of the answer; a level name that is not known reads as
// Easy.
AnswerRecord answerAt(const QSqlQuery &query)
{
    AnswerRecord answer;
    answer.when = QDateTime::fromMSecsSinceEpoch(query.value(0).toLongLong(), Qt::OffsetFromUTC,
                                                 query.value(1).toInt());
    answer.word = query.value(2).toString();
    answer.listName = query.value(3).toString();
    answer.level = Levels::fromName(query.value(4).toString()).value_or(Level::Easy);
    answer.wrongAttempts = decodeAttempts(query.value(5).toString());
    answer.rightOnTry = query.value(6).toInt();
    answer.wrongKinds = decodeAttempts(query.value(7).toString());
    answer.wrongSoundsAlike = decodeSoundsAlike(query.value(8).toString());
    answer.id = QUuid::fromString(query.value(9).toString());
    return answer;
}

// In id order, the order the answers were recorded in, which wordStates keeps for answers of the
// same moment.
std::optional<QVector<AnswerRecord>> answers(const QSqlDatabase &db, qint64 learner, QString *error)
{
    QVector<AnswerRecord> answers;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM answers WHERE learner_id = ? ORDER BY id")
                      .arg(QLatin1String(AnswerColumns)));
    query.addBindValue(learner);
    if (!query.exec())
        return failed<QVector<AnswerRecord>>(query, error);
    while (query.next())
        answers.append(answerAt(query));
    // next() reports a failure while stepping only by returning false, so the error is checked
    // after the loop to tell it from the end of the rows.
    if (query.lastError().isValid())
        return failed<QVector<AnswerRecord>>(query, error);
    return answers;
}

// Both days are inclusive. right_on_try = 1 is 1 or 0 in SQLite, so total() counts the first-try
// rights, and total() gives 0.0 rather than NULL when no answer matches.
std::optional<Summary> summary(const QSqlDatabase &db, qint64 learner, QDate from, QDate to,
                               QString *error)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT count(*), total(right_on_try = 1) FROM answers"
                                 " WHERE learner_id = ? AND day BETWEEN ? AND ?"));
    query.addBindValue(learner);
    query.addBindValue(dayText(from));
    query.addBindValue(dayText(to));
    // An aggregate without GROUP BY yields one row even when nothing matches, so a missing row is
    // taken as a failure.
    if (!query.exec() || !query.next())
        return failed<Summary>(query, error);
    Summary summary;
    summary.words = query.value(0).toInt();
    summary.rightAtFirstTry = query.value(1).toInt();
    return summary;
}

// Example: days 7 and today the 10th fill the 4th to the 10th, seven entries with zero counts;
// each grouped row then lands at its day's distance from the 4th. A days of zero or less returns
// an empty list without a query.
std::optional<QVector<Day>> dailyAccuracy(const QSqlDatabase &db, qint64 learner, int days,
                                          QDate today, QString *error)
{
    QVector<Day> result;
    if (days <= 0)
        return result;
    const QDate first = today.addDays(1 - days);
    for (QDate day = first; day <= today; day = day.addDays(1))
        result.append({day, {}});
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT day, count(*), total(right_on_try = 1) FROM answers"
                                 " WHERE learner_id = ? AND day BETWEEN ? AND ? GROUP BY day"));
    query.addBindValue(learner);
    query.addBindValue(dayText(first));
    query.addBindValue(dayText(today));
    if (!query.exec())
        return failed<QVector<Day>>(query, error);
    while (query.next()) {
        const qint64 index = first.daysTo(QDate::fromString(query.value(0).toString(), DayFormat));
        // Rows whose day falls outside the chart are ignored rather than written past the list.
        if (index >= 0 && index < result.size()) {
            result[index].summary.words = query.value(1).toInt();
            result[index].summary.rightAtFirstTry = query.value(2).toInt();
        }
    }
    return result;
}

// The words come from word_states, most misses first, then the latest miss, then the word. Each
// word's wrong attempts are gathered without repeats, newest first: answers [ab, ac] then later
// [ac, ad] give ad, ac, ab.
std::optional<QVector<MissedWord>> mostMissed(const QSqlDatabase &db, qint64 learner, int limit,
                                              QString *error)
{
    QVector<MissedWord> words;
    if (limit <= 0)
        return words;
    // The word_states table holds each word's misses and last miss.
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT word, misses, last_missed_at FROM word_states"
                                 " WHERE learner_id = ? AND misses > 0"
                                 " ORDER BY misses DESC, last_missed_at DESC, word LIMIT ?"));
    query.addBindValue(learner);
    query.addBindValue(limit);
    if (!query.exec())
        return failed<QVector<MissedWord>>(query, error);
    // last_missed_at is read without its offset, so this time is in the computer's local time
    // zone.
    while (query.next())
        words.append({query.value(0).toString(),
                      query.value(1).toInt(),
                      QDateTime::fromMSecsSinceEpoch(query.value(2).toLongLong()),
                      {}});

    QSqlQuery attempts(db);
    attempts.prepare(QStringLiteral("SELECT wrong_attempts FROM answers WHERE learner_id = ?"
                                    " AND word = ? AND wrong_attempts <> '[]'"
                                    " ORDER BY asked_at DESC, id DESC"));
    for (MissedWord &word : words) {
        attempts.bindValue(0, learner);
        attempts.bindValue(1, word.word);
        if (!attempts.exec())
            return failed<QVector<MissedWord>>(attempts, error);
        while (attempts.next()) {
            const QStringList typed = decodeAttempts(attempts.value(0).toString());
            // Within one answer the last attempt is the most recent.
            for (auto it = typed.crbegin(); it != typed.crend(); ++it)
                if (!word.wrongAttempts.contains(*it))
                    word.wrongAttempts.append(*it);
        }
    }
    return words;
}

namespace {

// This column order must match the indices in wordStateOf and the bind positions 1 to 10 in
// writeWordState, where position 0 is learner_id.
const QString WordStateColumns = QStringLiteral(
    "word, misses, last_missed_at, last_missed_offset, stability, difficulty, reviews,"
    " last_review_at, last_review_offset, due_day");

// A NULL last miss leaves lastMissed invalid, matching how writeWordState stores an invalid one;
// the due day comes back from its Julian day number.
Practice::WordState wordStateOf(const QSqlQuery &query)
{
    Practice::WordState state;
    state.word = query.value(0).toString();
    state.misses = query.value(1).toInt();
    if (!query.value(2).isNull())
        state.lastMissed = QDateTime::fromMSecsSinceEpoch(
            query.value(2).toLongLong(), Qt::OffsetFromUTC, query.value(3).toInt());
    state.memory.stability = query.value(4).toDouble();
    state.memory.difficulty = query.value(5).toDouble();
    state.memory.reviews = query.value(6).toInt();
    state.memory.lastReview = QDateTime::fromMSecsSinceEpoch(
        query.value(7).toLongLong(), Qt::OffsetFromUTC, query.value(8).toInt());
    state.due = QDate::fromJulianDay(query.value(9).toLongLong());
    return state;
}

bool writeWordState(QSqlQuery &insert, qint64 learner, const Practice::WordState &state)
{
    insert.bindValue(0, learner);
    insert.bindValue(1, state.word);
    insert.bindValue(2, state.misses);
    // An invalid lastMissed, for a word never missed, is stored as NULL with offset 0.
    insert.bindValue(3, state.lastMissed.isValid() ? QVariant(state.lastMissed.toMSecsSinceEpoch())
                                                   : QVariant());
    insert.bindValue(4, state.lastMissed.isValid() ? state.lastMissed.offsetFromUtc() : 0);
    insert.bindValue(5, state.memory.stability);
    insert.bindValue(6, state.memory.difficulty);
    insert.bindValue(7, state.memory.reviews);
    insert.bindValue(8, state.memory.lastReview.toMSecsSinceEpoch());
    insert.bindValue(9, state.memory.lastReview.offsetFromUtc());
    // The due day as a Julian day number, so due_day <= ? in the queries is a plain integer
    // comparison.
    insert.bindValue(10, state.due.toJulianDay());
    return insert.exec();
}

// OR REPLACE: a row that would conflict is replaced instead of failing the insert, so the same
// statement writes a word's first state and every later one.
bool prepareWordStateInsert(QSqlQuery &insert)
{
    return insert.prepare(QStringLiteral("INSERT OR REPLACE INTO word_states (learner_id, %1)"
                                         " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                              .arg(WordStateColumns));
}

} // namespace

// SQLite picks at most limit rows by the same key that wordsDue sorts by. The outer IN does not
// keep the inner order, so wordsDue sorts the rows again and adds each word's recall probability.
// misses > 0 and due_day <= today is the test of WordState::dueBy.
std::optional<QVector<Practice::Word>> practiceWords(const QSqlDatabase &db, qint64 learner,
                                                     const QDateTime &now, int limit,
                                                     QString *error)
{
    QVector<Practice::WordState> states;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // SQLite picks the round's words by Practice::forgettingKey (the same arithmetic on the
    // same doubles): a long history has tens of thousands of words due.
    // The inner query reads the index word_states_due alone; only the round's rows are
    // read whole.
    query.prepare(QStringLiteral("SELECT %1 FROM word_states WHERE rowid IN (SELECT rowid"
                                 " FROM word_states"
                                 " WHERE learner_id = ? AND misses > 0 AND due_day <= ?"
                                 " ORDER BY max(? - last_review_at, 0) / stability DESC,"
                                 " misses DESC, word LIMIT ?)")
                      .arg(WordStateColumns));
    // Bind order follows the placeholders: learner, today's Julian day, now in milliseconds for
    // the key, then limit.
    query.addBindValue(learner);
    query.addBindValue(now.date().toJulianDay());
    query.addBindValue(now.toMSecsSinceEpoch());
    query.addBindValue(limit);
    if (!query.exec())
        return failed<QVector<Practice::Word>>(query, error);
    while (query.next())
        states.append(wordStateOf(query));
    if (query.lastError().isValid())
        return failed<QVector<Practice::Word>>(query, error);
    return Practice::wordsDue(states, now);
}

// One row: count(*) is every missed word due by Sunday, and total(due_day <= ?) is the part of
// them due by today, so today is never more than week. The SELECT's placeholder comes first, so
// today is bound before learner.
std::optional<Practice::DueCounts> dueCounts(const QSqlDatabase &db, qint64 learner, QDate today,
                                             QString *error)
{
    const QDate sunday = today.addDays(7 - today.dayOfWeek());
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT total(due_day <= ?), count(*) FROM word_states"
                                 " WHERE learner_id = ? AND misses > 0 AND due_day <= ?"));
    query.addBindValue(today.toJulianDay());
    query.addBindValue(learner);
    query.addBindValue(sunday.toJulianDay());
    if (!query.exec() || !query.next())
        return failed<Practice::DueCounts>(query, error);
    return Practice::DueCounts{query.value(0).toInt(), query.value(1).toInt()};
}

// Only answers with a known kind or a sound-alike attempt are read, oldest first. Each nonempty
// kind code is counted once per attempt, soundsAlike gets the number of 1 flags over those
// answers, and the kinds are sorted by count, most first, then by code.
std::optional<QVector<ErrorKindCount>> errorKinds(const QSqlDatabase &db, qint64 learner,
                                                  int *soundsAlike, QString *error)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT word, wrong_attempts, wrong_kinds, wrong_sounds_alike"
                                 " FROM answers WHERE learner_id = ?"
                                 " AND (wrong_kinds <> '[]' OR instr(wrong_sounds_alike, '1') > 0)"
                                 " ORDER BY asked_at, id"));
    query.addBindValue(learner);
    if (!query.exec())
        return failed<QVector<ErrorKindCount>>(query, error);
    QVector<ErrorKindCount> kinds;
    int alike = 0;
    while (query.next()) {
        const QString word = query.value(0).toString();
        const QStringList typed = decodeAttempts(query.value(1).toString());
        const QStringList codes = decodeAttempts(query.value(2).toString());
        for (const bool sounds : decodeSoundsAlike(query.value(3).toString()))
            alike += sounds ? 1 : 0;
        for (qsizetype i = 0; i < codes.size(); ++i) {
            if (codes.at(i).isEmpty())
                continue;
            auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const ErrorKindCount &k) {
                return k.code == codes.at(i);
            });
            if (kind == kinds.end())
                kind = kinds.insert(kinds.end(), ErrorKindCount{codes.at(i), 0, {}, {}});
            ++kind->count;
            // Answers come oldest first: the last seen is the latest example.
            kind->exampleWord = word;
            // value(i) gives an empty string when there are fewer attempts than codes, so a short
            // attempts list does not fail.
            kind->exampleTyped = typed.value(i);
        }
    }
    if (query.lastError().isValid())
        return failed<QVector<ErrorKindCount>>(query, error);
    // Ties in count are ordered by code: two kinds with 3 each come as added before left-out.
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const ErrorKindCount &a, const ErrorKindCount &b) {
                         return a.count != b.count ? a.count > b.count : a.code < b.code;
                     });
    if (soundsAlike)
        *soundsAlike = alike;
    return kinds;
}

// The word's state is rebuilt from all its answers in time order, ties by id, through the same
// WordState::add that Practice uses; a word with no answers for this learner writes no row. The
// word is then taken off stale_words.
bool updateWordState(const QSqlDatabase &db, qint64 learner, const QString &word, QString *error)
{
    QSqlQuery history(db);
    history.setForwardOnly(true);
    history.prepare(QStringLiteral("SELECT asked_at, utc_offset, right_on_try FROM answers"
                                   " WHERE learner_id = ? AND word = ? ORDER BY asked_at, id"));
    history.addBindValue(learner);
    history.addBindValue(word);
    if (!history.exec())
        return failed<bool>(history, error).has_value();
    Practice::WordState state;
    state.word = word;
    // Missed is any answer not right at the first try, as in AnswerRecord::missed: 0 (revealed),
    // or 2 and up.
    while (history.next())
        state.add(QDateTime::fromMSecsSinceEpoch(history.value(0).toLongLong(), Qt::OffsetFromUTC,
                                                 history.value(1).toInt()),
                  history.value(2).toInt() != 1);
    if (history.lastError().isValid())
        return failed<bool>(history, error).has_value();
    QSqlQuery insert(db);
    // The insert is prepared only when there is a state to write; a failure of either step reports
    // the insert's error.
    if (!state.memory.isNew() &&
        (!prepareWordStateInsert(insert) || !writeWordState(insert, learner, state)))
        return failed<bool>(insert, error).has_value();
    QSqlQuery fresh(db);
    fresh.prepare(QStringLiteral("DELETE FROM stale_words WHERE learner_id = ? AND word = ?"));
    fresh.addBindValue(learner);
    fresh.addBindValue(word);
    if (!fresh.exec())
        return failed<bool>(fresh, error).has_value();
    return true;
}

// Recomputes every word listed in stale_words, or the states of all learners' words when more than
// 500 are listed.
bool updateStaleWordStates(const QSqlDatabase &db, QString *error)
{
    QVector<std::pair<qint64, QString>> words;
    QSqlQuery stale(db);
    stale.setForwardOnly(true);
    if (!stale.exec(QStringLiteral("SELECT learner_id, word FROM stale_words")))
        return failed<bool>(stale, error).has_value();
    while (stale.next())
        words.append({stale.value(0).toLongLong(), stale.value(1).toString()});
    // The read is finished before the updates delete rows from stale_words, so no statement over
    // that table stays open while it changes.
    stale.finish();
    // Many words at once (a history put in by another tool): one pass over every answer
    // is quicker than a look-up for each word.
    if (words.size() > 500)
        return rebuildWordStates(db, error);
    // Stops at the first failure: the words done before it are already off stale_words, and the
    // rest stay listed.
    for (const auto &[learner, word] : std::as_const(words))
        if (!updateWordState(db, learner, word, error))
            return false;
    return true;
}

// Clears both tables and recomputes every state in one pass over all answers, sorted by learner,
// word and time, so each word's answers come as one run of rows.
bool rebuildWordStates(const QSqlDatabase &db, QString *error)
{
    QSqlQuery clear(db);
    if (!clear.exec(QStringLiteral("DELETE FROM word_states")) ||
        !clear.exec(QStringLiteral("DELETE FROM stale_words")))
        return failed<bool>(clear, error).has_value();
    QSqlQuery all(db);
    all.setForwardOnly(true);
    if (!all.exec(QStringLiteral("SELECT learner_id, word, asked_at, utc_offset, right_on_try"
                                 " FROM answers ORDER BY learner_id, word, asked_at, id")))
        return failed<bool>(all, error).has_value();
    QSqlQuery insert(db);
    if (!prepareWordStateInsert(insert))
        return failed<bool>(insert, error).has_value();
    qint64 learner = 0;
    Practice::WordState state;
    // Writes the finished run; a state with no reviews, as before the first row, is skipped.
    auto write = [&] { return state.memory.isNew() || writeWordState(insert, learner, state); };
    while (all.next()) {
        const qint64 rowLearner = all.value(0).toLongLong();
        const QString word = all.value(1).toString();
        // A change of learner or word closes the run before this row starts a new one; the state
        // before the first row has no reviews, so closing it writes nothing.
        if (rowLearner != learner || word != state.word) {
            if (!write())
                return failed<bool>(insert, error).has_value();
            learner = rowLearner;
            state = Practice::WordState{word, {}, 0, {}, {}};
        }
        state.add(QDateTime::fromMSecsSinceEpoch(all.value(2).toLongLong(), Qt::OffsetFromUTC,
                                                 all.value(3).toInt()),
                  all.value(4).toInt() != 1);
    }
    if (all.lastError().isValid())
        return failed<bool>(all, error).has_value();
    // The last run has no following row to close it.
    if (!write())
        return failed<bool>(insert, error).has_value();
    return true;
}

// Each figure is queried on its own. One that fails falls back to an empty value while the others
// still show, and error keeps the message of the last query that failed, empty when all succeeded.
Figures figures(const QSqlDatabase &db, qint64 learner, QDate today, int chartDays, int missedLimit)
{
    Figures figures;
    figures.learner = learner;
    QString error;
    // The week starts on Monday.
    const auto todays = summary(db, learner, today, today, &error);
    // From this week's Monday: on a Wednesday (dayOfWeek 3) this goes back two days.
    const auto week = summary(db, learner, today.addDays(1 - today.dayOfWeek()), today, &error);
    const auto days = dailyAccuracy(db, learner, chartDays, today, &error);
    const auto missed = mostMissed(db, learner, missedLimit, &error);
    const auto due = dueCounts(db, learner, today, &error);
    const auto kinds = errorKinds(db, learner, &figures.soundsAlike, &error);
    figures.today = todays.value_or(Summary());
    figures.week = week.value_or(Summary());
    // Without the daily counts the chart still gets every day, each with zero answers.
    if (days)
        figures.days = *days;
    else
        for (QDate day = today.addDays(1 - chartDays); day <= today; day = day.addDays(1))
            figures.days.append({day, {}});
    figures.missed = missed.value_or(QVector<MissedWord>());
    figures.due = due.value_or(Practice::DueCounts());
    figures.errorKinds = kinds.value_or(QVector<ErrorKindCount>());
    figures.error = error;
    return figures;
}

// Writes the learner's answers in record order as CSV: a header, then one row per answer. Nothing
// is written when the learner is unknown, the read fails or stop is set; stop, when given, is
// checked before each row.
bool exportCsv(const QSqlDatabase &db, qint64 learner, const QString &path, QString *error,
               const std::atomic<bool> *stop)
{
    auto setError = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    {
        QSqlQuery known(db);
        known.prepare(QStringLiteral("SELECT 1 FROM learners WHERE id = ?"));
        known.addBindValue(learner);
        if (!known.exec())
            return setError(QCoreApplication::translate("ProgressRecord",
                                                        "The progress record cannot be read."));
        // No row: the id names no learner. This is told apart from an empty history, which exports
        // only the header.
        if (!known.next())
            return setError(
                QCoreApplication::translate("ProgressRecord", "There is no such learner."));
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT asked_at, utc_offset, day, word, list, level,"
                                 " wrong_attempts, right_on_try, wrong_kinds FROM answers"
                                 " WHERE learner_id = ? ORDER BY id"));
    query.addBindValue(learner);
    if (!query.exec())
        return setError(
            QCoreApplication::translate("ProgressRecord", "The progress record cannot be read."));
    QStringList rows{
        QStringLiteral("time,day,word,list,level,wrong attempts,outcome,try,error kinds")};
    while (query.next()) {
        if (stop && stop->load())
            return setError(
                QCoreApplication::translate("ProgressRecord", "The export was stopped."));
        const QDateTime when = QDateTime::fromMSecsSinceEpoch(
            query.value(0).toLongLong(), Qt::OffsetFromUTC, query.value(1).toInt());
        const int rightOnTry = query.value(7).toInt();
        // The time goes out in UTC with milliseconds, while the day is the learner's local day
        // from the stored offset, so an answer near midnight can show a UTC time on the day before
        // or after.
        const QStringList fields{
            when.toUTC().toString(Qt::ISODateWithMs), dayText(when.date()),
            query.value(3).toString(), query.value(4).toString(),
            Levels::name(Levels::fromName(query.value(5).toString()).value_or(Level::Easy)),
            // One attempt a line: a typed answer never holds a line break.
            decodeAttempts(query.value(6).toString()).join(u'\n'),
            rightOnTry == 0 ? QStringLiteral("revealed") : QStringLiteral("right"),
            rightOnTry == 0 ? QString() : QString::number(rightOnTry),
            // Beside the attempts, line for line.
            decodeAttempts(query.value(8).toString()).join(u'\n')};
        // Each field is escaped on its own before the commas join them; a multi-line attempts cell
        // is kept whole by its quotes.
        QStringList cells;
        for (const QString &field : fields)
            cells.append(csvField(field));
        rows.append(cells.join(u','));
    }
    // A failure while stepping ends the loop like the last row did, so it is checked before any
    // file is written.
    if (query.lastError().isValid())
        return setError(
            QCoreApplication::translate("ProgressRecord", "The progress record cannot be read."));
    // TextFile::write replaces the file through QSaveFile and checks every byte written.
    return TextFile::write(path, rows, error);
}

} // namespace ProgressQueries
