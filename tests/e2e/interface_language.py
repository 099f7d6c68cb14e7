# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the main window's menus and captions and the help text over the accessibility bus
and checks they are in the language given as the argument (de or fr).

Run with Debian's /usr/bin/python3 (python3-pyatspi) on the session bus that the program
uses, after a first start on a desktop in that language.
"""
import os
import sys

import pyatspi

# No byte code in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from driver import descendants, fail, step, wait_until  # noqa: E402

EXPECTED = {
    "de": {
        "menus": ["Datei", "Bearbeiten", "Kurzbefehle", "Wörter verwalten", "Applaus",
                  "Updates", "Vorbly-Hilfe"],
        "buttons": ["Neues Wort", "Noch einmal", "Wort zeigen"],
        "help menu": "Vorbly-Hilfe",
        "show help": "Hilfe zeigen",
        "help window": "Hilfe",
        "help starts": "Mit Vorbly übst du",
    },
    "fr": {
        "menus": ["Fichier", "Édition", "Raccourcis", "Gestion des mots", "Applaudissements",
                  "Mises à jour", "Aide de Vorbly"],
        "buttons": ["Nouveau mot", "Répéter", "Montrer le mot"],
        "help menu": "Aide de Vorbly",
        "show help": "Afficher l'aide",
        "help window": "Aide",
        "help starts": "Vorbly t'aide",
    },
}


def find_application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "vorbly":
            return app
    return None


def window_named(app, name):
    return next((w for w in app if w is not None and w.name == name), None)


def find(root, role, name):
    for accessible in descendants(root):
        if accessible.getRole() == role and accessible.name == name:
            return accessible
    return None


def press(accessible):
    step("press %r over AT-SPI" % accessible.name)
    action = accessible.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "Press", "click", "Trigger", "toggle"):
            action.doAction(i)
            return
    action.doAction(0)


def main():
    language = sys.argv[1]
    expected = EXPECTED[language]
    app = wait_until("the program on the accessibility bus", 90, find_application)
    window = wait_until("the main window", 60, lambda: window_named(app, "Vorbly"))

    bar = next((a for a in descendants(window) if a.getRole() == pyatspi.ROLE_MENU_BAR), None)
    if bar is None:
        fail("the main window has no menu bar")
    menus = [m.name for m in bar if m is not None]
    if menus != expected["menus"]:
        fail("menus %r, expected %r" % (menus, expected["menus"]))
    print("menus: " + ", ".join(menus))

    buttons = [a.name for a in descendants(window) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    missing = [b for b in expected["buttons"] if b not in buttons]
    if missing:
        fail("no buttons %r among %r" % (missing, buttons))
    print("buttons: " + ", ".join(expected["buttons"]))

    help_menu = find(bar, pyatspi.ROLE_MENU_ITEM, expected["help menu"])
    show_help = help_menu and find(help_menu, pyatspi.ROLE_MENU_ITEM, expected["show help"])
    if not show_help:
        fail("no menu item %r in %r" % (expected["show help"], expected["help menu"]))
    press(show_help)
    help_window = wait_until(
        "the help window", 30, lambda: window_named(app, expected["help window"])
    )
    area = next((a for a in descendants(help_window) if a.getRole() == pyatspi.ROLE_TEXT), None)
    if area is None:
        fail("the help window has no text area")
    text = area.queryText().getText(0, -1)
    if not text.startswith(expected["help starts"]):
        fail("the help text begins %r" % text[:80])
    print("help text: " + text[:40])
    print("PASS")


if __name__ == "__main__":
    main()
