// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"

#include "app/module1.h"
#include "game/window1.h"
#include "help/aboutbox.h"
#include "help/menus.h"
#include "platform/services.h"
#include "words/maintenance.h"

#include <QCoreApplication>
#include <QTimer>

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
    main->show();

    // Once the window is up, the speech engine starts in the background, so the first
    // "New Word" is spoken at once.
    QTimer::singleShot(0, main, [] { Platform::speech().warmUp(); });
}

bool App::_HelpAbout_Action()
{
    AboutBox::showWindow();
    return false;
}

void App::quit()
{
    if (Window1 *main = Window1::existing(); main && main->isVisible())
        main->close();
    else
        QCoreApplication::quit();
}
