// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menus.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMetaMethod>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Whether availability may ask the clipboard, or assumes it holds text.
enum class Clipboard { Assume, Ask };

// An action that knows its command, for the marks and the availability shared by all bars.
class CommandAction final : public QAction {
    Q_DISABLE_COPY_MOVE(CommandAction)

public:
    CommandAction(Command command, QObject *parent)
        : QAction(parent)
        , m_command(command)
    {}
    Command command() const { return m_command; }
    CommandKind kind() const { return MenuTables::command(m_command).kind; }

private:
    Command m_command;
};

struct Registry {
    // Every command action of every bar and of every window given the application's
    // commands; each is a child of its bar or window.
    QList<CommandAction *> actions;
    std::array<bool, std::size_t(Command::About) + 1> checked = {};
    Menus::ClipboardQuery clipboardQuery;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

using CommandSignal = void (ApplicationCommands::*)();

CommandSignal signalOf(Command command)
{
    switch (command) {
    case Command::Quit:
        return &ApplicationCommands::quitRequested;
    case Command::About:
        return &ApplicationCommands::aboutRequested;
    case Command::Progress:
        return &ApplicationCommands::progressRequested;
    case Command::Learners:
        return &ApplicationCommands::learnersRequested;
    case Command::School:
        return &ApplicationCommands::schoolRequested;
    case Command::Class:
        return &ApplicationCommands::classRequested;
    default:
        return nullptr;
    }
}

QWidget *windowOf(const QAction *action)
{
    auto *host = qobject_cast<QWidget *>(action->parent());
    return host ? host->window() : nullptr;
}

// The control the Edit commands act on: the window's focused control, or, while the
// keyboard walks the menu bar, the control that had the focus before.
QWidget *editTarget(QWidget *window)
{
    QWidget *focus = window ? window->focusWidget() : nullptr;
    if (auto *bar = qobject_cast<MenuBar *>(focus))
        focus = bar->focusBeforeBar();
    return focus;
}

bool clipboardHasText()
{
    if (const Menus::ClipboardQuery &query = registry().clipboardQuery)
        return query();
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText() && !data->text().isEmpty();
}

// Qt's own editing of a text field: whether it can, and doing it.
bool standardEdit(Command command, QWidget *focus, bool perform, Clipboard clipboard)
{
    auto pasteable = [clipboard] { return clipboard == Clipboard::Assume || clipboardHasText(); };

    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        const bool editable = !line->isReadOnly();
        switch (command) {
        case Command::Undo:
            return perform ? (line->undo(), true) : editable && line->isUndoAvailable();
        case Command::Cut:
            return perform ? (line->cut(), true) : editable && line->hasSelectedText();
        case Command::Copy:
            return perform ? (line->copy(), true) : line->hasSelectedText();
        case Command::Paste:
            return perform ? (line->paste(), true) : editable && pasteable();
        case Command::Clear:
            return perform ? (line->del(), true) : editable && line->hasSelectedText();
        case Command::SelectAll:
            return perform ? (line->selectAll(), true) : !line->text().isEmpty();
        default:
            return false;
        }
    }

    auto editText = [&](auto *edit) {
        const bool editable = !edit->isReadOnly();
        const bool selected = edit->textCursor().hasSelection();
        switch (command) {
        case Command::Undo:
            return perform ? (edit->undo(), true) : editable && edit->document()->isUndoAvailable();
        case Command::Cut:
            return perform ? (edit->cut(), true) : editable && selected;
        case Command::Copy:
            return perform ? (edit->copy(), true) : selected;
        case Command::Paste:
            return perform ? (edit->paste(), true) : editable && pasteable();
        case Command::Clear: {
            if (!perform)
                return editable && selected;
            QTextCursor cursor = edit->textCursor();
            cursor.removeSelectedText();
            edit->setTextCursor(cursor);
            return true;
        }
        case Command::SelectAll:
            return perform ? (edit->selectAll(), true) : !edit->document()->isEmpty();
        default:
            return false;
        }
    };
    if (auto *text = qobject_cast<QTextEdit *>(focus))
        return editText(text);
    if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        return editText(plain);
    return false;
}

// Shortcuts of disabled items do not fire, so the Edit and application items are enabled
// exactly when something would run. A window's own items are as the window set them.
void refresh(const QList<CommandAction *> &actions, Clipboard clipboard)
{
    for (CommandAction *action : actions) {
        switch (action->kind()) {
        case CommandKind::Edit:
            action->setEnabled(
                standardEdit(action->command(), editTarget(windowOf(action)), false, clipboard));
            break;
        case CommandKind::Application: {
            const bool handled = ApplicationCommands::instance().isHandled(action->command());
            // A learner never sees the teacher's command. A hidden action is disabled too:
            // it is shown first.
            if (action->command() == Command::Class)
                action->setVisible(handled);
            action->setEnabled(handled);
            break;
        }
        case CommandKind::Window:
            break;
        }
    }
}

void refreshAll()
{
    refresh(registry().actions, Clipboard::Assume);
}

// Availability follows the focused control at once, not only when a menu opens: a window
// that comes to the front moves the focus too.
void trackFocus()
{
    static bool tracking = false;
    if (tracking)
        return;
    tracking = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [] { refreshAll(); });
}

// A command's action, acting for the window of its host (a bar, or a window without one).
CommandAction *makeCommand(Command command, QWidget *host)
{
    const CommandDef &def = MenuTables::command(command);
    auto *action = new CommandAction(command, host);
    action->setObjectName(QLatin1String(def.name));
    action->setText(Menus::caption(def.text));
    if (*def.shortcut)
        action->setShortcut(QKeySequence(QLatin1String(def.shortcut), QKeySequence::PortableText));
    if (command == Command::Quit)
        action->setMenuRole(QAction::QuitRole);
    else if (command == Command::About)
        action->setMenuRole(QAction::AboutRole);
    else
        action->setMenuRole(QAction::NoRole);

    switch (def.kind) {
    case CommandKind::Edit:
        QObject::connect(action, &QAction::triggered, action, [action] {
            standardEdit(action->command(), editTarget(windowOf(action)), true, Clipboard::Assume);
        });
        break;
    case CommandKind::Application:
        QObject::connect(action, &QAction::triggered, &ApplicationCommands::instance(),
                         signalOf(command));
        break;
    case CommandKind::Window:
        action->setEnabled(false);
        break;
    }

    if (def.checkable) {
        action->setCheckable(true);
        action->setChecked(registry().checked.at(std::size_t(command)));
        // Qt flips a checkable item when it is chosen, and a window may set its item
        // directly: either way every bar shows the new mark.
        QObject::connect(action, &QAction::toggled, action,
                         [command](bool on) { Menus::setChecked(command, on); });
    }
    QObject::connect(action, &QObject::destroyed,
                     [action] { registry().actions.removeOne(action); });
    registry().actions.append(action);
    trackFocus();
    return action;
}

} // namespace

ApplicationCommands &ApplicationCommands::instance()
{
    // A child of the application, so that it goes before Qt does.
    static QPointer<ApplicationCommands> commands;
    if (!commands)
        commands = new ApplicationCommands(QCoreApplication::instance());
    return *commands;
}

bool ApplicationCommands::isHandled(Command command) const
{
    const CommandSignal signal = signalOf(command);
    return signal && isSignalConnected(QMetaMethod::fromSignal(signal));
}

void ApplicationCommands::run(Command command)
{
    if (const CommandSignal signal = signalOf(command))
        emit(this->*signal)();
}

void ApplicationCommands::connectNotify(const QMetaMethod &)
{
    refreshAll();
}

void ApplicationCommands::disconnectNotify(const QMetaMethod &)
{
    // Later, not now: a receiver that goes away is disconnected with its connection lock
    // held, which may be this object's too (Qt picks them from a pool by address), and the
    // connection is still counted until this returns.
    QMetaObject::invokeMethod(
        this, [] { refreshAll(); }, Qt::QueuedConnection);
}

namespace Menus {

void setChecked(Command command, bool on)
{
    Registry &all = registry();
    all.checked.at(std::size_t(command)) = on;
    // Setting a mark that differs sends toggled, which comes back here with the same value.
    for (CommandAction *action : std::as_const(all.actions)) {
        if (action->command() == command && action->isChecked() != on)
            action->setChecked(on);
    }
}

bool isChecked(Command command)
{
    return registry().checked.at(std::size_t(command));
}

void addApplicationShortcuts(QWidget *window)
{
    QList<CommandAction *> added;
    for (Command command : {Command::Quit, Command::About}) {
        CommandAction *action = makeCommand(command, window);
        window->addAction(action);
        added.append(action);
    }
    refresh(added, Clipboard::Assume);
}

QString caption(const char *text)
{
    return QCoreApplication::translate(MenuTables::Context, text);
}

void setClipboardQuery(ClipboardQuery query)
{
    registry().clipboardQuery = std::move(query);
}

} // namespace Menus

MenuBar::MenuBar(const MenuBarDef &definition, QWidget *parent)
    : QMenuBar(parent)
    , m_definition(definition)
{
    // A shortcut that two items share goes to the item outside the Edit menu; the Edit
    // item still shows it, and Qt's own editing keeps serving the key in text fields.
    QHash<QByteArray, int> uses;
    for (const MenuDef &menu : definition) {
        for (const std::optional<Command> &item : menu.items) {
            if (item && *MenuTables::command(*item).shortcut)
                ++uses[MenuTables::command(*item).shortcut];
        }
    }

    QList<CommandAction *> commands;
    for (const MenuDef &menuDef : definition) {
        QMenu *menu = addMenu(Menus::caption(menuDef.title));
        menu->setObjectName(QLatin1String(menuDef.name));
        m_menus.append(menu);
        for (const std::optional<Command> &item : menuDef.items) {
            if (!item) {
                menu->addSeparator();
                continue;
            }
            CommandAction *action = makeCommand(*item, this);
            // The menu still shows the key; it acts only while the menu itself has the focus.
            const CommandDef &def = MenuTables::command(*item);
            if (def.kind == CommandKind::Edit && uses.value(def.shortcut) > 1)
                action->setShortcutContext(Qt::WidgetShortcut);
            menu->addAction(action);
            m_actions.at(std::size_t(*item)) = action;
            m_commands.append(action);
            commands.append(action);
        }
        connect(menu, &QMenu::aboutToShow, this, [commands] { refresh(commands, Clipboard::Ask); });
    }
    connect(qApp, &QApplication::focusChanged, this, &MenuBar::rememberFocus);
    refresh(commands, Clipboard::Assume);
}

QAction *MenuBar::action(Command command) const
{
    return m_actions.at(std::size_t(command));
}

QAction *MenuBar::use(Command command)
{
    QAction *found = action(command);
    Q_ASSERT(found && MenuTables::command(command).kind == CommandKind::Window);
    found->setEnabled(true);
    return found;
}

int MenuBar::fullWidth() const
{
    // The hint lays every menu out in one row, whatever width the bar has now.
    return sizeHint().width();
}

void MenuBar::showEvent(QShowEvent *event)
{
    QMenuBar::showEvent(event);
    // A window shown without the focus (no window manager yet, an assistive tool) gets no
    // focus change.
    QList<CommandAction *> commands;
    for (QAction *action : std::as_const(m_commands))
        commands.append(static_cast<CommandAction *>(action));
    refresh(commands, Clipboard::Assume);
}

void MenuBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QMenuBar::changeEvent(event);
}

void MenuBar::retranslateUi()
{
    for (qsizetype i = 0; i < m_menus.size(); ++i)
        m_menus.at(i)->setTitle(Menus::caption(m_definition.at(i).title));
    for (QAction *action : std::as_const(m_commands)) {
        const Command command = static_cast<CommandAction *>(action)->command();
        action->setText(Menus::caption(MenuTables::command(command).text));
    }
}

void MenuBar::rememberFocus(QWidget *old, QWidget *now)
{
    if (now == this && old && old->window() == window())
        m_focusBeforeBar = old;
}
