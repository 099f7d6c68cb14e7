# SPDX-License-Identifier: GPL-3.0-or-later
"""What the end-to-end drivers share: failing with a reason, bounded waits, and walking the
accessibility tree."""
import sys
import time


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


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
