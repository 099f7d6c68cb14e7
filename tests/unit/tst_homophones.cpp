// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game/game.h"
#include "core/words/builtinsets.h"
#include "core/words/homophones.h"
#include "core/words/wordlist.h"
#include "core/words/wordnet.h"

#include "scriptedrandom.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Phonemes from a table: words of one group sound alike, any other word is its own sound.
class FakePhonemes final : public PhonemeSource {
public:
    // Maps a word to its phoneme string; words given the same value sound alike to the game.
    QHash<QString, QString> sounds;
    // When false, every lookup fails, as if the speech engine could not spell out the word, so the
    // game must rely on its own homophone table.
    bool known = true;
    // The second argument is ignored, so every language gets the same answers.
    std::optional<QString> phonemes(const QString &text, const QString &) override
    {
        if (!known)
            return std::nullopt;
        // A word not in the table gets "/" plus itself, which matches no table value and no other
        // word: "three" gives "/three", unlike "their"'s "D3r".
        return sounds.value(text, QLatin1Char('/') + text);
    }
};

// Gives the reaction a name that QCOMPARE can match against a string column and print on failure;
// no reaction gives "none", and "?" covers a value outside the listed cases.
QString reactionName(std::optional<Reaction> reaction)
{
    if (!reaction)
        return QStringLiteral("none");
    switch (*reaction) {
    case Reaction::Applause:
        return QStringLiteral("Applause");
    case Reaction::ShowCorrect:
        return QStringLiteral("ShowCorrect");
    case Reaction::TryAgain:
        return QStringLiteral("TryAgain");
    case Reaction::Reveal:
        return QStringLiteral("Reveal");
    case Reaction::SoundsAlike:
        return QStringLiteral("SoundsAlike");
    }
    return QStringLiteral("?");
}

// The whole message the game must send when the answer is another word that sounds the same; it is
// compared in full.
const QString SoundsTheSame = QStringLiteral(
    "That word sounds the same, but it is another word.  Listen to the word in a sentence, and "
    "try again.");

// A tiny WordNet: the index and data files of nouns, with the offsets the index names.
void writeWordNet(const QString &folder)
{
    // Mole's offset is this header's length, 31 bytes, so its line starts with "00000031".
    const QByteArray header = "  1 This is a test database.  \n";
    QByteArray data = header;
    // Each data line begins with its own byte offset as eight zero-padded digits, the same number
    // the index quotes for that word.
    const qint64 moleOffset = data.size();
    data += QByteArray::number(moleOffset).rightJustified(8, '0') +
            " 05 n 01 mole 0 000 | a small animal that lives under the ground; \"a mole dug "
            "up the lawn\"  \n";
    // Lake's offset depends on the length of mole's line, so it is measured here rather than
    // written out.
    const qint64 lakeOffset = data.size();
    data += QByteArray::number(lakeOffset).rightJustified(8, '0') +
            " 15 n 01 lake 0 000 | a body of fresh water; \"we swam across it\"  \n";
    QByteArray index = header;
    // The index is kept in alphabetical order, with apple first and zebra last, so lookups can be
    // tried before, between and after its entries. Apple and zebra point at offset 0, which is the
    // header and not a word's line.
    index += "apple n 1 0 1 0 00000000  \n";
    index += "lake n 1 0 1 0 " + QByteArray::number(lakeOffset).rightJustified(8, '0') + "  \n";
    index += "mole n 1 0 1 0 " + QByteArray::number(moleOffset).rightJustified(8, '0') + "  \n";
    index += "zebra n 1 0 1 0 00000000  \n";
    QFile indexFile(folder + QStringLiteral("/index.noun"));
    QFile dataFile(folder + QStringLiteral("/data.noun"));
    // A failing QVERIFY returns only from this helper, so callers check QTest::currentTestFailed
    // themselves.
    QVERIFY(indexFile.open(QIODevice::WriteOnly) && dataFile.open(QIODevice::WriteOnly));
    QCOMPARE(indexFile.write(index), index.size());
    QCOMPARE(dataFile.write(data), data.size());
}

} // namespace

class tst_Homophones : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void answerThatSoundsTheSame_data();
    void answerThatSoundsTheSame();
    void soundsAlikeIsRecordedForEveryWrongAttempt();
    void sentenceComesFromListTableOrWordNet_data();
    void sentenceComesFromListTableOrWordNet();
    void tableHasASentenceForEveryHomophoneOfTheBuiltInSets_data();
    void tableHasASentenceForEveryHomophoneOfTheBuiltInSets();
    void wordNetFromItsFiles_data();
    void wordNetFromItsFiles();
    void wordNetOfTheSystem();

private:
    // Each test gets a fresh Game on a fresh temporary folder from init.
    ScriptedRandom m_random;
    // Serves as the Game's folder and as its WordNet folder; tests that need WordNet write its
    // files here.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Game> m_game;
    FakePhonemes m_phonemes;
    // The speak, message and sound signals in the order the game sent them.
    QStringList m_events;
    // One record for each word the game finished, from wordFinished.
    QList<AnswerRecord> m_finished;
};

void tst_Homophones::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_phonemes.sounds.clear();
    m_phonemes.known = true;
    // The fake is installed before the Game exists, and cleanup removes it only after the Game is
    // gone.
    Services::install(&m_phonemes);
    m_game = std::make_unique<Game>(m_random, m_dir->path());
    // No system WordNet in these tests unless one asks for it.
    m_game->setWordNetFolder(m_dir->path());
    m_events.clear();
    m_finished.clear();
    Game *game = m_game.get();
    connect(game, &Game::speak, this,
            [this](const QString &text) { m_events << "speak: " + text; });
    connect(game, &Game::message, this,
            [this](const QString &text) { m_events << "message: " + text; });
    // The handler ends each sound at once, so the game goes on without waiting. Only "sound" is
    // logged, not which sound.
    connect(game, &Game::playSound, this, [this, game](SoundId) {
        m_events << QStringLiteral("sound");
        game->soundEnded();
    });
    connect(game, &Game::wordFinished, this,
            [this](const AnswerRecord &answer) { m_finished << answer; });
}

void tst_Homophones::cleanup()
{
    // Teardown runs in the reverse order of init: game, then phonemes, then the folder.
    m_game.reset();
    Services::install(static_cast<PhonemeSource *>(nullptr));
    m_dir.reset();
}

void tst_Homophones::answerThatSoundsTheSame_data()
{
    // A sounds-alike word costs no try (tries 0); a TryAgain costs one.
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("phonemesKnown");
    QTest::addColumn<QString>("reaction");
    QTest::addColumn<int>("tries");

    // The fake says "there" and "thare" like "their", "tied" like "tide".
    QTest::newRow("a word of the list")
        << QStringList{"their", "there"} << "there" << true << "SoundsAlike" << 0;
    // "tied" is not in the list, yet it is taken as a real word, by way of the built-in set.
    QTest::newRow("a word of the built-in set")
        << QStringList{"tide"} << "tied" << true << "SoundsAlike" << 0;
    // "thare" sounds like "their" but is no word, so it counts as a plain miss.
    QTest::newRow("sounds the same but no word")
        << QStringList{"their"} << "thare" << true << "TryAgain" << 1;
    // "three" is not in the fake's table, so it sounds like nothing else.
    QTest::newRow("a real word that sounds different")
        << QStringList{"their"} << "three" << true << "TryAgain" << 1;
    // Our table groups them even when the engine cannot tell.
    QTest::newRow("our table, no phonemes")
        << QStringList{"your"} << "you're" << false << "SoundsAlike" << 0;
    QTest::newRow("our table, typographic apostrophe")
        << QStringList{"your"} << "you’re" << false << "SoundsAlike" << 0;
    // Without phonemes and without a table entry, nothing shows that "tied" and "tide" sound
    // alike.
    QTest::newRow("no phonemes, not in our table")
        << QStringList{"tide"} << "tied" << false << "TryAgain" << 1;
}

void tst_Homophones::answerThatSoundsTheSame()
{
    QFETCH(QStringList, list);
    QFETCH(QString, typed);
    QFETCH(bool, phonemesKnown);
    QFETCH(QString, reaction);
    QFETCH(int, tries);

    m_phonemes.known = phonemesKnown;
    m_phonemes.sounds = {
        {"their", "D3r"}, {"there", "D3r"}, {"thare", "D3r"}, {"tide", "taid"}, {"tied", "taid"}};
    m_game->words().setWords(list);
    m_game->selectLevel(Level::Mixed);
    m_game->newWord();
    // Kept because the sentence that gets spoken must contain it.
    const QString word = m_game->currentWord();
    // Cleared after newWord so only the answer's own events are left.
    m_events.clear();

    QCOMPARE(reactionName(m_game->answer(typed)), reaction);
    QCOMPARE(m_game->wrongTries(), tries);
    if (tries == 0) {
        // Told, then the word in a sentence (or, with none, the word itself).
        QCOMPARE(m_events.size(), 2);
        QCOMPARE(m_events.at(0), "message: " + SoundsTheSame);
        QVERIFY2(m_events.at(1).startsWith("speak: "), qPrintable(m_events.at(1)));
        QVERIFY2(m_events.at(1).contains(word, Qt::CaseInsensitive), qPrintable(m_events.at(1)));
        // Not a try: three misses are still needed before the word is shown.
        QCOMPARE(reactionName(m_game->answer("xxx")), QString("TryAgain"));
        QCOMPARE(reactionName(m_game->answer("xxx")), QString("TryAgain"));
        QCOMPARE(reactionName(m_game->answer("xxx")), QString("Reveal"));
        QCOMPARE(m_finished.size(), 1);
        QCOMPARE(m_finished.first().wrongAttempts, QStringList({"xxx", "xxx", "xxx"}));
    } else {
        // A TryAgain makes exactly one sound and says nothing.
        QCOMPARE(m_events, QStringList{"sound"});
    }
}

// Unlike the other word in answerThatSoundsTheSame, a misspelling that sounds right is a wrong
// attempt. It is recorded and flagged as sounding alike, while "elphant" ("/elphant") is not
// flagged.
void tst_Homophones::soundsAlikeIsRecordedForEveryWrongAttempt()
{
    m_phonemes.sounds = {{"elephant", "El@f@nt"}, {"elefant", "El@f@nt"}};
    m_game->words().setWords({"elephant"});
    m_game->selectLevel(Level::Mixed);
    m_game->newWord();
    m_game->answer("elefant");
    m_game->answer("elphant");
    m_game->answer("elephant");
    QCOMPARE(m_finished.size(), 1);
    QCOMPARE(m_finished.first().rightOnTry, 3);
    QCOMPARE(m_finished.first().wrongAttempts, QStringList({"elefant", "elphant"}));
    QCOMPARE(m_finished.first().wrongSoundsAlike, QList<bool>({true, false}));
}

void tst_Homophones::sentenceComesFromListTableOrWordNet_data()
{
    // Sources are tried in order: the list's own sentence, the built-in table, then WordNet's
    // example, then WordNet's definition after "word: ", and last the bare word.
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("listSentence");
    QTest::addColumn<bool>("wordNet");
    QTest::addColumn<QString>("said");

    QTest::newRow("the list's own first") << "their"
                                          << "Their dog barks." << false << "Their dog barks.";
    QTest::newRow("our table") << "their"
                               << "" << false << "They packed their bags for the trip.";
    // Mole's example contains "mole", so the example is said. Lake's example, "we swam across it",
    // does not contain "lake", so the definition is used.
    QTest::newRow("WordNet's example with the word") << "mole"
                                                     << "" << true << "a mole dug up the lawn";
    QTest::newRow("WordNet's definition after the word")
        << "lake"
        << "" << true << "lake: a body of fresh water";
    QTest::newRow("no WordNet: the word alone") << "mole"
                                                << "" << false << "mole";
    // "gnu" is not in the written index.
    QTest::newRow("WordNet has no such word") << "gnu"
                                              << "" << true << "gnu";
}

void tst_Homophones::sentenceComesFromListTableOrWordNet()
{
    QFETCH(QString, word);
    QFETCH(QString, listSentence);
    QFETCH(bool, wordNet);
    QFETCH(QString, said);

    if (wordNet) {
        writeWordNet(m_dir->path());
        // The helper's QVERIFY returned only from writeWordNet; stop here if it failed.
        if (QTest::currentTestFailed())
            return;
    }
    QHash<QString, QString> sentences;
    // An empty column means the list gives no sentence for the word.
    if (!listSentence.isEmpty())
        sentences.insert(word, listSentence);
    m_game->words().setWords({word}, sentences);
    m_game->selectLevel(Level::Mixed);
    m_game->newWord();
    m_events.clear();
    m_game->sayInSentence();
    QCOMPARE(m_events, QStringList{"speak: " + said});
}

void tst_Homophones::tableHasASentenceForEveryHomophoneOfTheBuiltInSets_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en-US") << "en-US";
    QTest::newRow("en-GB") << "en-GB";
    QTest::newRow("fr") << "fr";
}

void tst_Homophones::tableHasASentenceForEveryHomophoneOfTheBuiltInSets()
{
    QFETCH(QString, language);
    const QStringList set = BuiltInSets::words(language);
    const QSet<QString> inSet(set.cbegin(), set.cend());
    // For each language, every table group with at least two words in the built-in set is checked.
    // Each such word needs its own sentence, and every two of them must sound alike.
    const QList<QStringList> groups = Homophones::groups(language);
    // This guards against an empty table passing for want of groups.
    QVERIFY(groups.size() >= 5);
    int pairsInSet = 0;
    for (const QStringList &group : groups) {
        QStringList present;
        for (const QString &word : group) {
            if (inSet.contains(word))
                present << word;
        }
        if (present.size() < 2)
            continue;
        ++pairsInSet;
        for (const QString &word : std::as_const(present)) {
            const QString sentence = Homophones::sentence(word, language);
            // The sentence shows the word itself, not one of the others.
            const QRegularExpression wholeWord(
                QStringLiteral("(^|[^\\w'’])%1([^\\w'’]|$)").arg(QRegularExpression::escape(word)),
                QRegularExpression::CaseInsensitiveOption);
            QVERIFY2(sentence.contains(wholeWord),
                     qPrintable(word + QStringLiteral(": \"") + sentence + u'"'));
            for (const QString &other : std::as_const(present))
                QVERIFY(other == word || Homophones::soundAlike(word, other, language));
        }
    }
    // The set holds many of the table's groups: a test that found none would test nothing.
    QVERIFY2(pairsInSet >= 3, qPrintable(QString::number(pairsInSet)));
}

void tst_Homophones::wordNetFromItsFiles_data()
{
    QTest::addColumn<bool>("files");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("meaning");

    // "Mole" finds the lower-case entry, so lookups ignore case.
    QTest::newRow("example that uses the word") << true << "Mole"
                                                << "a mole dug up the lawn";
    QTest::newRow("definition when no example uses it") << true << "lake"
                                                        << "a body of fresh water";
    // Apple and zebra are in the index, but their offset 0 points at the header, so they have no
    // meaning.
    QTest::newRow("first line after the header") << true << "apple"
                                                 << "";
    QTest::newRow("last line") << true << "zebra"
                               << "";
    // "aardvark", "newt" and "zzz" fall before, between and after the index's entries.
    QTest::newRow("before every word") << true << "aardvark"
                                       << "";
    QTest::newRow("between words") << true << "newt"
                                   << "";
    QTest::newRow("after every word") << true << "zzz"
                                      << "";
    QTest::newRow("no files") << false << "lake"
                              << "";
}

void tst_Homophones::wordNetFromItsFiles()
{
    QFETCH(bool, files);
    QFETCH(QString, word);
    QFETCH(QString, meaning);
    if (files)
        writeWordNet(m_dir->path());
    const WordNet wordNet(m_dir->path());
    // Words the index names at an offset with no such line there have no meaning either.
    QCOMPARE(wordNet.meaning(word).value_or(QString()), meaning);
}

void tst_Homophones::wordNetOfTheSystem()
{
    // Built without a folder, WordNet reads WordNet::DefaultFolder; the test is skipped where that
    // holds no files.
    const WordNet wordNet;
    if (!QFile::exists(QLatin1String(WordNet::DefaultFolder) + QLatin1String("/index.noun")))
        QSKIP("WordNet's files are not installed (Debian's wordnet-base)");
    const std::optional<QString> sea = wordNet.meaning("sea");
    QVERIFY(sea);
    QVERIFY2(sea->contains("water"), qPrintable(*sea));
    const std::optional<QString> write = wordNet.meaning("write");
    QVERIFY(write && !write->isEmpty());
    // Words WordNet does not list give no meaning.
    QVERIFY(!wordNet.meaning("their"));
    QVERIFY(!wordNet.meaning("xqzvv"));
}

QTEST_GUILESS_MAIN(tst_Homophones)
#include "tst_homophones.moc"
