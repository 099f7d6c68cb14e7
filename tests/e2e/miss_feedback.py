# SPDX-License-Identifier: GPL-3.0-or-later
"""Misses a word three times in the real window and learns from it.

Usage: miss_feedback.py WINDOW FOLDER, as progress_play.py. The word list holds the one word
"elephant". After the third miss the last attempt stands under the word with its marks (read
as a screen reader reads them), the word is spelled aloud (far longer than the word said),
and "New Word" goes on only after one right copy of the word.
"""
import os
import subprocess
import sys

import pyatspi

# No byte code in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import soundcheck  # noqa: E402
from driver import descendants, fail, step, wait_until  # noqa: E402
from progress_play import TYPO, WORD, Driver  # noqa: E402

MARKS = "you wrote e-l-e-f-a-n-t: p h became f"
PROMPT = "Now type it once."


def labels(window):
    return [a for a in descendants(window) if a.getRole() == pyatspi.ROLE_LABEL]


def showing(window, name):
    return any(a.name == name and a.getState().contains(pyatspi.STATE_SHOWING)
               for a in labels(window))


def heard_seconds(recording, what):
    # Letters spelled out have short pauses between them: the sound has ended after a longer
    # silence than those.
    wait_until(what, 45, lambda: soundcheck.sound_ended(recording.path, 1.5))
    recording.stop()
    return soundcheck.sounding_seconds(recording.path)


def keys(driver, *names):
    step("xdotool key " + " ".join(names))
    subprocess.run(["xdotool", "windowfocus", "--sync", driver.window_id], check=True)
    subprocess.run(["xdotool", "key", "--clearmodifiers"] + list(names), check=True)


def main():
    window_id, folder = sys.argv[1:3]
    driver = Driver(window_id, folder)
    window = driver.window

    said = heard_seconds_of_new_word(driver)
    for attempt in (1, 2):
        driver.type_answer(TYPO)
        driver.key("Return")
        driver.wait_for_text("the try-again sound of try %d to end" % attempt, "", 45)

    recording = driver.record()
    driver.type_answer(TYPO)
    driver.key("Return")
    wait_until("the marks of the last attempt", 30, lambda: showing(window, MARKS))
    spelled = heard_seconds(recording, "the word to be spelled")
    print("the word said: %.2f s; spelled: %.2f s" % (said, spelled))
    if not (said > 0.2 and spelled > 2.5 * said):
        fail("the word was not spelled aloud (%.2f s against %.2f s for the word)" % (spelled, said))
    if not showing(window, PROMPT):
        fail("no %r after the word was shown" % PROMPT)
    if driver.text() != "":
        fail("the field holds %r for the copy" % driver.text())
    print("third miss: %r, spelled aloud, copy asked for" % MARKS)

    # "New Word" asks for the copy first. Keys are taken in order, so the letters typed after
    # it show that it has been handled.
    driver.key("ctrl+n")
    driver.type_answer(TYPO)
    if not showing(window, MARKS) or not showing(window, PROMPT):
        fail('"New Word" went on without the copy')
    # A wrong copy stays in the field to be mended.
    driver.key("Return")
    keys(driver, "x")
    driver.wait_for_text("the wrong copy to stay", TYPO + "x")
    keys(driver, *["BackSpace"] * (len(TYPO) + 1))
    driver.wait_for_text("the field to empty", "")
    if not showing(window, PROMPT):
        fail("a wrong copy ended the copy step")
    print('New Word and a wrong copy: the copy is still asked for')

    driver.type_answer(WORD)
    driver.key("Return")
    driver.wait_for_text("the right copy to be taken", "")
    wait_until("the prompt to go", 15, lambda: not showing(window, PROMPT))
    heard_seconds_of_new_word(driver)
    if showing(window, MARKS):
        fail("the marks of the old word stay at the new one")
    print("one right copy, then New Word asks the next word")
    print("PASS")


def heard_seconds_of_new_word(driver):
    recording = driver.record()
    driver.key("ctrl+n")
    return heard_seconds(recording, "the new word to be said")


if __name__ == "__main__":
    main()
