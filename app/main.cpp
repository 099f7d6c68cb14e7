// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"
#include "core/version.h"
#include "platform/qtservices.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vorbly"));
    QApplication::setApplicationVersion(QLatin1String(Version::ShortVersion));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vorbly.svg")));
    QApplication::setQuitOnLastWindowClosed(false);

    QtServices services;
    App app;
    app.start();
    return QApplication::exec();
}
