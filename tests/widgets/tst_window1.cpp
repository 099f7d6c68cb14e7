// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game/module1.h"
#include "fakes.h"
#include "ui/mainwindow.h"
#include "ui/wordlistwindow.h"
#include "core/words/wordlist.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
// Checks the main game window against a temporary settings folder, fake sound, speech and message
// services, and a scripted random source. init points XDG_CONFIG_HOME at a fresh temporary folder,
// resets the shared Module1 state and installs ScriptedRandom so a test can pick which row is
// drawn. start writes the word list and optional settings file there, then creates Maintenance and
// Window1. Tests press buttons and keys, then read back spoken words, played sounds, shown
// messages, answer-field text and colour, timers and the settings file. The three colours are the
// answer-field text colours expected for a revealed word, for Correct, and for ordinary text.
const QColor Red(255, 11, 8);
const QColor Blue(26, 10, 255);
const QColor Black(0, 0, 0);
} // namespace

class tst_Window1 : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rightAnswer_data();
    void rightAnswer();
    void correctDisplayEndsAfterASecond();
    void threeWrongTries();
    void newWordDuringTheShownWord();
    void enterBeforeTheFirstWord();
    void levelChecks_data();
    void levelChecks();
    void pickWithoutAFittingWordTellsTheUser();
    void sayAgainAfterTheListShrank();
    void firstStartCreatesTheSettingsFile();
    void settingsAreRestoredAndWrittenBack_data();
    void settingsAreRestoredAndWrittenBack();
    void applauseMenuKeepsOneCheckMark();
    void failedSettingsWriteIsReportedOnce();
    void cmdASaysTheWordAgainInTheAnswerField();

private:
    // Starts the game on a word list and a settings file of the test's choosing.
    Window1 *start(const QStringList &words, const QStringList &settings = {});
    // Both files live in the subfolder that init creates under the temporary folder.
    QString prefs(const QString &name) const { return m_dir->filePath("vorbly/" + name); }
    QStringList settingsOnDisk() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Fakes> m_fakes;
    // Not owning: Module1.R owns the object, so this stays valid until Module1 is reset.
    ScriptedRandom *m_random = nullptr;
};

void tst_Window1::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Every test starts with an empty config folder, so files written by start are the only
    // settings and words present.
    qputenv("XDG_CONFIG_HOME", m_dir->path().toUtf8());
    QVERIFY(QDir(m_dir->path()).mkpath("vorbly"));
    m_fakes = std::make_unique<Fakes>();
    // Module1 is shared state across tests; resetting it first keeps values from the previous test
    // out.
    Module1.reset();
    auto random = std::make_unique<ScriptedRandom>();
    m_random = random.get();
    // The raw pointer is taken before the move, since the unique_ptr is empty afterwards.
    Module1.R = std::move(random);
}

void tst_Window1::cleanup()
{
    // Any existing windows are deleted while the fakes and the folder they use still exist.
    delete Window1::existing();
    delete Maintenance::existing();
    m_fakes.reset();
    Module1.reset();
    m_dir.reset();
}

Window1 *tst_Window1::start(const QStringList &words, const QStringList &settings)
{
    // Each line is written as UTF-8 with a trailing newline; a file that cannot be opened makes
    // start return nullptr.
    auto write = [this](const QString &name, const QStringList &lines) {
        QFile file(prefs(name));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        for (const QString &line : lines)
            file.write(line.toUtf8() + '\n');
        return true;
    };
    if (!write("vorblydictionary.txt", words))
        return nullptr;
    // With no settings given, no settings file is written, so the window sees a first start.
    if (!settings.isEmpty() && !write("vorbly.txt", settings))
        return nullptr;
    // Maintenance is created before Window1; later tests change the words through its list.
    Maintenance::instance();
    return Window1::instance();
}

QStringList tst_Window1::settingsOnDisk() const
{
    QFile file(prefs("vorbly.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Splitting on newline leaves an empty last entry after the final line, which is why expected
    // lists end with an empty string.
    return QString::fromUtf8(file.readAll()).split('\n');
}

void tst_Window1::rightAnswer_data()
{
    QTest::addColumn<bool>("applause");
    QTest::addColumn<QString>("typed");

    // The typed case differs from the stored word in both rows, so the check must ignore case.
    QTest::newRow("applause on") << true << "Elephant";
    QTest::newRow("applause off") << false << "ELEPHANT";
}

void tst_Window1::rightAnswer()
{
    QFETCH(bool, applause);
    QFETCH(QString, typed);
    Window1 *w = start({"elephant"}, {"Mixed", applause ? "True" : "False", "20", "50"});
    QVERIFY(w);

    // The field is still full while the applause plays, and emptied only afterwards.
    QString textWhilePlaying;
    // Runs while the fake sound plays, capturing the field text at that moment.
    m_fakes->sound.whilePlaying = [&](SoundId) { textWhilePlaying = w->MyTry->text(); };

    w->GetNewWord->click();
    QCOMPARE(m_fakes->speech.spoken, QStringList{"elephant"});
    // The default button moves from Get New Word to Enter once the user types, so Return submits
    // the answer.
    QCOMPARE(w->defaultButton(), w->GetNewWord);
    QTest::keyClicks(w->MyTry, typed);
    QCOMPARE(w->defaultButton(), w->Enter);
    w->Enter->click();

    if (applause) {
        QCOMPARE(m_fakes->sound.played, QList<SoundId>{SoundId::Applause});
        QCOMPARE(textWhilePlaying, typed);
        QCOMPARE(w->MyTry->text(), QString());
        QCOMPARE(w->defaultButton(), w->GetNewWord);
    } else {
        QVERIFY(m_fakes->sound.played.isEmpty());
        QCOMPARE(w->MyTry->text(), QString("Correct"));
        QCOMPARE(w->MyTry->palette().color(QPalette::Text), Blue);
        QVERIFY(w->Timer2->isActive());
        QCOMPARE(w->Timer2->interval(), 1000);
        QVERIFY(w->Enter->isEnabled());
    }
}

void tst_Window1::correctDisplayEndsAfterASecond()
{
    Window1 *w = start({"elephant"}, {"Mixed", "False", "20", "50"});
    w->GetNewWord->click();
    QTest::keyClicks(w->MyTry, "elephant");
    w->Enter->click();
    // A 3 s limit leaves room for the 1 s timer; afterwards the colour is black again and Get New
    // Word is default.
    QTRY_COMPARE_WITH_TIMEOUT(w->MyTry->text(), QString(), 3000);
    QCOMPARE(w->MyTry->palette().color(QPalette::Text), Black);
    QCOMPARE(w->defaultButton(), w->GetNewWord);
}

void tst_Window1::threeWrongTries()
{
    Window1 *w = start({"elephant"}, {"Mixed", "True", "20", "50"});
    w->GetNewWord->click();

    // Each of the first two wrong tries plays TryAgain, speaks the word once more (the first pick
    // already spoke it once) and clears the field, with Enter kept as default.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        QTest::keyClicks(w->MyTry, "elefant");
        w->Enter->click();
        QCOMPARE(Module1.WrongAnswers, attempt);
        QCOMPARE(m_fakes->sound.played.size(), attempt);
        QCOMPARE(m_fakes->sound.played.last(), SoundId::TryAgain);
        QCOMPARE(m_fakes->speech.spoken.size(), attempt + 1);
        QCOMPARE(w->MyTry->text(), QString());
        QCOMPARE(w->defaultButton(), w->Enter);
    }

    QTest::keyClicks(w->MyTry, "elefant");
    w->Enter->click();
    QCOMPARE(m_fakes->sound.played.size(), 2); // no sound on the third
    // The third wrong try resets WrongAnswers to 0, reveals the word in red, and disables Enter
    // for Timer1's 3 s interval.
    QCOMPARE(Module1.WrongAnswers, 0);
    QCOMPARE(w->MyTry->text(), QString("elephant"));
    QCOMPARE(w->MyTry->palette().color(QPalette::Text), Red);
    QVERIFY(!w->Enter->isEnabled());
    QVERIFY(w->Timer1->isActive());
    QCOMPARE(w->Timer1->interval(), 3000);

    // Up to 5 s for the 3 s timer; then the field is cleared and black again.
    QTRY_VERIFY_WITH_TIMEOUT(w->Enter->isEnabled(), 5000);
    QCOMPARE(w->MyTry->text(), QString());
    QCOMPARE(w->MyTry->palette().color(QPalette::Text), Black);

    // The count starts again: a fourth wrong try plays the sound again.
    QTest::keyClicks(w->MyTry, "x");
    w->Enter->click();
    QCOMPARE(m_fakes->sound.played.size(), 3);
    QCOMPARE(Module1.WrongAnswers, 1);
}

void tst_Window1::newWordDuringTheShownWord()
{
    Window1 *w = start({"elephant", "giraffe"}, {"Mixed", "True", "20", "50"});
    // Showing the word disables Enter while it is revealed.
    w->ShowWord->click();
    QVERIFY(!w->Enter->isEnabled());

    // The scripted draw 1 picks the second row, giraffe.
    m_random->draws = {1};
    w->GetNewWord->click();
    QCOMPARE(m_fakes->speech.spoken.last(), QString("giraffe"));
    QCOMPARE(w->MyTry->text(), QString());
    QVERIFY(!w->Enter->isEnabled()); // until the shown word's timer ends
    // Text typed during the reveal is cleared when the reveal's timer ends.
    QTest::keyClicks(w->MyTry, "gir");
    QTRY_VERIFY_WITH_TIMEOUT(w->Enter->isEnabled(), 5000);
    QCOMPARE(w->MyTry->text(), QString());
}

void tst_Window1::enterBeforeTheFirstWord()
{
    Window1 *w = start({"elephant"}, {"Mixed", "True", "20", "50"});
    // No word drawn yet: NewWord is empty, and Enter with an empty field still plays applause.
    QCOMPARE(Module1.NewWord, QString());
    w->Enter->click();
    QCOMPARE(m_fakes->sound.played, QList<SoundId>{SoundId::Applause});

    // "Say It Again" before any word speaks row 0 and makes it the current word.
    w->SayAgain->click();
    QCOMPARE(m_fakes->speech.spoken, QStringList{"elephant"});
    QCOMPARE(Module1.NewWord, QString("elephant"));
}

void tst_Window1::levelChecks_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("messages");
    QTest::addColumn<int>("level");

    const QString tooLong = "abcdefghij";
    const QString reduce =
        "Not enough words at this level of difficulty.  I will reduce difficulty.";
    // Ten letters fail each checked level; Hardest to Hard to Medium to Easy is three steps, each
    // with one reduce message, and stepping stops at Easy.
    QTest::newRow("ten letters: Hardest steps down three times")
        << QStringList{tooLong, tooLong} << int(Level::Hardest) << 3 << int(Level::Easy);
    QTest::newRow("Mixed is never checked")
        << QStringList{tooLong, tooLong} << int(Level::Mixed) << 0 << int(Level::Mixed);
    QTest::newRow("a five-letter word suits Medium")
        << QStringList{"horse"} << int(Level::Medium) << 0 << int(Level::Medium);
    // With these words Hard fails its check and Medium passes, so there is a single message.
    QTest::newRow("Hard steps down once to Medium")
        << QStringList{"horse", "horses"} << int(Level::Hard) << 1 << int(Level::Medium);
}

void tst_Window1::levelChecks()
{
    QFETCH(QStringList, words);
    QFETCH(int, selected);
    QFETCH(int, messages);
    QFETCH(int, level);

    // Easy is stored, so start-up raises no message; the level under test is chosen afterwards.
    Window1 *w = start(words, {"Easy", "True", "20", "50"});
    QVERIFY(m_fakes->messages.shown.isEmpty());
    // Text typed beforehand shows that choosing a level clears the field and makes Get New Word
    // the default.
    QTest::keyClicks(w->MyTry, "typed");
    w->selectLevel(Level(selected));

    QCOMPARE(m_fakes->messages.shown.size(), messages);
    for (const QString &shown : std::as_const(m_fakes->messages.shown))
        QCOMPARE(shown, QString("Not enough words at this level of difficulty.  I will reduce "
                                "difficulty."));
    QCOMPARE(int(w->selectedLevel()), level);
    QCOMPARE(w->MyTry->text(), QString());
    QCOMPARE(w->defaultButton(), w->GetNewWord);
}

void tst_Window1::pickWithoutAFittingWordTellsTheUser()
{
    // A ten-letter word does not fit Easy, so the pick shows one message and nothing is spoken.
    Window1 *w = start({"abcdefghij"}, {"Easy", "True", "20", "50"});
    w->GetNewWord->click();
    QCOMPARE(m_fakes->messages.shown.size(), 1);
    QVERIFY(m_fakes->speech.spoken.isEmpty());

    // An emptied list is reported as at start-up, and the maintenance window is shown.
    Maintenance::instance()->list().DeleteAllRows();
    w->GetNewWord->click();
    QCOMPARE(m_fakes->messages.shown.size(), 2);
    QVERIFY(m_fakes->messages.shown.last().startsWith("There are no words in your Maintenance "
                                                      "Dictionary.  Use the Maintenance window"));
    QVERIFY(Maintenance::instance()->isVisible());
    QVERIFY(m_fakes->speech.spoken.isEmpty());
}

void tst_Window1::sayAgainAfterTheListShrank()
{
    Window1 *w = start({"elephant", "giraffe"}, {"Mixed", "True", "20", "50"});
    // Draw 1 makes giraffe the current word, with Module1.M holding its row.
    m_random->draws = {1};
    w->GetNewWord->click();
    QCOMPARE(Module1.M, 1);

    // Say It Again still speaks giraffe and keeps it as NewWord after row 1 is removed.
    Maintenance::instance()->list().RemoveRow(1);
    w->SayAgain->click();
    QCOMPARE(m_fakes->speech.spoken, (QStringList{"giraffe", "giraffe"}));
    QCOMPARE(Module1.NewWord, QString("giraffe"));
}

void tst_Window1::firstStartCreatesTheSettingsFile()
{
    // With no settings file, start-up writes the defaults Easy, applause on and position 20, 50.
    Window1 *w = start({"elephant"});
    QCOMPARE(settingsOnDisk(), (QStringList{"Easy", "True", "20", "50", ""}));
    QCOMPARE(w->selectedLevel(), Level::Easy);
    QVERIFY(Module1.ApplauseFlag);
    QCOMPARE(w->pos(), QPoint(20, 50));
}

void tst_Window1::settingsAreRestoredAndWrittenBack_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("applause");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QStringList>("written");

    // Valid values come back unchanged. Lower-case words are accepted and written back
    // capitalized, and an off-screen position is moved onto the screen while the stored numbers
    // are kept. Damaged values fall back to Easy and applause on, with a non-number read as 0 and
    // an oversized number capped at 2147483647.
    QTest::newRow("saved game") << QStringList{"Hardest", "False", "300", "200"}
                                << int(Level::Hardest) << false << QPoint(300, 200)
                                << QStringList{"Hardest", "False", "300", "200", ""};
    QTest::newRow("clamped on screen, kept in the file")
        << QStringList{"medium", "true", "5", "20"} << int(Level::Medium) << true << QPoint(10, 50)
        << QStringList{"Medium", "True", "5", "20", ""};
    QTest::newRow("damaged") << QStringList{"Expert", "", "abc", "99999999999999"}
                             << int(Level::Easy) << true << QPoint(10, 2147483647)
                             << QStringList{"Easy", "True", "0", "2147483647", ""};
}

void tst_Window1::settingsAreRestoredAndWrittenBack()
{
    QFETCH(QStringList, stored);
    QFETCH(int, level);
    QFETCH(bool, applause);
    QFETCH(QPoint, position);
    QFETCH(QStringList, written);

    // Half the words suit Hardest's check, half Medium's: 200 random probes cannot miss.
    Module1.R = std::make_unique<SystemRandom>();
    Window1 *w = start({"horse", "abcdefghijk"}, stored);
    QCOMPARE(int(w->selectedLevel()), level);
    QCOMPARE(Module1.ApplauseFlag, applause);
    QCOMPARE(w->menuBar1->item("ApplauseOn")->isChecked(), applause);
    QCOMPARE(w->menuBar1->item("ApplauseOff")->isChecked(), !applause);
    QCOMPARE(w->pos(), position);

    w->move(400, 400); // where the window stands at the end is not saved
    w->close();
    QCOMPARE(settingsOnDisk(), written);
}

void tst_Window1::applauseMenuKeepsOneCheckMark()
{
    Window1 *w = start({"elephant"}, {"Mixed", "True", "20", "50"});
    QAction *on = w->menuBar1->item("ApplauseOn");
    QAction *off = w->menuBar1->item("ApplauseOff");

    // Each handler returns a value that is false in every call here; turning applause on twice
    // still leaves exactly one check mark.
    QVERIFY(!w->_ApplauseOff_Action());
    QVERIFY(!Module1.ApplauseFlag);
    QVERIFY(off->isChecked() && !on->isChecked());
    QVERIFY(!w->_ApplauseOn_Action());
    QVERIFY(!w->_ApplauseOn_Action());
    QVERIFY(Module1.ApplauseFlag);
    QVERIFY(on->isChecked() && !off->isChecked());
    // Not saved until the window closes.
    QCOMPARE(settingsOnDisk().value(1), QString("True"));
    w->_ApplauseOff_Action();
    w->close();
    // Closing saves the last choice, Off, as the second line.
    QCOMPARE(settingsOnDisk().value(1), QString("False"));
}

void tst_Window1::failedSettingsWriteIsReportedOnce()
{
    // A folder where the settings file should be: it can be neither read nor replaced.
    QVERIFY(QDir(m_dir->path()).mkpath("vorbly/vorbly.txt"));
    // Start-up with no readable settings file falls back to Easy.
    Window1 *w = start({"elephant"});
    QCOMPARE(w->selectedLevel(), Level::Easy);
    // Two failed saves, but the failure is reported only once.
    w->savePlist();
    w->savePlist();
    QCOMPARE(m_fakes->messages.shown.size(), 1);
    QVERIFY(m_fakes->messages.shown.first().contains("settings could not be saved"));
    // The folder is left in place: the failed save does not remove or replace it.
    QVERIFY(QFileInfo(prefs("vorbly.txt")).isDir());
}

void tst_Window1::cmdASaysTheWordAgainInTheAnswerField()
{
    Window1 *w = start({"elephant"}, {"Mixed", "True", "20", "50"});
    // The window must be shown and active for focus and key handling to be real.
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->MyTry->setFocus();
    // Clicking a button leaves the keyboard in the answer field.
    QTest::mouseClick(w->GetNewWord, Qt::LeftButton);
    QVERIFY(w->MyTry->hasFocus());
    QTest::keyClicks(w->MyTry, "ele");

    // Ctrl+A in the answer field speaks the word again instead of selecting the text.
    QTest::keyClick(w->MyTry, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(m_fakes->speech.spoken, (QStringList{"elephant", "elephant"}));
    QVERIFY(!w->MyTry->hasSelectedText());

    // Return presses the default button, "Enter" once the user has typed.
    QTest::keyClick(w->MyTry, Qt::Key_Return);
    QCOMPARE(m_fakes->sound.played, QList<SoundId>{SoundId::TryAgain});
}

QTEST_MAIN(tst_Window1)
#include "tst_window1.moc"
