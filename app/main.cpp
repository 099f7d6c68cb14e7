// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"
#include "app/singleinstance.h"
#include "core/i18n/interfacelanguage.h"
#include "core/io/preferences.h"
#include "core/version.h"
#include "platform/qtservices.h"
#include "ui/windowing.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vorbly"));
    QApplication::setApplicationVersion(QLatin1String(Version::ShortVersion));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vorbly.svg")));
    // Closing windows does not end the run; App::endRun and App::quit end it explicitly.
    QApplication::setQuitOnLastWindowClosed(false);

    // The claim is made before the language or any window is set up, so a second start ends at
    // once. If the first program cannot be reached, a line goes to standard error instead.
    SingleInstance instance(Preferences::folder());
    if (instance.claim() == SingleInstance::Claim::AlreadyRunning) {
        if (!instance.askFirstToShow())
            std::fputs("Vorbly is already running.\n", stderr);
        return 0;
    }

    // Before the first window, so that every text is made in the learner's language.
    const QString savedLanguage =
        InterfaceLanguage::load(Preferences::path(QLatin1String(InterfaceLanguage::FileName)));
    InterfaceLanguage::install(InterfaceLanguage::resolve(
        savedLanguage, [](const char *name) { return qEnvironmentVariable(name); }));

    // services is declared before app, so it is destroyed after the App.
    QtServices services;
    App app;
    // A later start's request brings the main window forward while it still exists.
    QObject::connect(&instance, &SingleInstance::showRequested, &app, [&app] {
        if (MainWindow *window = app.mainWindow())
            bringToFront(window);
    });
    app.start();
    return QApplication::exec();
}
