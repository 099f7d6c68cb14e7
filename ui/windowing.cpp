// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windowing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

// Helpers that every window of the game shares: Arial fonts sized in pixels, showing a window in
// front, and title-bar flags built from a set of buttons. DefaultButton keeps one push button
// through a QPointer and moves QPushButton's default flag to it. A window's keyPressEvent hands
// keys to handleKey so that Return or Enter clicks the right button.
QFont arialFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void bringToFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

void setPlainWindowFlags(QWidget *window, WindowButtons buttons)
{
    Qt::WindowFlags flags = window->windowType() == Qt::Dialog ? Qt::Dialog : Qt::Window;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (buttons & WindowButton::Close)
        flags |= Qt::WindowCloseButtonHint;
    if (buttons & WindowButton::Minimize)
        flags |= Qt::WindowMinimizeButtonHint;
    if (buttons & WindowButton::Maximize)
        flags |= Qt::WindowMaximizeButtonHint;
    window->setWindowFlags(flags);
}

void DefaultButton::set(QPushButton *button)
{
    // Only one button keeps the flag. The one before loses it, unless the same button is set
    // again.
    if (m_button && m_button != button)
        m_button->setDefault(false);
    m_button = button;
    button->setDefault(true);
}

void DefaultButton::drop(QPushButton *button)
{
    button->setDefault(false);
    if (m_button == button)
        m_button = nullptr;
}

bool DefaultButton::handleKey(QKeyEvent *event)
{
    // Keypad Enter carries Qt::KeypadModifier, so that modifier is masked out. Return with Shift,
    // Ctrl or Alt is left to the window's usual key handling.
    if ((event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) ||
        event->modifiers() & ~Qt::KeypadModifier)
        return false;
    // A push button with the focus is what the user means; it hands Return on to its window
    // when it is not a default button itself.
    auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
    if (focused && focused->isEnabled())
        focused->click();
    else if (m_button && m_button->isEnabled())
        m_button->click();
    // The key is used up even when no button is enabled, so the window's caller does not pass it
    // on.
    event->accept();
    return true;
}
