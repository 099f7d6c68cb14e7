// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The built-in default word set: lower-case words in ascending byte order.
QStringList defaultWordSet();

// Splits the stored form of the set: words separated by CR, no CR after the last.
QStringList splitWordSet(const QByteArray &text);
