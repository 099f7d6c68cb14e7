// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"

#include "core/game/module1.h"
#include "ui/mainwindow.h"
#include "ui/aboutwindow.h"
#include "ui/menus.h"
#include "core/services.h"
#include "ui/wordlistwindow.h"
#include "core/help/helptext.h"
#include "ui/helpprinter.h"
#include "ui/helpwindow.h"
#include "ui/selftestwindow.h"
#include "ui/updatewindow.h"
#include "ui/windowing.h"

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

App::App()
{
    _ApplicationAddMenuHandlers();
}

App::~App()
{
    delete Window1::existing();
    delete Maintenance::existing();
}

void App::_ApplicationAddMenuHandlers()
{
    Menus::applicationHandlers().AddMenuHandler(QStringLiteral("HelpAbout"),
                                                [this] { return _HelpAbout_Action(); });
    Menus::applicationHandlers().AddMenuHandler(QStringLiteral("FileQuit"), [] {
        quit();
        return true;
    });
}

void App::Event_Open()
{
    Initialize();
}

void App::Initialize()
{
    Module1.R = std::make_unique<SystemRandom>();

    // The word list lives in the maintenance window, created here and kept hidden; it is
    // parked off the screen so that showing it later never flashes it in view.
    Maintenance *maintenance = Maintenance::instance();
    maintenance->move(435, -500);

    Window1 *main = Window1::instance();
    connectHelpCommands(main);
    warmUpSpeechOnFirstUse(main);
    main->show();
}

void App::warmUpSpeechOnFirstUse(QWidget *window)
{
    new SpeechWarmUp(window);
}

bool App::_HelpAbout_Action()
{
    showAbout();
    return false;
}

void App::quit()
{
    if (Window1 *main = Window1::existing(); main && main->isVisible())
        main->close();
    else
        QCoreApplication::quit();
}

// --- Help, About, Self Test and the update check

HelpWindow *App::showHelp()
{
    return showSingleWindow(m_helpWindow, [] { return new HelpWindow; });
}

bool App::printHelp()
{
    if (HelpWindow *window = helpWindow())
        return window->printHelp();
    // Printed as a new window would hold it, without showing one for the moment of printing.
    HelpPrinter::askAndPrint(HelpText::stored());
    return true;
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
    if (UpdateWindow *window = updateWindow()) {
        bringToFront(window);
        return;
    }
    if (SelfTestWindow *selfTest = selfTestWindow())
        selfTest->close();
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

void App::connectHelpCommands(Window1 *main)
{
    connect(main, &Window1::helpRequested, this, &App::showHelp);
    connect(main, &Window1::selfTestRequested, this, &App::showSelfTest);
    connect(main, &Window1::printHelpRequested, this, &App::printHelp);
}
