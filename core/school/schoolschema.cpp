// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/school/schoolschema.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace SchoolSchema {

namespace {

// SQLSTATE codes of PostgreSQL that the driver reports as the native error code.
const QString UndefinedTable = QStringLiteral("42P01");
// 3F000 is what the query fails with when there is no vorbly schema at all; check() treats it like
// a missing table, as some other database rather than a failure.
const QString InvalidSchemaName = QStringLiteral("3F000");
// 42501 means the login could connect but may not read the table, which check() reports as
// NoAccess.
const QString InsufficientPrivilege = QStringLiteral("42501");

// The message is left empty for Ok, so a caller can go by the message alone; detail only reaches
// the text for Failed.
Check result(Status status, int version, const QString &detail = {})
{
    return {status, version, status == Status::Ok ? QString() : message(status, detail)};
}

} // namespace

// Only an exact match is Ok: with KnownVersion 2, version 1 gives Older and version 3 gives Newer.
Status compare(int version)
{
    if (version < KnownVersion)
        return Status::Older;
    if (version > KnownVersion)
        return Status::Newer;
    return Status::Ok;
}

Check check(const QSqlDatabase &database)
{
    QSqlQuery query(database);
    // A failing query is sorted by the SQLSTATE the driver reports, and every such result carries
    // version 0.
    if (!query.exec(QStringLiteral("SELECT max(version) FROM vorbly.schema_version"))) {
        const QSqlError error = query.lastError();
        const QString code = error.nativeErrorCode();
        if (code == UndefinedTable || code == InvalidSchemaName)
            return result(Status::NotSchoolDatabase, 0);
        if (code == InsufficientPrivilege)
            return result(Status::NoAccess, 0);
        // Any other error passes the server's own text, trimmed, into the Failed message.
        return result(Status::Failed, 0, error.databaseText().trimmed());
    }
    // max() of no rows is NULL: a table of that name, but not a school's.
    if (!query.next() || query.value(0).isNull())
        return result(Status::NotSchoolDatabase, 0);
    // The highest version recorded is the schema's: rows 1 and 2 give 2, which is then compared
    // with KnownVersion.
    const int version = query.value(0).toInt();
    return result(compare(version), version);
}

// Failed leaves the switch and reaches the last return, the only text that uses detail.
QString message(Status status, const QString &detail)
{
    switch (status) {
    case Status::Ok:
        return {};
    case Status::Older:
        return QCoreApplication::translate("SchoolSchema",
                                           "The school's database needs an update. Ask the "
                                           "administrator to run tools/school-server.sh upgrade.");
    case Status::Newer:
        return QCoreApplication::translate(
            "SchoolSchema",
            "The school's database is newer than this Vorbly. Ask for a newer Vorbly.");
    case Status::NotSchoolDatabase:
        return QCoreApplication::translate("SchoolSchema",
                                           "This database is not a Vorbly school's database. "
                                           "Check the database in File > School...");
    case Status::NoAccess:
        return QCoreApplication::translate("SchoolSchema",
                                           "This login is neither a learner nor a teacher of "
                                           "the school. Ask the administrator.");
    case Status::Failed:
        break;
    }
    return QCoreApplication::translate("SchoolSchema", "Could not read the school's database: %1")
        .arg(detail);
}

} // namespace SchoolSchema
