# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives several Vorbly programs at once over the one accessibility bus they share, each
found by its process id: plays words, reads the status line, the Word Maintenance list chooser
and the teacher's class window.

Usage (Debian's /usr/bin/python3, python3-pyatspi, on the programs' session bus):
  school_play.py play N PID...           plays N words in each program, in turns; every
                                         word list holds the one word "elephant"
  school_play.py status PID TEXT         waits for the main window's foot to show TEXT
                                         (an empty TEXT: to show nothing)
  school_play.py maintenance PID...     opens Word Maintenance in each program
  school_play.py chooser SINCE SECONDS ITEM PID...
                                         waits until SECONDS after the epoch time SINCE
                                         at most for the list chooser of each program's
                                         Word Maintenance to offer ITEM
  school_play.py class PID NAME=WORDS... opens File > Class... and waits for its learners'
                                         table to show each learner NAME with WORDS words
                                         this week
"""
import os
import sys
import time

import pyatspi

# No byte code in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from driver import (descendants, fail, find, press, step, wait_until,  # noqa: E402
                    window_named)

WORD = "elephant"


def application(pid):
    """The program with that process id on the accessibility bus."""

    def found():
        if not os.path.exists("/proc/%d" % pid):
            fail("program %d has ended" % pid)
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:  # an application that went away while listed
                continue
        return None

    return wait_until("program %d on the accessibility bus" % pid, 90, found)


def has_state(accessible, state):
    return accessible.getState().contains(state)


def text_of(field):
    return field.queryText().getText(0, -1)


def main_window(pid):
    app = application(pid)
    return app, wait_until("the main window of %d" % pid, 60, lambda: window_named(app, "Vorbly"))


def required(root, role, name):
    found = find(root, role, name)
    if found is None:
        fail("no control named %r below %r" % (name, root.name))
    return found


class Player:
    """One program's main window, played as a screen reader user would."""

    def __init__(self, pid):
        self.pid = pid
        self.app, self.window = main_window(pid)
        self.field = required(self.window, pyatspi.ROLE_TEXT, "Your spelling")
        self.new_word = required(self.window, pyatspi.ROLE_PUSH_BUTTON, "New Word")
        self.enter = required(self.window, pyatspi.ROLE_PUSH_BUTTON, "Enter")
        self.played = 0

    def wait_for_field(self, what, text, seconds=45):
        wait_until("%s in %d (the field to hold %r)" % (what, self.pid, text), seconds,
                   lambda: text_of(self.field) == text)

    def play(self):
        # A press over the accessibility bus animates the click, which lands a moment later
        # and empties the field: with something in the field first, its emptying shows the
        # click has landed, and a word typed after it stays.
        step("%d: new word" % self.pid)
        self.field.queryEditableText().setTextContents("x")
        self.wait_for_field("the field to take a letter", "x", 15)
        press(self.new_word)
        self.wait_for_field('the click of "New Word" to land', "")
        step("%d: answer %r" % (self.pid, WORD))
        self.field.queryEditableText().setTextContents(WORD)
        self.wait_for_field("the typed answer", WORD, 15)
        wait_until('"Enter" to be the default button in %d' % self.pid, 15,
                   lambda: has_state(self.enter, pyatspi.STATE_IS_DEFAULT))
        press(self.enter)
        # Right: the applause plays, the field empties and "New Word" is the default again.
        self.wait_for_field("the answer to be taken", "")
        wait_until('"New Word" to be the default button in %d' % self.pid, 45,
                   lambda: has_state(self.new_word, pyatspi.STATE_IS_DEFAULT))
        self.played += 1


def play(count, pids):
    players = [Player(pid) for pid in pids]
    for _ in range(count):
        for player in players:
            player.play()
    print("played %d word%s in each of %s"
          % (count, "" if count == 1 else "s", ", ".join(map(str, pids))))


def status(pid, text):
    _, window = main_window(pid)
    bar = next((a for a in descendants(window) if a.getRole() == pyatspi.ROLE_STATUS_BAR), None)
    if bar is None:
        fail("the main window of %d has no status line" % pid)

    def shown():
        names = [bar.name] + [a.name for a in descendants(bar)]
        return text in names if text else not any(name.strip() for name in names)

    wait_until("the status line of %d to show %r" % (pid, text), 90, shown)
    print("%d's status line: %r" % (pid, text))


def open_maintenance(pid):
    app, window = main_window(pid)
    existing = window_named(app, "Word Maintenance")
    if existing is None:
        menu = required(window, pyatspi.ROLE_MENU_ITEM, "Word Maintenance")
        press(required(menu, pyatspi.ROLE_MENU_ITEM, "Show Maintenance"))
        existing = wait_until("Word Maintenance in %d" % pid, 60,
                              lambda: window_named(app, "Word Maintenance"))
    return wait_until("the list chooser of %d" % pid, 30, lambda: list_chooser(existing))


def list_chooser(window):
    """The combo box the label "Word list:" names (a combo box's own name is its text)."""
    label = find(window, pyatspi.ROLE_LABEL, "Word list:")
    if label is None:
        return None
    for relation in label.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR:
            for i in range(relation.getNTargets()):
                target = relation.getTarget(i)
                if target.getRole() == pyatspi.ROLE_COMBO_BOX:
                    return target
    return None


def chooser_items(combo):
    """What the list chooser offers: its popup list's items, shown or not."""
    return [a.name for a in descendants(combo) if a.getRole() == pyatspi.ROLE_LIST_ITEM]


def maintenance(pids):
    for pid in pids:
        open_maintenance(pid)
    print("Word Maintenance open in %s" % ", ".join(map(str, pids)))


def chooser(since, seconds, item, pids):
    combos = {pid: open_maintenance(pid) for pid in pids}
    step("wait for %r in the list choosers" % item)
    for pid, combo in combos.items():
        while item not in chooser_items(combo):
            if time.time() > since + seconds:
                fail("%d's list chooser does not offer %r %g s after it was handed out: %r"
                     % (pid, item, seconds, chooser_items(combo)))
            time.sleep(0.1)
    print("%r offered in the list choosers of %s, %.1f s after it was handed out"
          % (item, ", ".join(map(str, pids)), time.time() - since))


def table_rows(table):
    cells = table.queryTable()
    return [[cells.getAccessibleAt(row, column).name for column in range(cells.nColumns)]
            for row in range(cells.nRows)]


def class_window(pid, expected):
    app, window = main_window(pid)
    file_menu = required(window, pyatspi.ROLE_MENU_ITEM, "File")

    # Offered once the server has said the login is a teacher's.
    def offered():
        item = find(file_menu, pyatspi.ROLE_MENU_ITEM, "Class...")
        return item if item is not None and has_state(item, pyatspi.STATE_SENSITIVE) else None

    press(wait_until('"Class..." to be offered in %d' % pid, 90, offered))
    win = wait_until("the Class window of %d" % pid, 60, lambda: window_named(app, "Class"))
    table = wait_until("the learners' table", 30,
                       lambda: find(win, pyatspi.ROLE_TABLE, "Learners"))

    def shown():
        rows = {row[0]: row[1] for row in table_rows(table) if row}
        return all(rows.get(name) == words for name, words in expected.items())

    deadline = time.monotonic() + 60
    while not shown():
        if time.monotonic() > deadline:
            fail("the learners' table shows %r, not the words %r"
                 % (table_rows(table), expected))
        time.sleep(0.1)
    print("the Class window shows %r" % table_rows(table))


def main():
    if len(sys.argv) < 3:
        fail(__doc__)
    command, args = sys.argv[1], sys.argv[2:]
    if command == "play":
        play(int(args[0]), [int(pid) for pid in args[1:]])
    elif command == "status":
        status(int(args[0]), args[1])
    elif command == "maintenance":
        maintenance([int(pid) for pid in args])
    elif command == "chooser":
        chooser(float(args[0]), float(args[1]), args[2], [int(pid) for pid in args[3:]])
    elif command == "class":
        class_window(int(args[0]), dict(pair.split("=", 1) for pair in args[1:]))
    else:
        fail(__doc__)


if __name__ == "__main__":
    main()
