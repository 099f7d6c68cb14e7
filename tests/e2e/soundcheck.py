# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a recording that parecord is still writing (16 kHz mono s16le WAV).

As a program: `soundcheck.py FILE SECONDS [AFTER]` exits 0 once FILE holds a sound (a 20 ms
stretch above -46 dBFS) that started after AFTER seconds of the recording and was followed
by at least SECONDS of silence.
"""
import array
import math
import sys

RATE = 16000
WINDOW = RATE // 50  # 20 ms
LOUD = 0.005 * 32768


def samples_of(path):
    data = open(path, "rb").read()
    start = data.find(b"data")
    samples = array.array("h")
    if start < 0:
        return samples
    body = data[start + 8:]
    samples.frombytes(body[: len(body) // 2 * 2])
    return samples


def recorded_seconds(path):
    return len(samples_of(path)) / RATE


def sound_ended(path, seconds, after=0.0):
    samples = samples_of(path)
    windows = len(samples) // WINDOW
    first = int(after * RATE) // WINDOW
    last = -1
    for i in range(first, windows):
        chunk = samples[i * WINDOW:(i + 1) * WINDOW]
        if math.sqrt(sum(x * x for x in chunk) / WINDOW) > LOUD:
            last = i
    return last >= 0 and (windows - 1 - last) * WINDOW / RATE >= seconds


def sounding_seconds(path):
    """Seconds from the first 20 ms of sound to the end of the last."""
    samples = samples_of(path)
    loud = [i for i in range(len(samples) // WINDOW)
            if math.sqrt(sum(x * x for x in samples[i * WINDOW:(i + 1) * WINDOW]) / WINDOW) > LOUD]
    return (loud[-1] + 1 - loud[0]) * WINDOW / RATE if loud else 0.0


if __name__ == "__main__":
    after = float(sys.argv[3]) if len(sys.argv) > 3 else 0.0
    sys.exit(0 if sound_ended(sys.argv[1], float(sys.argv[2]), after) else 1)
