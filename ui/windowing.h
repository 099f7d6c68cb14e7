// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small pieces every window of the game shares.

#include <QFlags>
#include <QFont>
#include <QPointer>
#include <QPushButton>

class QKeyEvent;
class QWidget;

// The windows are laid out in pixels: their fonts are given in pixels too.
QFont arialFont(int pixels, bool bold = false);

// Shows a window, raises it above the others and gives it the keyboard.
void bringToFront(QWidget *window);

enum class WindowButton { Close = 0x1, Minimize = 0x2, Maximize = 0x4 };
Q_DECLARE_FLAGS(WindowButtons, WindowButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(WindowButtons)

// A title bar with a system menu and exactly these buttons. A dialog stays a dialog; any
// other widget becomes a window of its own.
void setPlainWindowFlags(QWidget *window, WindowButtons buttons);

// The window `window` holds while it is open. A closed window counts as gone at once,
// although Qt deletes it only later.
template<typename Window> Window *openWindow(const QPointer<Window> &window)
{
    return window && window->isVisible() ? window.data() : nullptr;
}

// For a window the program keeps one of: brings the open one to the front, or makes one
// with `make` and shows it.
template<typename Window, typename Make>
Window *showSingleWindow(QPointer<Window> &window, Make make)
{
    if (!openWindow(window))
        window = make();
    bringToFront(window);
    return window;
}

// The button that Return presses. Dialogs have one built in; the game's plain windows keep
// theirs here and hand it their key presses.
class DefaultButton {
public:
    QPushButton *button() const { return m_button; }
    // Makes button the default one, taking the flag from the one before.
    void set(QPushButton *button);
    // button is no longer the default one, if it was.
    void drop(QPushButton *button);
    // Presses the focused push button, or else the default button, for Return or Enter;
    // true when the key was one of those.
    bool handleKey(QKeyEvent *event);

private:
    QPointer<QPushButton> m_button;
};
