// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Reading and writing the program's text files: one value per line.
namespace TextFile {

// Larger files are refused rather than read into memory.
inline constexpr qint64 DefaultMaxBytes = 64 * 1024 * 1024;

enum class Status { Ok, Missing, NotAFile, Unreadable, TooLarge, NotText };

// Whether a symbolic link at the path is followed. The program's own files refuse links: a
// link there would make it read and replace a file outside its folder.
enum class Links { Follow, Refuse };

// How a file's text was stored: UTF-8 (or plain ASCII); some lines not valid UTF-8 and read
// as Latin-1; or UTF-16 with a byte-order mark. Only UTF-8 is ever written.
enum class Encoding { Utf8, Latin1, Utf16 };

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
    QByteArray bytes; // UTF-8 (a UTF-16 file is converted) or Latin-1
    QString error;
    Encoding encoding = Encoding::Utf8; // Utf16 when converted, else what the bytes are
};

// The bytes of a regular file, with the checks read() makes: never blocks on a FIFO or
// device, refuses files with NUL bytes or over maxBytes, and with Links::Refuse a symbolic
// link. A UTF-16 file with a byte-order mark comes back converted to UTF-8.
BytesResult readBytes(const QString &path, qint64 maxBytes = DefaultMaxBytes,
                      Links links = Links::Follow);

// Reads the lines of a regular file. UTF-8 with or without a byte-order mark, UTF-16 with
// one, and a line that is not valid UTF-8 as Latin-1; lines may end in LF, CRLF or CR.
// Never blocks on a FIFO or device, and refuses files with NUL bytes or over maxBytes.
ReadResult read(const QString &path, qint64 maxBytes = DefaultMaxBytes, Lines keep = Lines::All,
                Links links = Links::Follow);

struct Decoded {
    QStringList lines;
    Encoding encoding = Encoding::Utf8;
    // Lines::BeforeFirstEmpty only: text follows the first empty line and was not kept.
    bool cut = false;
};

// The lines of a file's bytes as read() gives them, without the checks on the file itself.
Decoded decode(QByteArray bytes, Lines keep = Lines::All);
QStringList decodeLines(QByteArray bytes, Lines keep = Lines::All);

QByteArray encode(const QStringList &lines);

// Replaces the file atomically with the lines, each ended by LF, in UTF-8. On any failure
// the old file is left as it was, false is returned and error says why. Only a regular
// file is ever replaced, never a folder, FIFO or device, even at the end of a link; with
// Links::Refuse not through a link at all.
bool write(const QString &path, const QStringList &lines, QString *error = nullptr,
           Links links = Links::Follow);

// What a refused link is told as.
QString linkRefused();

} // namespace TextFile
