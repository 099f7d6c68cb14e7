// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menus.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWindow>

void MenuHandlerTable::AddMenuHandler(const QString &name, MenuHandler handler)
{
    if (!m_handlers.contains(name))
        m_names.append(name);
    m_handlers.insert(name, std::move(handler));
}

std::optional<bool> MenuHandlerTable::run(const QString &name) const
{
    const auto found = m_handlers.constFind(name);
    if (found == m_handlers.cend())
        return std::nullopt;
    return (*found)();
}

namespace {

MenuHandlerOwner *frontOwner()
{
    return dynamic_cast<MenuHandlerOwner *>(QApplication::activeWindow());
}

// The table of the bar that the front window shows: its own, or else the application's.
const MenuBarDef *frontTable()
{
    if (QWidget *front = QApplication::activeWindow()) {
        if (auto *bar = front->findChild<MenuBar *>(QString(), Qt::FindDirectChildrenOnly))
            return &bar->definition();
    }
    return &MenuTables::menuBar1();
}

// The front window's handlers serve only the items of the bar it shows, so the main
// window's "Print Help" is off while the help window is in front, and the other way round.
MenuHandlerOwner *ownerFor(const MenuBarDef &table)
{
    return frontTable() == &table ? frontOwner() : nullptr;
}

bool isEditItem(const QString &name)
{
    return name.startsWith(QLatin1String("Edit")) && name != QLatin1String("EditMenu");
}

// Qt's own editing of the focused text field: whether it can, and doing it.
bool standardEdit(const QString &name, bool perform)
{
    QWidget *focus = QApplication::focusWidget();
    // Asked only when it matters: on X11 the clipboard is a round trip to its owner.
    auto clipboardHasText = [] {
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        return data && data->hasText() && !data->text().isEmpty();
    };

    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        const bool editable = !line->isReadOnly();
        if (name == QLatin1String("EditUndo"))
            return perform ? (line->undo(), true) : editable && line->isUndoAvailable();
        if (name == QLatin1String("EditCut"))
            return perform ? (line->cut(), true) : editable && line->hasSelectedText();
        if (name == QLatin1String("EditCopy"))
            return perform ? (line->copy(), true) : line->hasSelectedText();
        if (name == QLatin1String("EditPaste"))
            return perform ? (line->paste(), true) : editable && clipboardHasText();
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
            return perform ? (edit->paste(), true) : editable && clipboardHasText();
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

bool dispatchWith(const QString &name, MenuHandlerOwner *owner)
{
    if (owner && owner->menuHandlers().run(name).value_or(false))
        return true;
    if (auto handled = Menus::applicationHandlers().run(name))
        return *handled;
    if (isEditItem(name))
        return standardEdit(name, true);
    return false;
}

bool canRunWith(const QString &name, MenuHandlerOwner *owner)
{
    if (owner && owner->menuHandlers().has(name))
        return true;
    if (Menus::applicationHandlers().has(name))
        return true;
    return isEditItem(name) && standardEdit(name, false);
}

// Every bar's actions, one set per table, made on first use and kept for the run.
struct ActionSet {
    QHash<QString, QAction *> actions;
};

QHash<const MenuBarDef *, ActionSet> &actionSets()
{
    static QHash<const MenuBarDef *, ActionSet> sets;
    return sets;
}

ActionSet &actionsFor(const MenuBarDef &definition)
{
    auto &sets = actionSets();
    auto found = sets.find(&definition);
    if (found != sets.end())
        return *found;

    ActionSet &set = sets[&definition];
    // A shortcut that two items share goes to the item outside the Edit menu; the Edit
    // item still shows it, and Qt's own editing keeps serving the key in text fields.
    QHash<QString, int> uses;
    for (const MenuDef &menu : definition) {
        for (const MenuItemDef &entry : menu.items) {
            if (!entry.shortcut.isEmpty())
                ++uses[entry.shortcut];
        }
    }
    for (const MenuDef &menu : definition) {
        for (const MenuItemDef &entry : menu.items) {
            if (entry.isSeparator())
                continue;
            auto *action = new QAction(entry.text, qApp);
            action->setObjectName(entry.name);
            const QKeySequence keys = Menus::keySequence(entry.shortcut);
            action->setShortcut(keys);
            // The menu still shows the key; it acts only while the menu itself has the focus.
            if (uses.value(entry.shortcut) > 1 && menu.name == QLatin1String("EditMenu"))
                action->setShortcutContext(Qt::WidgetShortcut);
            if (entry.kind == MenuItemKind::Quit)
                action->setMenuRole(QAction::QuitRole);
            else if (entry.kind == MenuItemKind::ApplicationMenu)
                action->setMenuRole(QAction::AboutRole);
            else
                action->setMenuRole(QAction::NoRole);
            const QString name = entry.name;
            const MenuBarDef *table = &definition;
            QObject::connect(action, &QAction::triggered, action,
                             [name, table] { dispatchWith(name, ownerFor(*table)); });
            set.actions.insert(entry.name, action);
        }
    }

    // Shortcuts of disabled items do not fire, so availability follows the front window at
    // once, not only when a menu opens. A window that comes to the front moves the focus.
    static bool tracking = false;
    if (!tracking) {
        tracking = true;
        QObject::connect(qApp, &QApplication::focusChanged, qApp,
                         [] { Menus::updateAvailability(); });
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp,
                         [] { Menus::updateAvailability(); });
    }
    return set;
}

} // namespace

namespace Menus {

MenuHandlerTable &applicationHandlers()
{
    static MenuHandlerTable table;
    return table;
}

bool dispatch(const QString &name)
{
    return dispatchWith(name, frontOwner());
}

bool canRun(const QString &name)
{
    return canRunWith(name, frontOwner());
}

void updateAvailability()
{
    const auto &sets = actionSets();
    for (auto set = sets.cbegin(); set != sets.cend(); ++set) {
        MenuHandlerOwner *owner = ownerFor(*set.key());
        for (auto it = set->actions.cbegin(); it != set->actions.cend(); ++it)
            it.value()->setEnabled(canRunWith(it.key(), owner));
    }
}

QKeySequence keySequence(const QString &shortcut)
{
    if (shortcut.isEmpty())
        return {};
    QString portable = shortcut;
    portable.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"));
    return QKeySequence(portable, QKeySequence::PortableText);
}

} // namespace Menus

MenuBar::MenuBar(const MenuBarDef &definition, QWidget *parent)
    : QMenuBar(parent)
    , m_definition(definition)
{
    const ActionSet &set = actionsFor(definition);
    for (const MenuDef &menuDef : definition) {
        QMenu *menu = addMenu(menuDef.text);
        menu->setObjectName(menuDef.name);
        m_items.insert(menuDef.name, menu->menuAction());
        for (const MenuItemDef &entry : menuDef.items) {
            QAction *action =
                entry.isSeparator() ? menu->addSeparator() : set.actions.value(entry.name);
            if (entry.isSeparator())
                action->setObjectName(entry.name);
            else
                menu->addAction(action);
            m_items.insert(entry.name, action);
        }
        connect(menu, &QMenu::aboutToShow, this, &Menus::updateAvailability);
    }
    Menus::updateAvailability();
}

QAction *MenuBar::item(const QString &name) const
{
    return m_items.value(name);
}

MenuBar1::MenuBar1(QWidget *parent)
    : MenuBar(MenuTables::menuBar1(), parent)
{}

MenuBar2::MenuBar2(QWidget *parent)
    : MenuBar(MenuTables::menuBar2(), parent)
{}
