// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QSqlDatabase;

// The version of a school's database schema (school/sql/NNNN_name.sql, each file one
// version). The program never changes a school's schema: it works with the version it was
// built for and refuses any other.
namespace SchoolSchema {

// The highest numbered file in school/sql.
inline constexpr int KnownVersion = 2;

enum class Status {
    Ok,
    Older,
    Newer,
    // No vorbly.schema_version, or one with no version in it: some other database.
    NotSchoolDatabase,
    // The login is neither a learner's nor a teacher's of this school.
    NoAccess,
    // The query failed for another reason (the connection broke, ...).
    Failed,
};

struct Check {
    Status status = Status::Failed;
    // 0 when there is none.
    int version = 0;
    // What the user is told; empty for Ok.
    QString message;
};

Status compare(int version);

// Reads the version over an open QPSQL connection and compares it with KnownVersion. Blocks
// for a round trip to the server: call it from a worker thread.
Check check(const QSqlDatabase &database);

// The text for a status; a failed query's text from the server in `detail`.
QString message(Status status, const QString &detail = {});

} // namespace SchoolSchema
