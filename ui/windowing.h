// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small pieces every window of the game shares.

#include <QFont>
#include <QPointer>
#include <QPushButton>

class QKeyEvent;
class QWidget;

// The windows are laid out in pixels: their fonts are given in pixels too.
QFont arialFont(int pixels, bool bold = false);

// Shows a window, raises it above the others and gives it the keyboard.
void bringToFront(QWidget *window);

// The button that Return presses. Dialogs have one built in; the game's plain windows keep
// theirs here and hand it their key presses.
class DefaultButton {
public:
    QPushButton *button() const { return m_button; }
    // Makes button the default one, taking the flag from the one before.
    void set(QPushButton *button);
    // button is no longer the default one, if it was.
    void drop(QPushButton *button);
    // Presses the default button for Return or Enter; true when the key was one of those.
    bool handleKey(QKeyEvent *event);

private:
    QPointer<QPushButton> m_button;
};
