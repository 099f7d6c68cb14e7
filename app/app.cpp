// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"

#include "core/game/game.h"
#include "core/io/preferences.h"
#include "core/io/textfile.h"
#include "core/random.h"
#include "core/school/schoolclasssource.h"
#include "core/school/schoolsettings.h"
#include "core/services.h"
#include "core/words/wordlists.h"
#include "ui/helpprinter.h"
#include "ui/menus.h"
#include "ui/windowing.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QStatusBar>
#include <QSysInfo>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace {

// Watches the whole application until the window's first use; then starts the engine and
// goes away.
class SpeechWarmUp final : public QObject {
public:
    // The warm-up is a child of window, so it is destroyed with the window if never triggered.
    // Installing itself as an application-wide filter lets it see events sent to any of the
    // window's child widgets, not only to the window object.
    SpeechWarmUp(QWidget *window, std::function<void()> warmUp)
        : QObject(window)
        , m_window(window)
        , m_warmUp(std::move(warmUp))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    // Fires on the first of these events aimed at any widget whose top-level window is m_window;
    // events for other windows pass by. The filter is removed before m_warmUp runs, so no later
    // event can start it again. deleteLater defers the destruction until control is back in the
    // event loop, so the object is still alive while m_warmUp runs. Returning false always lets
    // the event go on to its target unchanged.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::WindowActivate:
        case QEvent::FocusIn:
        case QEvent::Enter:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
            if (const auto *widget = qobject_cast<QWidget *>(watched);
                widget && widget->window() == m_window) {
                QCoreApplication::instance()->removeEventFilter(this);
                deleteLater();
                m_warmUp();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget *m_window;
    std::function<void()> m_warmUp;
};

} // namespace

// m_random is declared before m_game, so it is made first and the Game can be given a reference to
// it. m_progressPath becomes progress.sqlite inside folder when progressPath is empty.
App::App(std::unique_ptr<Random> random, const QString &folder, const QString &progressPath)
    : m_random(std::move(random))
    , m_game(new Game(*m_random, folder, {}, this))
    , m_progressPath(progressPath.isEmpty()
                         ? QDir(folder).filePath(QStringLiteral("progress.sqlite"))
                         : progressPath)
    , m_folder(folder)
{
    connectGameToServices();
    connect(m_game, &Game::wordFinished, this, &App::recordAnswer);
    // The game pulls its practice words through this callback; learner() inside it opens the
    // progress record on first use.
    m_game->setPracticeWords([this] { return practiceWords(); });
    connect(m_game, &Game::wordListWanted, this, &App::bringWordListIntoView);
    connectApplicationCommands();
}

App::App()
    : App(std::make_unique<SystemRandom>(), Preferences::folder(), ProgressRecord::defaultPath())
{}

App::~App()
{
    // Every window the App made goes with it: the class and progress windows read from
    // sources that go with the App, and a window left to the application object's end would
    // never be freed.
    delete m_classWindow;
    delete m_progressWindow;
    delete m_speechSettingsDialog;
    delete m_updateWindow;
    delete m_selfTestWindow;
    delete m_aboutWindow;
    delete m_helpWindow;
    delete m_wordListWindow;
    delete m_mainWindow;
}

void App::connectApplicationCommands()
{
    ApplicationCommands &commands = ApplicationCommands::instance();
    connect(&commands, &ApplicationCommands::aboutRequested, this, &App::showAbout);
    connect(&commands, &ApplicationCommands::progressRequested, this, &App::showProgress);
    connect(&commands, &ApplicationCommands::learnersRequested, this, &App::showLearners);
    connect(&commands, &ApplicationCommands::schoolRequested, this, &App::showSchool);
    connect(&commands, &ApplicationCommands::quitRequested, this, &App::quit);
}

// Every speech use in this class goes through here, and the flag means the stored choice is
// applied only on the first call, before the service first speaks.
Speech &App::speech()
{
    Speech &speech = Services::speech();
    if (!m_speechSettingsApplied) {
        m_speechSettingsApplied = true;
        speech.applySettings(m_speechSettings);
    }
    return speech;
}

QString App::speechSettingsPath() const
{
    return QDir(m_folder).filePath(QLatin1String(SpeechSettings::FileName));
}

void App::connectGameToServices()
{
    // Each lambda goes through speech() rather than the service directly, so the learner's
    // settings are in force before the first word. nextWordDrawn lets the engine prepare the next
    // word before it is asked to say it.
    connect(m_game, &Game::speak, this, [this](const QString &word) { speech().say(word); });
    connect(m_game, &Game::nextWordDrawn, this,
            [this](const QString &word) { speech().prepare(word); });
    connect(m_game, &Game::speakSlowly, this, [this](const QString &word) {
        speech().sayWithRate(word, SpeechSettings::slowerRate(m_speechSettings.rate));
    });
    connect(m_game, &Game::languageChanged, this,
            [this](const QString &language) { speech().setLanguage(language); });
    connect(m_game, &Game::playSound, this, [this](SoundId sound) {
        // The game learns that a sound has finished through soundEnded, called from the play
        // callback.
        Game *game = m_game;
        Services::sound().play(sound, game, [game] { game->soundEnded(); });
    });
    connect(m_game, &Game::message, this,
            [](const QString &text) { Services::messages().message(text); });
}

// --- The learners and their record -----------------------------------------------------

ProgressRecord &App::progress()
{
    // Made on the first call only; everything wired here happens once. The signals are connected
    // before open(), so any failure, notice or moved-aside file reported while opening reaches the
    // learner. Players is made before the learnerRenumbered connection can use m_players, and
    // joinSchool comes last because it needs both m_players and m_progress.
    if (!m_progress) {
        m_progress = std::make_unique<ProgressRecord>(m_progressPath);
        // Answers that cannot be kept beside the record go beside the settings.
        m_progress->setFallbackFolder(m_folder);
        connect(m_progress.get(), &ProgressRecord::failed, this,
                [](const QString &text) { Services::messages().message(text); });
        connect(m_progress.get(), &ProgressRecord::notice, this,
                [](const QString &text) { Services::messages().message(text); });
        connect(m_progress.get(), &ProgressRecord::movedAside, this, [](const QString &aside) {
            Services::messages().message(
                tr("Your progress record could not be read.  It was kept as %1, and "
                   "a new record was started.")
                    .arg(QDir::toNativeSeparators(aside)));
        });
        m_players = std::make_unique<Players>(*m_progress, learnerFilePath());
        connect(m_progress.get(), &ProgressRecord::learnerRenumbered, this,
                [this](qint64 from, qint64 to) { m_players->renumbered(from, to); });
        m_progress->open();
        joinSchool();
    }
    return *m_progress;
}

void App::showSchool()
{
    // exec makes the dialog modal. changed may fire while it is open, and the handler tears down
    // the current school link and rebuilds it from the saved settings. progress() comes first so
    // that m_players and m_progress exist before they are used below.
    SchoolDialog dialog(m_folder, m_mainWindow);
    connect(&dialog, &SchoolDialog::changed, this, [this] {
        progress();
        // A batch under way to the old server may take its time; the window does not wait.
        if (m_sender)
            m_sender.release()->finishLater();
        // A null source deletes the class window and withdraws File > Class before the new school
        // is joined.
        setClassSource(nullptr);
        // The login is cleared and sending stopped so that, if the new settings name no school,
        // the program plays as a local learner; joinSchool sets both again when a school is saved.
        m_players->setSchoolLogin({});
        m_progress->setSending(false);
        if (m_mainWindow)
            m_mainWindow->statusBar()->clearMessage();
        joinSchool();
        // Out of school, the teacher's lists go; another school's come in their place.
        if (!m_sender)
            m_game->wordLists().dropHandedLists();
        if (m_game->practising())
            m_game->setPractising(false);
        // The progress shown was another learner's.
        if (ProgressWindow *window = progressWindow())
            window->close();
    });
    dialog.exec();
}

void App::joinSchool()
{
    // With no saved school settings nothing is set up: no sender, no school login and no class
    // source.
    const std::optional<SchoolConnection::Settings> school = SchoolSettings::load(m_folder);
    if (!school)
        return;
    // With a service and no user, libpq logs in as the computer's login.
    const QString login = school->user.isEmpty() ? Players::loginName() : school->user;
    m_players->setSchoolLogin(login);
    m_progress->setSending(true);
    // settings and computer are captured by value, so the factory stays valid after this function
    // returns.
    const SchoolConnection::Settings settings = *school;
    const QString computer = QSysInfo::machineHostName();
    m_sender = std::make_unique<AnswerSender>(m_progressPath, login, [settings, computer] {
        return std::make_unique<SchoolTarget>(settings, computer);
    });
    // Nothing for the learner to do while the server is away: a line at the window's foot.
    connect(m_sender.get(), &AnswerSender::unreachable, this, [this](const QString &text) {
        if (m_mainWindow)
            m_mainWindow->statusBar()->showMessage(text);
    });
    connect(m_sender.get(), &AnswerSender::reachable, this, [this] {
        if (m_mainWindow)
            m_mainWindow->statusBar()->clearMessage();
    });
    connect(m_sender.get(), &AnswerSender::refused, this,
            [](const QString &text) { Services::messages().message(text); });
    // Lists handed out by the server go straight into the game's word lists.
    connect(m_sender.get(), &AnswerSender::handedListsChanged, &m_game->wordLists(),
            &WordLists::setHandedLists);
    m_sender->start();
    // A teacher's login is offered the class window once the server has said so.
    setSchoolLogin(
        [settings](QSqlDatabase &database) { SchoolConnection::configure(database, settings); });
}

QString App::learnerFilePath() const
{
    // learner.txt sits in the folder of the progress database, not in m_folder, so a progressPath
    // given elsewhere takes the learner file with it.
    return QFileInfo(m_progressPath).dir().filePath(QStringLiteral("learner.txt"));
}

// progress() is called for its effect: it makes m_players on first use.
qint64 App::learner()
{
    progress();
    return m_players->learner();
}

QString App::learnerName()
{
    progress();
    return m_players->learnerName();
}

void App::setLearner(qint64 learner)
{
    progress();
    // When Players returns false, practice and the progress window are left as they are.
    if (!m_players->setLearner(learner))
        return;
    if (m_game->practising())
        m_game->setPractising(false);
    // The progress shown was the learner's before.
    if (ProgressWindow *window = progressWindow())
        window->close();
}

ProgressWindow *App::showProgress()
{
    return showSingleWindow(m_progressWindow, [this] {
        return new ProgressWindow(progress(), learner(), learnerName());
    });
}

ProgressWindow *App::progressWindow() const
{
    return openWindow(m_progressWindow);
}

// --- The teacher's classes -------------------------------------------------------------

void App::setSchoolLogin(std::function<void(QSqlDatabase &)> setUp)
{
    setClassSource(std::make_unique<SchoolClassSource>(std::move(setUp)));
}

void App::setClassSource(std::unique_ptr<ClassSource> source)
{
    // The class window is deleted first because it was given a reference to the source about to be
    // replaced. The command connection is dropped so File > Class is not offered until the new
    // source's role reply says so.
    delete m_classWindow;
    disconnect(m_classCommand);
    // A statement under way to the old server may take its time; the window does not wait.
    if (m_classSource)
        m_classSource.release()->finishLater();
    m_classSource = std::move(source);
    if (!m_classSource)
        return;
    // The source is held as a QPointer so the retry timer can tell whether that source was
    // destroyed or replaced before it fired.
    connect(m_classSource.get(), &ClassSource::roleRead, this,
            [this, source = QPointer<ClassSource>(m_classSource.get())](
                quint64 request, bool teacher, const QString &error) {
                // Only the latest request counts: if m_roleRequest is 4, a late reply tagged 3 is
                // ignored.
                if (request != m_roleRequest)
                    return;
                // Disconnecting first means a repeated reply never connects showClass twice, and a
                // reply saying the login is not a teacher's withdraws the command.
                disconnect(m_classCommand);
                if (teacher)
                    m_classCommand =
                        connect(&ApplicationCommands::instance(),
                                &ApplicationCommands::classRequested, this, &App::showClass);
                // The server was away: asked again until it answers.
                if (!error.isEmpty())
                    QTimer::singleShot(RoleRetryMs, this, [this, source] {
                        if (source && source == m_classSource.get())
                            m_roleRequest = source->requestRole();
                    });
            });
    // Stored so roleRead replies can be matched to this request.
    m_roleRequest = m_classSource->requestRole();
}

ClassWindow *App::showClass()
{
    // Without a source (no school joined, or cleared by showSchool) there is no class window to
    // show.
    if (!m_classSource)
        return nullptr;
    return showSingleWindow(m_classWindow, [this] {
        const WordLists &lists = m_game->wordLists();
        const QString folder = QFileInfo(lists.dictionaryPath()).absolutePath();
        // The lists as they are when the teacher hands one out, read then.
        auto choices = [&lists, folder] {
            QList<HandOutDialog::WordListChoice> choices;
            // Each file name is resolved against the dictionary file's folder to give a full path;
            // lists is captured by reference to the game's word lists.
            for (const ListIndex::Entry &entry : lists.lists())
                choices.append({entry.name, QDir(folder).filePath(entry.fileName), entry.language});
            return choices;
        };
        return new ClassWindow(*m_classSource, choices);
    });
}

ClassWindow *App::classWindow() const
{
    return openWindow(m_classWindow);
}

void App::showLearners()
{
    // exec blocks until the dialog closes. progress() makes sure m_players exists, and the dialog
    // is given the current learner.
    LearnersDialog dialog(progress(), learner());
    connect(&dialog, &LearnersDialog::learnerChosen, this, &App::setLearner);
    connect(&dialog, &LearnersDialog::learnerRenamed, this,
            [this](qint64 renamed, const QString &name) {
                ProgressWindow *window = progressWindow();
                // A rename changes the open progress window only if that window shows the renamed
                // learner.
                if (window && window->learner() == renamed)
                    window->setLearnerName(name);
            });
    dialog.exec();
}

void App::recordAnswer(const AnswerRecord &finished)
{
    // Copied so that the name of the list in use can be set on it; the game's record stays as it
    // was.
    AnswerRecord answer = finished;
    answer.listName = m_game->wordLists().listInUseName();
    // learner() opens the record first if needed.
    const qint64 id = learner();
    // No learner can be read now: the answer waits for the learner a first start makes.
    if (id == 0)
        progress().recordAnswerFor(m_players->fallbackName(), answer);
    else
        progress().recordAnswer(id, answer);
    // The sender is prompted to look for the new answer.
    if (m_sender)
        m_sender->wake();
    if (ProgressWindow *window = progressWindow())
        window->refresh();
}

void App::keepWaitingAnswers()
{
    // Nothing can be waiting if the record was never opened during this run.
    if (!m_progress)
        return;
    QString where;
    // waiting is read before keepWaitingAnswers, as the count to report when keeping fails. kept
    // is the number written aside (0 gives no message), and a negative value means they could not
    // be kept. For example, 3 waiting with kept negative gives "3 answers could not be added ...
    // nor kept aside".
    const int waiting = m_progress->waitingAnswers();
    const int kept = m_progress->keepWaitingAnswers(&where);
    if (kept == 1)
        Services::messages().message(
            tr("1 answer could not be added to your progress record.  It is kept in "
               "%1 and will be added at the next start.")
                .arg(QDir::toNativeSeparators(where)));
    else if (kept > 1)
        Services::messages().message(
            tr("%1 answers could not be added to your progress record.  They are kept "
               "in %2 and will be added at the next start.")
                .arg(kept)
                .arg(QDir::toNativeSeparators(where)));
    else if (kept < 0 && waiting == 1)
        Services::messages().message(tr("1 answer could not be added to your progress "
                                        "record, nor kept aside (%1).")
                                         .arg(where));
    else if (kept < 0)
        Services::messages().message(
            tr("%1 answers could not be added to your progress record, nor kept "
               "aside (%2).")
                .arg(waiting)
                .arg(where));
}

QStringList App::practiceWords()
{
    QStringList words;
    // With no learner (id 0) the game gets an empty practice list.
    const qint64 id = learner();
    if (id == 0)
        return words;
    // Words are chosen as of the current time.
    for (const Practice::Word &word : progress().practiceWords(id, QDateTime::currentDateTime()))
        words.append(word.word);
    return words;
}

void App::start()
{
    // The word list is loaded before the main window is made from the game. Settings and the
    // speech choices are read before applyLearningChoices, and the position and answer are reset
    // before the window is shown.
    m_game->loadWordList();
    // Only whether school settings exist is checked here; the record and the server link wait for
    // progress().
    const bool atSchool = SchoolSettings::load(m_folder).has_value();
    // The lists handed out were kept for a school the learner has left since.
    if (!atSchool)
        m_game->wordLists().dropHandedLists();

    // m_mainWindow is a QPointer, so it reads null once the window is destroyed. Closing the
    // window leads to endRun.
    auto *main = new MainWindow(*m_game);
    m_mainWindow = main;
    connect(main, &MainWindow::wordListRequested, this, &App::showWordList);
    connect(main, &MainWindow::helpRequested, this, &App::showHelp);
    connect(main, &MainWindow::printHelpRequested, this, &App::printHelp);
    connect(main, &MainWindow::updateCheckRequested, this, &App::showSelfTest);
    connect(main, &MainWindow::speechSettingsRequested, this, &App::showSpeechSettings);
    connect(main, &MainWindow::closed, this, &App::endRun);

    m_game->loadSettings();
    // A small file: read now, given to the speech service when it is first used.
    m_speechSettings = SpeechSettings::load(speechSettingsPath());
    applyLearningChoices();
    main->moveToSavedPosition();
    m_game->checkWordList();
    main->resetAnswer();

    // Parented to the main window, the warm-up removes and deletes itself after the first use.
    // speech() here also applies the learner's settings before the engine warms up.
    new SpeechWarmUp(main, [this] {
        speech().warmUp();
        Services::sound().warmUp();
    });
    main->show();
    // The lists handed out come from the school's server while the program runs, not only
    // once an answer is sent.
    if (atSchool)
        QTimer::singleShot(0, this, [this] { progress(); });
}

WordListWindow *App::makeWordListWindow()
{
    // The window is made once and placed at 485,70 when it is first made.
    if (!m_wordListWindow) {
        m_wordListWindow = new WordListWindow(*m_game);
        m_wordListWindow->move(485, 70);
    }
    return m_wordListWindow;
}

WordListWindow *App::showWordList()
{
    WordListWindow *window = makeWordListWindow();
    // showWordList moves the window back to its place every time, while bringWordListIntoView
    // leaves an open window where it stands.
    window->move(485, 70);
    bringToFront(window);
    return window;
}

void App::bringWordListIntoView()
{
    WordListWindow *window = makeWordListWindow();
    window->show();
    window->raise();
}

void App::endRun()
{
    // The current word is left and waiting answers are kept aside before settings are saved and
    // the word list closed. exit(0) comes last because main turns off quitting when the last
    // window closes, so closing the main window alone would not end the run.
    m_game->leaveWord();
    keepWaitingAnswers();
    m_game->saveSettings();
    // Closing the word list applies its rules and saves it; a list whose window is not open
    // is left in the same way.
    if (m_wordListWindow)
        m_wordListWindow->close();
    else
        m_game->finishEditing();
    QCoreApplication::exit(0);
}

void App::quit()
{
    // A visible main window is closed so that the run ends through endRun, which saves. Without
    // one, the application quits directly.
    if (m_mainWindow && m_mainWindow->isVisible())
        m_mainWindow->close();
    else
        QCoreApplication::quit();
}

void App::warmUpSpeechOnFirstUse(QWidget *window)
{
    // Unlike start()'s warm-up, this one goes to Services::speech() directly: no learner settings
    // are applied, and the sound service is not warmed.
    new SpeechWarmUp(window, [] { Services::speech().warmUp(); });
}

// --- Help, About, Self Test and the update check

HelpWindow *App::showHelp()
{
    return showSingleWindow(m_helpWindow, [] { return new HelpWindow; });
}

bool App::printHelp()
{
    // With a help window open, that window prints and its result is returned; otherwise the stored
    // help text is printed and true returned.
    if (HelpWindow *window = helpWindow())
        return window->printHelp();
    // Printed as a new window would hold it, without showing one for the moment of printing.
    HelpPrinter::askAndPrint(HelpWindow::helpText());
    return true;
}

void App::applyLearningChoices()
{
    // copyWord and hints are kept with the speech settings but drive the game, so they are given
    // to it at start and after each choice in the dialog.
    m_game->setCopyStep(m_speechSettings.copyWord);
    m_game->setHints(m_speechSettings.hints);
}

SpeechSettingsDialog *App::showSpeechSettings()
{
    return showSingleWindow(m_speechSettingsDialog, [this] {
        // Called for its effect: the stored settings are applied to the service before the dialog
        // opens.
        speech();
        auto *dialog =
            new SpeechSettingsDialog(m_speechSettings, speechSettingsPath(), m_mainWindow);
        connect(dialog, &SpeechSettingsDialog::settingsChosen, this,
                [this](const SpeechSettings &settings) {
                    // The chosen settings become the ones in force, and the game's copy step and
                    // hints follow at once.
                    m_speechSettings = settings;
                    applyLearningChoices();
                });
        return dialog;
    });
}

AboutWindow *App::showAbout()
{
    return showSingleWindow(m_aboutWindow, [] { return new AboutWindow; });
}

SelfTestWindow *App::showSelfTest()
{
    return showSingleWindow(m_selfTestWindow, [this] {
        auto *window = new SelfTestWindow;
        connect(window, &SelfTestWindow::updateCheckRequested, this, &App::checkForUpdates);
        return window;
    });
}

void App::checkForUpdates()
{
    // An update window already open is brought forward instead of starting a second check.
    if (UpdateWindow *window = updateWindow()) {
        bringToFront(window);
        return;
    }
    if (SelfTestWindow *selfTest = selfTestWindow())
        selfTest->close();
    // Kept in m_updateWindow before exec blocks, so a second request during the check finds it.
    m_updateWindow = new UpdateWindow;
    m_updateWindow->exec();
}

HelpWindow *App::helpWindow() const
{
    return openWindow(m_helpWindow);
}

AboutWindow *App::aboutWindow() const
{
    return openWindow(m_aboutWindow);
}

SelfTestWindow *App::selfTestWindow() const
{
    return openWindow(m_selfTestWindow);
}

UpdateWindow *App::updateWindow() const
{
    return openWindow(m_updateWindow);
}

SpeechSettingsDialog *App::speechSettingsDialog() const
{
    return openWindow(m_speechSettingsDialog);
}
