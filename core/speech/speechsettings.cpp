// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/speech/speechsettings.h"

#include "core/io/textfile.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

// A few hundred bytes in use; anything much larger is not this file.
constexpr qint64 MaxBytes = 64 * 1024;
// Engine and voice names are short; a longer value is damage, not a name.
constexpr int MaxNameLength = 200;

// Text that is not a number, NaN or infinity is rejected and the default kept; a finite number is
// clamped, e.g. rate 5 reads as 1 and volume -0.2 as 0.
bool readNumber(const QString &text, double low, double high, double *value)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    *value = std::clamp(number, low, high);
    return true;
}

// A name longer than MaxNameLength is ignored and the default kept; an empty value sets the name
// to empty.
bool readName(const QString &text, QString *value)
{
    if (text.size() > MaxNameLength)
        return false;
    *value = text;
    return true;
}

// Any other text, e.g. "true" or "yes", leaves the default as it is.
void readChoice(const QString &text, bool *value)
{
    if (text == QLatin1String("1") || text == QLatin1String("0"))
        *value = text == QLatin1String("1");
}

} // namespace

bool SpeechSettings::operator==(const SpeechSettings &other) const
{
    // qFuzzyCompare cannot compare against zero, so 1 is added to both sides: rates 0 and 0 are
    // compared as 1 and 1.
    return engine == other.engine && voice == other.voice &&
           qFuzzyCompare(1 + rate, 1 + other.rate) && qFuzzyCompare(1 + volume, 1 + other.volume) &&
           copyWord == other.copyWord && hints == other.hints;
}

double SpeechSettings::slowerRate(double rate)
{
    // A rate of 0.2 gives -0.3, while -0.8 would give -1.3 and stops at -1.
    return std::max(-1.0, rate - SlowStep);
}

SpeechSettings SpeechSettings::parse(const QStringList &lines)
{
    SpeechSettings settings;
    for (const QString &line : lines) {
        // A line that begins with "=" has an empty key, which matches nothing and is ignored.
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        // For a key given more than once, a later line overwrites an earlier one, but only when
        // its value is valid.
        if (key == QLatin1String("engine"))
            readName(value, &settings.engine);
        else if (key == QLatin1String("voice"))
            readName(value, &settings.voice);
        else if (key == QLatin1String("rate"))
            readNumber(value, -1, 1, &settings.rate);
        else if (key == QLatin1String("volume"))
            readNumber(value, 0, 1, &settings.volume);
        else if (key == QLatin1String("copyword"))
            readChoice(value, &settings.copyWord);
        else if (key == QLatin1String("hints"))
            readChoice(value, &settings.hints);
    }
    return settings;
}

QStringList SpeechSettings::format() const
{
    // Every key is written, so a saved file carries all six values; numbers use QString::number's
    // default form, e.g. a rate of -0.5 as "-0.5".
    return {QStringLiteral("engine=") + engine,
            QStringLiteral("voice=") + voice,
            QStringLiteral("rate=") + QString::number(rate),
            QStringLiteral("volume=") + QString::number(volume),
            QStringLiteral("copyword=") + QLatin1String(copyWord ? "1" : "0"),
            QStringLiteral("hints=") + QLatin1String(hints ? "1" : "0")};
}

SpeechSettings SpeechSettings::load(const QString &path)
{
    const TextFile::ReadResult read = TextFile::read(path, MaxBytes);
    // A read that fails for any reason gives the defaults, the same as a missing file.
    if (read.status != TextFile::Status::Ok)
        return {};
    return parse(read.lines);
}

bool SpeechSettings::save(const QString &path, QString *error) const
{
    return TextFile::write(path, format(), error);
}
