// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"
#include "core/game/game.h"
#include "core/words/wordlist.h"
#include "fakes.h"
#include "testfiles.h"
#include "ui/speechsettingsdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds settings from Latin-1 literals and two numbers and leaves every other field at its
// default, so an expected value reads as one call, e.g. settings("flite", "slt", -0.4, 0.5).
SpeechSettings settings(const char *engine, const char *voice, double rate, double volume)
{
    SpeechSettings s;
    s.engine = QLatin1String(engine);
    s.voice = QLatin1String(voice);
    s.rate = rate;
    s.volume = volume;
    return s;
}

// Collects each entry's data as a string in box order, so tests compare the keys behind the
// entries rather than their shown captions; the automatic or engine-default entry carries "".
QStringList itemData(const QComboBox *box)
{
    QStringList data;
    for (int i = 0; i < box->count(); ++i)
        data.append(box->itemData(i).toString());
    return data;
}

void choose(QComboBox *box, const char *data)
{
    // When no entry carries the data, QVERIFY2 records a failure that names the missing data and
    // leaves this helper before any selection is made.
    const int index = box->findData(QLatin1String(data));
    QVERIFY2(index >= 0, data);
    box->setCurrentIndex(index);
}

} // namespace

// Registering the type lets it be a QTest data column and be read back from the signal spy's
// arguments with QVariant::value.
Q_DECLARE_METATYPE(SpeechSettings)

class tst_SpeechSettingsDialog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void offersOnlyTheVoicesThatSpeak();
    void voicesThatNeverComeLeaveItUsable();
    void voicesFillInAsTheyCome();
    void showsTheChoiceInForce_data();
    void showsTheChoiceInForce();
    void trySaysTheSampleWithTheChoice_data();
    void trySaysTheSampleWithTheChoice();
    void okSavesAndApplies();
    void failedSaveIsTold();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void environmentNote_data();
    void environmentNote();
    void preferencesReachSayItSlowly();
    void interfaceLanguageIsKeptForTheNextStart_data();
    void interfaceLanguageIsKeptForTheNextStart();
    void failedLanguageSaveIsTold();

private:
    // A dialog over the choice in force, to be closed by the test.
    SpeechSettingsDialog *open(const SpeechSettings &current = {});
    // The dialog saves here, and tests read the result back with SpeechSettings::load or compare
    // its exact bytes with bytesOf.
    QString path() const { return m_dir->filePath(QStringLiteral("speech.txt")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Fakes> m_fakes;
    // A QPointer turns null when the dialog deletes itself, so a test can wait for that with
    // QTRY_VERIFY and cleanup never deletes it a second time.
    QPointer<SpeechSettingsDialog> m_dialog;
};

void tst_SpeechSettingsDialog::init()
{
    // Both variables are cleared before each test because, when set, they override the saved
    // choice and make the dialog show its environment note; only environmentNote sets them, and it
    // clears them again itself.
    qunsetenv("VORBLY_SPEECH_ENGINE");
    qunsetenv("VORBLY_SPEECH_VOICE");
    // Each test gets a fresh directory, so speech.txt and language.txt start absent and any file a
    // test finds was written by that test.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_fakes = std::make_unique<Fakes>();
    // The fake service offers three voices over two engines; the dialog lists engines in the order
    // their voices first appear, which is why the engine box reads automatic, speechd, then flite.
    m_fakes->speech.available = {
        {"speechd", "English (America)"}, {"flite", "kal16"}, {"flite", "slt"}};
}

void tst_SpeechSettingsDialog::cleanup()
{
    // Deleting a null QPointer does nothing, so this covers both a dialog still open and one
    // already gone; it is deleted before the fakes and the directory it was given.
    delete m_dialog;
    m_fakes.reset();
    m_dir.reset();
}

SpeechSettingsDialog *tst_SpeechSettingsDialog::open(const SpeechSettings &current)
{
    // The dialog has no parent and is shown with show() rather than exec(), so the test keeps
    // control and drives it while it stays open.
    m_dialog = new SpeechSettingsDialog(current, path());
    m_dialog->show();
    return m_dialog;
}

void tst_SpeechSettingsDialog::offersOnlyTheVoicesThatSpeak()
{
    SpeechSettingsDialog *dialog = open();
    // Opening asks the speech service for its voices exactly once.
    QCOMPARE(m_fakes->speech.voiceQueries, 1);
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Speech"));
    // The leading entry with empty data is "Automatic"; each engine follows once, in the order of
    // its first voice in the answer.
    QCOMPARE(itemData(dialog->engineBox()), (QStringList{"", "speechd", "flite"}));
    QCOMPARE(dialog->engineBox()->itemText(0), QStringLiteral("Automatic"));
    // Automatic leaves the voice to the engine that starts.
    QCOMPARE(itemData(dialog->voiceBox()), QStringList{""});
    QVERIFY(!dialog->voiceBox()->isEnabled());

    // Choosing an engine refills the voice box with an empty entry for the engine's own default,
    // followed by that engine's voices in answer order.
    choose(dialog->engineBox(), "flite");
    QCOMPARE(itemData(dialog->voiceBox()), (QStringList{"", "kal16", "slt"}));
    QVERIFY(dialog->voiceBox()->isEnabled());
    choose(dialog->voiceBox(), "slt");
    // The voice chosen under flite is not carried over to speechd: the box falls back to its first
    // entry, the engine's default.
    choose(dialog->engineBox(), "speechd");
    QCOMPARE(itemData(dialog->voiceBox()), (QStringList{"", "English (America)"}));
    QCOMPARE(dialog->voiceBox()->currentIndex(), 0);
    // Choosing applies nothing before "Try" or OK.
    QVERIFY(m_fakes->speech.applied.isEmpty());
}

void tst_SpeechSettingsDialog::voicesThatNeverComeLeaveItUsable()
{
    // A speech-dispatcher that never answers: the dialog opens at once, says it is looking,
    // and OK keeps the choice in force with what was changed.
    m_fakes->speech.holdVoices = true;
    // With the answer held, the dialog still starts from the choice in force: rate 0 and volume 1.
    SpeechSettingsDialog *dialog = open(settings("speechd", "English (America)", 0, 1));
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(m_fakes->speech.voiceQueries, 1);
    QVERIFY(dialog->searchNote()->isVisible());
    QCOMPARE(dialog->engineBox()->currentData().toString(), QStringLiteral("speechd"));
    QCOMPARE(dialog->voiceBox()->currentData().toString(), QStringLiteral("English (America)"));
    // Home moves the rate slider to its minimum, -Steps.
    QTest::keyClick(dialog->rateSlider(), Qt::Key_Home);
    QCOMPARE(dialog->rateSlider()->value(), -SpeechSettingsDialog::Steps);

    QSignalSpy chosen(dialog, &SpeechSettingsDialog::settingsChosen);
    dialog->okButton()->click();
    QCOMPARE(chosen.size(), 1);
    const SpeechSettings kept = SpeechSettings::load(path());
    QCOMPARE(kept.engine, QStringLiteral("speechd"));
    QCOMPARE(kept.voice, QStringLiteral("English (America)"));
    // The slider's minimum is saved as rate -1.0, so the slider's ends map to -1 and 1.
    QCOMPARE(kept.rate, -1.0);
    // The answer that comes after the dialog is gone reaches nothing.
    QTRY_VERIFY(!m_dialog);
    m_fakes->speech.giveVoices(true);
}

void tst_SpeechSettingsDialog::voicesFillInAsTheyCome()
{
    // Held answers wait until giveVoices releases them, so the test controls when each answer
    // arrives.
    m_fakes->speech.holdVoices = true;
    const QList<VoiceChoice> all = m_fakes->speech.available;
    SpeechSettingsDialog *dialog = open(settings("speechd", "English (America)", 0, 1));
    // Before any answer, the box holds automatic and the saved engine, so the choice in force is
    // shown at once.
    QCOMPARE(itemData(dialog->engineBox()), (QStringList{"", "speechd"}));

    // The engines here answer first: the saved speech-dispatcher voice stays chosen while
    // speech-dispatcher has not answered.
    m_fakes->speech.available = {{"flite", "kal16"}, {"flite", "slt"}};
    // giveVoices(false) delivers an answer that is not the last: the search note stays up. It goes
    // away only after giveVoices(true).
    m_fakes->speech.giveVoices(false);
    QVERIFY(dialog->searchNote()->isVisible());
    // Engines that have answered come first, in answer order; the saved engine, still unanswered,
    // is kept after them.
    QCOMPARE(itemData(dialog->engineBox()), (QStringList{"", "flite", "speechd"}));
    QCOMPARE(dialog->engineBox()->currentData().toString(), QStringLiteral("speechd"));
    QCOMPARE(dialog->voiceBox()->currentData().toString(), QStringLiteral("English (America)"));

    // The learner picks another voice meanwhile; the last answer leaves it chosen.
    choose(dialog->engineBox(), "flite");
    choose(dialog->voiceBox(), "slt");
    m_fakes->speech.available = all;
    // The last answer rebuilds both boxes in full answer order and keeps the learner's current
    // engine and voice selected rather than going back to the saved ones.
    m_fakes->speech.giveVoices(true);
    QVERIFY(!dialog->searchNote()->isVisible());
    QCOMPARE(itemData(dialog->engineBox()), (QStringList{"", "speechd", "flite"}));
    QCOMPARE(dialog->engineBox()->currentData().toString(), QStringLiteral("flite"));
    QCOMPARE(itemData(dialog->voiceBox()), (QStringList{"", "kal16", "slt"}));
    QCOMPARE(dialog->voiceBox()->currentData().toString(), QStringLiteral("slt"));
    // Neither the answers nor the learner's picks apply anything to the service.
    QVERIFY(m_fakes->speech.applied.isEmpty());
}

void tst_SpeechSettingsDialog::showsTheChoiceInForce_data()
{
    QTest::addColumn<SpeechSettings>("current");
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("voice");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("volume");

    QTest::newRow("defaults") << SpeechSettings() << ""
                              << "" << 0 << 10;
    QTest::newRow("saved voice") << settings("flite", "slt", -0.4, 0.5) << "flite"
                                 << "slt" << -4 << 5;
    // A saved voice that no engine offers falls back to the engine's default entry; rate 1 and
    // volume 0 still show as 10 and 0.
    QTest::newRow("voice gone: the engine's own") << settings("flite", "awb", 1, 0) << "flite"
                                                  << "" << 10 << 0;
    // An engine that offers no voices falls back to Automatic with an empty voice, while rate -1
    // and volume 1 still show as -10 and 10.
    QTest::newRow("engine gone: automatic") << settings("espeak", "en", -1, 1) << ""
                                            << "" << -10 << 10;
}

void tst_SpeechSettingsDialog::showsTheChoiceInForce()
{
    QFETCH(SpeechSettings, current);
    QFETCH(QString, engine);
    QFETCH(QString, voice);
    QFETCH(int, rate);
    QFETCH(int, volume);

    SpeechSettingsDialog *dialog = open(current);
    QCOMPARE(dialog->engineBox()->currentData().toString(), engine);
    QCOMPARE(dialog->voiceBox()->currentData().toString(), voice);
    QCOMPARE(dialog->rateSlider()->value(), rate);
    QCOMPARE(dialog->volumeSlider()->value(), volume);
}

void tst_SpeechSettingsDialog::trySaysTheSampleWithTheChoice_data()
{
    QTest::addColumn<bool>("voiceButton");
    QTest::newRow("Try beside the engine") << false;
    QTest::newRow("Try beside the voice") << true;
}

void tst_SpeechSettingsDialog::trySaysTheSampleWithTheChoice()
{
    QFETCH(bool, voiceButton);
    SpeechSettingsDialog *dialog = open();
    choose(dialog->engineBox(), "flite");
    choose(dialog->voiceBox(), "slt");
    // "slow" is one key away, and one click.
    dialog->rateSlider()->setFocus();
    // End and Home reach the slider's ends, 10 and -10.
    QTest::keyClick(dialog->rateSlider(), Qt::Key_End);
    QCOMPARE(dialog->rateSlider()->value(), 10);
    QTest::keyClick(dialog->rateSlider(), Qt::Key_Home);
    QCOMPARE(dialog->rateSlider()->value(), -10);
    dialog->rateSlider()->setValue(3);
    // The slow button sets the minimum rate from any position, here from 3.
    QTest::mouseClick(dialog->slowButton(), Qt::LeftButton);
    QCOMPARE(dialog->rateSlider()->value(), -10);
    dialog->volumeSlider()->setValue(7);

    QTest::mouseClick(voiceButton ? dialog->tryVoiceButton() : dialog->tryEngineButton(),
                      Qt::LeftButton);
    // Slider -10 becomes rate -1 and slider 7 becomes volume 0.7.
    const SpeechSettings tried = settings("flite", "slt", -1, 0.7);
    // Try applies the dialog's choice once and says the sample "elephant" through sayWithRate with
    // the chosen rate, never through plain say. Both Try buttons behave the same.
    QCOMPARE(m_fakes->speech.applied, QList<SpeechSettings>{tried});
    QCOMPARE(m_fakes->speech.spokenWithRate.size(), 1);
    QCOMPARE(m_fakes->speech.spokenWithRate[0].text, QStringLiteral("elephant"));
    QCOMPARE(m_fakes->speech.spokenWithRate[0].rate, -1.0);
    QVERIFY(m_fakes->speech.spoken.isEmpty());
    // Trying saves nothing.
    QVERIFY(!QFile::exists(path()));
    QVERIFY(dialog->isVisible());
}

void tst_SpeechSettingsDialog::okSavesAndApplies()
{
    // The starting choice is speechd with the engine's default voice and rate 0.5, so every field
    // that is later compared has been changed.
    SpeechSettingsDialog *dialog = open(settings("speechd", "", 0.5, 1));
    QSignalSpy chosen(dialog, &SpeechSettingsDialog::settingsChosen);
    choose(dialog->engineBox(), "flite");
    choose(dialog->voiceBox(), "kal16");
    dialog->rateSlider()->setValue(-4);
    dialog->volumeSlider()->setValue(8);
    // The copy step is on and the hints off until chosen otherwise.
    QVERIFY(dialog->copyWordBox()->isChecked());
    QVERIFY(!dialog->hintsBox()->isChecked());
    dialog->copyWordBox()->click();
    dialog->hintsBox()->click();
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);

    // Slider -4 gives rate -0.4 and slider 8 gives volume 0.8; the two clicks above flip both
    // defaults.
    SpeechSettings kept = settings("flite", "kal16", -0.4, 0.8);
    kept.copyWord = false;
    kept.hints = true;
    // The file holds one key=value per line in a fixed order, with the numbers in short decimal
    // form and the booleans written as 0 and 1.
    QCOMPARE(bytesOf(path()), QByteArray("engine=flite\nvoice=kal16\nrate=-0.4\nvolume=0.8\n"
                                         "copyword=0\nhints=1\n"));
    QCOMPARE(SpeechSettings::load(path()), kept);
    QCOMPARE(m_fakes->speech.applied, QList<SpeechSettings>{kept});
    QCOMPARE(chosen.size(), 1);
    // The signal carries the saved settings as its only argument, the same value that was applied
    // and written to the file.
    QCOMPARE(chosen[0][0].value<SpeechSettings>(), kept);
    QVERIFY(m_fakes->messages.shown.isEmpty());
    QVERIFY(!dialog->isVisible());
}

void tst_SpeechSettingsDialog::failedSaveIsTold()
{
    // Writing a file below path() leaves a directory where speech.txt belongs, so the dialog's
    // save must fail.
    writeFile(path() + QStringLiteral("/x"), "a folder stands where the file goes");
    SpeechSettingsDialog *dialog = open();
    dialog->rateSlider()->setValue(-5);
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);

    QCOMPARE(m_fakes->messages.shown.size(), 1);
    const QString told = m_fakes->messages.shown[0];
    // The message starts with a fixed sentence naming the path with native separators, followed by
    // two spaces; the size check requires a further reason after it.
    const QString start = QStringLiteral("Your speech settings could not be saved to %1.  ")
                              .arg(QDir::toNativeSeparators(path()));
    QVERIFY2(told.startsWith(start) && told.size() > start.size(), qPrintable(told));
    // The choice still holds for this run.
    QCOMPARE(m_fakes->speech.applied, QList<SpeechSettings>{settings("", "", -0.5, 1)});
    QVERIFY(QFileInfo(path()).isDir());
}

void tst_SpeechSettingsDialog::cancelChangesNothing_data()
{
    QTest::addColumn<bool>("tried");
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false << false;
    QTest::newRow("Escape") << false << true;
    QTest::newRow("Cancel after Try") << true << false;
}

void tst_SpeechSettingsDialog::cancelChangesNothing()
{
    QFETCH(bool, tried);
    QFETCH(bool, escape);
    const SpeechSettings before = settings("speechd", "English (America)", 0.2, 0.9);
    // The file deliberately differs from `before`, so any write at all would change these bytes.
    writeFile(path(), "engine=speechd\n");
    SpeechSettingsDialog *dialog = open(before);
    QSignalSpy chosen(dialog, &SpeechSettingsDialog::settingsChosen);
    choose(dialog->engineBox(), "flite");
    dialog->rateSlider()->setValue(-10);
    if (tried)
        QTest::mouseClick(dialog->tryEngineButton(), Qt::LeftButton);
    if (escape)
        QTest::keyClick(dialog, Qt::Key_Escape);
    else
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);

    QVERIFY(!dialog->isVisible());
    QCOMPARE(bytesOf(path()), QByteArray("engine=speechd\n"));
    QCOMPARE(chosen.size(), 0);
    // What "Try" applied goes back to the choice in force.
    QCOMPARE(m_fakes->speech.applied.isEmpty(), !tried);
    if (tried)
        QCOMPARE(m_fakes->speech.applied.last(), before);
}

void tst_SpeechSettingsDialog::environmentNote_data()
{
    // A null QByteArray means the variable stays unset. This is distinct from an empty one, which
    // qputenv would set to an empty value.
    QTest::addColumn<QByteArray>("engine"); // null: not set
    QTest::addColumn<QByteArray>("voice");
    QTest::addColumn<QStringList>("sentences");

    const QString engineNote = QStringLiteral(
        "The environment variable VORBLY_SPEECH_ENGINE chooses the engine; the choice here "
        "applies when it is not set.");
    const QString voiceNote = QStringLiteral(
        "The environment variable VORBLY_SPEECH_VOICE chooses the voice; the choice here "
        "applies when it is not set.");
    QTest::newRow("none set") << QByteArray() << QByteArray() << QStringList{};
    QTest::newRow("engine set") << QByteArray("flite") << QByteArray() << QStringList{engineNote};
    QTest::newRow("voice set") << QByteArray() << QByteArray("slt") << QStringList{voiceNote};
    QTest::newRow("both set") << QByteArray("flite") << QByteArray("slt")
                              << QStringList{engineNote, voiceNote};
}

void tst_SpeechSettingsDialog::environmentNote()
{
    QFETCH(QByteArray, engine);
    QFETCH(QByteArray, voice);
    QFETCH(QStringList, sentences);
    // The guard clears the variables even when a check returns early, so later rows and tests
    // start without them.
    auto unset = qScopeGuard([] {
        qunsetenv("VORBLY_SPEECH_ENGINE");
        qunsetenv("VORBLY_SPEECH_VOICE");
    });
    if (!engine.isNull())
        qputenv("VORBLY_SPEECH_ENGINE", engine);
    if (!voice.isNull())
        qputenv("VORBLY_SPEECH_VOICE", voice);

    SpeechSettingsDialog *dialog = open();
    QCOMPARE(dialog->environmentNote()->isVisible(), !sentences.isEmpty());
    // Notes appear in engine-then-voice order, joined by two spaces, and the note label is hidden
    // when there are none.
    QCOMPARE(dialog->environmentNote()->text(), sentences.join(QLatin1String("  ")));

    // The choice is still saved, for runs without the variables.
    choose(dialog->engineBox(), "flite");
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    QCOMPARE(SpeechSettings::load(path()).engine, QStringLiteral("flite"));
}

void tst_SpeechSettingsDialog::preferencesReachSayItSlowly()
{
    // Only the rate is saved. The rest loads as defaults: engine "", voice "" and volume 1, as the
    // applied value shows.
    writeFile(path(), "rate=0.2\n");
    App app(std::make_unique<ScriptedRandom>(), m_dir->path());
    app.start();
    MainWindow *main = app.mainWindow();
    // The guard hides the main window however the test ends.
    auto close = qScopeGuard([main] { main->hide(); });
    app.game().words().setWords({"cat", "dog"});

    main->menus()->action(Command::NewWord)->trigger();
    // The saved choice reaches the service by its first word.
    QCOMPARE(m_fakes->speech.applied, QList<SpeechSettings>{settings("", "", 0.2, 1)});
    QCOMPARE(m_fakes->speech.spoken.size(), 1);
    main->menus()->action(Command::SayItSlowly)->trigger();
    // Say it slowly speaks at the saved rate minus SlowStep.
    QCOMPARE(m_fakes->speech.spokenWithRate.last().rate, 0.2 - SpeechSettings::SlowStep);

    main->menus()->action(Command::Preferences)->trigger();
    SpeechSettingsDialog *dialog = app.speechSettingsDialog();
    QVERIFY(dialog);
    // Saved rate 0.2 shows as slider position 2.
    QCOMPARE(dialog->rateSlider()->value(), 2);
    // Edit > Preferences... twice gives the one dialog.
    main->menus()->action(Command::Preferences)->trigger();
    // A second trigger returns the same dialog instead of opening another one.
    QCOMPARE(app.speechSettingsDialog(), dialog);
    QTest::keyClick(dialog->rateSlider(), Qt::Key_Home);
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);

    QCOMPARE(app.speechSettings().rate, -1.0);
    QCOMPARE(SpeechSettings::load(path()).rate, -1.0);
    main->menus()->action(Command::SayItSlowly)->trigger();
    // At the minimum rate, the slowed rate comes out as -1.0, not below it.
    QCOMPARE(m_fakes->speech.spokenWithRate.last().rate, -1.0);
    QCOMPARE(m_fakes->speech.spokenWithRate.last().text, app.game().currentWord());
}

void tst_SpeechSettingsDialog::interfaceLanguageIsKeptForTheNextStart_data()
{
    QTest::addColumn<QByteArray>("saved"); // null: no file
    QTest::addColumn<QString>("shown");    // the box's choice when the dialog opens
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("kept"); // null: no file
    QTest::addColumn<QStringList>("told");

    // The message appears only when the chosen language differs from the one the interface shows
    // now.
    const QStringList nextStart{"The new language shows the next time Vorbly starts."};
    // The tests run in the C locale: the desktop's language is English, and so is the
    // interface.
    QTest::newRow("German chosen") << QByteArray() << ""
                                   << "de" << true << QByteArray("interface=de\n") << nextStart;
    QTest::newRow("English chosen: nothing changes now")
        << QByteArray() << ""
        << "en" << true << QByteArray("interface=en\n") << QStringList{};
    // Going back to the desktop's language writes an empty value rather than removing the file.
    QTest::newRow("back to the desktop's")
        << QByteArray("interface=fr\n") << "fr"
        << "" << true << QByteArray("interface=\n") << QStringList{};
    // Choosing the saved language again leaves the file untouched: its spacing around "="
    // survives, so no rewrite took place.
    QTest::newRow("unchanged: the file is left alone")
        << QByteArray("interface = nl\n") << "nl"
        << "nl" << true << QByteArray("interface = nl\n") << QStringList{};
    // An unreadable saved value opens on the desktop's entry, and the new choice replaces it.
    QTest::newRow("damaged file shows the desktop's")
        << QByteArray("interface=zz\n") << ""
        << "it" << true << QByteArray("interface=it\n") << nextStart;
    QTest::newRow("Cancel") << QByteArray() << ""
                            << "de" << false << QByteArray() << QStringList{};
}

void tst_SpeechSettingsDialog::interfaceLanguageIsKeptForTheNextStart()
{
    QFETCH(QByteArray, saved);
    QFETCH(QString, shown);
    QFETCH(QString, chosen);
    QFETCH(bool, ok);
    QFETCH(QByteArray, kept);
    QFETCH(QStringList, told);

    // The language choice is kept in its own file, in the same directory as speech.txt.
    const QString file = m_dir->filePath(QStringLiteral("language.txt"));
    if (!saved.isNull())
        writeFile(file, saved);
    SpeechSettingsDialog *dialog = open();
    QComboBox *box = dialog->interfaceLanguageBox();
    QCOMPARE(box->currentData().toString(), shown);
    // The box holds eight entries; the desktop's entry comes first, with empty data.
    QCOMPARE(box->count(), 8);
    QCOMPARE(box->itemText(0), QStringLiteral("System default"));
    QCOMPARE(box->itemText(2), QStringLiteral("Deutsch"));
    QCOMPARE(box->itemText(3), QStringLiteral("Français"));
    choose(box, chosen.toLatin1().constData());
    QTest::mouseClick(ok ? dialog->okButton() : dialog->cancelButton(), Qt::LeftButton);

    QCOMPARE(QFile::exists(file), !kept.isNull());
    if (!kept.isNull())
        QCOMPARE(bytesOf(file), kept);
    QCOMPARE(m_fakes->messages.shown, told);
    // The speech settings are saved as before, beside it.
    QCOMPARE(QFile::exists(path()), ok);
}

void tst_SpeechSettingsDialog::failedLanguageSaveIsTold()
{
    const QString file = m_dir->filePath(QStringLiteral("language.txt"));
    // A directory in place of language.txt makes its save fail.
    QVERIFY(QDir().mkpath(file));
    SpeechSettingsDialog *dialog = open();
    choose(dialog->interfaceLanguageBox(), "de");
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);

    QCOMPARE(m_fakes->messages.shown.size(), 1);
    const QString told = m_fakes->messages.shown[0];
    const QString start = QStringLiteral("Your choice of language could not be saved to %1.  ")
                              .arg(QDir::toNativeSeparators(file));
    QVERIFY2(told.startsWith(start) && told.size() > start.size(), qPrintable(told));
    QVERIFY(QFileInfo(file).isDir());
    // The dialog still closes after telling of the failure.
    QVERIFY(!dialog->isVisible());
}

QTEST_MAIN(tst_SpeechSettingsDialog)
#include "tst_speechsettingsdialog.moc"
