// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/io/textfile.h"

#include <QCoreApplication>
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

// Decodes UTF-8; false when the bytes are not valid UTF-8. An initial byte-order mark is
// dropped unless keepBom.
bool fromUtf8(QByteArrayView bytes, bool keepBom, QString *text)
{
    QStringDecoder utf8(QStringDecoder::Utf8, keepBom ? QStringDecoder::Flag::Stateless |
                                                            QStringDecoder::Flag::ConvertInitialBom
                                                      : QStringDecoder::Flag::Stateless);
    *text = utf8.decode(bytes);
    return !utf8.hasError();
}

bool isCr(QChar c)
{
    return c == u'\r';
}

bool isCr(char c)
{
    return c == '\r';
}

bool isLf(QChar c)
{
    return c == u'\n';
}

bool isLf(char c)
{
    return c == '\n';
}

template<typename Char> bool isLineEnd(Char c)
{
    return isCr(c) || isLf(c);
}

// Calls take(line) for each line of text that keep keeps; true when keep is
// BeforeFirstEmpty and more than line ends follows the first empty line.
template<typename View, typename Take> bool forEachLine(View text, Lines keep, Take take)
{
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const auto c = text.at(i);
        if (!isLineEnd(c))
            continue;
        if (i == start && keep == Lines::BeforeFirstEmpty) {
            for (qsizetype j = i; j < n; ++j) {
                if (!isLineEnd(text.at(j)))
                    return true;
            }
            return false;
        }
        take(text.sliced(start, i - start));
        if (isCr(c) && i + 1 < n && isLf(text.at(i + 1)))
            ++i;
        start = i + 1;
    }
    if (start < n)
        take(text.sliced(start));
    return false;
}

} // namespace

Decoded decode(QByteArray bytes, Lines keep)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    Decoded decoded;
    QString text;
    if (fromUtf8(bytes, false, &text)) {
        decoded.cut = forEachLine(QStringView(text), keep,
                                  [&](QStringView line) { decoded.lines.append(line.toString()); });
        return decoded;
    }
    // One stray byte must not turn every accented word of the file into two letters: each
    // line that is valid UTF-8 is read as such, only the others as Latin-1.
    text.clear();
    bool first = true;
    decoded.cut = forEachLine(QByteArrayView(bytes), keep, [&](QByteArrayView bytesOfLine) {
        QString line;
        if (!fromUtf8(bytesOfLine, !first, &line)) {
            line = QString::fromLatin1(bytesOfLine);
            decoded.encoding = Encoding::Latin1;
        }
        first = false;
        decoded.lines.append(line);
    });
    return decoded;
}

QStringList decodeLines(QByteArray bytes, Lines keep)
{
    return decode(std::move(bytes), keep).lines;
}

QString linkRefused()
{
    return QCoreApplication::translate(
        "TextFile", "It is a link to another file, which Vorbly does not follow.");
}

BytesResult readBytes(const QString &path, qint64 maxBytes, Links links)
{
    auto fail = [](Status status, const QString &error) {
        BytesResult result;
        result.status = status;
        result.error = error;
        return result;
    };
    const QByteArray native = QFile::encodeName(path);
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC |
                                                  (links == Links::Refuse ? O_NOFOLLOW : 0));
    if (fd < 0) {
        if (errno == ELOOP && links == Links::Refuse)
            return fail(Status::NotAFile, linkRefused());
        if (errno == ENOENT || errno == ENOTDIR)
            return fail(Status::Missing,
                        QCoreApplication::translate("TextFile", "The file does not exist."));
        if (errno == EISDIR)
            return fail(Status::NotAFile,
                        QCoreApplication::translate("TextFile", "It is a folder, not a file."));
        return fail(Status::Unreadable,
                    QCoreApplication::translate("TextFile", "The file cannot be opened (%1).")
                        .arg(QString::fromLocal8Bit(strerror(errno))));
    }
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};

    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return fail(Status::Unreadable,
                    QCoreApplication::translate("TextFile", "The file cannot be read."));
    if (S_ISDIR(info.st_mode))
        return fail(Status::NotAFile,
                    QCoreApplication::translate("TextFile", "It is a folder, not a file."));
    if (!S_ISREG(info.st_mode))
        return fail(Status::NotAFile,
                    QCoreApplication::translate("TextFile", "It is not an ordinary file."));
    if (info.st_size > maxBytes)
        return fail(Status::TooLarge,
                    QCoreApplication::translate("TextFile", "The file is too large."));

    QByteArray bytes;
    bytes.resize(qsizetype(info.st_size) + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            // The file grew while we read it.
            if (bytes.size() > maxBytes)
                return fail(Status::TooLarge,
                            QCoreApplication::translate("TextFile", "The file is too large."));
            bytes.resize(qMin<qint64>(bytes.size() * 2, maxBytes + 1));
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return fail(Status::Unreadable,
                        QCoreApplication::translate("TextFile", "The file cannot be read (%1).")
                            .arg(QString::fromLocal8Bit(strerror(errno))));
        }
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);

    BytesResult result;
    // What Windows editors save as "Unicode": UTF-16 behind a byte-order mark.
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    if (littleEndian || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless |
                                 QStringDecoder::Flag::ConvertInitialBom);
        const QString text = utf16.decode(QByteArrayView(bytes).sliced(2));
        if (bytes.size() % 2 != 0 || utf16.hasError() || text.contains(QChar(0)))
            return fail(Status::NotText,
                        QCoreApplication::translate("TextFile", "It is not a text file."));
        bytes = text.toUtf8();
        result.encoding = Encoding::Utf16;
    }
    if (bytes.contains('\0'))
        return fail(Status::NotText,
                    QCoreApplication::translate("TextFile", "It is not a text file."));
    result.bytes = std::move(bytes);
    return result;
}

ReadResult read(const QString &path, qint64 maxBytes, Lines keep, Links links)
{
    BytesResult file = readBytes(path, maxBytes, links);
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

bool write(const QString &path, const QStringList &lines, QString *error, Links links)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };

    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return fail(QCoreApplication::translate("TextFile", "The folder %1 cannot be created.")
                        .arg(info.absolutePath()));
    // QSaveFile follows a symbolic link and renames over whatever it leads to: never put a
    // file in the place of a folder, FIFO or device, here or at the end of a link.
    struct stat existing {};
    if (links == Links::Refuse && ::lstat(QFile::encodeName(path).constData(), &existing) == 0 &&
        S_ISLNK(existing.st_mode))
        return fail(linkRefused());
    if (::stat(QFile::encodeName(path).constData(), &existing) == 0 && !S_ISREG(existing.st_mode))
        return fail(S_ISDIR(existing.st_mode)
                        ? QCoreApplication::translate("TextFile", "It is a folder, not a file.")
                        : QCoreApplication::translate("TextFile", "It is not an ordinary file."));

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
        return fail(why.isEmpty() ? QCoreApplication::translate("TextFile", "The disk is full.")
                                  : why);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace TextFile
