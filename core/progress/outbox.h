// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/progress/answerrecord.h"

#include <QString>
#include <QVector>

#include <optional>

class QSqlDatabase;

// The answers of the local record not yet sent to a school's server, read and marked sent
// over a connection of the sender's own (the record's WAL lets it beside the game's).
namespace Outbox {

struct Batch {
    // The answers' rows in the record, beside them.
    QVector<qint64> rows;
    QVector<AnswerRecord> answers;
};

// The learner's unsent answers, oldest first, at most limit; each with its id. None when the
// query failed, with the reason in error.
std::optional<Batch> unsent(const QSqlDatabase &record, const QString &learnerName, int limit,
                            QString *error);

// Marks the answers of these rows sent, in one transaction.
bool markSent(const QSqlDatabase &record, const QVector<qint64> &rows, QString *error);

} // namespace Outbox
