# SPDX-License-Identifier: GPL-3.0-or-later
"""Counts the gaps in a sound: `gaps.py FILE [SECONDS]` prints how many runs of 20 ms windows
of near-digital silence (below -66 dBFS) lie between the first and the last loud window (above
-46 dBFS) of FILE, a 16 kHz mono s16le WAV; with SECONDS, only the first SECONDS from the
first loud window count. A sound server that runs dry fills the gap with zeros: a whole sound
has none of these runs that the sound itself does not have.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from soundcheck import LOUD, RATE, WINDOW, samples_of  # noqa: E402

QUIET = 0.0005 * 32768  # -66 dBFS


def levels(samples):
    windows = len(samples) // WINDOW
    return [math.sqrt(sum(x * x for x in samples[i * WINDOW:(i + 1) * WINDOW]) / WINDOW)
            for i in range(windows)]


def gaps(path, seconds=None):
    rms = levels(samples_of(path))
    loud = [i for i, level in enumerate(rms) if level > LOUD]
    if not loud:
        return 0
    first = loud[0]
    if seconds is not None:
        limit = first + int(seconds * RATE) // WINDOW
        loud = [i for i in loud if i <= limit]
    count = 0
    quiet = False
    for level in rms[first:loud[-1] + 1]:
        if level < QUIET and not quiet:
            count += 1
        quiet = level < QUIET
    return count


if __name__ == "__main__":
    print(gaps(sys.argv[1], float(sys.argv[2]) if len(sys.argv) > 2 else None))
