// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Reading and writing the program's text files: one value per line.
namespace TextFile {

// Larger files are refused rather than read into memory.
inline constexpr qint64 DefaultMaxBytes = 64 * 1024 * 1024;

enum class Status { Ok, Missing, NotAFile, Unreadable, TooLarge, NotText };

struct ReadResult {
    Status status = Status::Ok;
    QStringList lines;
    QString error; // what went wrong, for the user; empty when status is Ok
};

// Which lines a read keeps: all, or those before the first empty one (the word files),
// so that whatever follows an empty line costs no memory.
enum class Lines { All, BeforeFirstEmpty };

struct BytesResult {
    Status status = Status::Ok;
    QByteArray bytes;
    QString error;
};

// The bytes of a regular file, with the checks read() makes: never blocks on a FIFO or
// device, refuses files with NUL bytes or over maxBytes.
BytesResult readBytes(const QString &path, qint64 maxBytes = DefaultMaxBytes);

// Reads the lines of a regular file. UTF-8 with or without a byte-order mark, else
// Latin-1; lines may end in LF, CRLF or CR. Never blocks on a FIFO or device, and refuses
// files with NUL bytes or over maxBytes.
ReadResult read(const QString &path, qint64 maxBytes = DefaultMaxBytes, Lines keep = Lines::All);

// The lines of a file's bytes as read() gives them, without the checks on the file itself.
QStringList decodeLines(QByteArray bytes, Lines keep = Lines::All);

QByteArray encode(const QStringList &lines);

// Replaces the file atomically with the lines, each ended by LF, in UTF-8. On any failure
// the old file is left as it was, false is returned and error says why. Only a regular
// file is ever replaced, never a folder, FIFO or device, even at the end of a link.
bool write(const QString &path, const QStringList &lines, QString *error = nullptr);

} // namespace TextFile
