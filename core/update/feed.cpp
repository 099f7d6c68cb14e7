// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/update/feed.h"

#include <QStringList>

namespace Feed {

namespace {

double fieldNumber(const QString &field)
{
    qsizetype digits = 0;
    while (digits < field.size() && field.at(digits) >= u'0' && field.at(digits) <= u'9')
        ++digits;
    // Read as a double, as the running version's integers are compared with it: a run of
    // digits too long for an integer still gives a number.
    return digits == 0 ? 0.0 : field.left(digits).toDouble();
}

} // namespace

QString startTag(const QString &name)
{
    return QLatin1Char('<') + name + QLatin1Char('>');
}

QString endTag(const QString &name)
{
    return QLatin1String("</") + name + QLatin1Char('>');
}

QString returnValue(const QString &document, const QString &name)
{
    const QString start = startTag(name);
    const qsizetype startAt = document.indexOf(start, 0, Qt::CaseInsensitive);
    if (startAt < 0)
        return QString();
    const qsizetype contentAt = startAt + start.size();
    const qsizetype endAt = document.indexOf(endTag(name), contentAt, Qt::CaseInsensitive);
    if (endAt < 0)
        return QString();
    return document.mid(contentAt, endAt - contentAt);
}

bool isCurrentVersion(const QString &text, int major, int minor, int bug)
{
    const QStringList fields = text.split(QLatin1Char('.'));
    auto field = [&fields](qsizetype index) {
        return index < fields.size() ? fields.at(index) : QString();
    };
    return fieldNumber(field(0)) == major && fieldNumber(field(1)) == minor &&
           fieldNumber(field(2)) == bug;
}

Contents read(const QString &document)
{
    Contents contents;
    contents.version = returnValue(document, QStringLiteral("CurrentVersion"));
    contents.description = returnValue(document, QStringLiteral("Description"));
    contents.free = returnValue(document, QStringLiteral("Free"))
                        .compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0;
    return contents;
}

QString shownText(const QString &text)
{
    constexpr int MaxLines = 30;
    constexpr qsizetype MaxCharacters = 3000;
    int lines = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == MaxCharacters || (text.at(i) == u'\n' && ++lines > MaxLines))
            return text.left(i) + QChar(0x2026);
    }
    return text;
}

QString offerTitle()
{
    return QStringLiteral("New version available!");
}

QString offerMessage(const QString &version, const QString &runningVersion, bool free)
{
    QString message = QLatin1String("Version ") + version + QLatin1String(" is now available. ") +
                      QLatin1String("(You are using version ") + runningVersion +
                      QLatin1String(".) ");
    if (free)
        message += QLatin1String("This is a free upgrade. ") +
                   QLatin1String("Would you like to automatically download ") +
                   QLatin1String("this update (using your web browser)?");
    else
        message += QLatin1String("This is a paid upgrade. ") +
                   QLatin1String("Would you like to automatically download ") +
                   QLatin1String("the trial version (using your web browser)?");
    return message;
}

QString communicationError(int code)
{
    return QLatin1String("There was a communication error ") +
           QLatin1String("with the website. Please try ") + QLatin1String("again later. (Code: ") +
           QString::number(code) + QLatin1Char(')');
}

} // namespace Feed
