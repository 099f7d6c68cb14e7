// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game/game.h"
#include "core/words/homophones.h"
#include "core/words/wordlist.h"
#include "core/words/wordlists.h"
#include "platform/espeakphonemes.h"
#include "platform/espeakrenderer.h"

#include "scriptedrandom.h"

#include <QTemporaryDir>
#include <QTest>

// The phonemes of the espeak-ng linked into the program, and the game deciding with them.
class tst_EspeakPhonemes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void soundTheSame_data();
    void soundTheSame();
    void gameDoesNotCountAWordThatSoundsTheSame_data();
    void gameDoesNotCountAWordThatSoundsTheSame();
};

void tst_EspeakPhonemes::initTestCase()
{
    // QSKIP here skips every test function of the class, so no row below runs without espeak-ng
    // and its data.
    if (!EspeakRenderer::isAvailable())
        QSKIP("espeak-ng or its data is not installed");
    // What the program does on a pool thread, done here so the answers below are known.
    EspeakRenderer::preparePhonemes(QStringLiteral("en-US"));
    EspeakRenderer::preparePhonemes(QStringLiteral("fr"));
}

// Each row gives a language, two spellings and whether espeak-ng must give both the same phoneme
// string; the rows expecting false make sure the comparison still tells different words apart.
void tst_EspeakPhonemes::soundTheSame_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");

    QTest::newRow("en their there") << "en-US"
                                    << "their"
                                    << "there" << true;
    QTest::newRow("en too two") << "en-US"
                                << "too"
                                << "two" << true;
    QTest::newRow("en knew new") << "en-US"
                                 << "knew"
                                 << "new" << true;
    QTest::newRow("en right write") << "en-US"
                                    << "right"
                                    << "write" << true;
    QTest::newRow("en whose who's") << "en-GB"
                                    << "whose"
                                    << "who's" << true;
    QTest::newRow("en knight night") << "en-US"
                                     << "knight"
                                     << "night" << true;
    QTest::newRow("en their three") << "en-US"
                                    << "their"
                                    << "three" << false;
    QTest::newRow("en were where") << "en-US"
                                   << "were"
                                   << "where" << false;
    QTest::newRow("fr vert verre") << "fr"
                                   << "vert"
                                   << "verre" << true;
    QTest::newRow("fr mer mère") << "fr"
                                 << "mer"
                                 << "mère" << true;
    QTest::newRow("fr voix voie") << "fr"
                                  << "voix"
                                  << "voie" << true;
    QTest::newRow("fr vert vent") << "fr"
                                  << "vert"
                                  << "vent" << false;
}

// The phonemes come back as optionals, and both must be present before they are compared.
void tst_EspeakPhonemes::soundTheSame()
{
    QFETCH(QString, language);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);

    EspeakPhonemes phonemes;
    const std::optional<QString> a = phonemes.phonemes(first, language);
    const std::optional<QString> b = phonemes.phonemes(second, language);
    QVERIFY(a && b);
    // A non-empty first string keeps two empty answers from passing as a match.
    QVERIFY(!a->isEmpty());
    // On failure the message shows both phoneme strings, separated by a slash.
    QVERIFY2((*a == *b) == same, qPrintable(*a + QStringLiteral(" / ") + *b));
}

// The tries column is the number of wrong tries the answer must cost: 0 when the game takes the
// typed word as sounding like the chosen one, 1 when it is a miss.
void tst_EspeakPhonemes::gameDoesNotCountAWordThatSoundsTheSame_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("tries");

    // Pairs our own table does not name: only the phonemes tell.
    QTest::newRow("en homophone") << "en-US"
                                  << "tide"
                                  << "tied" << 0;
    QTest::newRow("en miss") << "en-US"
                             << "tide"
                             << "tile" << 1;
    QTest::newRow("fr homophone") << "fr"
                                  << "voix"
                                  << "voie" << 0;
    QTest::newRow("fr homophone of three") << "fr"
                                           << "saut"
                                           << "seau" << 0;
    QTest::newRow("fr miss") << "fr"
                             << "voix"
                             << "vox" << 1;
}

// The game gets one word, and the typed answer is checked against it; the result depends only on
// the installed phoneme source.
void tst_EspeakPhonemes::gameDoesNotCountAWordThatSoundsTheSame()
{
    QFETCH(QString, language);
    QFETCH(QString, word);
    QFETCH(QString, typed);
    QFETCH(int, tries);
    // The built-in homophone table must not know the pair, so a SoundsAlike reaction below can
    // only come from espeak-ng's phonemes.
    QVERIFY(!Homophones::soundAlike(word, typed, language));

    EspeakPhonemes phonemes;
    Services::install(&phonemes);
    // An empty temporary folder serves as both the game's data folder and its WordNet folder.
    QTemporaryDir dir;
    ScriptedRandom random;
    Game game(random, dir.path());
    game.setWordNetFolder(dir.path());
    game.wordLists().setListLanguage(language);
    // A failure here means the list language did not carry over to the game, and the rest would
    // test the wrong language.
    QCOMPARE(game.language(), language);
    // With a one-word list, newWord() can only choose that word.
    game.words().setWords({word});
    game.selectLevel(Level::Mixed);
    game.newWord();
    QStringList messages;
    // Connected after newWord(), so only the messages caused by the answer are counted.
    connect(&game, &Game::message, this, [&messages](const QString &text) { messages << text; });
    // Each sound is ended as soon as it is asked for, so the game never waits on audio.
    connect(&game, &Game::playSound, &game, [&game] { game.soundEnded(); });

    const std::optional<Reaction> reaction = game.answer(typed);
    // The local source is uninstalled before any check, because a failing QVERIFY returns at once
    // and would otherwise leave the service holding the address of a destroyed object.
    Services::install(static_cast<PhonemeSource *>(nullptr));
    QVERIFY(reaction);
    // With tries 0 the game answers SoundsAlike, counts no wrong try and shows one message; with
    // tries 1 it answers TryAgain, counts one wrong try and shows no message.
    QCOMPARE(*reaction, tries == 0 ? Reaction::SoundsAlike : Reaction::TryAgain);
    QCOMPARE(game.wrongTries(), tries);
    QCOMPARE(messages.size(), tries == 0 ? 1 : 0);
}

QTEST_MAIN(tst_EspeakPhonemes)
#include "tst_espeakphonemes.moc"
