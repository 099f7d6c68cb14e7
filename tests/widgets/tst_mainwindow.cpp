// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the learner sees it. The rules behind it are tested through Game in
// tests/unit/tst_game.cpp; here each visible behaviour is shown once.
#include "app/app.h"
#include "core/game/game.h"
#include "core/words/wordlist.h"
#include "core/words/wordlists.h"
#include "fakes.h"
#include "ui/attemptview.h"
#include "ui/mainwindow.h"
#include "ui/speechsettingsdialog.h"
#include "ui/wordlistwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// Text colours the answer field is expected to show: Red for the word shown after the third wrong
// try, Blue for "Correct", and Black once either display ends.
const QColor Red(255, 11, 8);
const QColor Blue(26, 10, 255);
const QColor Black(0, 0, 0);

// Compared whole against what the fakes recorded, so any change to the wording in the app must be
// made here too.
const QString EmptyList = QStringLiteral(
    "There are no words in your Maintenance Dictionary.  Use the Maintenance window to load "
    "the default word list, add words or load a word file.");
} // namespace

// Each test starts its own App on a fresh temporary folder, so nothing one test writes to disk is
// seen by the next.
class tst_MainWindow : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test. It makes only the folder and the fakes; the app is started later by
    // start(), once the test has chosen its files.
    void init();
    // The app is released first, so anything it does while being torn down still finds the fakes
    // and the folder in place. m_random is cleared because it pointed into the app's own random
    // source.
    void cleanup();

    void rightAnswer_data();
    void rightAnswer();
    void correctDisplayEndsAfterASecond();
    void thirdWrongTryShowsTheWordForThreeSeconds();
    void shownWordIsCopiedOnceBeforeTheNext();
    void hintsAfterAWrongTry_data();
    void hintsAfterAWrongTry();
    void preferencesReachTheGame();
    void returnWhileTheSoundPlaysCountsNoTry();
    void wordThatSoundsTheSameIsToldAndSaidInASentence();
    void reactionWaitsForTheSound_data();
    void reactionWaitsForTheSound();
    void choosingALevelShowsWhereTheCheckEnds();
    void emptyListBringsTheWordListIntoView_data();
    void emptyListBringsTheWordListIntoView();
    void settingsAreShownAndSavedOnClose_data();
    void settingsAreShownAndSavedOnClose();
    void applauseMenuIsSavedOnClose();
    void cmdASaysTheWordAgainInTheAnswerField();
    void answerIsRecordedWithTheListPlayed();
    void answerThatCannotBeRecordedIsKeptAtQuit_data();
    void answerThatCannotBeRecordedIsKeptAtQuit();

private:
    // Starts the game on a word list, a settings file and speech preferences of the test's
    // choosing.
    MainWindow *start(const QStringList &words, const QStringList &settings = {},
                      const QStringList &speech = {});
    // Path of a named file in the test's temporary folder. The app is given this folder to read
    // and write its files.
    QString prefs(const QString &name) const { return m_dir->filePath(name); }
    // Reads vorbly.txt back as lines. It returns an empty list if the file cannot be opened.
    QStringList settingsOnDisk() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Fakes> m_fakes;
    std::unique_ptr<App> m_app;
    // Points into the ScriptedRandom owned by m_app, so it is valid only while m_app lives. Tests
    // set its draws after start().
    ScriptedRandom *m_random = nullptr;
};

void tst_MainWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_fakes = std::make_unique<Fakes>();
}

void tst_MainWindow::cleanup()
{
    m_app.reset();
    m_random = nullptr;
    m_fakes.reset();
    m_dir.reset();
}

MainWindow *tst_MainWindow::start(const QStringList &words, const QStringList &settings,
                                  const QStringList &speech)
{
    // Writes one line per entry, each ended with a newline. It returns false when the file cannot
    // be opened, so start() returns null and the test's QVERIFY(w) fails.
    auto write = [this](const QString &name, const QStringList &lines) {
        QFile file(prefs(name));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        for (const QString &line : lines)
            file.write(line.toUtf8() + '\n');
        return true;
    };
    // The word list is always written, even when empty, so a test can start on an empty list. The
    // settings and speech files are written only when given, leaving the app to its defaults
    // otherwise.
    if (!write("vorblydictionary.txt", words))
        return nullptr;
    if (!settings.isEmpty() && !write("vorbly.txt", settings))
        return nullptr;
    if (!speech.isEmpty() && !write("speech.txt", speech))
        return nullptr;
    // Ownership moves into the App, but the raw pointer is kept so tests can script the draws
    // afterwards.
    auto random = std::make_unique<ScriptedRandom>();
    m_random = random.get();
    m_app = std::make_unique<App>(std::move(random), m_dir->path());
    // The app's start-up checks run here, before the test sees the window, so messages they show
    // are already recorded when start() returns.
    m_app->start();
    return m_app->mainWindow();
}

QStringList tst_MainWindow::settingsOnDisk() const
{
    QFile file(prefs("vorbly.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The saved file ends with a newline, so splitting gives a last empty string. Four saved lines
    // therefore compare as the four values plus "".
    return QString::fromUtf8(file.readAll()).split('\n');
}

void tst_MainWindow::rightAnswer_data()
{
    // Both rows type a right answer in a different case, one with applause on and one with it off,
    // so the check must ignore case.
    QTest::addColumn<bool>("applause");
    QTest::addColumn<QString>("typed");

    QTest::newRow("applause on") << true << "Elephant";
    QTest::newRow("applause off") << false << "ELEPHANT";
}

void tst_MainWindow::rightAnswer()
{
    QFETCH(bool, applause);
    QFETCH(QString, typed);
    MainWindow *w = start({"elephant"}, {"Mixed", applause ? "True" : "False", "20", "50"});
    QVERIFY(w);
    QLineEdit *field = w->answerField();

    // The field is still full while the applause plays, and emptied only afterwards.
    QString textWhilePlaying;
    // Runs during playback and records the field's text at that moment, before the window reacts
    // to the sound's end.
    m_fakes->sound.whilePlaying = [&](SoundId) { textWhilePlaying = field->text(); };

    w->newWordButton()->click();
    QCOMPARE(m_fakes->speech.spoken, QStringList{"elephant"});
    // Before anything is typed, Return would ask for a new word; typing makes "Enter" the default
    // button.
    QCOMPARE(w->defaultButton(), w->newWordButton());
    QTest::keyClicks(field, typed);
    QCOMPARE(w->defaultButton(), w->enterButton());
    w->enterButton()->click();

    // With applause, the field is emptied after the sound. Without it, "Correct" is shown in Blue
    // and "Enter" stays enabled.
    if (applause) {
        QCOMPARE(m_fakes->sound.played, QList<SoundId>{SoundId::Applause});
        QCOMPARE(textWhilePlaying, typed);
        QCOMPARE(field->text(), QString());
        QCOMPARE(w->defaultButton(), w->newWordButton());
    } else {
        QVERIFY(m_fakes->sound.played.isEmpty());
        QCOMPARE(field->text(), QString("Correct"));
        QCOMPARE(field->palette().color(QPalette::Text), Blue);
        QVERIFY(w->enterButton()->isEnabled());
    }
}

void tst_MainWindow::wordThatSoundsTheSameIsToldAndSaidInASentence()
{
    // "there" is typed for "their", a word that sounds the same. The expected reaction differs
    // from a wrong try in every check below.
    MainWindow *w = start({"their"}, {"Mixed", "True", "20", "50"});
    QVERIFY(w);
    QLineEdit *field = w->answerField();
    w->newWordButton()->click();
    QTest::keyClicks(field, "there");
    w->enterButton()->click();

    // No sound and no try: told, the word in a sentence, and an empty field to try again.
    QVERIFY(m_fakes->sound.played.isEmpty());
    QCOMPARE(m_fakes->messages.shown,
             QStringList{"That word sounds the same, but it is another word.  Listen to the word "
                         "in a sentence, and try again."});
    QCOMPARE(m_fakes->speech.spoken,
             QStringList({"their", "They packed their bags for the trip."}));
    QCOMPARE(field->text(), QString());
    // The sound-alike answer adds nothing to the game's wrong-try count.
    QCOMPARE(m_app->game().wrongTries(), 0);
    QCOMPARE(w->defaultButton(), w->enterButton());
}

void tst_MainWindow::correctDisplayEndsAfterASecond()
{
    MainWindow *w = start({"elephant"}, {"Mixed", "False", "20", "50"});
    QVERIFY(w);
    QLineEdit *field = w->answerField();
    w->newWordButton()->click();
    QTest::keyClicks(field, "elephant");
    // Started just before "Enter", so the elapsed time covers the whole display of "Correct".
    QElapsedTimer shown;
    shown.start();
    w->enterButton()->click();
    QCOMPARE(field->text(), QString("Correct"));

    // Polls for up to five seconds for the field to empty. The lower bound is one second less 5%:
    // 1000 - 50 = 950 ms.
    QTRY_COMPARE_WITH_TIMEOUT(field->text(), QString(), 5000);
    // A coarse timer may end up to 5% early.
    QVERIFY2(shown.elapsed() >= 950, qPrintable(QString::number(shown.elapsed())));
    QCOMPARE(field->palette().color(QPalette::Text), Black);
    QCOMPARE(w->defaultButton(), w->newWordButton());
}

void tst_MainWindow::thirdWrongTryShowsTheWordForThreeSeconds()
{
    // Without the copy step.
    MainWindow *w = start({"elephant", "giraffe"}, {"Mixed", "True", "20", "50"}, {"copyword=0"});
    QVERIFY(w);
    QLineEdit *field = w->answerField();
    // "elephant" now, and "giraffe" drawn ahead for the next New Word.
    m_random->draws = {0, 1};
    w->newWordButton()->click();

    // The first two wrong tries: the sound, an empty field and the word said again.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        QTest::keyClicks(field, "elefant");
        w->enterButton()->click();
        QCOMPARE(m_fakes->sound.played.size(), attempt);
        QCOMPARE(m_fakes->speech.spoken.size(), attempt + 1);
        QCOMPARE(m_fakes->speech.spoken.last(), QString("elephant"));
        QCOMPARE(field->text(), QString());
        QCOMPARE(w->defaultButton(), w->enterButton());
    }

    QTest::keyClicks(field, "elefant");
    QElapsedTimer shown;
    shown.start();
    w->enterButton()->click();
    // The third wrong try adds no sound: the count stays at the two from the earlier tries.
    QCOMPARE(m_fakes->sound.played.size(), 2);
    QCOMPARE(field->text(), QString("elephant"));
    QCOMPARE(field->palette().color(QPalette::Text), Red);
    // "Enter" stays disabled while the word is on show.
    QVERIFY(!w->enterButton()->isEnabled());

    // A new word while the old one is shown: said at once, but "Enter" waits for the shown
    // word's time to end, and what was typed meanwhile goes with it.
    w->newWordButton()->click();
    QCOMPARE(m_fakes->speech.spoken.last(), QString("giraffe"));
    QCOMPARE(field->text(), QString());
    QVERIFY(!w->enterButton()->isEnabled());
    QTest::keyClicks(field, "gir");

    // Waits up to eight seconds. The lower bound is three seconds less 5%: 3000 - 150 = 2850 ms.
    // The "gir" typed meanwhile is gone once the wait ends.
    QTRY_VERIFY_WITH_TIMEOUT(w->enterButton()->isEnabled(), 8000);
    QVERIFY2(shown.elapsed() >= 2850, qPrintable(QString::number(shown.elapsed())));
    QCOMPARE(field->text(), QString());
    QCOMPARE(field->palette().color(QPalette::Text), Black);
}

void tst_MainWindow::shownWordIsCopiedOnceBeforeTheNext()
{
    // No speech file is written, so the copy step runs under the app's default.
    MainWindow *w = start({"elephant", "giraffe"}, {"Mixed", "True", "20", "50"});
    QVERIFY(w);
    QLineEdit *field = w->answerField();
    m_random->draws = {0, 1};
    w->newWordButton()->click();
    // The attempt view stays hidden until the word is shown after the third wrong try.
    QVERIFY(w->attemptView()->isHidden());
    for (const char *typed : {"elefant", "elefant", "elefant"}) {
        QTest::keyClicks(field, typed);
        w->enterButton()->click();
    }

    // The word with the last attempt marked under it, spelled aloud, and the field free for
    // the copy.
    QVERIFY(w->attemptView()->isVisible());
    // The accessible name spells out the last attempt and names the change: the word's "p h" was
    // written as "f".
    QCOMPARE(w->attemptView()->accessibleName(), QString("you wrote e-l-e-f-a-n-t: p h became f"));
    QCOMPARE(m_fakes->speech.spoken.last(), QString("e, l, e, p, h, a, n, t"));
    QVERIFY(w->copyPrompt()->isVisible());
    QCOMPARE(w->copyPrompt()->text(), QString("Now type it once."));
    QCOMPARE(field->text(), QString());
    QCOMPARE(field->palette().color(QPalette::Text), Black);
    QVERIFY(w->enterButton()->isEnabled());
    QCOMPARE(w->defaultButton(), w->enterButton());
    // Focus can be checked only when the window is active, so an inactive window passes this
    // check.
    QVERIFY(field->hasFocus() || !w->isActiveWindow());

    // "New Word" asks for the copy first; a wrong copy stays to be mended and is no try.
    const qsizetype spoken = m_fakes->speech.spoken.size();
    w->newWordButton()->click();
    QCOMPARE(m_fakes->speech.spoken.size(), spoken);
    QCOMPARE(m_fakes->messages.beeps, 1);
    QTest::keyClicks(field, "elefant");
    w->enterButton()->click();
    // The wrong copy is left in the field. The sound count stays at two, so no try sound is
    // played.
    QCOMPARE(field->text(), QString("elefant"));
    QCOMPARE(m_fakes->sound.played.size(), 2);
    QVERIFY(w->copyPrompt()->isVisible());

    // One right copy ends it: Return asks the next word.
    field->clear();
    QTest::keyClicks(field, "Elephant");
    // "Elephant" with a capital letter is taken as the copy, so case is ignored here as well.
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(!w->copyPrompt()->isVisible());
    QCOMPARE(field->text(), QString());
    QCOMPARE(w->defaultButton(), w->newWordButton());
    // The right copy plays no applause, even though applause is on.
    QCOMPARE(m_fakes->sound.played.size(), 2);
    // With the field empty, New Word is now the default button, so this Return speaks the second
    // drawn word.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(m_fakes->speech.spoken.last(), QString("giraffe"));
    QVERIFY(w->attemptView()->isHidden());
}

void tst_MainWindow::hintsAfterAWrongTry_data()
{
    QTest::addColumn<QStringList>("speech");
    QTest::addColumn<QString>("hint");

    // "rate=0" is an unrelated speech setting, showing that hints stay off unless chosen. With
    // hints=1, the hint writes the word's letters and leaves blanks where "p h" stand, the letters
    // the try "elefant" got wrong.
    QTest::newRow("off unless chosen") << QStringList{"rate=0"} << QString();
    QTest::newRow("chosen") << QStringList{"hints=1"} << QString("e l e _ _ a n t");
}

void tst_MainWindow::hintsAfterAWrongTry()
{
    QFETCH(QStringList, speech);
    QFETCH(QString, hint);

    MainWindow *w = start({"elephant"}, {"Mixed", "True", "20", "50"}, speech);
    QVERIFY(w);
    w->newWordButton()->click();
    QTest::keyClicks(w->answerField(), "elefant");
    w->enterButton()->click();
    // The label is visible exactly when a hint is expected.
    QCOMPARE(w->hintLabel()->isVisible(), !hint.isEmpty());
    QCOMPARE(w->hintLabel()->text(), hint);

    // Gone once the word is shown.
    w->showWordButton()->click();
    QVERIFY(w->hintLabel()->isHidden());
}

void tst_MainWindow::preferencesReachTheGame()
{
    MainWindow *w = start({"elephant"}, {"Mixed", "True", "20", "50"}, {"copyword=0"});
    QVERIFY(w);
    Game &game = m_app->game();
    QVERIFY(!game.copyStep());
    QVERIFY(!game.hints());

    // The dialog is opened through the App, and accepting it changes the running game, with no
    // restart.
    SpeechSettingsDialog *dialog = m_app->showSpeechSettings();
    QVERIFY(dialog);
    // The box starts unchecked, matching copyword=0 from the file.
    QVERIFY(!dialog->copyWordBox()->isChecked());
    dialog->copyWordBox()->setChecked(true);
    dialog->hintsBox()->setChecked(true);
    dialog->accept();
    QVERIFY(game.copyStep());
    QVERIFY(game.hints());
}

void tst_MainWindow::returnWhileTheSoundPlaysCountsNoTry()
{
    MainWindow *w = start({"elephant"}, {"Mixed", "True", "20", "50"});
    QVERIFY(w);
    QLineEdit *field = w->answerField();
    w->newWordButton()->click();
    QTest::keyClicks(field, "elefant");

    // The sound plays to its end serving events: a second Return arrives meanwhile.
    m_fakes->sound.whilePlaying = [field](SoundId) { QTest::keyClick(field, Qt::Key_Return); };
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(m_fakes->sound.played, QList<SoundId>{SoundId::TryAgain});
    QCOMPARE(m_app->game().wrongTries(), 1);
    // The first "elephant" comes from New Word and the second from saying the word again after the
    // wrong try. The Return typed during the sound adds nothing.
    QCOMPARE(m_fakes->speech.spoken, (QStringList{"elephant", "elephant"}));
    QCOMPARE(field->text(), QString());
}

void tst_MainWindow::reactionWaitsForTheSound_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("sound");
    QTest::addColumn<QStringList>("spokenAfter");

    // After applause the word is not said again. After "try again" it is, so it is spoken twice.
    QTest::newRow("applause") << "elephant" << int(SoundId::Applause) << QStringList{"elephant"};
    QTest::newRow("try again") << "elefant" << int(SoundId::TryAgain)
                               << QStringList{"elephant", "elephant"};
}

void tst_MainWindow::reactionWaitsForTheSound()
{
    QFETCH(QString, typed);
    QFETCH(int, sound);
    QFETCH(QStringList, spokenAfter);
    MainWindow *w = start({"elephant"}, {"Mixed", "True", "20", "50"});
    QVERIFY(w);
    QLineEdit *field = w->answerField();
    w->newWordButton()->click();
    // While holding, the fake sound does not end until end() is called below.
    m_fakes->sound.holding = true;
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);

    // The window goes on serving events while the sound plays: nothing more has happened,
    // and Return again counts no try.
    QCOMPARE(m_fakes->sound.played, QList<SoundId>{SoundId(sound)});
    // Events are served for 50 ms, yet the typed text is still there, so the window's reaction is
    // deferred until the sound ends.
    QTest::qWait(50);
    QCOMPARE(field->text(), typed);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(m_fakes->sound.played.size(), 1);
    // A wrong try is counted when Return is pressed, not when the sound ends, so the count is
    // already 1 in the "try again" row.
    QCOMPARE(m_app->game().wrongTries(), sound == int(SoundId::TryAgain) ? 1 : 0);
    QCOMPARE(m_fakes->speech.spoken, QStringList{"elephant"});

    // Ending the sound lets the deferred reaction run: the field empties and the word is said
    // again where expected.
    m_fakes->sound.end();
    QCOMPARE(field->text(), QString());
    QCOMPARE(m_fakes->speech.spoken, spokenAfter);
    // One more typed attempt with Return plays a second sound in either row, so the window accepts
    // input again once the sound has ended.
    QTest::keyClicks(field, "elefant");
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(m_fakes->sound.played.size(), 2);
}

void tst_MainWindow::choosingALevelShowsWhereTheCheckEnds()
{
    // Ten letters suit no level's check: Hardest steps down three times to Easy.
    MainWindow *w = start({"abcdefghij"}, {"Easy", "True", "20", "50"});
    QVERIFY(w);
    QVERIFY(m_fakes->messages.shown.isEmpty());
    // The typed text shows that choosing a level empties the answer field.
    QTest::keyClicks(w->answerField(), "typed");

    w->levelButton(Level::Hardest)->click();
    QCOMPARE(m_fakes->messages.shown,
             QStringList(3, "Not enough words at this level of difficulty.  I will reduce "
                            "difficulty."));
    QCOMPARE(m_app->game().level(), Level::Easy);
    // Only the Easy button ends up checked after stepping down.
    for (Level level : Levels::all)
        QCOMPARE(w->levelButton(level)->isChecked(), level == Level::Easy);
    QCOMPARE(w->answerField()->text(), QString());
    QCOMPARE(w->defaultButton(), w->newWordButton());
}

void tst_MainWindow::emptyListBringsTheWordListIntoView_data()
{
    QTest::addColumn<bool>("atStartUp");
    QTest::addColumn<QStringList>("messages");

    // The saved level's check and the start-up check each tell it.
    QTest::newRow("at start-up") << true << QStringList{EmptyList, EmptyList};
    QTest::newRow("at New Word") << false << QStringList{EmptyList};
}

void tst_MainWindow::emptyListBringsTheWordListIntoView()
{
    QFETCH(bool, atStartUp);
    QFETCH(QStringList, messages);

    // At start-up the word file is empty. Otherwise the app starts on one word, and the list is
    // emptied afterwards so that only the New Word check finds it empty.
    MainWindow *w =
        start(atStartUp ? QStringList{} : QStringList{"elephant"}, {"Mixed", "True", "20", "50"});
    QVERIFY(w);
    if (!atStartUp) {
        // The word list window does not exist before the empty-list check runs.
        QVERIFY(!m_app->wordListWindow());
        m_app->game().wordLists().clearWords();
        w->newWordButton()->click();
    }
    QCOMPARE(m_fakes->messages.shown, messages);
    QVERIFY(m_app->wordListWindow());
    QVERIFY(m_app->wordListWindow()->isVisible());
    // No word could be drawn, so nothing is spoken.
    QVERIFY(m_fakes->speech.spoken.isEmpty());
}

void tst_MainWindow::settingsAreShownAndSavedOnClose_data()
{
    QTest::addColumn<QString>("word"); // one that suits the level's check
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<int>("level");
    QTest::addColumn<QPoint>("position");

    // "abcdefghijk" has eleven letters and suits the Hardest check. In the second row the stored
    // position (5, 20) is shown as (10, 50), but the file is still saved back unchanged.
    QTest::newRow("saved game") << "abcdefghijk" << QStringList{"Hardest", "False", "300", "200"}
                                << int(Level::Hardest) << QPoint(300, 200);
    QTest::newRow("kept on the screen") << "horse" << QStringList{"Medium", "True", "5", "20"}
                                        << int(Level::Medium) << QPoint(10, 50);
}

void tst_MainWindow::settingsAreShownAndSavedOnClose()
{
    QFETCH(QString, word);
    QFETCH(QStringList, stored);
    QFETCH(int, level);
    QFETCH(QPoint, position);

    MainWindow *w = start({word}, stored);
    QVERIFY(w);
    QCOMPARE(m_fakes->messages.shown, QStringList());
    QCOMPARE(int(m_app->game().level()), level);
    QVERIFY(w->levelButton(Level(level))->isChecked());
    const bool applause = stored.at(1) == "True";
    QCOMPARE(w->menus()->action(Command::ApplauseOn)->isChecked(), applause);
    QCOMPARE(w->menus()->action(Command::ApplauseOff)->isChecked(), !applause);
    QCOMPARE(w->pos(), position);

    w->move(400, 400); // where the window stands at the end is not saved
    w->close();
    // The saved file equals what was read, not the moved or adjusted position, plus the empty
    // string after the final newline.
    QCOMPARE(settingsOnDisk(), stored + QStringList{""});
}

void tst_MainWindow::applauseMenuIsSavedOnClose()
{
    MainWindow *w = start({"elephant"}, {"Mixed", "True", "20", "50"});
    QVERIFY(w);
    QAction *on = w->menus()->action(Command::ApplauseOn);
    QAction *off = w->menus()->action(Command::ApplauseOff);

    off->trigger();
    QVERIFY(!m_app->game().applause());
    QVERIFY(off->isChecked() && !on->isChecked());
    // Not saved until the window closes.
    QCOMPARE(settingsOnDisk().value(1), QString("True"));
    w->close();
    QCOMPARE(settingsOnDisk().value(1), QString("False"));
}

void tst_MainWindow::cmdASaysTheWordAgainInTheAnswerField()
{
    MainWindow *w = start({"elephant"}, {"Mixed", "True", "20", "50"});
    QVERIFY(w);
    // The window is activated and awaited so that the focus checks below test real keyboard focus.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QLineEdit *field = w->answerField();
    field->setFocus();
    // Clicking a button leaves the keyboard in the answer field.
    QTest::mouseClick(w->newWordButton(), Qt::LeftButton);
    QVERIFY(field->hasFocus());
    QTest::keyClicks(field, "ele");

    // Qt maps ControlModifier to the Command key on macOS. The shortcut speaks the word again and,
    // unlike the field's usual select-all, leaves no text selected.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(m_fakes->speech.spoken, (QStringList{"elephant", "elephant"}));
    QVERIFY(!field->hasSelectedText());

    // Return presses the default button, "Enter" once the user has typed.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(m_fakes->sound.played, QList<SoundId>{SoundId::TryAgain});
}

void tst_MainWindow::answerIsRecordedWithTheListPlayed()
{
    MainWindow *w = start({"elephant"}, {"Mixed", "True", "20", "50"});
    QVERIFY(w);
    // The list is renamed after start and before the answer, so the record carries the name
    // current when the answer is given.
    QVERIFY(m_app->game().wordLists().renameList(0, QStringLiteral("Week 12")));
    w->newWordButton()->click();
    QTest::keyClicks(w->answerField(), "elephant");
    w->enterButton()->click();

    // Answers are read for the learner the app started with.
    const QVector<AnswerRecord> answers = m_app->progress().answers(m_app->learner());
    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers.constFirst().word, QStringLiteral("elephant"));
    QCOMPARE(answers.constFirst().listName, QStringLiteral("Week 12"));
}

void tst_MainWindow::answerThatCannotBeRecordedIsKeptAtQuit_data()
{
    QTest::addColumn<bool>("keepable");
    QTest::newRow("kept aside") << true;
    // A folder stands where the file would go, and the record's folder is the only one.
    QTest::newRow("not even kept aside") << false;
}

void tst_MainWindow::answerThatCannotBeRecordedIsKeptAtQuit()
{
    QFETCH(bool, keepable);
    MainWindow *w = start({"elephant"}, {"Mixed", "True", "20", "50"});
    QVERIFY(w);
    const qint64 learner = m_app->learner();
    QVERIFY(learner > 0);
    // The pending path is derived from the record's path, so both tests and app agree on where
    // answers are kept aside.
    const QString record = m_app->progress().path();
    const QString pending = ProgressRecord::pendingPath(record);
    // A folder made at the pending path means no file can be written there.
    if (!keepable)
        QVERIFY(QDir().mkpath(pending));
    {
        // Another copy of the program holds the record's write lock to the end of the run.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
        db.setDatabaseName(record);
        QVERIFY(db.open());
        QSqlQuery lock(db);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, so the app's attempt to add the
        // answer fails while the lock is held.
        QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));

        w->newWordButton()->click();
        QTest::keyClicks(w->answerField(), "elephant");
        w->enterButton()->click();
        // One message is shown as soon as the answer cannot be recorded.
        QCOMPARE(m_fakes->messages.shown.size(), 1);
        // The window closes while the lock is still held, so the quit-time attempt also fails and
        // tells a second message.
        w->close();
        lock.exec(QStringLiteral("ROLLBACK"));
        // The query and the database handle are dropped before removeDatabase, which expects no
        // copies of the connection to be in use.
        lock = QSqlQuery();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("locker"));
    }
    // The second message comes from quitting, and its wording depends on whether the answer could
    // be kept aside.
    QCOMPARE(m_fakes->messages.shown.size(), 2);
    const QString told = m_fakes->messages.shown.at(1);
    if (keepable) {
        QVERIFY2(told.startsWith(QStringLiteral("1 answer could not be added to your progress "
                                                "record.  It is kept in %1")
                                     .arg(QDir::toNativeSeparators(pending))),
                 qPrintable(told));
        QVERIFY(QFileInfo(pending).isFile());
    } else {
        QVERIFY2(told.startsWith(QStringLiteral("1 answer could not be added to your progress "
                                                "record, nor kept aside (")),
                 qPrintable(told));
        QVERIFY(QFileInfo(pending).isDir());
    }

    // The next start adds what was kept, and tells nothing more.
    m_app.reset();
    auto random = std::make_unique<ScriptedRandom>();
    m_app = std::make_unique<App>(std::move(random), m_dir->path());
    const QVector<AnswerRecord> answers = m_app->progress().answers(learner);
    QCOMPARE(answers.size(), keepable ? 1 : 0);
    if (keepable) {
        QCOMPARE(answers.constFirst().word, QStringLiteral("elephant"));
        // The kept file is removed once its answer has been added.
        QVERIFY(!QFileInfo::exists(pending));
    }
    // The second run adds no messages.
    QCOMPARE(m_fakes->messages.shown.size(), 2);
}

// QTEST_MAIN creates the application object that the widgets need, then runs each slot in turn.
QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
