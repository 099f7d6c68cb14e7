// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TextFile {

namespace {

ReadResult failure(Status status, const QString &error)
{
    ReadResult result;
    result.status = status;
    result.error = error;
    return result;
}

QString decode(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

QStringList splitLines(const QString &text, Lines keep)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\n' && c != u'\r')
            continue;
        if (i == start && keep == Lines::BeforeFirstEmpty)
            return lines;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

} // namespace

QStringList decodeLines(QByteArray bytes, Lines keep)
{
    return splitLines(decode(std::move(bytes)), keep);
}

BytesResult readBytes(const QString &path, qint64 maxBytes)
{
    auto fail = [](Status status, const QString &error) {
        BytesResult result;
        result.status = status;
        result.error = error;
        return result;
    };
    const QByteArray native = QFile::encodeName(path);
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return fail(Status::Missing, QStringLiteral("The file does not exist."));
        if (errno == EISDIR)
            return fail(Status::NotAFile, QStringLiteral("It is a folder, not a file."));
        return fail(Status::Unreadable, QStringLiteral("The file cannot be opened (%1).")
                                            .arg(QString::fromLocal8Bit(strerror(errno))));
    }
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};

    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return fail(Status::Unreadable, QStringLiteral("The file cannot be read."));
    if (S_ISDIR(info.st_mode))
        return fail(Status::NotAFile, QStringLiteral("It is a folder, not a file."));
    if (!S_ISREG(info.st_mode))
        return fail(Status::NotAFile, QStringLiteral("It is not an ordinary file."));
    if (info.st_size > maxBytes)
        return fail(Status::TooLarge, QStringLiteral("The file is too large."));

    QByteArray bytes;
    bytes.resize(qsizetype(info.st_size) + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            // The file grew while we read it.
            if (bytes.size() > maxBytes)
                return fail(Status::TooLarge, QStringLiteral("The file is too large."));
            bytes.resize(qMin<qint64>(bytes.size() * 2, maxBytes + 1));
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return fail(Status::Unreadable, QStringLiteral("The file cannot be read (%1).")
                                                .arg(QString::fromLocal8Bit(strerror(errno))));
        }
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    if (bytes.contains('\0'))
        return fail(Status::NotText, QStringLiteral("It is not a text file."));

    BytesResult result;
    result.bytes = std::move(bytes);
    return result;
}

ReadResult read(const QString &path, qint64 maxBytes, Lines keep)
{
    BytesResult file = readBytes(path, maxBytes);
    if (file.status != Status::Ok)
        return failure(file.status, file.error);
    ReadResult result;
    result.lines = decodeLines(std::move(file.bytes), keep);
    return result;
}

QByteArray encode(const QStringList &lines)
{
    if (lines.isEmpty())
        return {};
    // The lines are joined and converted in one go, not one byte array per line: a list of
    // 100,000 words would otherwise make 100,000 allocations. The line break after each
    // line keeps every line's bytes what they would be on their own.
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 1;
    QString text(size, Qt::Uninitialized);
    QChar *out = text.data();
    for (const QString &line : lines) {
        out = std::copy(line.cbegin(), line.cend(), out);
        *out++ = u'\n';
    }
    QByteArray bytes = text.toUtf8();
    // Reading drops up to two byte-order marks (ours and the decoder's): a first line that
    // begins with U+FEFF keeps it only behind two more.
    if (lines.constFirst().startsWith(QChar(0xFEFF)))
        bytes.prepend("\xEF\xBB\xBF\xEF\xBB\xBF");
    return bytes;
}

bool write(const QString &path, const QStringList &lines, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };

    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return fail(QStringLiteral("The folder %1 cannot be created.").arg(info.absolutePath()));
    // QSaveFile follows a symbolic link and renames over whatever it leads to: never put a
    // file in the place of a folder, FIFO or device, here or at the end of a link.
    struct stat existing {};
    if (::stat(QFile::encodeName(path).constData(), &existing) == 0 && !S_ISREG(existing.st_mode))
        return fail(S_ISDIR(existing.st_mode) ? QStringLiteral("It is a folder, not a file.")
                                              : QStringLiteral("It is not an ordinary file."));

    const QByteArray bytes = encode(lines);
    QSaveFile file(path);
    // Unbuffered: a small file would otherwise wait in Qt's buffer, and a full disk would
    // fail only its flush inside commit(), which ignores that and puts the empty file in
    // place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    // A full disk can make one large write come back short without an error, and commit()
    // would then put the truncated file in place: check the count.
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        file.commit();
        return fail(why.isEmpty() ? QStringLiteral("The disk is full.") : why);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace TextFile
