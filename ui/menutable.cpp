// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menutable.h"

namespace {

MenuItemDef item(const char *name, const char *text, const char *shortcut = "",
                 MenuItemKind kind = MenuItemKind::Ordinary)
{
    return {QLatin1String(name), QLatin1String(text), QLatin1String(shortcut), kind};
}

MenuDef fileMenu()
{
    return {QStringLiteral("FileMenu"),
            QStringLiteral("&File"),
            {item("FilePrintHelp", "Print Help", "Cmd+P"),
             item("FileProgress", "Progress...", "Cmd+R"), item("FileLearners", "Learners..."),
             item("FileQuit", "Quit", "Cmd+Q", MenuItemKind::Quit)}};
}

MenuDef editMenu(const char *separator1, const char *separator2)
{
    return {QStringLiteral("EditMenu"),
            QStringLiteral("&Edit"),
            {item("EditUndo", "&Undo", "Cmd+Z"), item(separator1, "-"),
             item("EditCut", "Cu&t", "Cmd+X"), item("EditCopy", "&Copy", "Cmd+C"),
             item("EditPaste", "&Paste", "Cmd+V"), item("EditClear", "Clear"),
             item(separator2, "-"), item("EditSelectAll", "Select &All", "Cmd+A")}};
}

// The main bar's Edit menu also holds the speech preferences, a command of the main window.
MenuDef mainEditMenu()
{
    MenuDef menu = editMenu("UntitledMenu1", "UntitledMenu0");
    menu.items.append(item("UntitledMenu2", "-"));
    menu.items.append(item("EditPreferences", "Preferences..."));
    return menu;
}

} // namespace

namespace MenuTables {

const MenuBarDef &mainBar()
{
    static const MenuBarDef bar = {
        fileMenu(),
        mainEditMenu(),
        {QStringLiteral("ShortcutsMenu"),
         QStringLiteral("Shortcuts"),
         {item("ShortcutsNewWord", "New Word", "Cmd+N"),
          item("ShortcutsSayitAgain", "Say it Again", "Cmd+A"),
          item("ShortcutsSayitSlowly", "Say It Slowly", "Cmd+L"),
          item("ShortcutsSayItInASentence", "Say It In A Sentence", "Cmd+E"),
          item("ShortcutsShowWord", "Show Word", "Cmd+S"),
          item("ShortcutsPracticeMissedWords", "Practice Missed Words", "Cmd+M")}},
        {QStringLiteral("WordMaintenanceMenu"),
         QStringLiteral("Word Maintenance"),
         {item("WordMaintenanceOpen", "Show Maintenance")}},
        {QStringLiteral("ApplauseMenu"),
         QStringLiteral("Applause"),
         {item("ApplauseOn", "On"), item("ApplauseOff", "Off")}},
        {QStringLiteral("CheckforUpdateMenu"),
         QStringLiteral("Check for Update"),
         {item("CheckforUpdateCheckNow", "Check Now")}},
        {QStringLiteral("HelpMenu"),
         QStringLiteral("Vorbly Help"),
         {item("HelpShow", "Show Help"),
          item("HelpAbout", "About...", "", MenuItemKind::ApplicationMenu)}},
    };
    return bar;
}

const MenuBarDef &helpBar()
{
    static const MenuBarDef bar = {fileMenu(), editMenu("EditSeparator1", "EditSeparator2")};
    return bar;
}

} // namespace MenuTables
