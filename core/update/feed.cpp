// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/update/feed.h"

#include <QCoreApplication>
#include <QStringList>

namespace Feed {

namespace {

// "12b" gives 12, while " 3" and "-1" give 0, because neither begins with a digit.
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
    // The search ignores letter case, so "<currentversion>" matches too; the first start tag wins.
    const qsizetype startAt = document.indexOf(start, 0, Qt::CaseInsensitive);
    if (startAt < 0)
        return QString();
    const qsizetype contentAt = startAt + start.size();
    // The end tag is only looked for after the start tag, so a stray end tag before it is skipped.
    const qsizetype endAt = document.indexOf(endTag(name), contentAt, Qt::CaseInsensitive);
    if (endAt < 0)
        return QString();
    // "<Free>Yes</Free>" gives "Yes"; an empty element gives empty text, the same as a missing
    // one.
    return document.mid(contentAt, endAt - contentAt);
}

bool isCurrentVersion(const QString &text, int major, int minor, int bug)
{
    // "2.10.0" against 2, 10, 0 is true; "2.1" has no third field, which reads as 0, so it matches
    // 2.1.0.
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
    // A missing element gives empty text, so free stays false.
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
    return QCoreApplication::translate("Feed", "New version available!");
}

QString offerMessage(const QString &version, const QString &runningVersion, bool free)
{
    // The trailing space separates this sentence from the question appended below.
    const QString available =
        QCoreApplication::translate("Feed", "Version %1 is now available. (You are using version "
                                            "%2.) ")
            .arg(version, runningVersion);
    if (free)
        return available + QCoreApplication::translate(
                               "Feed", "This is a free upgrade. Would you like to automatically "
                                       "download this update (using your web browser)?");
    return available + QCoreApplication::translate(
                           "Feed", "This is a paid upgrade. Would you like to automatically "
                                   "download the trial version (using your web browser)?");
}

QString communicationError(int code)
{
    // The code is put into the text as a number, whether it comes from the network layer or is
    // BodyTooLargeCode.
    return QCoreApplication::translate("Feed", "There was a communication error with the website. "
                                               "Please try again later. (Code: %1)")
        .arg(code);
}

} // namespace Feed
