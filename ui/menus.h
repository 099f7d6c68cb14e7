// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/menutable.h"

#include <QHash>
#include <QMenuBar>
#include <QPointer>

#include <functional>
#include <optional>

class QAction;

// Menu commands are dispatched by item name for the window whose bar holds the item: that
// window's handler first, then the application's, then Qt's editing of the text field that
// has the focus in that window.
using MenuHandler = std::function<bool()>;

class MenuHandlerTable {
public:
    void add(const QString &name, MenuHandler handler);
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

// Check marks belong to the item, not to one bar: every bar that has the item shows the
// same mark, bars made later included.
void setCheckable(const QString &item, bool checkable);
void setChecked(const QString &item, bool on);

// Gives a window without a menu bar the application's commands that work everywhere, Quit
// and About..., as actions of the window with the bar's keys.
void addApplicationShortcuts(QWidget *window);

// The key sequence of a shortcut such as "Cmd+P".
QKeySequence keySequence(const QString &shortcut);

// Whether the clipboard holds text to paste; empty: ask the system clipboard. On X11 every
// question is a round trip to the clipboard's owner, so it is asked only when a menu opens.
using ClipboardQuery = std::function<bool()>;
void setClipboardQuery(ClipboardQuery query);

} // namespace Menus

// A menu bar built from its table, with actions of its own that act for the window the bar
// sits in, whichever window is active.
class MenuBar : public QMenuBar {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MenuBar)

public:
    MenuBar(const MenuBarDef &definition, QWidget *parent);

    // The item (a menu's own item for a menu) of that name, or nullptr.
    QAction *item(const QString &name) const;
    const MenuBarDef &definition() const { return m_definition; }
    // The width that shows every menu in one row, without the overflow button.
    int fullWidth() const;

    // The control that had the focus before keyboard navigation of the bar took it.
    QWidget *focusBeforeBar() const { return m_focusBeforeBar; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void rememberFocus(QWidget *old, QWidget *now);

    const MenuBarDef &m_definition;
    QHash<QString, QAction *> m_items;
    QList<QAction *> m_commands;
    QPointer<QWidget> m_focusBeforeBar;
};
