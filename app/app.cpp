// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"

#include "core/game/module1.h"
#include "ui/mainwindow.h"
#include "ui/aboutwindow.h"
#include "ui/menus.h"
#include "core/services.h"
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
    Menus::applicationHandlers().add(QStringLiteral("HelpAbout"),
                                     [this] { return _HelpAbout_Action(); });
    Menus::applicationHandlers().add(QStringLiteral("FileQuit"), [] {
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
    warmUpSpeechOnFirstUse(main);
    main->show();
}

void App::warmUpSpeechOnFirstUse(QWidget *window)
{
    new SpeechWarmUp(window);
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
