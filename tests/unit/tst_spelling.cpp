// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/words/spelling.h"

#include "core/game/answer.h"
#include "core/words/wordfiles.h"

#include <QTest>

// Data-driven checks of Spelling. sameWord must give the same answer whichever argument comes
// first, and it must agree with the game's isRightAnswer. length must count the letters a reader
// sees, and that count must also decide WordFiles::isShortWord.
class tst_Spelling : public QObject {
    Q_OBJECT

private slots:
    void sameWord_data();
    void sameWord();
    void length_data();
    void length();
};

namespace {

// Written with escapes so that no editor or tool recomposes the decomposed forms.
QString text(const char16_t *utf16)
{
    // Reads code units up to the terminating zero, so each row holds exactly the composed or
    // decomposed sequence written in its literal.
    return QString::fromUtf16(utf16);
}

} // namespace

// Rows that must match differ only in letter case or in composition. Rows that must not match
// differ by a letter, an accent, an apostrophe, a hyphen or a trailing space.
void tst_Spelling::sameWord_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("same");

    QTest::newRow("en: letter case") << "LONDON"
                                     << "London" << true;
    QTest::newRow("en: one letter off") << "colour"
                                        << "color" << false;
    // Punctuation is part of the word: leaving out the apostrophe is a different spelling, while
    // typing it in capitals still matches.
    QTest::newRow("en: apostrophe kept") << "dont"
                                         << "don't" << false;
    QTest::newRow("en: apostrophe typed") << "DON'T"
                                          << "don't" << true;
    QTest::newRow("en: hyphen kept") << "wellbeing"
                                     << "well-being" << false;
    // Spacing is not trimmed before comparing, so one extra space at the end is enough to fail.
    QTest::newRow("en: trailing space") << "horse "
                                        << "horse" << false;
    // Folding turns the sharp s into two letters, so the seven letters of "STRASSE" must match a
    // six-letter word. The comparison therefore cannot work position by position on the raw
    // strings.
    QTest::newRow("de: sharp s in capitals") << "STRASSE" << text(u"Stra\u00dfe") << true;
    QTest::newRow("de: sharp s typed small") << "strasse" << text(u"Stra\u00dfe") << true;
    // The capital sharp s typed by the learner must fold to the same letters as the small one in
    // the list.
    QTest::newRow("de: capital sharp s") << text(u"STRA\u1e9eE") << text(u"Stra\u00dfe") << true;
    QTest::newRow("de: umlaut missing") << "Madchen" << text(u"M\u00e4dchen") << false;
    // Capitals and a decomposed umlaut together: both case folding and normalization must apply to
    // the typed text.
    QTest::newRow("de: umlaut decomposed")
        << text(u"MA\u0308DCHEN") << text(u"M\u00e4dchen") << true;
    // The list itself may hold decomposed forms, so the stored word is normalized as well, not
    // only the typed one.
    QTest::newRow("fr: composed typed, decomposed list")
        << text(u"\u00e9l\u00e8ve") << text(u"e\u0301le\u0300ve") << true;
    QTest::newRow("fr: decomposed typed, composed list")
        << text(u"E\u0301LE\u0300VE") << text(u"\u00e9l\u00e8ve") << true;
    QTest::newRow("fr: accent missing") << "eleve" << text(u"\u00e9l\u00e8ve") << false;
    QTest::newRow("fr: ligature oe") << text(u"C\u0152UR") << text(u"c\u0153ur") << true;
    QTest::newRow("fr: apostrophe") << text(u"AUJOURD'HUI") << text(u"aujourd'hui") << true;
    QTest::newRow("es: tilde n") << text(u"A\u00d1O") << text(u"a\u00f1o") << true;
    QTest::newRow("es: n for tilde n") << "ano" << text(u"a\u00f1o") << false;
    QTest::newRow("it: grave accent") << text(u"CITT\u00c0") << text(u"citt\u00e0") << true;
    QTest::newRow("pt: cedilla decomposed")
        << text(u"CORAC\u0327A\u0303O") << text(u"cora\u00e7\u00e3o") << true;
    QTest::newRow("nl: ij") << text(u"IJsje") << text(u"ijsje") << true;
    QTest::newRow("nl: diaeresis")
        << text(u"CO\u00d6RDINATIE") << text(u"co\u00f6rdinatie") << true;
    // Neither folding alone nor composing alone makes these equal. The row name gives the order in
    // which both are applied.
    QTest::newRow("fold then compose: j caron") << text(u"J\u030c") << text(u"\u01f0") << true;
    // Capital sigma and the final small sigma fold to the same letter, so the last letters match.
    QTest::newRow("greek final sigma") << text(u"\u039b\u039f\u0393\u039f\u03a3")
                                       << text(u"\u03bb\u03bf\u03b3\u03bf\u03c2") << true;
}

// Each row is checked three ways. Swapping the arguments shows that the typed text and the list
// word get the same treatment, and isRightAnswer must give the same result as Spelling::sameWord.
void tst_Spelling::sameWord()
{
    QFETCH(QString, typed);
    QFETCH(QString, word);
    QFETCH(bool, same);

    QCOMPARE(Spelling::sameWord(typed, word), same);
    QCOMPARE(Spelling::sameWord(word, typed), same);
    QCOMPARE(isRightAnswer(typed, word), same);
}

// Expected lengths count letters, not UTF-16 code units. Apostrophes and hyphens are counted as
// letters.
void tst_Spelling::length_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("length");

    QTest::newRow("en") << "cat" << 3;
    QTest::newRow("en: apostrophe counts") << "don't" << 5;
    QTest::newRow("en: hyphen counts") << "well-being" << 10;
    // The sharp s counts as one letter here, even though folding it gives two for matching.
    QTest::newRow("de: sharp s is one") << text(u"Stra\u00dfe") << 6;
    // Eight code units but seven letters: the combining mark joins the letter before it.
    QTest::newRow("de: decomposed umlaut is one") << text(u"Ma\u0308dchen") << 7;
    QTest::newRow("fr: composed") << text(u"\u00e9l\u00e8ve") << 5;
    QTest::newRow("fr: decomposed") << text(u"e\u0301le\u0300ve") << 5;
    // Four code units: "n" plus a combining tilde counts once, giving 3.
    QTest::newRow("es: decomposed tilde, three letters") << text(u"an\u0303o") << 3;
    QTest::newRow("it") << text(u"citt\u00e0") << 5;
    // Nine code units with two combining marks give seven letters.
    QTest::newRow("pt: decomposed cedilla and tilde") << text(u"corac\u0327a\u0303o") << 7;
    QTest::newRow("nl") << text(u"co\u00f6rdinatie") << 11;
    // Each of the two characters needs a surrogate pair, so four code units count as 2.
    QTest::newRow("outside the first plane") << text(u"\U0001d49c\U0001d49e") << 2;
    // A null QString counts as zero letters.
    QTest::newRow("empty") << QString() << 0;
}

void tst_Spelling::length()
{
    QFETCH(QString, word);
    QFETCH(int, length);

    // Spelling::length returns qsizetype, so the int column is converted before comparing. The
    // next check ties the short-word test to the same count, so a word whose combining marks add
    // code units is still judged by its letters.
    QCOMPARE(Spelling::length(word), qsizetype(length));
    // The three-letter minimum counts the same characters.
    QCOMPARE(WordFiles::isShortWord(word), length < WordFiles::MinimumLength);
}

QTEST_GUILESS_MAIN(tst_Spelling)
#include "tst_spelling.moc"
