// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/feedback/misspelling.h"

#include "core/words/spelling.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Mark = AlignedLetters::Mark;

// The step's kind. A doubled or undoubled letter is judged by its neighbours in the same
// text: the typed attempt for an added letter, the word for a left-out one.
ErrorKind kindOf(const AlignedLetters &step, const QStringList &wordKeys,
                 const QStringList &typedKeys, qsizetype wordAt, qsizetype typedAt)
{
    // A letter counts as doubled when its comparable key equals the key just before or just after
    // it in the same list. For "ocasion" against "occasion", the left-out letter is the word's
    // second c, whose neighbour is also c.
    auto sameAsNeighbour = [](const QStringList &keys, qsizetype at) {
        return (at > 0 && keys.at(at - 1) == keys.at(at)) ||
               (at + 1 < keys.size() && keys.at(at + 1) == keys.at(at));
    };
    // Only the non-Same marks reach here, because add calls this only for errors; Wrong, and Same
    // if it ever came, fall through to WrongLetter.
    switch (step.mark) {
    case Mark::Missing:
        return sameAsNeighbour(wordKeys, wordAt) ? ErrorKind::LetterUndoubled
                                                 : ErrorKind::LetterLeftOut;
    case Mark::Extra:
        return sameAsNeighbour(typedKeys, typedAt) ? ErrorKind::LetterDoubled
                                                   : ErrorKind::LetterAdded;
    case Mark::Swapped:
        return ErrorKind::LettersSwapped;
    case Mark::Wrong:
    case Mark::Same:
        break;
    }
    return ErrorKind::WrongLetter;
}

QString spaced(const QStringList &letters)
{
    return letters.join(u' ');
}

// One run of neighbouring errors, said as a teacher would: "p h became f".
QString describe(const QList<AlignedLetters> &run)
{
    // Every caller passes a run with at least one step, so the lists below are never both empty.
    QStringList word;
    QStringList typed;
    bool onlyMissing = true;
    bool onlyExtra = true;
    for (const AlignedLetters &step : run) {
        word += step.word;
        typed += step.typed;
        onlyMissing = onlyMissing && step.mark == Mark::Missing;
        onlyExtra = onlyExtra && step.mark == Mark::Extra;
    }
    if (onlyMissing) {
        return (word.size() == 1
                    ? QCoreApplication::translate("Misspelling", "a letter was left out: %1")
                    : QCoreApplication::translate("Misspelling", "letters were left out: %1"))
            .arg(spaced(word));
    }
    if (onlyExtra)
        return (typed.size() == 1 ? QCoreApplication::translate("Misspelling", "%1 was added")
                                  : QCoreApplication::translate("Misspelling", "%1 were added"))
            .arg(spaced(typed));
    // A Swapped step always carries two word letters, so both indexes exist.
    if (run.size() == 1 && run.first().mark == Mark::Swapped)
        return QCoreApplication::translate("Misspelling", "%1 and %2 were swapped")
            .arg(word.at(0), word.at(1));
    // Mixed runs land here. For "ph" typed as "f", a Wrong step (p>f) and a Missing step (h) give
    // "p h became f".
    return QCoreApplication::translate("Misspelling", "%1 became %2")
        .arg(spaced(word), spaced(typed));
}

} // namespace

QString errorKindCode(ErrorKind kind)
{
    switch (kind) {
    case ErrorKind::LetterLeftOut:
        return QStringLiteral("left-out");
    case ErrorKind::LetterAdded:
        return QStringLiteral("added");
    case ErrorKind::WrongLetter:
        return QStringLiteral("wrong");
    case ErrorKind::LettersSwapped:
        return QStringLiteral("swapped");
    case ErrorKind::LetterDoubled:
        return QStringLiteral("doubled");
    case ErrorKind::LetterUndoubled:
        return QStringLiteral("undoubled");
    }
    // Reached only for a value outside the listed enumerators, which gives an empty code.
    return {};
}

QStringList lettersOf(const QString &word)
{
    // Plain Latin text skips normalisation; anything else is composed first, so a letter plus
    // combining accent becomes one code point where one exists.
    const QString composed =
        Spelling::isPlainLatin(word) ? word : word.normalized(QString::NormalizationForm_C);
    QStringList letters;
    letters.reserve(composed.size());
    // On the plain path each QChar is one letter, so the boundary finder is not needed.
    if (Spelling::isPlainLatin(composed)) {
        for (const QChar c : composed)
            letters.append(QString(c));
        return letters;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, composed);
    qsizetype start = 0;
    // toNextBoundary returns -1 past the end, which ends the loop. Each boundary closes the
    // cluster that began at the previous one.
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        letters.append(composed.mid(start, end - start));
        start = end;
    }
    return letters;
}

Misspelling analyseMisspelling(const QString &word, const QString &typed)
{
    // Letters are kept as written for the output, while the comparable keys in wk and tk decide
    // every match.
    const QStringList w = lettersOf(word);
    const QStringList t = lettersOf(typed);
    QStringList wk;
    QStringList tk;
    for (const QString &letter : w)
        wk.append(Spelling::comparable(letter));
    for (const QString &letter : t)
        tk.append(Spelling::comparable(letter));

    // score(i, j) ranks the alignments of the word from its letter i with the attempt from
    // its letter j (restricted Damerau-Levenshtein over the ends): the fewest errors first,
    // then the most letters kept right. Each error weighs more than all the letters a word
    // can keep, so one sum ranks both. Worked from the end, so that the walk below goes in
    // reading order and can take the earliest of equal choices.
    const qsizetype n = w.size();
    const qsizetype m = t.size();
    const qsizetype width = m + 1;
    // A word can keep at most min(n, m) letters, each worth -1, so one error weighs more than all
    // possible gains together. With n = m = 2, error is 6.
    const qsizetype error = n + m + 2;
    // score holds (n+1)×(m+1) cells, row-major; the extra row and column hold the empty suffixes.
    std::vector<qsizetype> score(std::size_t((n + 1) * width));
    auto at = [&](qsizetype i, qsizetype j) -> qsizetype & {
        return score[std::size_t(i * width + j)];
    };
    auto same = [&](qsizetype i, qsizetype j) { return wk.at(i) == tk.at(j); };
    auto swapped = [&](qsizetype i, qsizetype j) {
        // Two equal neighbours are not a swap, so "aa" typed as "aa" is kept rather than swapped.
        return i + 1 < n && j + 1 < m && wk.at(i) == tk.at(j + 1) && wk.at(i + 1) == tk.at(j) &&
               wk.at(i) != wk.at(i + 1);
    };
    for (qsizetype i = n; i >= 0; --i) {
        for (qsizetype j = m; j >= 0; --j) {
            if (i == n || j == m) {
                // Past the end of either text, each remaining letter is an error, left out or
                // added. For example, at(n, m-2) is 2·error.
                at(i, j) = ((n - i) + (m - j)) * error;
                continue;
            }
            // The diagonal step keeps a letter for -1, or counts a wrong letter for one error.
            qsizetype best = at(i + 1, j + 1) + (same(i, j) ? -1 : error);
            best = std::min(best, at(i + 1, j) + error);
            best = std::min(best, at(i, j + 1) + error);
            if (swapped(i, j))
                best = std::min(best, at(i + 2, j + 2) + error);
            at(i, j) = best;
        }
    }

    // Of equal choices the walk takes, in this order: a letter kept, a swap, a wrong letter,
    // a letter left out, a letter added.
    Misspelling result;
    qsizetype i = 0;
    qsizetype j = 0;
    // kindOf runs before i and j advance, so it sees the step's first letter in each text.
    auto add = [&](Mark mark, qsizetype wordCount, qsizetype typedCount) {
        AlignedLetters step;
        step.mark = mark;
        step.word = w.mid(i, wordCount);
        step.typed = t.mid(j, typedCount);
        if (mark != Mark::Same)
            result.kinds.append(kindOf(step, wk, tk, i, j));
        result.steps.append(step);
        i += wordCount;
        j += typedCount;
    };
    while (i < n || j < m) {
        const qsizetype here = at(i, j);
        // Each test asks whether that move reaches the optimal cell value. The order of the tests
        // is what breaks ties.
        if (i < n && j < m && same(i, j) && at(i + 1, j + 1) - 1 == here)
            add(Mark::Same, 1, 1);
        else if (swapped(i, j) && at(i + 2, j + 2) + error == here)
            add(Mark::Swapped, 2, 2);
        else if (i < n && j < m && !same(i, j) && at(i + 1, j + 1) + error == here)
            add(Mark::Wrong, 1, 1);
        else if (i < n && at(i + 1, j) + error == here)
            add(Mark::Missing, 1, 0);
        else
            add(Mark::Extra, 0, 1);
    }
    return result;
}

QString Misspelling::compact() const
{
    QString text;
    for (const AlignedLetters &step : steps) {
        if (step.mark == Mark::Same) {
            // Same steps show the word's letters bare; every error step is bracketed, word side
            // first.
            text += step.word.join(QString());
            continue;
        }
        text += u'[' + step.word.join(QString()) + u'>' + step.typed.join(QString()) + u']';
    }
    return text;
}

QString Misspelling::spokenText() const
{
    QStringList typed;
    QStringList runs;
    QList<AlignedLetters> run;
    for (const AlignedLetters &step : steps) {
        // typed gathers every typed letter, errors included, so the spoken attempt is the whole
        // input.
        typed += step.typed;
        if (step.mark != Mark::Same) {
            run.append(step);
            continue;
        }
        // A Same step closes the current run of errors. std::exchange hands the run over and
        // leaves it empty for the next one.
        if (!run.isEmpty())
            runs.append(describe(std::exchange(run, {})));
    }
    // A run that reaches the end of the attempt has no Same step after it, so it is flushed here.
    if (!run.isEmpty())
        runs.append(describe(run));
    // With no errors, only the typed letters are spoken.
    if (runs.isEmpty())
        return QCoreApplication::translate("Misspelling", "you wrote %1").arg(typed.join(u'-'));
    return QCoreApplication::translate("Misspelling", "you wrote %1: %2")
        .arg(typed.join(u'-'), runs.join(QLatin1String("; ")));
}

QString spelledAloud(const QString &word)
{
    return lettersOf(word).join(QLatin1String(", "));
}

QString rightLettersHint(const QString &word, const QStringList &attempts)
{
    const QStringList letters = lettersOf(word);
    QList<bool> right(letters.size(), false);
    for (const QString &typed : attempts) {
        // at indexes the word's letters. It moves by each step's word letters, none for Extra and
        // two for Swapped, so it stays in step with the letters list.
        qsizetype at = 0;
        for (const AlignedLetters &step : analyseMisspelling(word, typed).steps) {
            for (qsizetype k = 0; k < step.word.size(); ++k, ++at)
                right[at] = right.at(at) || step.mark == Mark::Same;
        }
    }
    QStringList shown;
    for (qsizetype k = 0; k < letters.size(); ++k)
        shown.append(right.at(k) ? letters.at(k) : QStringLiteral("_"));
    return shown.join(u' ');
}
