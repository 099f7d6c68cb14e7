// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/menutable.h"

#include <QMenuBar>
#include <QPointer>

#include <array>
#include <functional>

class QAction;

// The commands that work in every window. Each bar's (and each bar-less window's) Quit,
// About..., Progress..., Learners... and Class... emit these; an item is enabled while its
// signal has a receiver. Class... is shown only then: it is for teachers only.
class ApplicationCommands final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ApplicationCommands)

public:
    static ApplicationCommands &instance();
    bool isHandled(Command command) const;
    // Emits the command's signal.
    void run(Command command);

signals:
    void quitRequested();
    void aboutRequested();
    void progressRequested();
    void learnersRequested();
    void schoolRequested();
    void classRequested();

protected:
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;

private:
    using QObject::QObject;
};

namespace Menus {

// Check marks belong to the command, not to one bar: every bar that has its item shows the
// same mark, bars made later included.
void setChecked(Command command, bool on);
bool isChecked(Command command);

// Gives a window without a menu bar the application's commands that work everywhere, Quit
// and About..., as actions of the window with the bar's keys.
void addApplicationShortcuts(QWidget *window);

// The caption of a command or menu title in the interface's language.
QString caption(const char *text);

// Whether the clipboard holds text to paste; empty: ask the system clipboard. On X11 every
// question is a round trip to the clipboard's owner, so it is asked only when a menu opens.
using ClipboardQuery = std::function<bool()>;
void setClipboardQuery(ClipboardQuery query);

} // namespace Menus

// A menu bar built from its table, with one action per command for the window the bar sits
// in, whichever window is active. The window's own commands stay disabled until the window
// takes them up with use() and connects them; the Edit and application commands are the
// bar's.
class MenuBar final : public QMenuBar {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MenuBar)

public:
    MenuBar(const MenuBarDef &definition, QWidget *parent);

    // The bar's action of that command, or nullptr when the bar has no such item.
    QAction *action(Command command) const;
    // The action of a command the window carries out, enabled for the window to connect.
    QAction *use(Command command);
    // The bar's command actions, in the order of the menus.
    QList<QAction *> commandActions() const { return m_commands; }
    // The width that shows every menu in one row, without the overflow button.
    int fullWidth() const;

    // The control that had the focus before keyboard navigation of the bar took it.
    QWidget *focusBeforeBar() const { return m_focusBeforeBar; }

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void rememberFocus(QWidget *old, QWidget *now);
    void retranslateUi();

    const MenuBarDef &m_definition;
    std::array<QAction *, std::size_t(Command::About) + 1> m_actions = {};
    QList<QMenu *> m_menus;
    QList<QAction *> m_commands;
    QPointer<QWidget> m_focusBeforeBar;
};
