// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/windowing.h"

#include <QWidget>

class QLabel;
class QPushButton;

// The Self Test window: the running version and the door to the update check. It deletes
// itself when closed.
class SelfTestWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelfTestWindow)

public:
    explicit SelfTestWindow(QWidget *parent = nullptr);
    ~SelfTestWindow() override;

    QLabel *versionLabel() const { return m_versionLabel; }
    QPushButton *checkButton() const { return m_checkButton; }

signals:
    // "Check for Updates" was pressed; whoever runs the check decides what becomes of this
    // window.
    void updateCheckRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_versionCaption = nullptr;
    QLabel *m_versionLabel = nullptr;
    QPushButton *m_checkButton = nullptr;
    DefaultButton m_default;
};
