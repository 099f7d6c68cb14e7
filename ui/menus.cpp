// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menus.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSet>
#include <QTextEdit>

namespace {

// Whether availability may ask the clipboard, or assumes it holds text.
enum class Clipboard { Assume, Ask };

struct Registry {
    // Every command action of every bar and of every window given the application's
    // commands; each is a child of its bar or window.
    QList<QAction *> commands;
    QSet<QString> checkable;
    QHash<QString, bool> checked;
    Menus::ClipboardQuery clipboardQuery;
};

Registry &registry()
{
    static Registry instance;
    return instance;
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

bool isEditItem(const QString &name)
{
    return name.startsWith(QLatin1String("Edit")) && name != QLatin1String("EditMenu");
}

// Qt's own editing of a text field: whether it can, and doing it.
bool standardEdit(const QString &name, QWidget *focus, bool perform, Clipboard clipboard)
{
    auto pasteable = [clipboard] { return clipboard == Clipboard::Assume || clipboardHasText(); };

    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        const bool editable = !line->isReadOnly();
        if (name == QLatin1String("EditUndo"))
            return perform ? (line->undo(), true) : editable && line->isUndoAvailable();
        if (name == QLatin1String("EditCut"))
            return perform ? (line->cut(), true) : editable && line->hasSelectedText();
        if (name == QLatin1String("EditCopy"))
            return perform ? (line->copy(), true) : line->hasSelectedText();
        if (name == QLatin1String("EditPaste"))
            return perform ? (line->paste(), true) : editable && pasteable();
        if (name == QLatin1String("EditClear"))
            return perform ? (line->del(), true) : editable && line->hasSelectedText();
        if (name == QLatin1String("EditSelectAll"))
            return perform ? (line->selectAll(), true) : !line->text().isEmpty();
        return false;
    }

    auto editText = [&](auto *edit) {
        const bool editable = !edit->isReadOnly();
        const bool selected = edit->textCursor().hasSelection();
        if (name == QLatin1String("EditUndo"))
            return perform ? (edit->undo(), true) : editable && edit->document()->isUndoAvailable();
        if (name == QLatin1String("EditCut"))
            return perform ? (edit->cut(), true) : editable && selected;
        if (name == QLatin1String("EditCopy"))
            return perform ? (edit->copy(), true) : selected;
        if (name == QLatin1String("EditPaste"))
            return perform ? (edit->paste(), true) : editable && pasteable();
        if (name == QLatin1String("EditClear")) {
            if (!perform)
                return editable && selected;
            QTextCursor cursor = edit->textCursor();
            cursor.removeSelectedText();
            edit->setTextCursor(cursor);
            return true;
        }
        if (name == QLatin1String("EditSelectAll"))
            return perform ? (edit->selectAll(), true) : !edit->document()->isEmpty();
        return false;
    };
    if (auto *text = qobject_cast<QTextEdit *>(focus))
        return editText(text);
    if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        return editText(plain);
    return false;
}

bool runFor(const QString &name, QWidget *window)
{
    auto *owner = dynamic_cast<MenuHandlerOwner *>(window);
    if (owner && owner->menuHandlers().run(name).value_or(false))
        return true;
    if (auto handled = Menus::applicationHandlers().run(name))
        return *handled;
    if (isEditItem(name))
        return standardEdit(name, editTarget(window), true, Clipboard::Assume);
    return false;
}

bool canRunFor(const QString &name, QWidget *window, Clipboard clipboard)
{
    auto *owner = dynamic_cast<MenuHandlerOwner *>(window);
    if (owner && owner->menuHandlers().has(name))
        return true;
    if (Menus::applicationHandlers().has(name))
        return true;
    return isEditItem(name) && standardEdit(name, editTarget(window), false, clipboard);
}

// Shortcuts of disabled items do not fire, so items are enabled exactly when something
// would run.
void refresh(const QList<QAction *> &actions, Clipboard clipboard)
{
    for (QAction *action : actions)
        action->setEnabled(canRunFor(action->objectName(), windowOf(action), clipboard));
}

void refreshAll()
{
    refresh(registry().commands, Clipboard::Assume);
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

// A command of the table, acting for the window of its host (a bar, or a window without one).
QAction *makeCommand(const MenuItemDef &entry, QWidget *host)
{
    Registry &all = registry();
    auto *action = new QAction(entry.text, host);
    action->setObjectName(entry.name);
    action->setShortcut(Menus::keySequence(entry.shortcut));
    if (entry.kind == MenuItemKind::Quit)
        action->setMenuRole(QAction::QuitRole);
    else if (entry.kind == MenuItemKind::ApplicationMenu)
        action->setMenuRole(QAction::AboutRole);
    else
        action->setMenuRole(QAction::NoRole);
    if (all.checkable.contains(entry.name)) {
        action->setCheckable(true);
        action->setChecked(all.checked.value(entry.name));
    }

    const QString name = entry.name;
    QObject::connect(action, &QAction::triggered, action,
                     [action, name] { runFor(name, windowOf(action)); });
    // Qt flips a checkable item when it is chosen, and a window may set its item directly:
    // either way every bar shows the new mark.
    QObject::connect(action, &QAction::toggled, action,
                     [name](bool on) { Menus::setChecked(name, on); });
    QObject::connect(action, &QObject::destroyed,
                     [action] { registry().commands.removeOne(action); });
    all.commands.append(action);
    trackFocus();
    return action;
}

} // namespace

void MenuHandlerTable::add(const QString &name, MenuHandler handler)
{
    if (!m_handlers.contains(name))
        m_names.append(name);
    m_handlers.insert(name, std::move(handler));
    refreshAll();
}

std::optional<bool> MenuHandlerTable::run(const QString &name) const
{
    const auto found = m_handlers.constFind(name);
    if (found == m_handlers.cend())
        return std::nullopt;
    return (*found)();
}

namespace Menus {

MenuHandlerTable &applicationHandlers()
{
    static MenuHandlerTable table;
    return table;
}

void setCheckable(const QString &item, bool checkable)
{
    Registry &all = registry();
    if (checkable)
        all.checkable.insert(item);
    else
        all.checkable.remove(item);
    for (QAction *action : std::as_const(all.commands)) {
        if (action->objectName() != item)
            continue;
        action->setCheckable(checkable);
        if (checkable)
            action->setChecked(all.checked.value(item));
    }
}

void setChecked(const QString &item, bool on)
{
    Registry &all = registry();
    all.checked.insert(item, on);
    // Setting a mark that differs sends toggled, which comes back here with the same value.
    for (QAction *action : std::as_const(all.commands)) {
        if (action->objectName() == item && action->isChecked() != on)
            action->setChecked(on);
    }
}

void addApplicationShortcuts(QWidget *window)
{
    QList<QAction *> added;
    for (const MenuDef &menu : MenuTables::mainBar()) {
        for (const MenuItemDef &entry : menu.items) {
            if (entry.kind == MenuItemKind::Ordinary)
                continue;
            QAction *action = makeCommand(entry, window);
            window->addAction(action);
            added.append(action);
        }
    }
    refresh(added, Clipboard::Assume);
}

QKeySequence keySequence(const QString &shortcut)
{
    if (shortcut.isEmpty())
        return {};
    QString portable = shortcut;
    portable.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"));
    return QKeySequence(portable, QKeySequence::PortableText);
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
    QHash<QString, int> uses;
    for (const MenuDef &menu : definition) {
        for (const MenuItemDef &entry : menu.items) {
            if (!entry.shortcut.isEmpty())
                ++uses[entry.shortcut];
        }
    }

    for (const MenuDef &menuDef : definition) {
        QMenu *menu = addMenu(menuDef.text);
        menu->setObjectName(menuDef.name);
        m_items.insert(menuDef.name, menu->menuAction());
        for (const MenuItemDef &entry : menuDef.items) {
            if (entry.isSeparator()) {
                QAction *separator = menu->addSeparator();
                separator->setObjectName(entry.name);
                m_items.insert(entry.name, separator);
                continue;
            }
            QAction *action = makeCommand(entry, this);
            // The menu still shows the key; it acts only while the menu itself has the focus.
            if (uses.value(entry.shortcut) > 1 && menuDef.name == QLatin1String("EditMenu"))
                action->setShortcutContext(Qt::WidgetShortcut);
            menu->addAction(action);
            m_items.insert(entry.name, action);
            m_commands.append(action);
        }
        connect(menu, &QMenu::aboutToShow, this, [this] { refresh(m_commands, Clipboard::Ask); });
    }
    connect(qApp, &QApplication::focusChanged, this, &MenuBar::rememberFocus);
    refresh(m_commands, Clipboard::Assume);
}

QAction *MenuBar::item(const QString &name) const
{
    return m_items.value(name);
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
    // focus change, and its handlers may have come after the bar.
    refresh(m_commands, Clipboard::Assume);
}

void MenuBar::rememberFocus(QWidget *old, QWidget *now)
{
    if (now == this && old && old->window() == window())
        m_focusBeforeBar = old;
}
