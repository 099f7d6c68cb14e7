// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include <optional>

// Every menu command of the program. A window carries out its own commands; the Edit
// commands act on the focused text field; the application's work in every window.
enum class Command {
    PrintHelp,
    Progress,
    Learners,
    School,
    Class,
    Quit,
    Undo,
    Cut,
    Copy,
    Paste,
    Clear,
    SelectAll,
    Preferences,
    NewWord,
    SayItAgain,
    SayItSlowly,
    SayItInASentence,
    ShowWord,
    PracticeMissedWords,
    ShowMaintenance,
    ApplauseOn,
    ApplauseOff,
    CheckNow,
    ShowHelp,
    About,
};

enum class CommandKind { Window, Edit, Application };

// A command's caption (untranslated, "&" before the mnemonic) and key, as the bars show them.
struct CommandDef {
    Command command;
    const char *name; // the action's object name
    const char *text;
    const char *shortcut; // portable text; empty for none
    CommandKind kind;
    bool checkable;
};

// A menu of a bar: its title and its items, where an empty item is a separator.
struct MenuDef {
    const char *name;
    const char *title;
    QList<std::optional<Command>> items;
};

using MenuBarDef = QList<MenuDef>;

namespace MenuTables {
// The translation context of the captions and titles.
constexpr const char *Context = "MenuBar";

const CommandDef &command(Command command);
// Every command, in the order of the enumeration.
const QList<CommandDef> &commands();
// The bar of the main and word-list windows.
const MenuBarDef &mainBar();
// The bar of the help window.
const MenuBarDef &helpBar();
} // namespace MenuTables
