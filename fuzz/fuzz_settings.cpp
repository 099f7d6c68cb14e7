// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the settings file: decoding, line splitting and the reader; what the writer
// then writes must read back as the same settings.

#include "core/io/textfile.h"
#include "core/settings/settingsfile.h"
#include "fuzz/check.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // As the file reader does: text files hold no NUL.
    if (bytes.contains('\0'))
        return 0;
    const QStringList lines = TextFile::decodeLines(bytes);
    for (const QString &line : lines)
        FUZZ_CHECK(!line.contains(u'\n') && !line.contains(u'\r'));

    const SettingsFile::Values values = SettingsFile::parse(lines);
    const Level level = values.level.value_or(Level::Easy);
    const QStringList written =
        SettingsFile::format(level, values.applause, values.left, values.top);
    FUZZ_CHECK(written.size() == 4);
    const SettingsFile::Values reread =
        SettingsFile::parse(TextFile::decodeLines(TextFile::encode(written)));
    FUZZ_CHECK(reread.level == level);
    FUZZ_CHECK(reread.applause == values.applause);
    FUZZ_CHECK(reread.left == values.left);
    FUZZ_CHECK(reread.top == values.top);

    // A number the writer wrote reads back whatever follows it that is not a digit.
    if (size >= 4) {
        qint32 number = 0;
        std::memcpy(&number, data, sizeof number);
        const QString rest = QString::fromLatin1(bytes.mid(4));
        if (rest.isEmpty() || !rest.at(0).isDigit() || rest.at(0).unicode() > 127)
            FUZZ_CHECK(SettingsFile::leadingNumber(QString::number(number) + rest) == number);
    }
    return 0;
}
