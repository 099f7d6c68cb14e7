# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays one word through the accessibility bus alone, as a screen reader user would.

Run with Debian's /usr/bin/python3 (python3-pyatspi) on the session bus that the program
uses. The word list holds the one word "elephant"; applause is on.
"""
import os
import sys

import pyatspi

# No byte code in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from driver import descendants, fail, find_application, press, step, wait_until  # noqa: E402

WORD = "elephant"


def find(root, role, name):
    for accessible in descendants(root):
        if accessible.getRole() == role and accessible.name == name:
            return accessible
    fail("no %s named %r" % (role, name))


def text_of(field):
    return field.queryText().getText(0, -1)


def has_state(accessible, state):
    return accessible.getState().contains(state)


def main():
    app = wait_until("the program on the accessibility bus", 90, find_application)
    window = wait_until(
        "the main window",
        60,
        lambda: next((w for w in app if w is not None and w.name == "Vorbly"), None),
    )

    # Every control that takes the focus has a name and a description to be read out.
    controls = [
        a
        for a in descendants(window)
        if a.getRole()
        in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_RADIO_BUTTON)
    ]
    if len(controls) != 11:
        fail("expected 11 controls, found %d: %r" % (len(controls), [c.name for c in controls]))
    unnamed = [c.getRoleName() for c in controls if not c.name.strip()]
    undescribed = [c.name for c in controls if not c.description.strip()]
    if unnamed or undescribed:
        fail("without a name: %r; without a description: %r" % (unnamed, undescribed))

    field = find(window, pyatspi.ROLE_TEXT, "Your spelling")
    new_word = find(window, pyatspi.ROLE_PUSH_BUTTON, "New Word")
    enter = find(window, pyatspi.ROLE_PUSH_BUTTON, "Enter")
    if not has_state(new_word, pyatspi.STATE_IS_DEFAULT):
        fail('"New Word" is not the default button at the start')

    # A press over the accessibility bus animates the click, which lands a moment later and
    # empties the field: with something in the field first, its emptying shows the click has
    # landed, and a word typed after it stays.
    step("set the answer field to 'x' over AT-SPI")
    field.queryEditableText().setTextContents("x")
    wait_until("the field to take a letter", 15, lambda: text_of(field) == "x")
    press(new_word)
    wait_until('the click of "New Word" to land', 30, lambda: text_of(field) == "")

    def answer(text):
        step("set the answer field to %r over AT-SPI" % text)
        field.queryEditableText().setTextContents(text)
        wait_until("the typed answer", 15, lambda: text_of(field) == text)
        if not has_state(enter, pyatspi.STATE_IS_DEFAULT):
            fail('typing did not make "Enter" the default button')
        press(enter)
        # The field empties once the sound has played to its end.
        wait_until("the answer field to empty after %r" % text, 45, lambda: text_of(field) == "")

    # A wrong try asks again: "Enter" stays the default button.
    answer("elefant")
    if not has_state(enter, pyatspi.STATE_IS_DEFAULT):
        fail('after a wrong try "Enter" is no longer the default button')
    print("wrong try: field emptied, Enter still the default button")

    # The right spelling, in other letter case, earns the applause and a fresh start.
    answer(WORD.upper())
    if not has_state(new_word, pyatspi.STATE_IS_DEFAULT):
        fail('after the right spelling "New Word" is not the default button')
    print("right spelling: field emptied, New Word the default button")

    # The Shortcuts menu's "Show Word" shows the word and locks "Enter" for three seconds.
    shortcuts = find(window, pyatspi.ROLE_MENU_ITEM, "Shortcuts")
    show_word = find(shortcuts, pyatspi.ROLE_MENU_ITEM, "Show Word")
    if not has_state(show_word, pyatspi.STATE_SENSITIVE):
        fail('the menu item "Show Word" is disabled')
    press(show_word)
    wait_until("the word to be shown", 15, lambda: text_of(field) == WORD)
    if has_state(enter, pyatspi.STATE_SENSITIVE):
        fail('"Enter" is enabled while the word is shown')
    wait_until("the shown word to go", 30, lambda: text_of(field) == "")
    wait_until('"Enter" to be enabled again', 15, lambda: has_state(enter, pyatspi.STATE_SENSITIVE))
    print("Shortcuts > Show Word: word shown, then hidden")
    print("PASS")


if __name__ == "__main__":
    main()
