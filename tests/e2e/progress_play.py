# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays three words with the keyboard and reads them back in the Progress window.

Usage: progress_play.py WINDOW LEARNER FOLDER. Run with Debian's /usr/bin/python3
(python3-pyatspi) on the session bus that the program uses, with the program's sound server
in the environment. The word list holds the one word "elephant". Keys go to the X window
WINDOW with xdotool; what the program shows is read over the accessibility bus; recordings
go to FOLDER. The driver ends with File > Quit and leaves the program to close.
"""
import os
import signal
import subprocess
import sys

import pyatspi

# No byte code in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import soundcheck  # noqa: E402
from driver import descendants, fail, step, wait_until  # noqa: E402

WORD = "elephant"
TYPO = "elefant"


def find(root, role, name):
    for accessible in descendants(root):
        if accessible.getRole() == role and accessible.name == name:
            return accessible
    return None


def window_of(app, title):
    return next((w for w in app if w is not None and w.name == title), None)


def find_application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "vorbly":
            return app
    return None


class Recording:
    """What the sound server plays, from start() until stop()."""

    def __init__(self, path):
        self.path = path
        self.process = subprocess.Popen(
            ["parecord", "--latency-msec=20", "-d", "test_sink.monitor", "--rate=16000",
             "--channels=1", "--format=s16le", "--file-format=wav", path])
        wait_until("the recording to start", 30, self._connected)

    def _connected(self):
        outputs = subprocess.run(["pactl", "list", "short", "source-outputs"],
                                 capture_output=True, text=True).stdout
        return outputs.strip() != "" and os.path.exists(self.path)

    def seconds(self):
        return soundcheck.recorded_seconds(self.path)

    def wait_for_sound(self, what, after=0.0):
        wait_until(what, 30, lambda: soundcheck.sound_ended(self.path, 0.5, after))

    def stop(self):
        self.process.send_signal(signal.SIGINT)
        self.process.wait(timeout=10)


class Driver:
    def __init__(self, window_id, folder):
        self.window_id = window_id
        self.folder = folder
        self.recordings = 0
        self.app = wait_until("the program on the accessibility bus", 90, find_application)
        self.window = wait_until("the main window", 60, lambda: window_of(self.app, "Vorbly"))
        self.field = find(self.window, pyatspi.ROLE_TEXT, "Your spelling")
        if self.field is None:
            fail('no answer field "Your spelling"')

    def key(self, keys):
        step("xdotool key " + keys)
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window_id], check=True)
        subprocess.run(["xdotool", "key", "--clearmodifiers", keys], check=True)

    def text(self):
        return self.field.queryText().getText(0, -1)

    def wait_for_text(self, what, text, seconds=30):
        wait_until("%s (the field holds %r)" % (what, text), seconds, lambda: self.text() == text)

    def record(self):
        self.recordings += 1
        return Recording(os.path.join(self.folder, "sound%d.wav" % self.recordings))

    def new_word(self):
        recording = self.record()
        self.key("ctrl+n")
        recording.wait_for_sound("the new word to be said")
        recording.stop()

    def type_answer(self, text):
        step("xdotool type " + text)
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window_id], check=True)
        subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)
        self.wait_for_text("the typed answer", text)

    def right_answer(self):
        self.type_answer(WORD)
        self.key("Return")
        # The field empties once the applause has played to its end, or at once for a copy.
        self.wait_for_text("the applause to end", "", 45)


def read_progress(driver, learner):
    window = wait_until("the Progress window", 45, lambda: window_of(driver.app, "Progress"))

    def label(name):
        found = find(window, pyatspi.ROLE_LABEL, name)
        if found is None:
            fail("no label %r in the Progress window: %r" % (
                name, [a.name for a in descendants(window) if a.getRole() == pyatspi.ROLE_LABEL]))
        return found

    label("Progress of %s" % learner)
    expected = "3 words, 33% right at the first try"
    for name in ("Today", "This week"):
        said = label(name).description
        if said != expected:
            fail("%s says %r, not %r" % (name, said, expected))
    print("Progress window: heading names %s, today and this week: %s" % (learner, expected))

    table = find(window, pyatspi.ROLE_TABLE, "Words most often missed")
    if table is None:
        fail("no table of the words most often missed")
    cells = table.queryTable()
    headers = [cells.getColumnHeader(c).name for c in range(cells.nColumns)]
    if headers != ["Word", "Misses", "Typed"]:
        fail("the table's columns are %r" % headers)
    rows = [[cells.getAccessibleAt(r, c).name for c in range(cells.nColumns)]
            for r in range(cells.nRows)]
    # Right at the second try and revealed are both misses; the one wrong try is what was typed.
    if rows != [[WORD, "2", TYPO]]:
        fail("the missed words are %r" % rows)
    print("missed words: %r" % rows)


def main():
    window_id, learner, folder = sys.argv[1:4]
    driver = Driver(window_id, folder)

    driver.new_word()
    driver.right_answer()
    print("word 1: right at the first try")

    driver.new_word()
    recording = driver.record()
    driver.type_answer(TYPO)
    driver.key("Return")
    # The field empties once "try again" has played; the word is said again after it.
    driver.wait_for_text("the try-again sound to end", "", 45)
    recording.wait_for_sound("the word to be said again", after=recording.seconds())
    recording.stop()
    driver.right_answer()
    print("word 2: right at the second try")

    driver.new_word()
    driver.key("ctrl+s")
    # The word is shown under the field, which waits for one copy of it; the copy is no try.
    wait_until("the word to be shown", 30, lambda: find(driver.window, pyatspi.ROLE_LABEL, WORD))
    driver.right_answer()
    print("word 3: shown, then copied")

    driver.key("ctrl+r")
    read_progress(driver, learner)

    driver.key("ctrl+q")
    print("Ctrl+Q sent")


if __name__ == "__main__":
    main()
