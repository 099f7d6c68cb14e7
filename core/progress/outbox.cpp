// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/progress/outbox.h"

#include "core/progress/progressqueries.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace Outbox {

namespace {

// Always returns false, so a caller can return its result directly; the database's own message is
// preferred, Qt's text when the driver gave none, and nothing is written when why is null.
bool failed(const QSqlError &error, QString *why)
{
    if (why)
        *why = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return false;
}

} // namespace

// A learner name that matches no row makes the subquery NULL, so no answer matches and an empty
// batch comes back, not a failure.
std::optional<Batch> unsent(const QSqlDatabase &record, const QString &learnerName, int limit,
                            QString *error)
{
    QSqlQuery query(record);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1, id FROM answers"
                                 " WHERE learner_id = (SELECT id FROM learners WHERE name = ?)"
                                 " AND sent = 0 ORDER BY id LIMIT ?")
                      .arg(QLatin1String(ProgressQueries::AnswerColumns)));
    query.addBindValue(learnerName);
    query.addBindValue(limit);
    if (!query.exec()) {
        failed(query.lastError(), error);
        return std::nullopt;
    }
    Batch batch;
    while (query.next()) {
        AnswerRecord answer = ProgressQueries::answerAt(query);
        answer.toSend = true;
        batch.answers.append(answer);
        // answerAt reads the first ten columns, so the id selected right after AnswerColumns is
        // column 10; rows and answers stay index for index.
        batch.rows.append(query.value(10).toLongLong());
    }
    if (query.lastError().isValid()) {
        failed(query.lastError(), error);
        return std::nullopt;
    }
    return batch;
}

// An empty rows list still opens and commits a transaction and returns true.
bool markSent(const QSqlDatabase &record, const QVector<qint64> &rows, QString *error)
{
    // A copy of the handle to the same connection, because transaction, commit and rollback are
    // not const members of QSqlDatabase.
    QSqlDatabase db = record;
    if (!db.transaction())
        return failed(db.lastError(), error);
    QSqlQuery mark(db);
    mark.prepare(QStringLiteral("UPDATE answers SET sent = 1 WHERE id = ?"));
    for (const qint64 row : rows) {
        mark.bindValue(0, row);
        if (!mark.exec()) {
            // The error is taken before rollback, which could replace lastError; the rollback
            // undoes every row marked before the failed one.
            const QSqlError why = mark.lastError();
            db.rollback();
            return failed(why, error);
        }
    }
    mark.finish();
    if (!db.commit()) {
        const QSqlError why = db.lastError();
        db.rollback();
        return failed(why, error);
    }
    return true;
}

} // namespace Outbox
