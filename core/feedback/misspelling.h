// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Where a wrong spelling went wrong: the typed attempt aligned with the word letter by
// letter, and each error classed. Letters are what a reader sees (grapheme clusters) and are
// compared as answers are (Spelling::comparable): in any case, with accents typed as one
// character or as a letter and a combining accent.
enum class ErrorKind {
    LetterLeftOut,
    LetterAdded,
    WrongLetter,
    LettersSwapped,
    LetterDoubled,   // an added letter next to the same letter: "occassion"
    LetterUndoubled, // a left-out letter next to the same letter: "ocasion"
};

// The kind's code in the progress record: "left-out", "added", "wrong", "swapped", "doubled",
// "undoubled".
QString errorKindCode(ErrorKind kind);

// One step of the alignment, in reading order.
struct AlignedLetters {
    enum class Mark {
        Same,    // the word's letter, typed
        Wrong,   // another letter typed in place of the word's
        Missing, // the word's letter left out
        Extra,   // a letter typed that the word does not have
        Swapped, // two neighbours of the word typed the other way round
    };
    Mark mark = Mark::Same;
    // The word's letters at this step (two for Swapped, none for Extra) and the typed ones
    // (two for Swapped, none for Missing), each a list of letters as written.
    QStringList word;
    QStringList typed;
};

struct Misspelling {
    // The alignment of the whole attempt, reading order.
    QList<AlignedLetters> steps;
    // One kind per step that is not Same, in reading order.
    QList<ErrorKind> kinds;

    bool isRight() const { return kinds.isEmpty(); }
    // The kind the record keeps for the attempt: its first error's.
    ErrorKind mainKind() const { return kinds.value(0, ErrorKind::WrongLetter); }
    // The alignment in short: the word's letters, each error in brackets as
    // [word's letters>typed letters], e.g. "rec[ei>ie]ve", "ele[p>f][h>]ant", "unti[>l]".
    QString compact() const;
    // What a screen reader says: "you wrote e-l-e-f-a-n-t: p h became f".
    QString spokenText() const;
};

// The alignment with the fewest errors, a swap of two neighbours counting as one. Of those
// with as few, the one a teacher would mark is taken: the one that keeps the most letters
// right ("tommorow" adds an m and leaves out an r, rather than two wrong letters); then the
// one that matches letters as early as it can, so that of a pair the later letter is the one
// left out or added ("ocasion" leaves out the second c); then a swap, a wrong letter, a
// letter left out, a letter added, in that order.
Misspelling analyseMisspelling(const QString &word, const QString &typed);

// The letters of a word in reading order (grapheme clusters, composed).
QStringList lettersOf(const QString &word);

// The word as a voice spells it: its letters one by one, "e, l, e, p, h, a, n, t".
QString spelledAloud(const QString &word);

// The letters of the word that some attempt had right in their places, the rest as blanks:
// "e _ e _ _ a n t". A letter is in its place when the alignment matches it, so a letter
// left out early does not make every later one wrong.
QString rightLettersHint(const QString &word, const QStringList &attempts);
