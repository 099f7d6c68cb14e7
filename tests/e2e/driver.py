# SPDX-License-Identifier: GPL-3.0-or-later
"""What the end-to-end drivers share: failing with a reason, bounded waits, and walking and
pressing in the accessibility tree."""
import os
import sys
import time


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def step(what):
    """Writes down what the driver does now, for the stall watcher's report."""
    path = os.environ.get("VORBLY_E2E_STEPS")
    if path:
        with open(path, "a") as steps:
            steps.write("%.6f\t%s\n" % (time.time(), what))


def wait_until(what, seconds, condition):
    """Polls condition until it gives a true value, which it returns; fails after seconds."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            fail("timed out waiting for " + what)
        time.sleep(0.1)


def descendants(accessible):
    """Every accessible below accessible, depth first."""
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find_application():
    """The running Vorbly on the accessibility bus, or None."""
    import pyatspi
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "vorbly":
            return app
    return None


def window_named(app, name):
    return next((w for w in app if w is not None and w.name == name), None)


def find(root, role, name):
    """The first accessible below root of that role and name, or None."""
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
