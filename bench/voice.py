#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Time to voice: from a key press to the first sound the game plays, black-box.

Everything runs in servers started here and stopped at the end: an X server (Xvfb), a
session bus, a PulseAudio server with a null sink, and for the speechd runs a
speech-dispatcher. The null sink's monitor is recorded with parec into a pipe read here;
each chunk's arrival is stamped with the monotonic clock, and the lowest (arrival - samples
so far / rate) over the recording is the moment its first sample was rendered, which puts
every sample on the same clock as the key presses. Keys are sent through XTEST (the request
xdotool sends) on our own X connection, the clock read right before the request goes out.

The onset is the end of the first 20 ms window (sliding by 1 ms, starting after the key
press) whose RMS is above -46 dBFS: the moment 20 ms of audible sound have been played.
The floor is the same onset for a WAV played with paplay, counted from the command's start.

While the game works on a key, the window is pinged every 10 ms with _NET_WM_PING: a Qt
program answers it from its main event loop only, so the longest round trip is the longest
time the window could not have answered input.
"""
import argparse
import math
import os
import select
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import time
import wave

from Xlib import X, XK, protocol
from Xlib.ext import xtest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from run import XServer  # noqa: E402

RATE = 16000
WINDOW = RATE // 50  # 20 ms
HOP = RATE // 1000  # 1 ms
LOUD = 10 ** (-46 / 20) * 32768
WORD = 'elephant'
WRONG = 'elefant'
# The one word of the list for a run in another language, and a wrong spelling of it: plain
# letters, which the key presses can type on any keyboard map.
LANGUAGE_WORDS = {
    'en-GB': ('colour', 'culour'),
    'de': ('hund', 'hunt'),
    'fr': ('maison', 'meson'),
    'es': ('casa', 'caza'),
    'it': ('libro', 'lipro'),
    'pt': ('livro', 'lifro'),
    'nl': ('huis', 'huys'),
}
PING_MS = 10
SINK = 'bench_sink'
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOUNDS = {'try again': os.path.join(ROOT, 'resources', 'TryAgain.wav'),
          'applause': os.path.join(ROOT, 'resources', 'APPLAUSE LOOP.wav')}


class BenchError(RuntimeError):
    pass


def wait_until(predicate, seconds, what):
    deadline = time.monotonic() + seconds
    while not predicate():
        if time.monotonic() > deadline:
            raise BenchError(f'{what}: not within {seconds:g} s')
        time.sleep(0.02)


def stop_process(process, sig=signal.SIGTERM, seconds=5):
    if process.poll() is None:
        process.send_signal(sig)
        try:
            process.wait(seconds)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def pid_alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    # A zombie is gone for our purpose.
    try:
        with open(f'/proc/{pid}/stat') as stat:
            return stat.read().rsplit(')', 1)[1].split()[0] != 'Z'
    except OSError:
        return False


class Servers:
    """The session bus, the sound server and (on request) speech-dispatcher."""

    def __init__(self, workdir, xserver):
        # Short: a PulseAudio socket path over 108 bytes silently stops the server.
        self.runtime = tempfile.mkdtemp(prefix='rt-', dir='/tmp')
        os.chmod(self.runtime, 0o700)
        self.home = os.path.join(workdir, 'home')
        os.makedirs(self.home, exist_ok=True)
        self.env = {key: value for key, value in os.environ.items()
                    if not key.startswith(('DBUS_', 'PULSE_', 'SPEECHD_'))}
        self.env.update(XDG_RUNTIME_DIR=self.runtime, HOME=self.home, LANG='C.UTF-8',
                        DISPLAY=xserver.name, QT_QPA_PLATFORM='xcb')
        self.env.pop('LC_ALL', None)
        self.workdir = workdir
        self.processes = []
        self.speechd = None
        try:
            self._start()
        except BaseException:
            self.stop()
            raise

    def _start(self):
        bus = subprocess.Popen(['dbus-daemon', '--session', '--nofork', '--print-address=1'],
                               env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                               text=True)
        self.processes.append(bus)
        if not select.select([bus.stdout], [], [], 10)[0]:
            raise BenchError('the session bus did not start')
        self.env['DBUS_SESSION_BUS_ADDRESS'] = bus.stdout.readline().strip()

        log = open(os.path.join(self.workdir, 'pulse.log'), 'w')
        self.processes.append(subprocess.Popen(
            ['pulseaudio', '--daemonize=no', '--exit-idle-time=-1', '-n',
             '--load=module-native-protocol-unix',
             f'--load=module-null-sink sink_name={SINK}', '--log-target=stderr'],
            env=self.env, stdout=log, stderr=subprocess.STDOUT))

        def pulse_up():
            return subprocess.run(['pactl', 'info'], env=self.env, stdout=subprocess.DEVNULL, 
                                  stderr=subprocess.DEVNULL, timeout=5).returncode == 0
        wait_until(pulse_up, 10, 'PulseAudio')
        subprocess.run(['pactl', 'set-default-sink', SINK], env=self.env, check=True,
                       timeout=5, stdout=subprocess.DEVNULL)

    def speechd_pid(self):
        try:
            with open(os.path.join(self.runtime, 'speech-dispatcher', 'pid',
                                   'speech-dispatcher.pid')) as f:
                return int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            return None

    def start_speechd(self):
        """A speech-dispatcher that runs before the game starts, as on a desktop."""
        self.stop_speechd()
        self.speechd = subprocess.Popen(['speech-dispatcher', '--run-single', '--timeout', '0'],
                                        env=self.env, stdout=subprocess.DEVNULL, 
                                        stderr=subprocess.DEVNULL)
        socket = os.path.join(self.runtime, 'speech-dispatcher', 'speechd.sock')
        wait_until(lambda: os.path.exists(socket), 10, 'speech-dispatcher')

    def stop_speechd(self):
        """Stops the one started above, and one the game's speech plugin spawned."""
        if self.speechd:
            stop_process(self.speechd)
            self.speechd = None
        pid = self.speechd_pid()
        if pid and pid_alive(pid):
            os.kill(pid, signal.SIGTERM)
            try:
                wait_until(lambda: not pid_alive(pid), 5, 'speech-dispatcher to stop')
            except BenchError:
                os.kill(pid, signal.SIGKILL)

    def stop(self):
        self.stop_speechd()
        for process in reversed(self.processes):
            stop_process(process)
        self.processes = []
        shutil.rmtree(self.runtime, ignore_errors=True)


class Recording:
    """The null sink's monitor, in memory, with each sample's time on the monotonic clock."""

    def __init__(self, env):
        self.process = subprocess.Popen(
            ['parec', '--latency-msec=20', '-d', f'{SINK}.monitor', f'--rate={RATE}',
             '--channels=1', '--format=s16le', '--raw'],
            env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.data = bytearray()
        self.start = math.inf
        self.lock = threading.Lock()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        wait_until(lambda: self.samples() > RATE // 10, 10, 'the recording')

    def _read(self):
        fd = self.process.stdout.fileno()
        while True:
            chunk = os.read(fd, 65536)
            arrived = time.monotonic()
            if not chunk:
                return
            with self.lock:
                self.data += chunk
                # A sample cannot arrive before it was rendered: the least of these is the
                # closest bound on when the first one was.
                self.start = min(self.start, arrived - (len(self.data) // 2) / RATE)

    def samples(self):
        with self.lock:
            return len(self.data) // 2

    def index_at(self, moment):
        with self.lock:
            return max(0, int(round((moment - self.start) * RATE)))

    def time_at(self, index):
        with self.lock:
            return self.start + index / RATE

    def _energies(self, begin):
        """Sums of squares of 1 ms blocks from `begin`, as far as recorded."""
        with self.lock:
            end = len(self.data) // 2
            view = memoryview(self.data)[begin * 2:end * 2].cast('h')
            values = view.tolist()
            view.release()
        return [sum(x * x for x in values[i:i + HOP])
                for i in range(0, len(values) - HOP + 1, HOP)]

    def onset_after(self, begin):
        """Sample index where the first loud 20 ms window after `begin` ends, or None."""
        blocks = self._energies(begin)
        per_window = WINDOW // HOP
        limit = LOUD * LOUD * WINDOW
        total = sum(blocks[:per_window])
        for i in range(per_window, len(blocks) + 1):
            if total > limit:
                return begin + i * HOP
            if i < len(blocks):
                total += blocks[i] - blocks[i - per_window]
        return None

    def quiet_since(self, begin, seconds):
        """True once the recording after `begin` ends in `seconds` of silence."""
        blocks = self._energies(begin)
        need = int(seconds * 1000)
        if len(blocks) < need:
            return False
        per_window = WINDOW // HOP
        limit = LOUD * LOUD * WINDOW
        tail = blocks[-need:]
        return all(sum(tail[i:i + per_window]) <= limit
                   for i in range(0, len(tail) - per_window + 1, per_window // 2))

    def stop(self):
        stop_process(self.process, signal.SIGINT)
        self.reader.join(5)


class Player:
    """One running game, driven over XTEST and pinged over WM_PROTOCOLS."""

    def __init__(self, xserver, command, env):
        self.xserver = xserver
        d = self.d = xserver.display
        while d.pending_events():
            d.next_event()
        self.process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, 
                                        stderr=subprocess.DEVNULL)
        self.window = None
        deadline = time.monotonic() + 30
        while self.window is None:
            if not select.select([d], [], [], max(0.0, deadline - time.monotonic()))[0]:
                self.stop()
                raise BenchError('no main window within 30 s')
            for _ in range(max(d.pending_events(), 1)):
                event = d.next_event()
                if event.type == X.MapNotify:
                    try:
                        name = event.window.get_wm_name()
                    except Exception:
                        name = None
                    if name == 'Vorbly':
                        self.window = event.window
                        break
        self.wm_protocols = d.intern_atom('WM_PROTOCOLS')
        self.ping_atom = d.intern_atom('_NET_WM_PING')
        # Qt sends the answer to the root window for StructureNotify listeners.
        xserver.root.change_attributes(
            event_mask=X.SubstructureNotifyMask | X.StructureNotifyMask)
        self.sequence = 0
        self.sent = {}
        self.answered = {}
        # Focused as a window manager focuses a new window.
        self.window.set_input_focus(X.RevertToParent, X.CurrentTime)
        d.flush()

    def keycode(self, name):
        return self.d.keysym_to_keycode(XK.string_to_keysym(name))

    def key(self, name, ctrl=False):
        """Presses and releases a key; returns the clock right before the press went out."""
        control = self.keycode('Control_L')
        code = self.keycode(name)
        if ctrl:
            xtest.fake_input(self.d, X.KeyPress, control)
            self.d.flush()
        moment = time.monotonic()
        xtest.fake_input(self.d, X.KeyPress, code)
        self.d.flush()
        xtest.fake_input(self.d, X.KeyRelease, code)
        if ctrl:
            xtest.fake_input(self.d, X.KeyRelease, control)
        self.d.flush()
        return moment

    def type(self, text):
        for letter in text:
            self.key(letter)
            self.pump(0.02)

    def ping(self):
        self.sequence += 1
        event = protocol.event.ClientMessage(
            window=self.window, client_type=self.wm_protocols,
            data=(32, [self.ping_atom, self.sequence, self.window.id, 0, 0]))
        self.sent[self.sequence] = time.monotonic()
        self.window.send_event(event, event_mask=X.NoEventMask)
        self.d.flush()

    def pump(self, seconds, pinging=False):
        """Reads X events for `seconds`, sending a ping every 10 ms when asked."""
        d = self.d
        end = time.monotonic() + seconds
        next_ping = time.monotonic()
        while True:
            now = time.monotonic()
            if pinging and now >= next_ping:
                self.ping()
                next_ping = now + PING_MS / 1000
            if now >= end:
                return
            wake = min(end, next_ping) if pinging else end
            if select.select([d], [], [], max(0.0, wake - now))[0] or d.pending_events():
                for _ in range(max(d.pending_events(), 1)):
                    event = d.next_event()
                    if (event.type == X.ClientMessage and event.client_type == self.wm_protocols
                            and event.data[1][0] == self.ping_atom):
                        self.answered.setdefault(event.data[1][1], time.monotonic())

    def longest_stall(self, since):
        """The longest ping round trip, in ms, of the pings sent from `since` on; a ping
        never answered counts up to now."""
        now = time.monotonic()
        trips = [self.answered.get(n, now) - sent for n, sent in self.sent.items()
                 if sent >= since]
        return max(trips) * 1000 if trips else None

    def alive(self):
        return self.process.poll() is None

    def stop(self):
        stop_process(self.process, signal.SIGKILL)


def measure(player, recording, press, what, timeout=10.0, quiet=0.5):
    """Runs `press` (which returns the key's moment) and returns (ms to the onset, longest
    stall in ms); waits until the sound has ended so that the next measure starts quiet."""
    moment = press()
    begin = recording.index_at(moment)
    deadline = moment + timeout
    onset = None
    while onset is None:
        player.pump(0.05, pinging=True)
        onset = recording.onset_after(begin)
        if onset is None and time.monotonic() > deadline:
            raise BenchError(f'{what}: nothing heard within {timeout:g} s')
        if not player.alive():
            raise BenchError(f'{what}: the game ended')
    # Pinged on for a moment after the onset: speaking goes on after the first sound.
    player.pump(0.2, pinging=True)
    stall = player.longest_stall(moment)
    player.sent.clear()
    player.answered.clear()
    while not recording.quiet_since(onset, quiet):
        player.pump(0.05)
        if time.monotonic() > deadline + 10:
            raise BenchError(f'{what}: the sound did not end')
    return (recording.time_at(onset) - moment) * 1000, stall


def idle_stall(player, seconds=0.3):
    start = time.monotonic()
    player.pump(seconds, pinging=True)
    stall = player.longest_stall(start)
    player.sent.clear()
    player.answered.clear()
    return stall


def floor(servers, wav, recording):
    """ms from paplay's start to the onset of `wav` on the same sink."""
    moment = time.monotonic()
    process = subprocess.Popen(['paplay', wav], env=servers.env, stdout=subprocess.DEVNULL, 
                               stderr=subprocess.DEVNULL)
    begin = recording.index_at(moment)
    try:
        deadline = moment + 10
        onset = None
        while onset is None:
            time.sleep(0.02)
            onset = recording.onset_after(begin)
            if onset is None and time.monotonic() > deadline:
                raise BenchError(f'paplay {wav}: nothing heard within 10 s')
        process.wait(10)
        wait_until(lambda: recording.quiet_since(onset, 0.3), 10, f'paplay {wav} to end')
    finally:
        stop_process(process)
    return (recording.time_at(onset) - moment) * 1000


def make_tone(path):
    """0.3 s of 1 kHz at -12 dBFS with an instant start: the plainest floor."""
    with wave.open(path, 'wb') as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        amplitude = 32768 * 10 ** (-12 / 20)
        out.writeframes(b''.join(
            struct.pack('<h', int(amplitude * math.sin(2 * math.pi * 1000 * i / RATE)))
            for i in range(int(RATE * 0.3))))


def one_run(xserver, servers, vorbly, config, engine, files, word=WORD, wrong=WRONG):
    """One game from its start: every figure of one run, with the floors taken in between."""
    figures = {}
    env = dict(servers.env, XDG_CONFIG_HOME=config, VORBLY_SPEECH_ENGINE=engine)
    recording = Recording(servers.env)
    player = None
    try:
        figures['floor tone'] = floor(servers, files['tone'], recording)
        figures['floor try again'] = floor(servers, SOUNDS['try again'], recording)
        player = Player(xserver, [vorbly], env)
        figures['first word'], figures['stall first word'] = measure(
            player, recording, lambda: player.key('n', ctrl=True), 'the first word', 15)
        figures['stall idle'] = idle_stall(player)
        figures['new word'], figures['stall new word'] = measure(
            player, recording, lambda: player.key('n', ctrl=True), '"New Word"')
        figures['say again'], figures['stall say again'] = measure(
            player, recording, lambda: player.key('a', ctrl=True), '"Say It Again"')
        player.type(word)
        figures['applause'], figures['stall applause'] = measure(
            player, recording, lambda: player.key('Return'), 'the applause')
        figures['floor applause'] = floor(servers, SOUNDS['applause'], recording)
        measure(player, recording, lambda: player.key('n', ctrl=True), '"New Word"')
        player.type(wrong)
        figures['try again'], figures['stall try again'] = measure(
            player, recording, lambda: player.key('Return'), '"try again"', quiet=1.0)
    finally:
        if player:
            player.stop()
        recording.stop()
    return figures


# name: (engine, speech-dispatcher started first, the list's language)
ENGINES = {
    'flite': ('flite', False, None),
    'speechd': ('speechd', True, None),
    'speechd-cold': ('speechd', False, None),
}
ENGINE_TITLES = {
    'flite': 'VORBLY_SPEECH_ENGINE=flite',
    'speechd': 'VORBLY_SPEECH_ENGINE=speechd, speech-dispatcher running',
    'speechd-cold': 'VORBLY_SPEECH_ENGINE=speechd, speech-dispatcher not running',
}
# A list in each other language, no engine named: the voice the language chooses.
for _language in LANGUAGE_WORDS:
    ENGINES[_language] = ('', False, _language)
    ENGINE_TITLES[_language] = f'a list in {_language}, the voice its language chooses'


def write_list(config, word, language):
    """The one-word list, and the index that gives it its language (none: en-US)."""
    folder = os.path.join(config, 'vorbly')
    with open(os.path.join(folder, 'vorblydictionary.txt'), 'w') as f:
        f.write(word + '\n')
    index = os.path.join(folder, 'vorblylists.txt')
    if language is None:
        if os.path.exists(index):
            os.remove(index)
        return
    with open(index, 'w') as f:
        f.write('vorbly word lists 1\ncurrent\tvorblydictionary.txt\n'
                f'list\tvorblydictionary.txt\t{language}\tMy words\n')


def time_to_voice(build, runs, engines, workdir, log=sys.stderr):
    vorbly = os.path.join(build, 'vorbly')
    config = os.path.join(workdir, 'voice-config')
    os.makedirs(os.path.join(config, 'vorbly'), exist_ok=True)
    files = {'tone': os.path.join(workdir, 'tone.wav')}
    make_tone(files['tone'])

    results = {}
    xserver = XServer(workdir)
    try:
        servers = Servers(workdir, xserver)
        try:
            for name in engines:
                engine, daemon_first, language = ENGINES[name]
                word, wrong = LANGUAGE_WORDS.get(language, (WORD, WRONG))
                if engine == 'speechd' and not shutil.which('speech-dispatcher'):
                    print(f'{name}: speech-dispatcher is not installed, skipped', file=log)
                    continue
                rows = []
                for run in range(runs):
                    print(f'time to voice, {name}: run {run + 1} of {runs}', file=log)
                    # One word, so the word is known; every level, applause on.
                    write_list(config, word, language)
                    with open(os.path.join(config, 'vorbly', 'vorbly.txt'), 'w') as f:
                        f.write('Mixed\nTrue\n20\n50\n')
                    servers.stop_speechd()
                    if daemon_first:
                        servers.start_speechd()
                        # Settled, as a desktop's daemon is when a program starts.
                        time.sleep(1.0)
                    try:
                        rows.append(one_run(xserver, servers, vorbly, config, engine, files,
                                            word, wrong))
                    except BenchError as error:
                        print(f'  run {run + 1} failed: {error}', file=log)
                servers.stop_speechd()
                results[name] = rows
        finally:
            servers.stop()
    finally:
        xserver.stop()
    return results


def fmt(values):
    """Median and spread (min-max) of a list of ms."""
    values = [v for v in values if v is not None]
    if not values:
        return '-', None
    median = statistics.median(values)
    return f'{median:.0f} ({min(values):.0f}-{max(values):.0f})', median


LINES = [
    # title, key, floor key, goal as (kind, value)
    ('first "New Word", pressed as soon as the window shows', 'first word', 'floor try again',
     ('ms', 300)),
    ('"New Word", speech warm', 'new word', 'floor try again', ('ratio', 1.5)),
    ('"Say It Again"', 'say again', 'floor try again', ('ratio', 1.5)),
    ('applause after a right answer (from Return)', 'applause', 'floor applause', ('ratio', 1.5)),
    ('"try again" after a wrong one (from Return)', 'try again', 'floor try again',
     ('ratio', 1.5)),
]
STALLS = [('idle, for comparison', 'stall idle'), ('first "New Word"', 'stall first word'),
          ('"New Word", warm', 'stall new word'), ('"Say It Again"', 'stall say again'),
          ('applause', 'stall applause'), ('"try again"', 'stall try again')]


def report(results):
    widths = [54, 16, 16, 6, 9, 5]

    def row(cells):
        return '  '.join(str(c).ljust(w) if i == 0 else str(c).rjust(w)
                         for i, (c, w) in enumerate(zip(cells, widths)))

    for name, rows in results.items():
        print()
        print(f'Time to voice, {ENGINE_TITLES[name]}: {len(rows)} games')
        if not rows:
            print('  no run succeeded')
            continue
        print(row(['key press to onset, ms: median (min-max)', 'ours', 'floor', 'ratio',
                   'goal', 'met']))
        print('-' * 115)
        for title, key, floor_key, (kind, goal) in LINES:
            ours, ours_median = fmt([r.get(key) for r in rows])
            fl, floor_median = fmt([r.get(floor_key) for r in rows])
            if ours_median is None or not floor_median:
                continue
            ratio = ours_median / floor_median
            met = ours_median <= goal if kind == 'ms' else ratio <= goal
            print(row([title, ours, fl, f'{ratio:.2f}',
                       f'{goal} ms' if kind == 'ms' else f'{goal}x', 'yes' if met else 'NO']))
        tone, _ = fmt([r.get('floor tone') for r in rows])
        print(row(['paplay of a 1 kHz tone (playback alone)', '', tone]))
        print(row(['longest event-loop stall (ping round trip), ms', 'ours']))
        for title, key in STALLS:
            print(row(['  ' + title, fmt([r.get(key) for r in rows])[0]]))
    print()
    print('floors: paplay of the game\'s own WAV on the same sink, from the command\'s start;')
    print('the spoken words are set against the spoken "try again" file.')


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('build', help='the build folder with the vorbly program')
    parser.add_argument('--voice-runs', type=int, default=7, help='games per speech engine')
    parser.add_argument('--engines', default=','.join(ENGINES),
                        help='comma-separated, of: ' + ', '.join(ENGINES))
    args = parser.parse_args()
    engines = args.engines.split(',')
    unknown = [name for name in engines if name not in ENGINES]
    if unknown:
        parser.error('unknown engine: ' + ', '.join(unknown))
    workdir = tempfile.mkdtemp(prefix='vorbly-voice-')
    try:
        results = time_to_voice(args.build, args.voice_runs, engines, workdir)
    finally:
        shutil.rmtree(workdir, ignore_errors=True)
    report(results)
    return 0


if __name__ == '__main__':
    sys.exit(main())
