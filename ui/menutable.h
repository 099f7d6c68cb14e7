// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// The menu bars as data: every menu and item, in order, with captions and shortcuts.
// "&" in a caption marks the mnemonic; the caption "-" is a separator; "Cmd" in a shortcut
// is the platform's command key.
enum class MenuItemKind { Ordinary, Quit, ApplicationMenu };

struct MenuItemDef {
    QString name;
    QString text;
    QString shortcut;
    MenuItemKind kind = MenuItemKind::Ordinary;

    bool isSeparator() const { return text == QLatin1String("-"); }
};

struct MenuDef {
    QString name;
    QString text;
    QList<MenuItemDef> items;
};

using MenuBarDef = QList<MenuDef>;

namespace MenuTables {
// The bar of the main and word-list windows.
const MenuBarDef &mainBar();
// The bar of the help window.
const MenuBarDef &helpBar();
} // namespace MenuTables
