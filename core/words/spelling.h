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

// True when every character of word is one UTF-16 unit that is a character of its own and
// needs no normalisation: below U+0300 there are no combining marks, surrogates or
// decomposable sequences. Control characters are left out, as CR joins a following LF.
inline bool isPlainLatin(const QString &word)
{
    for (const QChar c : word) {
        if (c.unicode() >= 0x0300 || c.unicode() < 0x20)
            return false;
    }
    return true;
}

qsizetype graphemeCount(const QString &word);

// The number of user-perceived characters in word. Inline: the levels count the lengths of
// whole lists, and nearly every word takes the plain path.
inline qsizetype length(const QString &word)
{
    return isPlainLatin(word) ? word.size() : graphemeCount(word);
}

} // namespace Spelling
