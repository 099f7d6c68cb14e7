// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/menutable.h"

#include <QHash>
#include <QMenuBar>

#include <functional>
#include <optional>

class QAction;

// Menu commands are dispatched by item name: the front window's handler first, then the
// application's, then Qt's own meaning of the item (editing, quitting).
using MenuHandler = std::function<bool()>;

class MenuHandlerTable {
public:
    void AddMenuHandler(const QString &name, MenuHandler handler);
    bool has(const QString &name) const { return m_handlers.contains(name); }
    // The handler's answer (true: the command was consumed), or none without a handler.
    std::optional<bool> run(const QString &name) const;
    QStringList names() const { return m_names; }

private:
    QHash<QString, MenuHandler> m_handlers;
    QStringList m_names; // in the order of registration
};

// A window whose menu commands have handlers of its own.
class MenuHandlerOwner {
public:
    virtual ~MenuHandlerOwner() = default;
    MenuHandlerTable &menuHandlers() { return m_menuHandlers; }

private:
    MenuHandlerTable m_menuHandlers;
};

namespace Menus {

MenuHandlerTable &applicationHandlers();

// Runs the command as if its item had been chosen in the front window's bar; false when
// nothing consumed it.
bool dispatch(const QString &name);
// Whether choosing the item in the front window's bar would run anything now.
bool canRun(const QString &name);
// Enables exactly the items that can run; called when the front window or the focus
// changes and before a menu opens.
void updateAvailability();

// The key sequence of a shortcut such as "Cmd+P".
QKeySequence keySequence(const QString &shortcut);

} // namespace Menus

// A menu bar built from its table. Every bar built from the same table shows the same
// actions, so a check mark set through one window shows in all of them.
class MenuBar : public QMenuBar {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MenuBar)

public:
    MenuBar(const MenuBarDef &definition, QWidget *parent);

    // The item (a menu's own item for a menu) of that name, or nullptr.
    QAction *item(const QString &name) const;
    const MenuBarDef &definition() const { return m_definition; }

private:
    const MenuBarDef &m_definition;
    QHash<QString, QAction *> m_items;
};

class MenuBar1 final : public MenuBar {
    Q_OBJECT
public:
    explicit MenuBar1(QWidget *parent = nullptr);
};

class MenuBar2 final : public MenuBar {
    Q_OBJECT
public:
    explicit MenuBar2(QWidget *parent = nullptr);
};
