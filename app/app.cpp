// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"

#include "core/game/game.h"
#include "core/io/preferences.h"
#include "core/random.h"
#include "core/services.h"
#include "ui/aboutwindow.h"
#include "ui/helpwindow.h"
#include "ui/mainwindow.h"
#include "ui/menus.h"
#include "ui/selftestwindow.h"
#include "ui/wordlistwindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

// Watches the whole application until the window's first use; then starts the engine and
// goes away.
class SpeechWarmUp final : public QObject {
public:
    explicit SpeechWarmUp(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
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
                Services::speech().warmUp();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget *m_window;
};

} // namespace

App::App(std::unique_ptr<Random> random, const QString &folder)
    : m_random(std::move(random))
    , m_game(new Game(*m_random, folder, this))
{
    connectGameToServices();
    connect(m_game, &Game::wordListWanted, this, &App::bringWordListIntoView);

    const QPointer<App> app(this);
    MenuHandlerTable &handlers = Menus::applicationHandlers();
    handlers.AddMenuHandler(QStringLiteral("HelpAbout"), [] {
        AboutBox::showWindow();
        return false;
    });
    handlers.AddMenuHandler(QStringLiteral("FileQuit"), [app] {
        if (app)
            app->quit();
        return true;
    });
}

App::App()
    : App(std::make_unique<SystemRandom>(), Preferences::folder())
{}

App::~App()
{
    delete m_wordListWindow;
    delete m_mainWindow;
}

void App::connectGameToServices()
{
    connect(m_game, &Game::speak, this, [](const QString &word) { Services::speech().say(word); });
    connect(m_game, &Game::playSound, this,
            [](SoundId sound) { Services::sound().playToEnd(sound); });
    connect(m_game, &Game::message, this,
            [](const QString &text) { Services::messages().message(text); });
}

void App::start()
{
    m_game->loadWordList();

    auto *main = new MainWindow(*m_game);
    m_mainWindow = main;
    connect(main, &MainWindow::wordListRequested, this, &App::showWordList);
    connect(main, &MainWindow::helpRequested, this, [] { Help::showWindow(); });
    connect(main, &MainWindow::printHelpRequested, this, [] { Help::printHelp(); });
    connect(main, &MainWindow::updateCheckRequested, this, [] { selfTest::showWindow(); });
    connect(main, &MainWindow::closed, this, &App::endRun);

    m_game->loadSettings();
    main->moveToSavedPosition();
    m_game->checkWordList();
    main->resetAnswer();

    warmUpSpeechOnFirstUse(main);
    main->show();
}

WordListWindow *App::makeWordListWindow()
{
    if (!m_wordListWindow) {
        m_wordListWindow = new WordListWindow(*m_game);
        m_wordListWindow->move(485, 70);
    }
    return m_wordListWindow;
}

WordListWindow *App::showWordList()
{
    WordListWindow *window = makeWordListWindow();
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
    if (m_mainWindow && m_mainWindow->isVisible())
        m_mainWindow->close();
    else
        QCoreApplication::quit();
}

void App::warmUpSpeechOnFirstUse(QWidget *window)
{
    new SpeechWarmUp(window);
}
