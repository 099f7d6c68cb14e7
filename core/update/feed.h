// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Reading the update feed and composing what the update check tells the user. The feed is
// cut apart by plain text search, not parsed as XML, so that any reply body can be read.
namespace Feed {

// The largest body the update window reads; a bigger one is a communication error.
inline constexpr qint64 MaxBodyBytes = 1024 * 1024;
// The error code shown for a body over MaxBodyBytes; outside the range of Qt's network
// error codes, so it cannot be mistaken for one.
inline constexpr int BodyTooLargeCode = 1001;

QString startTag(const QString &name);
QString endTag(const QString &name);

// The content of the first element of that name: the text between "<name>" and the next
// "</name>", found ignoring letter case and taken as it stands (no trimming, no entity
// decoding). Empty when either tag is missing.
QString returnValue(const QString &document, const QString &name);

// True when the version text names exactly major.minor.bug. Each of the first three
// "."-separated fields reads as the run of ASCII digits it begins with, or 0 when it does
// not begin with a digit (a leading space or sign counts as no number); later fields are
// ignored.
bool isCurrentVersion(const QString &text, int major, int minor, int bug);

struct Contents {
    QString version;
    QString description;
    bool free = false;
};

// The three elements the update check uses; "Free" counts only when it is "Yes" in any
// letter case.
Contents read(const QString &document);

// A text from the feed (the version, the description) as the offer shows it: cut after 30
// lines or 3,000 characters, marked with an ellipsis. A broken or hostile feed may send a
// megabyte of it, which no message box lays out quickly or fits on a screen.
QString shownText(const QString &text);

QString offerTitle();
QString offerMessage(const QString &version, const QString &runningVersion, bool free);
QString communicationError(int code);

} // namespace Feed
