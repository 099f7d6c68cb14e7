// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/settingsfile.h"

#include <limits>

namespace SettingsFile {

QStringList defaults()
{
    // In the order parse() reads them: level, applause, left, top.
    return {QStringLiteral("Easy"), QStringLiteral("True"), QStringLiteral("20"),
            QStringLiteral("50")};
}

qint32 leadingNumber(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Only spaces and tabs are skipped; any other leading character means no number.
    while (i < n && (text.at(i) == u' ' || text.at(i) == u'\t'))
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == u'-' || text.at(i) == u'+')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    // The cap is one past INT32_MAX, so that -2147483648 is still reachable after negation:
    // "-99999999999" stops growing at 2147483648, is negated, and fits.
    constexpr qint64 limit = qint64(std::numeric_limits<qint32>::max()) + 1;
    qint64 value = 0;
    for (; i < n && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i)
        value = qMin(limit, value * 10 + (text.at(i).unicode() - u'0'));
    if (negative)
        value = -value;
    // Only a positive 2147483648 is out of range here, and it is clamped to 2147483647.
    return qint32(qBound(qint64(std::numeric_limits<qint32>::min()), value,
                         qint64(std::numeric_limits<qint32>::max())));
}

Values parse(const QStringList &lines)
{
    auto line = [&lines](int i) { return i < lines.size() ? lines.at(i) : QString(); };

    Values values;
    values.level = Levels::fromName(line(0));
    const QString applause = line(1);
    // A missing or empty line means applause on; otherwise only "True" in any letter case does,
    // and anything else turns it off.
    values.applause =
        applause.isEmpty() || applause.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    values.left = leadingNumber(line(2));
    values.top = leadingNumber(line(3));
    return values;
}

QStringList format(Level level, bool applause, qint32 left, qint32 top)
{
    return {Levels::name(level), applause ? QStringLiteral("True") : QStringLiteral("False"),
            QString::number(left), QString::number(top)};
}

} // namespace SettingsFile
