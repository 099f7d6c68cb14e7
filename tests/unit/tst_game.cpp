// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game/game.h"
#include "core/words/wordlist.h"
#include "core/words/wordlists.h"
#include "scriptedrandom.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <utility>

namespace {

// The exact text the level check sends each time it steps down a level; rows compare messages as
// whole strings, double spaces included.
const QString Reduce =
    QStringLiteral("Not enough words at this level of difficulty.  I will reduce difficulty.");
// Sent together with wordListWanted when a level is checked or a word asked while the list is
// empty.
const QString EmptyList = QStringLiteral(
    "There are no words in your Maintenance Dictionary.  Use the Maintenance window to load "
    "the default word list, add words or load a word file.");
// Sent by New Word when the list has words but none fits the level; at Easy the check does not
// step down, so this is what the learner hears about.
const QString NoWordOfTheLevel = QStringLiteral(
    "There are no words of this level of difficulty in your word list.  Choose another level, "
    "or add words in the Maintenance window.");

// These helpers build strings in the same form record() logs them, so the expected lists read like
// the log.
QString message(const QString &text)
{
    return QStringLiteral("message: ") + text;
}

QString level(Level level)
{
    return QStringLiteral("level: ") + Levels::name(level);
}

QString speak(const QString &word)
{
    return QStringLiteral("speak: ") + word;
}

QString speakSlowly(const QString &word)
{
    return QStringLiteral("speak slowly: ") + word;
}

// record() logs SoundId::Applause as ApplauseSound and every other sound as this string.
const QString TryAgainSound = QStringLiteral("sound: try again");
// What the game speaks when it shows "elephant": its letters, separated by a comma and a space.
const QString SpelledElephant = QStringLiteral("speak: e, l, e, p, h, a, n, t");
const QString ApplauseSound = QStringLiteral("sound: applause");
const QString WordListWanted = QStringLiteral("word list wanted");
// Sent when practice is turned on, or a practice word is wanted, while the practice source holds
// no words.
const QString NothingToPractise = QStringLiteral(
    "There are no missed words to practise.  \"New Word\" asks words from your list.");

// Runs the learner's actions: "new" (New Word), "show" (Show Word), "leave" (the end of the
// run), "copy off" (the copy step turned off), or the text of an answer.
void play(Game &game, const QStringList &actions)
{
    // Any action that is not one of the four keywords is typed as an answer, so an answer spelled
    // "new" or "show" cannot be played through here.
    for (const QString &action : actions) {
        if (action == QLatin1String("new"))
            game.newWord();
        else if (action == QLatin1String("show"))
            game.revealWord();
        else if (action == QLatin1String("leave"))
            game.leaveWord();
        else if (action == QLatin1String("copy off"))
            game.setCopyStep(false);
        else
            game.answer(action);
    }
}

} // namespace

// Found by QCOMPARE through argument-dependent lookup, so they cannot be in the unnamed
// namespace.
static char *toString(Reaction reaction)
{
    // QTest prints the two sides of a failed comparison through this and frees the text with
    // delete[], hence qstrdup.
    switch (reaction) {
    case Reaction::Applause:
        return qstrdup("Applause");
    case Reaction::ShowCorrect:
        return qstrdup("ShowCorrect");
    case Reaction::TryAgain:
        return qstrdup("TryAgain");
    case Reaction::Reveal:
        return qstrdup("Reveal");
    case Reaction::SoundsAlike:
        return qstrdup("SoundsAlike");
    }
    // Reached only for a value outside the listed enumerators.
    return qstrdup("?");
}

static char *toString(const std::optional<Reaction> &reaction)
{
    // Used where answer() results are compared; an ignored answer gives an empty optional, printed
    // as "none".
    return reaction ? toString(*reaction) : qstrdup("none");
}

// Each test gets a new temporary folder, scripted random numbers, a new Game and an empty log.
// record() turns the game's signals into strings, so most tests compare the whole sequence of what
// the game did.
class tst_Game : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void levelCheck_data();
    void levelCheck();
    void newWord_data();
    void newWord();
    void rightAnswer_data();
    void rightAnswer();
    void threeWrongTriesRevealAndStartAgain();
    void answerWhileItsSoundPlaysIsIgnored_data();
    void answerWhileItsSoundPlaysIsIgnored();
    void sayAgain_data();
    void sayAgain();
    void nextWordIsDrawnAhead_data();
    void nextWordIsDrawnAhead();
    void firstStartCreatesTheSettingsFile();
    void savedLevelIsChecked_data();
    void savedLevelIsChecked();
    void settingsAreRestoredAndWrittenBack_data();
    void settingsAreRestoredAndWrittenBack();
    void failedSettingsWriteIsToldOnce();
    void wordsAreReportedWhenDone_data();
    void wordsAreReportedWhenDone();
    void practice_data();
    void practice();
    void practiceWithNothingToPractiseStaysOff();
    void copyStep_data();
    void copyStep();
    void hints_data();
    void hints();

private:
    // Records every signal of the game, in the order it came.
    void record();
    // The settings file sits in the folder the game was given, so the settings tests can write and
    // read it directly.
    QString settingsPath() const { return m_dir->filePath("vorbly.txt"); }
    // Writes each line followed by '\n'; returns false only when the file cannot be opened.
    bool writeSettings(const QStringList &lines) const;
    // Splits on '\n', so a file ending in a newline gives a last empty string, which is why the
    // expected written settings end with "".
    QStringList settingsOnDisk() const;

    // Made anew in init() so no test sees another's files; cleanup() drops the game before this
    // folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Tests load draws with the values to hand out, then check that all were used and, through
    // calls, whether any draw was asked for at all.
    ScriptedRandom m_random;
    std::unique_ptr<Game> m_game;
    // The log that record()'s connections append to.
    QStringList m_events;
    // Whether a sound ends as soon as it starts, or when the test says so.
    bool m_soundsEndAtOnce = true;
};

// Resets all shared state, then connects record() to the new game; the previous game's connections
// ended with it.
void tst_Game::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Cleared so one row's scripted draws never reach the next row.
    m_random.draws.clear();
    m_random.calls = 0;
    m_game = std::make_unique<Game>(m_random, m_dir->path());
    m_events.clear();
    m_soundsEndAtOnce = true;
    record();
}

void tst_Game::cleanup()
{
    // The game goes first so it never outlives the folder it was given.
    m_game.reset();
    m_dir.reset();
}

void tst_Game::record()
{
    // Captured by the playSound lambda so it can end the sound on this game.
    Game *game = m_game.get();
    connect(game, &Game::speak, this, [this](const QString &word) { m_events << speak(word); });
    connect(game, &Game::speakSlowly, this,
            [this](const QString &word) { m_events << speakSlowly(word); });
    // With m_soundsEndAtOnce the sound ends as soon as it starts, so reactions that wait for the
    // end come at once; tests that clear the flag call soundEnded() themselves.
    connect(game, &Game::playSound, this, [this, game](SoundId sound) {
        m_events << (sound == SoundId::Applause ? ApplauseSound : TryAgainSound);
        if (m_soundsEndAtOnce)
            game->soundEnded();
    });
    connect(game, &Game::message, this, [this](const QString &text) { m_events << message(text); });
    connect(game, &Game::wordListWanted, this, [this] { m_events << WordListWanted; });
    connect(game, &Game::levelChanged, this, [this](Level l) { m_events << level(l); });
    connect(game, &Game::applauseChanged, this,
            [this](bool on) { m_events << (on ? "applause: on" : "applause: off"); });
    // An empty attempt logs "after " with a trailing space, as the Show Word rows expect.
    connect(game, &Game::wordShown, this, [this](const QString &word, const QString &attempt) {
        m_events << "shown: " + word + " after " + attempt;
    });
    // true logs the copy as wanted, false as done.
    connect(game, &Game::copyingChanged, this,
            [this](bool on) { m_events << (on ? "copy: wanted" : "copy: done"); });
    connect(game, &Game::copyWanted, this, [this] { m_events << "copy: asked for"; });
    connect(game, &Game::hintChanged, this,
            [this](const QString &hint) { m_events << "hint: " + hint; });
}

bool tst_Game::writeSettings(const QStringList &lines) const
{
    QFile file(settingsPath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QString &line : lines)
        file.write(line.toUtf8() + '\n');
    return true;
}

QStringList tst_Game::settingsOnDisk() const
{
    QFile file(settingsPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n');
}

// --- The level check --------------------------------------------------------------------

void tst_Game::levelCheck_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QList<int>>("draws"); // the rows the probe looks at; row 0 after them
    // selected is the level chosen, result the level the game ends on, probed whether any random
    // draw was asked for.
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("probed");

    // Ten letters fall outside the probes of Hardest, Hard and Medium, so each step down sends a
    // message and a new level, ending at Easy.
    const QString ten = "abcdefghij";
    QTest::newRow("ten letters: Hardest steps down to Easy")
        << QStringList{ten} << QList<int>{} << int(Level::Hardest)
        << QStringList{level(Level::Hardest), message(Reduce), level(Level::Hard), message(Reduce),
                       level(Level::Medium),  message(Reduce), level(Level::Easy)}
        << int(Level::Easy) << true;
    // Fourteen letters are too long for Hardest, so its probe has an upper bound as well as a
    // lower one.
    QTest::newRow("fourteen letters are past Hardest's probe")
        << QStringList{"abcdefghijklmn"} << QList<int>{} << int(Level::Hardest)
        << QStringList{level(Level::Hardest), message(Reduce), level(Level::Hard), message(Reduce),
                       level(Level::Medium),  message(Reduce), level(Level::Easy)}
        << int(Level::Easy) << true;
    // Eleven letters pass at once: Hardest's probe takes 11 but not 10 or 14.
    QTest::newRow("eleven letters suit Hardest")
        << QStringList{"abcdefghijk"} << QList<int>{} << int(Level::Hardest)
        << QStringList{level(Level::Hardest)} << int(Level::Hardest) << true;
    // Six letters fail Hard but pass Medium: one message and one step down.
    QTest::newRow("Hard steps down once to Medium")
        << QStringList{"horses"} << QList<int>{} << int(Level::Hard)
        << QStringList{level(Level::Hard), message(Reduce), level(Level::Medium)}
        << int(Level::Medium) << true;
    // Draws 0, 0 and 0 give "cat", too short for Medium; draw 1 gives "horse", which passes.
    QTest::newRow("the probe draws again after a miss")
        << QStringList{"cat", "horse"} << QList<int>{0, 0, 0, 1} << int(Level::Medium)
        << QStringList{level(Level::Medium)} << int(Level::Medium) << true;
    // Easy is not stepped down from, and no message is sent, even with no short word.
    QTest::newRow("Easy without short words stays, untold")
        << QStringList{ten} << QList<int>{} << int(Level::Easy) << QStringList{level(Level::Easy)}
        << int(Level::Easy) << true;
    // Mixed asks for no draw at all.
    QTest::newRow("Mixed is never probed")
        << QStringList{ten} << QList<int>{} << int(Level::Mixed) << QStringList{level(Level::Mixed)}
        << int(Level::Mixed) << false;
    // With no words there is nothing to draw: the empty-list message and wordListWanted come
    // instead of any step down.
    QTest::newRow("empty list at Hardest: told, no step down")
        << QStringList{} << QList<int>{} << int(Level::Hardest)
        << QStringList{level(Level::Hardest), message(EmptyList), WordListWanted}
        << int(Level::Hardest) << false;
    QTest::newRow("empty list at Mixed is told too")
        << QStringList{} << QList<int>{} << int(Level::Mixed)
        << QStringList{level(Level::Mixed), message(EmptyList), WordListWanted} << int(Level::Mixed)
        << false;
}

void tst_Game::levelCheck()
{
    QFETCH(QStringList, words);
    QFETCH(QList<int>, draws);
    QFETCH(int, selected);
    QFETCH(QStringList, events);
    QFETCH(int, result);
    QFETCH(bool, probed);

    // Words go in before the level is selected, since selecting it runs the check.
    m_game->words().setWords(words);
    m_random.draws = draws;
    m_game->selectLevel(Level(selected));

    QCOMPARE(m_events, events);
    QCOMPARE(int(m_game->level()), result);
    // probed only tells whether a draw was asked for; the next line checks that every scripted
    // value was taken.
    QCOMPARE(m_random.calls > 0, probed);
    QVERIFY(m_random.draws.isEmpty());
}

// --- New word, answer, say again --------------------------------------------------------

void tst_Game::newWord_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("word"); // the current word afterwards

    // Row 0 passes Medium's check, which probes it.
    const QStringList animals{"horse", "cat", "elephant", "giraffe"};
    // Mixed takes whatever row is drawn, here 3.
    QTest::newRow("Mixed takes the drawn row") << animals << int(Level::Mixed) << QList<int>{3}
                                               << QStringList{speak("giraffe")} << "giraffe";
    // "elephant", "cat" and "giraffe" lie outside Medium, so rows 2, 1 and 3 are drawn and passed
    // over until row 0 gives "horse".
    QTest::newRow("rows outside the level are drawn again")
        << animals << int(Level::Medium) << QList<int>{2, 1, 3, 0} << QStringList{speak("horse")}
        << "horse";
    // The ten-letter word does not fit Easy, so nothing is said and the current word stays empty.
    QTest::newRow("no word of the level: told, nothing said")
        << QStringList{"abcdefghij"} << int(Level::Easy) << QList<int>{}
        << QStringList{message(NoWordOfTheLevel)} << "";
    // New Word runs the level check itself, and the check reports the empty list.
    QTest::newRow("empty list: the check tells it")
        << QStringList{} << int(Level::Medium) << QList<int>{}
        << QStringList{message(EmptyList), WordListWanted} << "";
}

void tst_Game::newWord()
{
    QFETCH(QStringList, words);
    QFETCH(int, selected);
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, events);
    QFETCH(QString, word);

    m_game->words().setWords(words);
    m_game->selectLevel(Level(selected));
    // One wrong try at the word before: any New Word starts the count again.
    QCOMPARE(m_game->answer("wrong"), Reaction::TryAgain);
    QCOMPARE(m_game->wrongTries(), 1);
    m_events.clear();

    m_random.draws = draws;
    m_game->newWord();
    QCOMPARE(m_events, events);
    QCOMPARE(m_game->currentWord(), word);
    // The wrong-try count is reset in every row, even where no word is said.
    QCOMPARE(m_game->wrongTries(), 0);
    QVERIFY(m_random.draws.isEmpty());
}

void tst_Game::rightAnswer_data()
{
    QTest::addColumn<bool>("applause");
    QTest::addColumn<bool>("wordGiven"); // false: no New Word yet, one wrong try otherwise
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("reaction");
    QTest::addColumn<QStringList>("events");

    // Answers are compared regardless of letter case: "Elephant" is right with applause on, and
    // "ELEPHANT" with it off.
    QTest::newRow("applause on") << true << true << "Elephant" << int(Reaction::Applause)
                                 << QStringList{ApplauseSound};
    // With applause off a right answer gives ShowCorrect and plays no sound.
    QTest::newRow("applause off") << false << true << "ELEPHANT" << int(Reaction::ShowCorrect)
                                  << QStringList{};
    // Before the first word the word is empty, and so is the answer.
    QTest::newRow("nothing before the first word")
        << true << false << "" << int(Reaction::Applause) << QStringList{ApplauseSound};
}

void tst_Game::rightAnswer()
{
    QFETCH(bool, applause);
    QFETCH(bool, wordGiven);
    QFETCH(QString, typed);
    QFETCH(int, reaction);
    QFETCH(QStringList, events);

    m_game->words().setWords({"elephant"});
    m_game->selectLevel(Level::Mixed);
    m_game->setApplause(applause);
    if (wordGiven) {
        m_game->newWord();
        QCOMPARE(m_game->answer("elefant"), Reaction::TryAgain);
    }
    m_events.clear();

    // value() expects a reaction; an ignored answer would throw here rather than compare.
    QCOMPARE(int(m_game->answer(typed).value()), reaction);
    QCOMPARE(m_events, events);
    // A right answer leaves the count of wrong tries as it was.
    QCOMPARE(m_game->wrongTries(), wordGiven ? 1 : 0);
}

// Three wrong tries in a row reveal the word and reset the count, and a fourth starts again at 1;
// the current word stays "elephant" throughout.
void tst_Game::threeWrongTriesRevealAndStartAgain()
{
    // Without the copy step the tries start again after the word was shown.
    m_game->setCopyStep(false);
    m_game->words().setWords({"elephant"});
    m_game->selectLevel(Level::Mixed);
    m_game->newWord();
    m_events.clear();

    // Each step holds the reaction to one more "elefant", the wrong-try count after it, and the
    // events it logs.
    const struct {
        Reaction reaction;
        int tries;
        QStringList events;
    } steps[] = {
        {Reaction::TryAgain, 1, {TryAgainSound}},
        {Reaction::TryAgain, 2, {TryAgainSound}},
        {Reaction::Reveal, 0, {"shown: elephant after elefant", SpelledElephant}},
        {Reaction::TryAgain, 1, {TryAgainSound}},
    };
    // The log is cleared before each step, so each step's events are checked on their own.
    for (const auto &step : steps) {
        m_events.clear();
        QCOMPARE(m_game->answer("elefant"), step.reaction);
        QCOMPARE(m_game->wrongTries(), step.tries);
        QCOMPARE(m_events, step.events);
        QCOMPARE(m_game->currentWord(), QString("elephant"));
    }
}

void tst_Game::answerWhileItsSoundPlaysIsIgnored_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sound");
    // tries is the wrong-try count after the first answer: 1 for the wrong one, 0 for the right
    // one.
    QTest::addColumn<int>("tries");

    QTest::newRow("wrong, during try again") << "elefant" << TryAgainSound << 1;
    QTest::newRow("right, during applause") << "elephant" << ApplauseSound << 0;
}

// A reaction waits for its sound to end, and answers in the meantime are ignored. One end of the
// sound gives exactly one reacted signal. A New Word while a sound plays drops the waiting
// reaction.
void tst_Game::answerWhileItsSoundPlaysIsIgnored()
{
    QFETCH(QString, typed);
    QFETCH(QString, sound);
    QFETCH(int, tries);

    m_game->words().setWords({"elephant"});
    m_game->selectLevel(Level::Mixed);
    m_game->setApplause(true);
    m_game->newWord();
    QList<Reaction> reactions;
    // Connected only here, so reactions holds this test's reacted signals alone.
    connect(m_game.get(), &Game::reacted, this, [&reactions](Reaction r) { reactions << r; });

    // From here on record()'s hook leaves the sound playing until the test calls soundEnded().
    m_soundsEndAtOnce = false;
    m_events.clear();
    // answer() returns the reaction at once, even though reacted waits for the sound.
    const std::optional<Reaction> first = m_game->answer(typed);
    QVERIFY(first.has_value());
    QVERIFY(m_game->soundPlaying());
    // The reaction waits for the sound, and a second Return meanwhile counts no try.
    QVERIFY(reactions.isEmpty());
    // An empty optional marks an ignored answer; neither of these adds a try or a sound.
    QCOMPARE(m_game->answer(typed), std::optional<Reaction>());
    QCOMPARE(m_game->answer("elefant"), std::optional<Reaction>());
    QCOMPARE(m_events, QStringList{sound});
    QCOMPARE(m_game->wrongTries(), tries);

    m_game->soundEnded();
    QCOMPARE(reactions, QList<Reaction>{*first});
    QVERIFY(!m_game->soundPlaying());
    // Ended once is enough: a late second word of the sound's end shows nothing again.
    m_game->soundEnded();
    QCOMPARE(reactions.size(), 1);

    // Once the sound has ended, answers count again.
    m_soundsEndAtOnce = true;
    // tries + 1: the two ignored answers were not counted.
    QCOMPARE(m_game->answer("elefant"), Reaction::TryAgain);
    QCOMPARE(m_game->wrongTries(), tries + 1);
    QCOMPARE(reactions.last(), Reaction::TryAgain);

    // A new word while the wrong try's sound plays: the old reaction is not shown.
    m_soundsEndAtOnce = false;
    // Sounds no longer end at once, so the next wrong try's reaction is left waiting.
    m_game->newWord();
    QCOMPARE(m_game->answer("elefant"), Reaction::TryAgain);
    m_game->newWord();
    m_game->soundEnded();
    // Still two: the TryAgain waiting for its sound was dropped by the New Word before the sound
    // ended.
    QCOMPARE(reactions.size(), 2);
}

void tst_Game::sayAgain_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("picked"); // -1: no New Word before
    // Rows removed after the word was picked, in the given order; the emptying row removes from
    // the end so each index still exists.
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<QString>("said");

    const QStringList words{"cat", "elephant", "giraffe"};
    // Saying again follows the current row: while the row exists, its word as it now stands is
    // said; once it is gone, the last word stays.
    QTest::newRow("unchanged list") << words << 1 << QList<int>{} << "elephant";
    // Picking row 2 and removing it leaves two rows, so row 2 no longer exists and "giraffe" is
    // kept.
    QTest::newRow("its row gone: the word stays") << words << 2 << QList<int>{2} << "giraffe";
    // Removing 2, 1 and 0 empties the list; the word stays.
    QTest::newRow("list emptied: the word stays")
        << words << 1 << QList<int>{2, 1, 0} << "elephant";
    // Removing row 0 shifts "giraffe" into row 1, the picked row, so it is the word said.
    QTest::newRow("its row holds another word now") << words << 1 << QList<int>{0} << "giraffe";
    // Without a New Word the current row is 0, so "cat" is said.
    QTest::newRow("before any word: row 0") << words << -1 << QList<int>{} << "cat";
}

void tst_Game::sayAgain()
{
    QFETCH(QStringList, words);
    QFETCH(int, picked);
    QFETCH(QList<int>, removed);
    QFETCH(QString, said);

    m_game->words().setWords(words);
    m_game->selectLevel(Level::Mixed);
    if (picked >= 0) {
        m_random.draws = {picked};
        m_game->newWord();
        // The scripted draw becomes the row of the word asked.
        QCOMPARE(m_game->currentRow(), picked);
    }
    for (int row : std::as_const(removed))
        m_game->wordLists().removeWord(row);
    m_events.clear();

    // "Say It Slowly" says the same word, as it now stands, only more slowly.
    m_game->sayAgainSlowly();
    // sayAgainSlowly emits speakSlowly only, never speak.
    QCOMPARE(m_events, QStringList{speakSlowly(said)});
    QCOMPARE(m_game->currentWord(), said);
    m_events.clear();

    // The same word at normal speed; the answer after it gets ShowCorrect because applause is
    // never turned on here, and the upper-cased word still counts.
    m_game->sayAgain();
    QCOMPARE(m_events, QStringList{speak(said)});
    QCOMPARE(m_game->currentWord(), said);
    // What is said is what the answer is checked against.
    QCOMPARE(m_game->answer(said.toUpper()), Reaction::ShowCorrect);
}

void tst_Game::nextWordIsDrawnAhead_data()
{
    QTest::addColumn<QString>("between"); // what happens between the two words
    QTest::addColumn<QList<int>>("draws");
    // The words reported by nextWordDrawn, in order.
    QTest::addColumn<QStringList>("drawnAhead");
    QTest::addColumn<QString>("second");

    // Mixed draws row 1 ("elephant") to ask, then row 0 ("cat") ahead.
    QTest::newRow("nothing: the word drawn ahead is asked")
        << "" << QList<int>{1, 0, 2} << QStringList{"cat", "giraffe"} << "cat";
    // Hard's check probes row 0 ("cat", a miss) and row 2 ("giraffe", a hit), taking the third and
    // fourth draws. The word asked next is drawn again for Hard, row 2, and row 1 is drawn ahead,
    // so "elephant" follows "cat".
    QTest::newRow("another level: drawn again, of the new level")
        << "level" << QList<int>{1, 0, 0, 2, 2, 1} << QStringList{"cat", "elephant"} << "giraffe";
    // The added word takes row 3; it is drawn in place of the "cat" drawn ahead, and row 1 is then
    // drawn ahead.
    QTest::newRow("a word added: drawn again from the new list")
        << "add" << QList<int>{1, 0, 3, 1} << QStringList{"cat", "elephant"} << "hippopotamus";
}

void tst_Game::nextWordIsDrawnAhead()
{
    QFETCH(QString, between);
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, drawnAhead);
    QFETCH(QString, second);

    m_game->words().setWords({"cat", "elephant", "giraffe"});
    m_game->selectLevel(Level::Mixed);
    // In the plain row the second New Word asks "cat", drawn ahead, and then draws row 2,
    // "giraffe", ahead.
    QStringList ahead;
    connect(m_game.get(), &Game::nextWordDrawn, this,
            [&ahead](const QString &word) { ahead << word; });
    m_random.draws = draws;

    m_game->newWord();
    QCOMPARE(m_game->currentWord(), QStringLiteral("elephant"));
    if (between == QLatin1String("level"))
        m_game->selectLevel(Level::Hard); // its check probes row 0, then row 2
    else if (between == QLatin1String("add"))
        m_game->words().add(QStringLiteral("hippopotamus"));
    m_events.clear();
    m_game->newWord();
    // Only the first event is checked: it must be the second word being said.
    QCOMPARE(m_events.first(), speak(second));
    QCOMPARE(ahead, drawnAhead);
    // Every scripted draw was taken.
    QVERIFY(m_random.draws.isEmpty());
}

// --- Settings ---------------------------------------------------------------------------

void tst_Game::firstStartCreatesTheSettingsFile()
{
    m_game->words().setWords({"cat"});
    // Turned off before loading, so "applause: on" in the log shows the default being applied
    // rather than an old value kept.
    m_game->setApplause(false);
    m_events.clear();

    m_game->loadSettings();
    // With no file the defaults are written: Easy, applause True, window position 20, 50; the
    // final "" comes from the last newline.
    QCOMPARE(settingsOnDisk(), (QStringList{"Easy", "True", "20", "50", ""}));
    // "cat" fits Easy, so the check sends no message.
    QCOMPARE(m_events, (QStringList{level(Level::Easy), "applause: on"}));
    QCOMPARE(m_game->level(), Level::Easy);
    QVERIFY(m_game->applause());
    QCOMPARE(m_game->windowPosition(), QPoint(20, 50));
}

void tst_Game::savedLevelIsChecked_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QStringList>("events");

    // One row per level, named after it: each saved level name is selected, and its check meets
    // the empty list.
    for (Level l : Levels::all) {
        QTest::newRow(qPrintable(Levels::name(l)))
            << Levels::name(l)
            << QStringList{level(l), message(EmptyList), WordListWanted, "applause: on"};
    }
    // No level is selected, so none is checked: App's start-up check tells the empty list.
    QTest::newRow("no level named") << "Expert" << QStringList{"applause: on"};
}

void tst_Game::savedLevelIsChecked()
{
    QFETCH(QString, saved);
    QFETCH(QStringList, events);

    // Four lines: level name, applause, then the window's x and y.
    QVERIFY(writeSettings({saved, "True", "20", "50"}));
    // Emptied so that the check of the loaded level has something to tell.
    m_game->words().clear();
    m_game->loadSettings();
    QCOMPARE(m_events, events);
}

void tst_Game::settingsAreRestoredAndWrittenBack_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("applause");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QStringList>("written");

    // A saved game reads back unchanged and is written back the same. In the next row, "medium"
    // and "true" are read regardless of case and written back as "Medium" and "True".
    QTest::newRow("saved game") << QStringList{"abcdefghijk"}
                                << QStringList{"Hardest", "False", "300", "200"}
                                << int(Level::Hardest) << false << QPoint(300, 200)
                                << QStringList{"Hardest", "False", "300", "200", ""};
    // The window keeps itself on the screen; the file keeps what was saved.
    QTest::newRow("off the screen, lower case")
        << QStringList{"horse"} << QStringList{"medium", "true", "5", "-20"} << int(Level::Medium)
        << true << QPoint(5, -20) << QStringList{"Medium", "True", "5", "-20", ""};
    // Hardest is saved, but "horse" fails its check, so the game steps down to Medium and writes
    // Medium.
    QTest::newRow("the level the check steps down to is saved")
        << QStringList{"horse"} << QStringList{"Hardest", "True", "20", "50"} << int(Level::Medium)
        << true << QPoint(20, 50) << QStringList{"Medium", "True", "20", "50", ""};
    // The unknown "Expert" gives Easy and the empty applause gives True. "abc" gives 0, and a y
    // too large for int is held at 2147483647, the int maximum.
    QTest::newRow("damaged") << QStringList{"cat"}
                             << QStringList{"Expert", "", "abc", "99999999999999"}
                             << int(Level::Easy) << true << QPoint(0, 2147483647)
                             << QStringList{"Easy", "True", "0", "2147483647", ""};
}

void tst_Game::settingsAreRestoredAndWrittenBack()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, stored);
    QFETCH(int, level);
    QFETCH(bool, applause);
    QFETCH(QPoint, position);
    QFETCH(QStringList, written);

    QVERIFY(writeSettings(stored));
    m_game->words().setWords(words);
    m_game->loadSettings();
    QCOMPARE(int(m_game->level()), level);
    QCOMPARE(m_game->applause(), applause);
    QCOMPARE(m_game->windowPosition(), position);

    // saveSettings() reports success as true.
    QVERIFY(m_game->saveSettings());
    QCOMPARE(settingsOnDisk(), written);

    // A change made during the run is what the next save writes.
    m_game->setApplause(!applause);
    QVERIFY(m_game->saveSettings());
    // Index 1 of the file's lines holds applause.
    QCOMPARE(settingsOnDisk().value(1), QString(applause ? "False" : "True"));
}

void tst_Game::failedSettingsWriteIsToldOnce()
{
    // A folder where the settings file should be: it can be neither read nor replaced.
    QVERIFY(QDir(m_dir->path()).mkpath("vorbly.txt"));
    m_game->words().setWords({"cat"});
    // The unreadable path does not stop loading: the defaults are used and no message is sent.
    m_game->loadSettings();
    QCOMPARE(m_game->level(), Level::Easy);
    QVERIFY(m_game->applause());
    QCOMPARE(m_events, (QStringList{level(Level::Easy), "applause: on"}));

    m_events.clear();
    // Two failed saves, yet only the first sends a message.
    QVERIFY(!m_game->saveSettings());
    QVERIFY(!m_game->saveSettings());
    QCOMPARE(m_events.size(), 1);
    // The message names the path with the platform's separators, followed by ".  " and more text.
    QVERIFY2(m_events.first().startsWith(message("Your settings could not be saved to " +
                                                 QDir::toNativeSeparators(settingsPath()) + ".  ")),
             qPrintable(m_events.first()));
    // The folder is still there, so the failed save replaced nothing.
    QVERIFY(QFileInfo(settingsPath()).isDir());
}

// --- The record of the words asked ----------------------------------------------------------

void tst_Game::wordsAreReportedWhenDone_data()
{
    QTest::addColumn<QStringList>("actions");
    // Each word reported: the word, its wrong attempts, their kinds of error, the try it was
    // right on (0: shown).
    QTest::addColumn<QStringList>("reported");

    // Right at the first try: no wrong attempts, no kinds, try 1.
    QTest::newRow("right at once") << QStringList{"new", "elephant"} << QStringList{"elephant|||1"};
    // The record holds the listed spelling, not what was typed.
    QTest::newRow("letter case") << QStringList{"new", "ELEPHANT"} << QStringList{"elephant|||1"};
    // "elefant" is of kind wrong and "elephnt" of kind left-out; the third try is right, so the
    // record says 3.
    QTest::newRow("right at the third try")
        << QStringList{"new", "elefant", "elephnt", "elephant"}
        << QStringList{"elephant|elefant,elephnt|wrong,left-out|3"};
    // The third miss shows the word, so the record ends there with try 0, and the later right
    // answer adds no second record.
    QTest::newRow("three misses, then right: reported once")
        << QStringList{"new", "a", "b", "c", "elephant"}
        << QStringList{"elephant|a,b,c|left-out,wrong,wrong|0"};
    // Show Word ends the record at try 0 with no wrong attempts; the answer after it is the copy.
    QTest::newRow("Show Word") << QStringList{"new", "show", "elephant"}
                               << QStringList{"elephant|||0"};
    // A New Word after a miss ends the old record at try 0; the word asked again gets its own
    // record.
    QTest::newRow("left for a new word after a miss")
        << QStringList{"new", "elefant", "new", "elephant"}
        << QStringList{"elephant|elefant|wrong|0", "elephant|||1"};
    // Leaving finishes the record once; the second leave has nothing to report.
    QTest::newRow("left at the end of the run after a miss")
        << QStringList{"new", "elefant", "leave", "leave"}
        << QStringList{"elephant|elefant|wrong|0"};
    // A word never answered is not reported, whether left by New Word or at the end.
    QTest::newRow("left untried") << QStringList{"new", "new", "leave"} << QStringList{};
    // The three misses are a swapped pair, a left-out letter and a doubled letter; the third
    // reveals the word, hence try 0.
    QTest::newRow("kinds of error")
        << QStringList{"new", "eelphant", "elepant", "elephhant", "elephant", "new", "elephant"}
        << QStringList{"elephant|eelphant,elepant,elephhant|swapped,left-out,doubled|0",
                       "elephant|||1"};
    // After Show Word the wrong and right copies are not attempts. The wrong answer to the next
    // word is not reported because that word is never left.
    QTest::newRow("the copy is not recorded")
        << QStringList{"new", "show", "elefant", "elephant", "new", "elefant"}
        << QStringList{"elephant|||0"};
    // Before any word, neither an answer nor Show Word reports anything.
    QTest::newRow("answer before any word") << QStringList{"elephant", "show"} << QStringList{};
}

void tst_Game::wordsAreReportedWhenDone()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, reported);

    // Every reading of the clock is a minute after the one before.
    QDateTime now(QDate(2026, 3, 2), QTime(9, 0));
    QList<QDateTime> asked;
    // This game has its own clock: each reading moves now on by sixty seconds and returns it, so
    // no two stamps are equal.
    Game game(m_random, m_dir->path(), [&] { return now = now.addSecs(60); });
    game.words().setWords({"elephant"});
    game.selectLevel(Level::Mixed);
    // The word is asked when it is said; spelling it out when shown asks nothing.
    connect(&game, &Game::speak, this, [&](const QString &text) {
        // Only the word itself marks the moment it is asked; the letters spoken when it is shown
        // do not equal currentWord().
        if (text == game.currentWord())
            asked.append(now);
    });
    // record() is connected to the fixture's game, not this one, so this game's sounds are ended
    // here.
    connect(&game, &Game::playSound, this, [&game] { game.soundEnded(); });
    QStringList seen;
    QList<QDateTime> times;
    connect(&game, &Game::wordFinished, this, [&](const AnswerRecord &answer) {
        seen << answer.word + u'|' + answer.wrongAttempts.join(u',') + u'|' +
                    answer.wrongKinds.join(u',') + u'|' + QString::number(answer.rightOnTry);
        times << answer.when;
        // Every record carries the level in force, here Mixed.
        QCOMPARE(answer.level, Level::Mixed);
    });

    play(game, actions);
    QCOMPARE(seen, reported);
    // Stamped when the word was asked, not when it was done with.
    QCOMPARE(times, asked.mid(0, times.size()));
}

void tst_Game::practice_data()
{
    // What the practice source returns once practice is on.
    QTest::addColumn<QStringList>("inPractice");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("practising");

    // Practice words are asked in their order and then from the first again, with no level check:
    // "encyclopedia" and "ox" are both asked.
    QTest::newRow("in turn, whatever the level")
        << QStringList{"encyclopedia", "ox"} << QStringList{"new", "new", "new"}
        << QStringList{speak("encyclopedia"), speak("ox"), speak("encyclopedia")} << true;
    // A right answer does not take the word out: with one word, the next round asks "ox" again.
    QTest::newRow("the round starts again with the first")
        << QStringList{"ox"} << QStringList{"new", "ox", "new"}
        << QStringList{speak("ox"), ApplauseSound, speak("ox")} << true;
    // With the source emptied, New Word turns practice off, says why, and asks "cat" from the
    // list.
    QTest::newRow("none left: told, and the list's words again")
        << QStringList{} << QStringList{"new"}
        << QStringList{"practising: off", message(NothingToPractise), speak("cat")} << false;
}

void tst_Game::practice()
{
    QFETCH(QStringList, inPractice);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, events);
    QFETCH(bool, practising);

    m_game->words().setWords({"cat"});
    m_game->setApplause(true);
    // The source holds "dog" while practice is turned on, since turning it on with no words is
    // refused.
    QStringList source = {QStringLiteral("dog")};
    // The supplier captures source by reference, so later changes to source are what the game
    // reads.
    m_game->setPracticeWords([&source] { return source; });
    m_game->setPractising(true);
    QVERIFY(m_game->practising());
    // Changed only after practice is on, so each row decides what New Word finds.
    source = inPractice;
    // Connected after practice is on, so only the changes the actions cause are logged.
    connect(m_game.get(), &Game::practisingChanged, this,
            [this](bool on) { m_events << (on ? "practising: on" : "practising: off"); });

    m_events.clear();
    play(*m_game, actions);
    QCOMPARE(m_events, events);
    QCOMPARE(m_game->practising(), practising);
}

void tst_Game::practiceWithNothingToPractiseStaysOff()
{
    // An empty source: turning practice on is refused with the message, and practising() stays
    // false.
    m_game->setPracticeWords([] { return QStringList(); });
    m_game->setPractising(true);
    QVERIFY(!m_game->practising());
    QCOMPARE(m_events, QStringList{message(NothingToPractise)});
}

// --- Learning from a miss -------------------------------------------------------------------

void tst_Game::copyStep_data()
{
    // Once the word is shown, by the third miss or Show Word, the game wants it copied, and until
    // then New Word asks for the copy instead of a new word.
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("copying");

    const QString speakElephant = speak("elephant");
    // The word is shown with the last wrong try, "olifant", then spelled, then the copy is wanted.
    QTest::newRow("third miss: shown with the last try, spelled, copy wanted")
        << QStringList{"new", "elefant", "elepant", "olifant"}
        << QStringList{speakElephant,   TryAgainSound,
                       TryAgainSound,   "shown: elephant after olifant",
                       SpelledElephant, "copy: wanted"}
        << true;
    // Show Word before any try shows the word after an empty attempt.
    QTest::newRow("Show Word untried: no attempt")
        << QStringList{"new", "show"}
        << QStringList{speakElephant, "shown: elephant after ", SpelledElephant, "copy: wanted"}
        << true;
    QTest::newRow("Show Word after a try: that try")
        << QStringList{"new", "elefant", "show"}
        << QStringList{speakElephant, TryAgainSound, "shown: elephant after elefant",
                       SpelledElephant, "copy: wanted"}
        << true;
    // A wrong copy plays no try-again sound and leaves copying on; New Word only asks for the
    // copy.
    QTest::newRow("a wrong copy waits, New Word asks for the copy")
        << QStringList{"new", "show", "elefant", "new"}
        << QStringList{speakElephant, "shown: elephant after ", SpelledElephant, "copy: wanted",
                       "copy: asked for"}
        << true;
    // "ELEPHANT" is a right copy, so copying ends and New Word says the next word.
    QTest::newRow("the right copy, in any case, lets New Word go on")
        << QStringList{"new", "show", "ELEPHANT", "new"}
        << QStringList{speakElephant,   "shown: elephant after ",
                       SpelledElephant, "copy: wanted",
                       "copy: done",    speakElephant}
        << false;
    // Turning the step off while a copy is wanted ends the wait.
    QTest::newRow("turned off while waited for: done")
        << QStringList{"new", "show", "copy off", "new"}
        << QStringList{speakElephant,   "shown: elephant after ",
                       SpelledElephant, "copy: wanted",
                       "copy: done",    speakElephant}
        << false;
    // With the step off from the start, Show Word wants no copy and New Word goes straight on.
    QTest::newRow("off: no copy, New Word at once")
        << QStringList{"copy off", "new", "show", "new"}
        << QStringList{speakElephant, "shown: elephant after ", SpelledElephant, speakElephant}
        << false;
    // Show Word with no current word does nothing at all.
    QTest::newRow("nothing to show before a word") << QStringList{"show"} << QStringList{} << false;
}

void tst_Game::copyStep()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, events);
    QFETCH(bool, copying);

    m_game->words().setWords({"elephant"});
    m_game->selectLevel(Level::Mixed);
    m_events.clear();
    play(*m_game, actions);
    QCOMPARE(m_events, events);
    // copying() tells whether a copy is still wanted at the end.
    QCOMPARE(m_game->copying(), copying);
}

void tst_Game::hints_data()
{
    QTest::addColumn<bool>("hints");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("hintsShown");

    QTest::newRow("off: none") << false << QStringList{"new", "elefant"} << QStringList{};
    // "elefant" against "elephant" credits "ele" at the start and "ant" at the end though the try
    // is one letter short; the other places show "_".
    QTest::newRow("letters in place, aligned")
        << true << QStringList{"new", "elefant"} << QStringList{"hint: e l e _ _ a n t"};
    // The second try puts "h" in the fifth place, which joins the letters found before.
    QTest::newRow("every try adds its right letters")
        << true << QStringList{"new", "elefant", "xxxqhxxx"}
        << QStringList{"hint: e l e _ _ a n t", "hint: e l e _ h a n t"};
    // The second "elefant" finds nothing new and sends no hint; the third reveals the word and
    // clears the hint.
    QTest::newRow("gone when the word is shown")
        << true << QStringList{"new", "elefant", "elefant", "elefant"}
        << QStringList{"hint: e l e _ _ a n t", "hint: "};
    // The copy step is off so New Word moves on at once, clearing the hint.
    QTest::newRow("gone at a new word") << true << QStringList{"new", "elefant", "copy off", "new"}
                                        << QStringList{"hint: e l e _ _ a n t", "hint: "};
    QTest::newRow("gone when spelled right") << true << QStringList{"new", "elefant", "elephant"}
                                             << QStringList{"hint: e l e _ _ a n t", "hint: "};
    // A right first answer sends no hint at all, not even an empty one.
    QTest::newRow("none for a right answer")
        << true << QStringList{"new", "elephant"} << QStringList{};
}

void tst_Game::hints()
{
    QFETCH(bool, hints);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, hintsShown);

    m_game->setHints(hints);
    m_game->words().setWords({"elephant"});
    m_game->selectLevel(Level::Mixed);
    m_events.clear();
    play(*m_game, actions);
    // Only hint events are compared, so other signals in the log do not matter here.
    QCOMPARE(m_events.filter(QRegularExpression("^hint: ")), hintsShown);
}

// Runs the tests with a QCoreApplication and no GUI; the .moc include serves the Q_OBJECT class
// declared in this file.
QTEST_GUILESS_MAIN(tst_Game)
#include "tst_game.moc"
