// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The About window: name, version, credits, mail to the author, the maker's web site.
class AboutBox final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutBox)

public:
    // The open About window, or a new one; shown and brought to the front.
    static AboutBox *showWindow();
    static AboutBox *existing();
    ~AboutBox() override;

    QPushButton *PushButton1 = nullptr;
    QPushButton *PushButton2 = nullptr;
    QLabel *StaticText2 = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText3 = nullptr;
    QLabel *StaticText4 = nullptr;

    void PushButton1_Action();
    void PushButton2_Action();
    void StaticText4_Open();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    AboutBox();
};
