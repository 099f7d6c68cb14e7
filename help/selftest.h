// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The Self Test window: the running version and the door to the update check.
class selfTest final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(selfTest)

public:
    // The open Self Test window, or a new one; shown and brought to the front.
    static selfTest *showWindow();
    static selfTest *existing();
    ~selfTest() override;

private:
    selfTest();
};
