// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game/level.h"
#include "core/io/textfile.h"
#include "core/words/builtinsets.h"
#include "core/words/defaultwords.h"
#include "localeenvironment.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using Env = std::optional<QByteArray>;

// Qt Test case for the built-in word sets. It checks which language the locale variables choose,
// and the shape and content of every set. It also checks how many words each level can find,
// whether a saved set file is recognised, and the fallback for a language that has no set.
class tst_BuiltInSets : public QObject {
    Q_OBJECT

private slots:
    void languageForEnvironment_data();
    void languageForEnvironment();
    // The three per-language tests share the one table that addSets() builds, so each of them runs
    // once for every language row.
    void everySetIsWellFormed_data() { addSets(); }
    void everySetIsWellFormed();
    void everyLevelFindsWords_data() { addSets(); }
    void everyLevelFindsWords();
    void savedSetIsRecognisedForItsLanguageOnly_data() { addSets(); }
    void savedSetIsRecognisedForItsLanguageOnly();
    void englishIsPlainLowerCase();
    void unknownLanguageGetsTheDefaultSet();

private:
    // Static because it only declares QTest columns and rows and touches no member of the test
    // object.
    static void addSets();
};

// Each row gives the values of LC_ALL, LC_MESSAGES and LANG, then the expected set code. The first
// of the three that is set and not empty decides. Only the part before '_', '.' or '@' names the
// language, so "it_IT.ISO-8859-15@euro" gives "it". English alone keeps its territory. C, POSIX
// and languages without a set fall back to "en-US".
void tst_BuiltInSets::languageForEnvironment_data()
{
    QTest::addColumn<Env>("all");
    QTest::addColumn<Env>("messages");
    QTest::addColumn<Env>("lang");
    QTest::addColumn<QString>("language");

    // An empty optional stands for a variable that is not set at all, unlike QByteArray(""), which
    // the two "empty ... skipped" rows use for a variable set to nothing.
    const Env unset;
    auto row = [&](const char *name, Env all, Env messages, Env lang, const char *language) {
        QTest::newRow(name) << all << messages << lang << QString::fromLatin1(language);
    };
    row("nothing set", unset, unset, unset, "en-US");
    row("German with codeset", unset, unset, QByteArray("de_DE.UTF-8"), "de");
    row("Austrian German", unset, unset, QByteArray("de_AT.UTF-8"), "de");
    row("bare language", unset, unset, QByteArray("fr"), "fr");
    row("modifier", unset, unset, QByteArray("es_ES@euro"), "es");
    row("codeset and modifier", unset, unset, QByteArray("it_IT.ISO-8859-15@euro"), "it");
    row("Brazilian Portuguese", unset, unset, QByteArray("pt_BR.UTF-8"), "pt");
    row("Belgian Dutch", unset, unset, QByteArray("nl_BE"), "nl");
    // Only en_GB selects "en-GB"; en_AU and bare "en" below still get "en-US".
    row("British English", unset, unset, QByteArray("en_GB.UTF-8"), "en-GB");
    row("American English", unset, unset, QByteArray("en_US.UTF-8"), "en-US");
    row("other English", unset, unset, QByteArray("en_AU.UTF-8"), "en-US");
    row("bare English", unset, unset, QByteArray("en"), "en-US");
    row("C", unset, unset, QByteArray("C"), "en-US");
    row("C.UTF-8", unset, unset, QByteArray("C.UTF-8"), "en-US");
    row("POSIX", unset, unset, QByteArray("POSIX"), "en-US");
    row("language without a set", unset, unset, QByteArray("sv_SE.UTF-8"), "en-US");
    // The hyphenated code is not read as language_territory, so it gets the fallback rather than
    // "en-GB".
    row("a code, not a locale name", unset, unset, QByteArray("en-GB"), "en-US");
    row("LC_ALL before LANG", QByteArray("de_DE.UTF-8"), unset, QByteArray("fr_FR.UTF-8"), "de");
    row("LC_ALL C before LANG", QByteArray("C"), unset, QByteArray("fr_FR.UTF-8"), "en-US");
    row("LC_MESSAGES before LANG", unset, QByteArray("nl_NL"), QByteArray("fr_FR"), "nl");
    row("LC_ALL before LC_MESSAGES", QByteArray("en_GB"), QByteArray("nl_NL"), unset, "en-GB");
    // An empty LC_ALL counts as unset, so LC_MESSAGES decides here even though LANG is set too.
    row("empty LC_ALL skipped", QByteArray(""), QByteArray("it_IT"), QByteArray("fr_FR"), "it");
    row("empty LC_MESSAGES skipped", unset, QByteArray(""), QByteArray("pt_PT"), "pt");
}

void tst_BuiltInSets::languageForEnvironment()
{
    QFETCH(Env, all);
    QFETCH(Env, messages);
    QFETCH(Env, lang);
    QFETCH(QString, language);

    // languageForEnvironment() takes no arguments, so the three values reach it only through this
    // object, which stays alive until the comparison below.
    const LocaleEnvironment environment(all, messages, lang);
    QCOMPARE(BuiltInSets::languageForEnvironment(), language);
}

void tst_BuiltInSets::addSets()
{
    // The set code passed to BuiltInSets, such as "de" or "en-GB".
    QTest::addColumn<QString>("language");
    // Words the source list holds that the offensive-word filter must have taken out.
    QTest::addColumn<QStringList>("offensive");
    // Words the set must hold: everyday words, and written as the language writes them.
    QTest::addColumn<QStringList>("everyday");

    // The two English rows demand different spellings, "color" against "colour", so swapping the
    // two lists fails one of them.
    QTest::newRow("en-US") << "en-US" << QStringList{"fuck", "shit", "cunt"}
                           << QStringList{"color", "house", "water"};
    QTest::newRow("en-GB") << "en-GB" << QStringList{"fuck", "shit", "cunt"}
                           << QStringList{"colour", "house", "water"};
    QTest::newRow("de") << "de" << QStringList{"Arschloch", "Fotze", "Schlampe"}
                        << QStringList{"Haus", "Katze", "gut", "machen", "schön"};
    QTest::newRow("fr") << "fr" << QStringList{"connard", "putain", "chier"}
                        << QStringList{"maison", "parler", "coeur", "été"};
    QTest::newRow("es") << "es" << QStringList{"mierda", "puta", "cabrón"}
                        << QStringList{"casa", "hablar", "niño"};
    QTest::newRow("it") << "it" << QStringList{"cazzo", "merda", "puttana"}
                        << QStringList{"casa", "parlare", "città"};
    QTest::newRow("pt") << "pt" << QStringList{"merda", "porra", "cacete"}
                        << QStringList{"casa", "falar", "mãe"};
    QTest::newRow("nl") << "nl" << QStringList{"klootzak", "kut", "hoer"}
                        << QStringList{"huis", "water", "fiets"};
}

void tst_BuiltInSets::everySetIsWellFormed()
{
    QFETCH(QString, language);
    QFETCH(QStringList, offensive);
    QFETCH(QStringList, everyday);

    // hasSet() must be true for all eight codes; words() of a code without a set falls back
    // instead, as the last test shows.
    QVERIFY(BuiltInSets::hasSet(language));
    const QStringList words = BuiltInSets::words(language);
    // The failure message prints the actual size, so a short or empty list shows how short it is.
    QVERIFY2(words.size() > 10000, qPrintable(QString::number(words.size())));
    // Strictly ascending: sorted, and one spelling each.
    QVERIFY(std::adjacent_find(words.cbegin(), words.cend(),
                               [](const QString &a, const QString &b) { return !(a < b); }) ==
            words.cend());
    // Each word must have at least three characters, be in Unicode form C, and consist of letters
    // only, with no spaces, hyphens or apostrophes.
    for (const QString &word : words) {
        QVERIFY2(word.size() >= 3, qPrintable(word));
        // A word stored decomposed would not equal its composed spelling, since QString compares
        // code units, and the binary searches for "schön" or "été" below would miss it.
        QVERIFY2(word.normalized(QString::NormalizationForm_C) == word, qPrintable(word));
        QVERIFY2(std::all_of(word.cbegin(), word.cend(), [](QChar c) { return c.isLetter(); }),
                 qPrintable(word));
    }
    // The words refer into one block of text, each after the one before and its separator,
    // rather than own a copy each.
    QCOMPARE(words.at(1).constData(), words.at(0).constData() + words.at(0).size() + 1);
    // Two separate calls hand back lists whose last words share one data pointer, so repeated
    // calls return views of the same text rather than fresh strings.
    QCOMPARE(words.constLast().constData(), BuiltInSets::words(language).constLast().constData());

    // contains() scans the whole list, while the everyday check uses binary_search, which is valid
    // only because the list was just shown to be strictly ascending.
    for (const QString &word : offensive)
        QVERIFY2(!words.contains(word), qPrintable(word));
    for (const QString &word : everyday)
        QVERIFY2(std::binary_search(words.cbegin(), words.cend(), word), qPrintable(word));

    // Easy words that are added to a list are words of the same language.
    const QStringList easy = BuiltInSets::easyWords(language);
    // The easy list must not be empty, and every easy word has exactly three characters and occurs
    // in the full set.
    QVERIFY(!easy.isEmpty());
    for (const QString &word : easy) {
        QCOMPARE(word.size(), 3);
        QVERIFY2(std::binary_search(words.cbegin(), words.cend(), word), qPrintable(word));
    }
}

// For every level and language, more than a hundred words must lie in the level's pick band. Where
// the level has a letter count, more than a hundred must also have a length from that count up to
// two more. With a count of 6, lengths 6, 7 and 8 qualify.
void tst_BuiltInSets::everyLevelFindsWords()
{
    QFETCH(QString, language);

    const QStringList words = BuiltInSets::words(language);
    for (Level level : Levels::all) {
        const auto count = std::count_if(words.cbegin(), words.cend(), [level](const QString &w) {
            return Levels::inPickBand(level, w.size());
        });
        QVERIFY2(count > 100, qPrintable(Levels::name(level)));
        // letterCount() gives an empty optional for a level without a count, and then only the
        // band check applies.
        if (const auto letters = Levels::letterCount(level)) {
            const auto probed = std::count_if(words.cbegin(), words.cend(), [&](const QString &w) {
                return w.size() >= *letters && w.size() < *letters + 3;
            });
            QVERIFY2(probed > 100, qPrintable(Levels::name(level)));
        }
    }
}

// The set written out by TextFile::encode must be recognised for its own language only. Compared
// with every listed language it matches exactly one, "sv" (no set) matches none, and one changed
// byte stops it matching.
void tst_BuiltInSets::savedSetIsRecognisedForItsLanguageOnly()
{
    QFETCH(QString, language);

    const QByteArray saved = TextFile::encode(BuiltInSets::words(language));
    for (const BuiltInSets::Language &other : BuiltInSets::languages())
        QCOMPARE(BuiltInSets::isBuiltInSetFile(saved, other.code), other.code == language);
    QVERIFY(!BuiltInSets::isBuiltInSetFile(saved, QStringLiteral("sv")));
    QByteArray changed = saved;
    // Writes 'y' where the middle byte was 'x' and 'x' otherwise, so the byte differs whatever it
    // held.
    changed[changed.size() / 2] = changed[changed.size() / 2] == 'x' ? 'y' : 'x';
    QVERIFY(!BuiltInSets::isBuiltInSetFile(changed, language));
}

void tst_BuiltInSets::englishIsPlainLowerCase()
{
    // Reads the English source list straight from the resource, before any parsing.
    QFile file(QStringLiteral(":/words/words.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // No final '\r' and no '\n' at all: words are separated by a single '\r' each, which is what
    // makes the size check below hold; "abc\rdef" holds one '\r' and two words.
    QVERIFY(!text.endsWith('\r'));
    QVERIFY(!text.contains('\n'));

    const QStringList words = defaultWordSet();
    // defaultWordSet() and the "en-US" set are the same list.
    QCOMPARE(words, BuiltInSets::words(QStringLiteral("en-US")));
    QCOMPARE(words.size(), text.count('\r') + 1);
    // The help text promises "over 47,000 words".
    QVERIFY(words.size() > 47000);
    // Plain ASCII lower case, three letters or more; an accented letter or a capital in either
    // English set fails.
    const QRegularExpression lowerCase(QStringLiteral("^[a-z]{3,}$"));
    for (const QString &language : {QStringLiteral("en-US"), QStringLiteral("en-GB")}) {
        for (const QString &word : BuiltInSets::words(language))
            QVERIFY2(lowerCase.match(word).hasMatch(), qPrintable(word));
    }
}

// "sv" has no set, so words() falls back to the default set and easyWords() to the "en-US" easy
// words.
void tst_BuiltInSets::unknownLanguageGetsTheDefaultSet()
{
    QVERIFY(!BuiltInSets::hasSet(QStringLiteral("sv")));
    QCOMPARE(BuiltInSets::words(QStringLiteral("sv")), defaultWordSet());
    QCOMPARE(BuiltInSets::easyWords(QStringLiteral("sv")),
             BuiltInSets::easyWords(QStringLiteral("en-US")));

    const QList<BuiltInSets::Language> languages = BuiltInSets::languages();
    // The fallback language is listed first.
    QCOMPARE(languages.constFirst().code, QLatin1String(BuiltInSets::Fallback));
    // Eight, the same number as the rows of addSets(), so the loop in
    // savedSetIsRecognisedForItsLanguageOnly covers exactly the tested languages.
    QCOMPARE(languages.size(), 8);
    for (const BuiltInSets::Language &language : languages)
        QVERIFY2(!language.name.isEmpty(), qPrintable(language.code));
}

// Runs the tests with a QCoreApplication and no GUI; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_BuiltInSets)
#include "tst_builtinsets.moc"
