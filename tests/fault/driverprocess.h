// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Starting the fault driver (faultdriver.cpp) for a test that kills it.

#include <QProcess>
#include <QStringList>

// Starts the driver with arguments and waits until it says "ready"; false when it did not.
inline bool startFaultDriver(QProcess &driver, const QStringList &arguments)
{
    driver.start(QStringLiteral(VORBLY_FAULT_DRIVER), arguments);
    if (!driver.waitForStarted())
        return false;
    while (!driver.peek(6).startsWith("ready\n"))
        if (!driver.waitForReadyRead(30000))
            return false;
    return true;
}
