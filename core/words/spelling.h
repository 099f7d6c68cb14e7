// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// How words are compared and measured, in any language. A word is compared as its canonical
// composed form (NFC) with full Unicode case folding, so "é" typed as one character or as e
// plus a combining accent is the same letter, and "STRASSE" spells "Straße". Its length is
// the number of characters a reader sees (grapheme clusters), not of UTF-16 code units.
// Apostrophes, hyphens and everything else stay as they are written.
namespace Spelling {

// The form two words are compared in: NFC, fully case-folded.
QString comparable(const QString &word);

// True when typed spells word.
bool sameWord(const QString &typed, const QString &word);

// The number of user-perceived characters in word.
qsizetype length(const QString &word);

} // namespace Spelling
