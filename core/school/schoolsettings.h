// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/school/schoolconnection.h"

#include <QString>

#include <optional>

// Which school's server this computer's learner plays against, kept in school.txt in the
// preferences folder as "key=value" lines. No password is ever kept here: libpq reads it
// from ~/.pgpass (mode 0600) or the service file.
namespace SchoolSettings {

inline constexpr char FileName[] = "school.txt";

QString path(const QString &folder);

// None when no school is set (no file, or one without a user or service).
std::optional<SchoolConnection::Settings> load(const QString &folder);

// Replaces the file atomically; false with the reason in error.
bool save(const QString &folder, const SchoolConnection::Settings &settings,
          QString *error = nullptr);

// Back to the local record only: the file goes.
bool leave(const QString &folder, QString *error = nullptr);

} // namespace SchoolSettings
