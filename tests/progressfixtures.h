// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the progress record's tests share: a fixed clock, answers on given days, and a
// file's bytes read and written as they are.

#include "core/progress/answerrecord.h"
#include "core/progress/progressrecord.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTime>

inline const QDateTime Now(QDate(2024, 3, 5), QTime(14, 22, 33));

inline ProgressRecord::Clock fixedClock()
{
    return [] { return Now; };
}

inline AnswerRecord answer(const QString &word, int rightOnTry, const QDateTime &when,
                           const QStringList &wrong = {})
{
    AnswerRecord record;
    record.when = when;
    record.word = word;
    record.rightOnTry = rightOnTry;
    record.wrongAttempts = wrong;
    return record;
}

inline QDateTime onDay(int day, int hour = 10)
{
    return QDateTime(QDate(2024, 3, day), QTime(hour, 0));
}

// The file's bytes; empty when there is none.
inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}
