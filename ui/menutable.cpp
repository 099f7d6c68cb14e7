// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menutable.h"

#include <QtGlobal>

namespace {

// Short names for the kinds, so each row of the command table below fits on one or two lines.
constexpr CommandKind Window = CommandKind::Window;
constexpr CommandKind Edit = CommandKind::Edit;
constexpr CommandKind Application = CommandKind::Application;

// An empty optional, which a menu's item list reads as a separator rather than a command.
const std::optional<Command> Separator;

// Both bars share this File menu; each call builds a new MenuDef, so neither bar's copy can change
// the other's.
MenuDef fileMenu()
{
    return {
        "FileMenu",
        QT_TRANSLATE_NOOP("MenuBar", "&File"),
        {Command::PrintHelp, Command::Progress, Command::Learners, Command::School, Command::Class,
         Command::Quit}};
}

// A new list on each call: mainBar() appends Preferences to its copy, so the help bar's Edit menu,
// built from another copy, ends at Select All.
QList<std::optional<Command>> editItems()
{
    return {Command::Undo,  Separator,      Command::Cut, Command::Copy,
            Command::Paste, Command::Clear, Separator,    Command::SelectAll};
}

} // namespace

namespace MenuTables {

// The row at index n must describe the enumerator whose value is n, because command() indexes by
// that value. For example, Quit is the sixth enumerator (value 5), and row 5 is the Quit row. A
// new command needs its row at the same position as its enumerator. Captions are only marked for
// extraction under the "MenuBar" context, which matches MenuTables::Context, and stay untranslated
// here. Three commands are checkable: PracticeMissedWords, ApplauseOn and ApplauseOff.
const QList<CommandDef> &commands()
{
    // In the order of the enumeration, which command() relies on.
    static const QList<CommandDef> table = {
        {Command::PrintHelp, "FilePrintHelp", QT_TRANSLATE_NOOP("MenuBar", "Print Help"), "Ctrl+P",
         Window, false},
        {Command::Progress, "FileProgress", QT_TRANSLATE_NOOP("MenuBar", "Progress..."), "Ctrl+R",
         Application, false},
        {Command::Learners, "FileLearners", QT_TRANSLATE_NOOP("MenuBar", "Learners..."), "",
         Application, false},
        {Command::School, "FileSchool", QT_TRANSLATE_NOOP("MenuBar", "School..."), "", Application,
         false},
        {Command::Class, "FileClass", QT_TRANSLATE_NOOP("MenuBar", "Class..."), "", Application,
         false},
        {Command::Quit, "FileQuit", QT_TRANSLATE_NOOP("MenuBar", "Quit"), "Ctrl+Q", Application,
         false},
        {Command::Undo, "EditUndo", QT_TRANSLATE_NOOP("MenuBar", "&Undo"), "Ctrl+Z", Edit, false},
        {Command::Cut, "EditCut", QT_TRANSLATE_NOOP("MenuBar", "Cu&t"), "Ctrl+X", Edit, false},
        {Command::Copy, "EditCopy", QT_TRANSLATE_NOOP("MenuBar", "&Copy"), "Ctrl+C", Edit, false},
        {Command::Paste, "EditPaste", QT_TRANSLATE_NOOP("MenuBar", "&Paste"), "Ctrl+V", Edit,
         false},
        {Command::Clear, "EditClear", QT_TRANSLATE_NOOP("MenuBar", "Clear"), "", Edit, false},
        {Command::SelectAll, "EditSelectAll", QT_TRANSLATE_NOOP("MenuBar", "Select &All"), "Ctrl+A",
         Edit, false},
        {Command::Preferences, "EditPreferences", QT_TRANSLATE_NOOP("MenuBar", "Preferences..."),
         "", Window, false},
        {Command::NewWord, "ShortcutsNewWord", QT_TRANSLATE_NOOP("MenuBar", "New Word"), "Ctrl+N",
         Window, false},
        {Command::SayItAgain, "ShortcutsSayitAgain", QT_TRANSLATE_NOOP("MenuBar", "Say it Again"),
         "Ctrl+A", Window, false},
        {Command::SayItSlowly, "ShortcutsSayitSlowly",
         QT_TRANSLATE_NOOP("MenuBar", "Say It Slowly"), "Ctrl+L", Window, false},
        {Command::SayItInASentence, "ShortcutsSayItInASentence",
         QT_TRANSLATE_NOOP("MenuBar", "Say It In A Sentence"), "Ctrl+E", Window, false},
        {Command::ShowWord, "ShortcutsShowWord", QT_TRANSLATE_NOOP("MenuBar", "Show Word"),
         "Ctrl+S", Window, false},
        {Command::PracticeMissedWords, "ShortcutsPracticeMissedWords",
         QT_TRANSLATE_NOOP("MenuBar", "Practice Missed Words"), "Ctrl+M", Window, true},
        {Command::ShowMaintenance, "WordMaintenanceOpen",
         QT_TRANSLATE_NOOP("MenuBar", "Show Maintenance"), "", Window, false},
        {Command::ApplauseOn, "ApplauseOn", QT_TRANSLATE_NOOP("MenuBar", "On"), "", Window, true},
        {Command::ApplauseOff, "ApplauseOff", QT_TRANSLATE_NOOP("MenuBar", "Off"), "", Window,
         true},
        {Command::CheckNow, "CheckforUpdateCheckNow", QT_TRANSLATE_NOOP("MenuBar", "Check Now"), "",
         Window, false},
        {Command::ShowHelp, "HelpShow", QT_TRANSLATE_NOOP("MenuBar", "Show Help"), "", Window,
         false},
        {Command::About, "HelpAbout", QT_TRANSLATE_NOOP("MenuBar", "About..."), "", Application,
         false},
    };
    // A reference to the function-local static, built on the first call and kept until the program
    // ends, so callers may hold it.
    return table;
}

const CommandDef &command(Command command)
{
    // The enum value becomes the row index. For example, About has value 24 and maps to the last
    // of the 25 rows.
    return commands().at(qsizetype(command));
}

const MenuBarDef &mainBar()
{
    // An immediately invoked lambda lets the Edit menu be extended before the bar is assembled;
    // the static is built only once.
    static const MenuBarDef bar = [] {
        MenuDef edit{"EditMenu", QT_TRANSLATE_NOOP("MenuBar", "&Edit"), editItems()};
        // The main bar's Edit menu also holds the speech preferences.
        edit.items << Separator << Command::Preferences;
        // Seven menus, in the order the bar shows them: File, Edit, Shortcuts, Word Maintenance,
        // Applause, Check for Update and Help.
        return MenuBarDef{
            fileMenu(),
            edit,
            {"ShortcutsMenu",
             QT_TRANSLATE_NOOP("MenuBar", "Shortcuts"),
             {Command::NewWord, Command::SayItAgain, Command::SayItSlowly,
              Command::SayItInASentence, Command::ShowWord, Command::PracticeMissedWords}},
            {"WordMaintenanceMenu",
             QT_TRANSLATE_NOOP("MenuBar", "Word Maintenance"),
             {Command::ShowMaintenance}},
            {"ApplauseMenu",
             QT_TRANSLATE_NOOP("MenuBar", "Applause"),
             {Command::ApplauseOn, Command::ApplauseOff}},
            {"CheckforUpdateMenu",
             QT_TRANSLATE_NOOP("MenuBar", "Check for Update"),
             {Command::CheckNow}},
            {"HelpMenu",
             QT_TRANSLATE_NOOP("MenuBar", "Vorbly Help"),
             {Command::ShowHelp, Command::About}},
        };
    }();
    return bar;
}

const MenuBarDef &helpBar()
{
    // Only File and Edit, and its Edit menu has no Preferences item.
    static const MenuBarDef bar = {
        fileMenu(), {"EditMenu", QT_TRANSLATE_NOOP("MenuBar", "&Edit"), editItems()}};
    return bar;
}

} // namespace MenuTables
