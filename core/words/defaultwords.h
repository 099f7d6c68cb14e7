// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The en-US built-in set, the set of a list that names no language: lower-case a-z words in
// ascending byte order.
QStringList defaultWordSet();

// True when bytes are the en-US set as a word file holds it, one word per line: a saved list
// that nobody changed, which can then share the built-in set's storage.
bool isDefaultWordSetFile(const QByteArray &bytes);
