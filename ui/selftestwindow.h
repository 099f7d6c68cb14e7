// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The Self Test window: the running version and the door to the update check.
class selfTest final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(selfTest)

public:
    // The open Self Test window, or a new one; shown and brought to the front.
    static selfTest *showWindow();
    static selfTest *existing();
    ~selfTest() override;

    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QPushButton *PushButton1 = nullptr;

    void StaticText2_Open();
    void PushButton1_Action();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    selfTest();
};
