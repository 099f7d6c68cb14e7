#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window's stalls over a big record: a year of a keen learner, 200,000 answers.

The game runs in the servers of bench/voice.py (its own X server, session bus and
PulseAudio null sink), on a progress.sqlite filled here with Python's sqlite3 after a first
start made the file and its learner. While it works on a key, the window is pinged every
10 ms with _NET_WM_PING (answered from the main event loop only); the longest round trip
is the longest the window could not have taken input. Each run measures, in this order:

- the idle window (the floor: what the probe itself shows when the game does nothing), and
  "New Word" from the word list, which does not read the record (speech included);
- Shortcuts > Practice Missed Words (Ctrl+M), then "New Word" in practice (Ctrl+N);
- opening Progress (Ctrl+R);
- an answer typed while Progress is open: the third wrong try of the practice word, which
  ends the word and records it (the word itself is not known out here);
- Export... in Progress, from the Return that accepts the file dialog with a path typed
  into it, to the CSV written.
"""
import argparse
import json
import os
import random
import shutil
import sqlite3
import statistics
import sys
import tempfile
import time

from Xlib import X

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from run import XServer  # noqa: E402
from voice import BenchError, Player, Servers, wait_until  # noqa: E402

ANSWERS = 200_000
DAYS = 365
# Each key is followed by at least this much pinging, so that work it starts a little later
# (speech, a timer, a posted event) falls inside its figure.
SETTLE = 3.0
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The characters a typed path may hold besides letters and digits (none needs Shift).
KEYSYMS = {'/': 'slash', '.': 'period', '-': 'minus'}


def built_in_words():
    # One word a line, the lines ended by CR: read as universal newlines, split by line.
    with open(os.path.join(ROOT, 'resources', 'words.txt'), encoding='utf-8') as f:
        return [w for w in f.read().splitlines() if w]


def level_of(word):
    n = len(word)
    return 'Easy' if n <= 3 else 'Medium' if n <= 6 else 'Hard' if n <= 9 else 'Hardest'


def misspell(word, rng):
    letters = list(word)
    i = rng.randrange(len(letters))
    letters[i] = rng.choice([c for c in 'aeioulnrst' if c != letters[i]])
    return ''.join(letters)


def fill_record(path, answers, seed=1):
    """`answers` answers of the first learner over the last year: about 40 words a day on
    most days, three in four right at the first try, the rest later or shown."""
    rng = random.Random(seed)
    words = built_in_words()
    db = sqlite3.connect(path)
    try:
        learner = db.execute('SELECT id FROM learners ORDER BY id LIMIT 1').fetchone()
        if learner is None:
            db.execute("INSERT INTO learners (name) VALUES ('Learner')")
            learner = db.execute('SELECT id FROM learners ORDER BY id LIMIT 1').fetchone()
        learner = learner[0]
        offset = time.localtime().tm_gmtoff
        now_ms = int(time.time() * 1000)
        year_ms = DAYS * 86_400_000
        rows = []
        for _ in range(answers):
            asked = now_ms - rng.randrange(year_ms)
            day = time.strftime('%Y-%m-%d', time.gmtime((asked // 1000) + offset))
            word = rng.choice(words)
            roll = rng.random()
            right_on_try = 1 if roll < 0.75 else 2 if roll < 0.87 else 3 if roll < 0.93 else 0
            wrong = [misspell(word, rng) for _ in range(
                {1: 0, 2: 1, 3: 2, 0: rng.choice([0, 3])}[right_on_try])]
            rows.append((learner, asked, offset, day, word, 'My words', level_of(word),
                         json.dumps(wrong, ensure_ascii=False), right_on_try))
        db.executemany('INSERT INTO answers (learner_id, asked_at, utc_offset, day, word, list,'
                       ' level, wrong_attempts, right_on_try) VALUES (?,?,?,?,?,?,?,?,?)', rows)
        db.commit()
        return db.execute('SELECT count(*) FROM answers').fetchone()[0]
    finally:
        db.close()


class Watcher(Player):
    """A Player that also notes the top-level windows mapped while it pumps."""

    def __init__(self, xserver, command, env):
        self.mapped = []
        super().__init__(xserver, command, env)

    def pump(self, seconds, pinging=False):
        # Player.pump reads the events itself; its reader is wrapped to see them too.
        d = self.d
        original = d.next_event

        def noting():
            event = original()
            if event.type == X.MapNotify:
                self.mapped.append(event.window)
            return event
        d.next_event = noting
        try:
            super().pump(seconds, pinging)
        finally:
            d.next_event = original

    def wait_mapped(self, seconds, what):
        """The next top-level window mapped from now on."""
        self.mapped.clear()
        deadline = time.monotonic() + seconds
        while not self.mapped:
            if time.monotonic() > deadline:
                raise BenchError(f'{what}: no window within {seconds:g} s')
            self.pump(0.05, pinging=True)
        return self.mapped[0]

    def focus(self, window):
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.d.flush()
        self.pump(0.1)

    def type_text(self, text):
        for letter in text:
            self.key(KEYSYMS.get(letter, letter))
            self.pump(0.01)

    def stall_after(self, press, seconds=SETTLE, until=None, limit=60.0):
        """Longest ping round trip, ms, from the key that `press` sends until at least
        `seconds` later, `until()` holds and the window answers again."""
        self.sent.clear()
        self.answered.clear()
        moment = press()
        self.pump(seconds, pinging=True)
        while not ((until is None or until()) and self._answering()):
            if time.monotonic() - moment > limit:
                raise BenchError(f'no answer within {limit:g} s')
            self.pump(0.1, pinging=True)
        return self.longest_stall(moment)

    def _answering(self):
        """Every ping of the last 0.3 s but the newest few is answered."""
        now = time.monotonic()
        recent = [n for n, sent in self.sent.items() if now - 0.3 <= sent <= now - 0.05]
        return bool(recent) and all(n in self.answered for n in recent)

    def idle(self, seconds=SETTLE):
        return self.stall_after(time.monotonic, seconds)


def first_start(xserver, servers, vorbly, env, data):
    """Starts the game once so that it makes progress.sqlite and its learner: the record is
    opened when it is first needed, here by opening Progress."""
    player = Player(xserver, [vorbly], env)
    try:
        path = os.path.join(data, 'vorbly', 'progress.sqlite')
        player.pump(0.5)
        player.key('r', ctrl=True)
        player.pump(0.5)
        wait_until(lambda: os.path.exists(path), 10, 'progress.sqlite')
        # A moment for the learner to be written; the record survives kill -9.
        player.pump(1.0)
    finally:
        player.stop()
    return path


def settle_record(xserver, vorbly, env, path):
    """Starts the game on the filled record until it has written every word's state, as it
    does with each answer in play: the answers above came in behind its back."""
    player = Player(xserver, [vorbly], env)
    try:
        player.pump(0.5)
        player.key('r', ctrl=True)

        def settled():
            player.pump(0.2)
            db = sqlite3.connect(path, timeout=0.1)
            try:
                return db.execute('SELECT count(*) FROM stale_words').fetchone()[0] == 0
            except sqlite3.OperationalError:
                return False
            finally:
                db.close()
        wait_until(settled, 120, "the words' states")
    finally:
        player.stop()
    # Into the file itself, which is what each run copies.
    db = sqlite3.connect(path)
    try:
        db.execute('PRAGMA wal_checkpoint(TRUNCATE)')
    finally:
        db.close()


def one_run(xserver, servers, vorbly, env, export_folder, run):
    figures = {}
    player = Watcher(xserver, [vorbly], env)
    try:
        main = player.window
        # A word from the list first, so that the speech engine is warm for what follows.
        player.key('n', ctrl=True)
        player.pump(2.0)
        figures['idle'] = player.idle()
        figures['list new word'] = player.stall_after(lambda: player.key('n', ctrl=True))

        figures['practice on'] = player.stall_after(lambda: player.key('m', ctrl=True))
        figures['practice new word'] = player.stall_after(lambda: player.key('n', ctrl=True))

        player.mapped.clear()

        def progress_window():
            return next((w for w in player.mapped if w.get_wm_name() == 'Progress'), None)
        figures['open progress'] = player.stall_after(lambda: player.key('r', ctrl=True),
                                                      until=progress_window)
        progress = progress_window()

        # The keyboard back to the game, as a click on its window would; three wrong tries
        # end the word, and the third is the answer recorded.
        player.focus(main)
        for _ in range(3):
            player.type_text('qzx')
            figures['answer with progress open'] = player.stall_after(
                lambda: player.key('Return'))

        # Export... is the button after the missed words' table.
        player.focus(progress)
        player.key('Tab')
        player.pump(0.1)
        player.key('space')
        dialog = player.wait_mapped(10, 'the file dialog')
        player.focus(dialog)
        player.pump(0.5)
        target = os.path.join(export_folder, f'export{run}.csv')
        player.key('a', ctrl=True)
        player.type_text(target)
        figures['export'] = player.stall_after(lambda: player.key('Return'),
                                               until=lambda: os.path.exists(target))
        if not player.alive():
            raise BenchError('the game ended')
    finally:
        player.stop()
    return figures


def record_stalls(build, runs, workdir, answers=ANSWERS, log=sys.stderr):
    vorbly = os.path.join(build, 'vorbly')
    config = os.path.join(workdir, 'record-config')
    data = os.path.join(workdir, 'record-data')
    # The path is typed key by key: letters, digits, '/', '-' and '.' only.
    export_folder = f'/tmp/vorbly-export-{os.getpid()}'
    for folder in (os.path.join(config, 'vorbly'), data, export_folder):
        os.makedirs(folder, exist_ok=True)
    # A one-word list at the Mixed level, applause off: the figures are the record's.
    with open(os.path.join(config, 'vorbly', 'vorblydictionary.txt'), 'w') as f:
        f.write('elephant\n')
    with open(os.path.join(config, 'vorbly', 'vorbly.txt'), 'w') as f:
        f.write('Mixed\nFalse\n20\n50\n')

    results = []
    xserver = XServer(workdir)
    try:
        servers = Servers(workdir, xserver)
        try:
            env = dict(servers.env, XDG_CONFIG_HOME=config, XDG_DATA_HOME=data,
                       VORBLY_SPEECH_ENGINE='flite')
            path = first_start(xserver, servers, vorbly, env, data)
            print(f'record stalls: filling the record with {answers} answers', file=log)
            count = fill_record(path, answers)
            settle_record(xserver, vorbly, env, path)
            pristine = path + '.pristine'
            shutil.copyfile(path, pristine)
            print(f'record stalls: {count} answers', file=log)
            for run in range(runs):
                print(f'record stalls: run {run + 1} of {runs}', file=log)
                for suffix in ('-wal', '-shm', '-journal'):
                    if os.path.exists(path + suffix):
                        os.remove(path + suffix)
                shutil.copyfile(pristine, path)
                try:
                    results.append(one_run(xserver, servers, vorbly, env, export_folder, run))
                except BenchError as error:
                    print(f'  run {run + 1} failed: {error}', file=log)
        finally:
            servers.stop()
    finally:
        xserver.stop()
        shutil.rmtree(export_folder, ignore_errors=True)
    return results


LINES = [
    ('idle window (the floor)', 'idle'),
    ('"New Word" from the list (a floor)', 'list new word'),
    ('Practice Missed Words (Ctrl+M)', 'practice on'),
    ('"New Word" in practice (then Ctrl+N)', 'practice new word'),
    ('opening Progress (Ctrl+R)', 'open progress'),
    ('an answer recorded while Progress is open', 'answer with progress open'),
    ('Export... (from the file dialog\'s Return)', 'export'),
]
GOAL_MS = 50


def report(results, answers=ANSWERS):
    print()
    print(f'Longest stall of the window over a record of {answers:,} answers: '
          f'{len(results)} runs')
    if not results:
        print('  no run succeeded')
        return
    widths = [46, 10, 22, 6, 5]

    def row(cells):
        return '  '.join(str(c).ljust(w) if i == 0 else str(c).rjust(w)
                         for i, (c, w) in enumerate(zip(cells, widths)))

    print(row(['longest ping round trip, ms', 'median', 'each run', 'goal', 'met']))
    print('-' * 97)
    for title, key in LINES:
        values = [r[key] for r in results if r.get(key) is not None]
        if not values:
            continue
        median = statistics.median(values)
        each = ' '.join(f'{v:.0f}' for v in values)
        floor = key in ('idle', 'list new word')
        goal = '' if floor else f'{GOAL_MS}'
        met = '' if floor else ('yes' if median < GOAL_MS else 'NO')
        print(row([title, f'{median:.0f}', each, goal, met]))


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('build', help='the build folder with the vorbly program')
    parser.add_argument('--record-runs', type=int, default=5)
    parser.add_argument('--answers', type=int, default=ANSWERS)
    args = parser.parse_args()
    workdir = tempfile.mkdtemp(prefix='vorbly-record-')
    try:
        results = record_stalls(args.build, args.record_runs, workdir, args.answers)
    finally:
        shutil.rmtree(workdir, ignore_errors=True)
    report(results, args.answers)
    return 0


if __name__ == '__main__':
    sys.exit(main())
