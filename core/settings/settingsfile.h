// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game/level.h"

#include <QStringList>

#include <optional>

// The settings file: four lines, level, applause, left, top.
namespace SettingsFile {

inline constexpr char FileName[] = "vorbly.txt";

struct Values {
    std::optional<Level> level; // none when line 1 names no level
    bool applause = true;
    qint32 left = 0;
    qint32 top = 0;
};

// The lines of a newly created file.
QStringList defaults();

// Missing lines read as empty; lines after the fourth are ignored.
Values parse(const QStringList &lines);
QStringList format(Level level, bool applause, qint32 left, qint32 top);

// The whole number that text begins with, 0 when it begins with none; a number beyond the
// 32-bit range gives the nearest value that fits.
qint32 leadingNumber(const QString &text);

} // namespace SettingsFile
