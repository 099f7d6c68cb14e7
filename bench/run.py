#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs every benchmark next to its floor and prints the table.

Start-up is timed in a private X server (Xvfb) from the launch to the moment the X server
maps the window, watched through X events; memory is read from /proc at that moment and
again when the program has sat idle. The in-process operations run in bench/vorbly_bench
(Google Benchmark, medians of repetitions interleaved with their floors). The time from a
key press to the sound it plays is measured by bench/voice.py, in a sound server of its own,
and the longest the window cannot take input over a 200,000-answer record by bench/record.py.
The class window's queries on a school's server, under a class at work and over a million
answers, are timed by bench/school.py.
"""
import argparse
import json
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display


def proc_status(pid):
    values = {}
    with open(f'/proc/{pid}/status') as status:
        for line in status:
            key, _, value = line.partition(':')
            if key in ('VmHWM', 'VmRSS'):
                values[key] = int(value.split()[0]) / 1024.0
    return values


class XServer:
    def __init__(self, workdir):
        for n in range(90, 141):
            if os.path.exists(f'/tmp/.X11-unix/X{n}') or os.path.exists(f'/tmp/.X{n}-lock'):
                continue
            self.name = f':{n}'
            self.log = open(os.path.join(workdir, 'xvfb.log'), 'w')
            self.process = subprocess.Popen(
                ['Xvfb', self.name, '-screen', '0', '1024x768x24', '-nolisten', 'tcp'],
                stdout=self.log, stderr=subprocess.STDOUT)
            deadline = time.monotonic() + 10
            while time.monotonic() < deadline:
                try:
                    self.display = display.Display(self.name)
                    break
                except Exception:
                    time.sleep(0.05)
            else:
                self.stop()
                sys.exit(f'Xvfb did not start on {self.name}')
            self.root = self.display.screen().root
            self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
            self.display.sync()
            return
        sys.exit('no free X display')

    def stop(self):
        self.process.terminate()
        self.process.wait()

    def launch(self, command, title, env, idle_seconds=0.0):
        """Milliseconds from launch to the window titled `title` mapped, and memory."""
        d = self.display
        while d.pending_events():
            d.next_event()
        start = time.perf_counter()
        process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        mapped = None
        try:
            deadline = start + 30
            while mapped is None:
                if not select.select([d], [], [], max(0.0, deadline - time.perf_counter()))[0]:
                    raise RuntimeError(f'{command[0]}: no window "{title}" within 30 s')
                for _ in range(max(d.pending_events(), 1)):
                    event = d.next_event()
                    if event.type != X.MapNotify:
                        continue
                    now = time.perf_counter()
                    try:
                        name = event.window.get_wm_name()
                    except Exception:
                        name = None
                    if name == title:
                        mapped = (now - start) * 1000.0
                        window = event.window
                        break
            at_map = proc_status(process.pid)
            idle = None
            if idle_seconds:
                # Focused as a window manager would: the window is then in use, and the game
                # starts its speech engine.
                window.set_input_focus(X.RevertToParent, X.CurrentTime)
                d.sync()
                time.sleep(idle_seconds)
                idle = proc_status(process.pid)
        finally:
            process.send_signal(signal.SIGKILL)
            process.wait()
        return mapped, at_map, idle


def startup(build, xserver, files, runs, memory_runs, idle_seconds, workdir):
    vorbly = os.path.join(build, 'vorbly')
    bare = os.path.join(build, 'bench', 'bench_bare_window')
    base_env = dict(os.environ, DISPLAY=xserver.name, QT_QPA_PLATFORM='xcb',
                    VORBLY_SPEECH_ENGINE='flite')
    base_env.pop('DBUS_SESSION_BUS_ADDRESS', None)
    # The interface in English, whatever the desktop's language; one line below in German,
    # whose translations (the program's and Qt's own) the start then loads.
    base_env['LANGUAGE'] = 'en'
    runtime = tempfile.mkdtemp(prefix='rt-', dir='/tmp')
    os.chmod(runtime, 0o700)
    base_env['XDG_RUNTIME_DIR'] = runtime

    # The bare window again, linked against the Qt libraries the game links: the part of
    # the start that loading those libraries costs.
    linked = os.path.join(build, 'bench', 'bench_bare_window_linked')
    variants = [('bare', [bare], 'Bare', None, {}),
                ('bare + libraries', [linked], 'Bare', None, {})]
    for label, name in (('default set', None), ('saved default set', '60k'), ('47k', '47k'),
                        ('10k', '10k'), ('100k', '100k'), ('1M', '1M')):
        config = os.path.join(workdir, 'config-' + (name or 'default'))
        os.makedirs(os.path.join(config, 'vorbly'), exist_ok=True)
        if name:
            shutil.copy(files[name], os.path.join(config, 'vorbly', 'vorblydictionary.txt'))
        variants.append((label, [vorbly], 'Vorbly', config, {}))
    variants.append(('default set, German interface', [vorbly], 'Vorbly',
                     os.path.join(workdir, 'config-default'), {'LANGUAGE': 'de'}))

    def env_of(config, extra_env):
        env = dict(base_env, **extra_env)
        env['XDG_CONFIG_HOME'] = config or os.path.join(workdir, 'config-bare')
        return env

    # One launch of each first, not counted: it writes the settings file and warms caches.
    for _, command, title, config, extra_env in variants:
        xserver.launch(command, title, env_of(config, extra_env))
    times = {label: [] for label, *_ in variants}
    for _ in range(runs):
        for label, command, title, config, extra_env in variants:
            times[label].append(xserver.launch(command, title, env_of(config, extra_env))[0])
    memory = {label: [] for label in ('bare', 'default set')}
    for _ in range(memory_runs):
        for label, command, title, config, extra_env in variants:
            if label in memory:
                _, at_map, idle = xserver.launch(command, title, env_of(config, extra_env),
                                                 idle_seconds)
                memory[label].append((at_map, idle))
    shutil.rmtree(runtime, ignore_errors=True)
    medians = {label: statistics.median(values) for label, values in times.items()}
    memory_medians = {
        label: {'peak at map': statistics.median(m[0]['VmHWM'] for m in values),
                'peak after idle': statistics.median(m[1]['VmHWM'] for m in values),
                'idle': statistics.median(m[1]['VmRSS'] for m in values)}
        for label, values in memory.items()}
    return medians, memory_medians


def in_process(build, repetitions, min_time, workdir, benchmark_filter):
    """Medians by (operation, words) and side. Each word list runs in a process of its own,
    so that a million-word run does not leave the heap of a smaller one to the kernel."""
    if benchmark_filter:
        groups = [benchmark_filter]
    else:
        groups = [f'^[a-z]+/{words}/' for words in ('47k', '60k', '10k', '100k', '1M')]
        groups.append('^pick')
    results = {}
    for number, group in enumerate(groups):
        out = os.path.join(workdir, f'bench-{number}.json')
        command = [os.path.join(build, 'bench', 'vorbly_bench'),
                   f'--benchmark_filter={group}',
                   f'--benchmark_repetitions={repetitions}',
                   '--benchmark_enable_random_interleaving=true',
                   '--benchmark_report_aggregates_only=true',
                   f'--benchmark_min_time={min_time}',
                   f'--benchmark_out={out}', '--benchmark_out_format=json']
        env = dict(os.environ, QT_QPA_PLATFORM='offscreen')
        subprocess.run(command, env=env, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        with open(out) as f:
            report = json.load(f)
        for entry in report['benchmarks']:
            if entry.get('aggregate_name') != 'median':
                continue
            # Google Benchmark adds "/repeats:N", "/iterations:N" and "/manual_time".
            parts = [part for part in entry['run_name'].split('/')
                     if not part.startswith(('repeats:', 'iterations:', 'manual_time'))]
            operation, words, side = '/'.join(parts).rsplit('/', 2)
            unit = {'ns': 1e-6, 'us': 1e-3, 'ms': 1.0, 's': 1e3}[entry['time_unit']]
            results.setdefault((operation, words), {})[side] = {
                'ms': entry['real_time'] * unit,
                'draws': entry.get('draws'), 'heap': entry.get('heap_MiB')}
    return results


def write_word_files(build, workdir):
    folder = os.path.join(workdir, 'words')
    os.makedirs(folder, exist_ok=True)
    subprocess.run([os.path.join(build, 'bench', 'vorbly_bench'), '--write-word-files', folder],
                   env=dict(os.environ, QT_QPA_PLATFORM='offscreen'), check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return {name[:-4]: os.path.join(folder, name) for name in os.listdir(folder)}


def fmt_ms(ms):
    if ms >= 100:
        return f'{ms:.0f} ms'
    if ms >= 1:
        return f'{ms:.2f} ms'
    if ms >= 0.001:
        return f'{ms * 1000:.2f} us'
    return f'{ms * 1e6:.1f} ns'


OPERATIONS = [
    ('load', 'load the dictionary file', 'read + split', 2.0),
    ('import', '"Load File": import a word file', 'read + split', 2.0),
    ('add', '"Add Word": ordered insert + atomic save', 'QSaveFile write', 2.0),
    ('edit', '"Edit": keep the words of 7+ letters', 'remove_if', 2.0),
    ('delete', '"Delete Selected Word"', 'one erase', 2.0),
    ('open', 'open the Word Maintenance window', 'model + view', 1.5),
]
SETS = [('47k', '47,555'), ('60k', '60,681 *')]
SCALING = ['10k', '100k', '1M']


def row(cells, widths):
    return '  '.join(str(c).ljust(w) if i == 0 else str(c).rjust(w)
                     for i, (c, w) in enumerate(zip(cells, widths)))


def ratio(ours, floor):
    return f'{ours / floor:.2f}' if floor else ''


def report(args, startup_times, memory, results):
    print()
    if startup_times:
        bare = startup_times['bare']
        widths = [58, 10, 10, 6, 5]
        print(row(['Start-up: launch to the window mapped (Xvfb)', 'ours', 'floor', 'ratio',
                   'goal'], widths))
        print('-' * 97)
        lines = [('default set, no dictionary file yet', 'default set', '1.3'),
                 ('the default set saved as the dictionary file', 'saved default set', ''),
                 ('default set, the interface in German', 'default set, German interface', ''),
                 ('a 47,555-word dictionary file', '47k', ''),
                 ('floor: the bare window linked with the game\'s Qt libraries',
                  'bare + libraries', '')]
        for title, key, goal in lines:
            print(row([title, fmt_ms(startup_times[key]), fmt_ms(bare),
                       ratio(startup_times[key], bare), goal], widths))
        mb, mo = memory['bare'], memory['default set']
        print(row(['memory, default set', 'ours', 'floor', 'diff', 'goal'], widths))
        print(row(['  peak (VmHWM) from launch to mapped', f"{mo['peak at map']:.1f} MiB",
                   f"{mb['peak at map']:.1f} MiB", f"+{mo['peak at map'] - mb['peak at map']:.1f}",
                   '+15'], widths))
        print(row([f'  resident {args.idle_seconds:g} s after focus (speech engine loaded)',
                   f"{mo['idle']:.1f} MiB", f"{mb['idle']:.1f} MiB",
                   f"+{mo['idle'] - mb['idle']:.1f}", ''], widths))
        print()

    if any(key[0] in dict((o[0], o) for o in OPERATIONS) for key in results):
        widths = [40, 9, 10, 10, 6, 5, 10, 6]
        print(row(['Word list', 'words', 'ours', 'floor', 'ratio', 'goal', 'Qt floor',
                   'ratio'], widths) + '  heap kept')
        print('-' * 120)
        for key, title, floor, goal in OPERATIONS:
            for words, label in SETS:
                r = results.get((key, words))
                if not r or 'ours' not in r or 'floor' not in r:
                    continue
                ours, fl, qt = r['ours'], r['floor'], r.get('qtfloor')
                heap = ''
                if ours.get('heap') is not None and fl.get('heap') is not None:
                    heap = f"  {ours['heap']:.1f} vs {fl['heap']:.1f} MiB"
                print(row([title, label, fmt_ms(ours['ms']), fmt_ms(fl['ms']),
                           ratio(ours['ms'], fl['ms']), f'{goal:g}',
                           fmt_ms(qt['ms']) if qt else '', ratio(ours['ms'], qt['ms']) if qt else ''],
                          widths) + heap)
        print('floors: ' + '; '.join(f'{title.split(":")[0]}: {floor}'
                                     for _, title, floor, _ in OPERATIONS))
        print('* the default set, which a saved dictionary file that nobody changed holds.')
        print('Qt floor: the same change made through a QStringListModel in a shown QListView,')
        print('until the view has caught up; ours includes that catching up too.')
        print()

    picks = [(words, r) for (key, words), r in results.items()
             if key == 'pick' and 'ours' in r and 'floor' in r]
    if picks:
        widths = [52, 10, 10, 8, 7]
        print(row(['"New Word" pick (floor: one uniform draw)', 'ours', 'floor', 'ratio',
                   'draws'], widths))
        print('-' * 97)
        level_order = ['Easy', 'Medium', 'Hard', 'Hardest', 'Mixed']

        def pick_order(item):
            words = item[0]
            names = words.replace(',', ' ').split()
            level = next((i for i, name in enumerate(level_order) if name in names), 9)
            return (not words.startswith('default'), 'first' in words, level)

        for words, r in sorted(picks, key=pick_order):
            print(row([words, fmt_ms(r['ours']['ms']), fmt_ms(r['floor']['ms']),
                       f"{r['ours']['ms'] / r['floor']['ms']:.0f}",
                       f"{r['ours']['draws']:.1f}"], widths))
        print('goal: under 20 draws on average')
        print()

    widths = [40] + [22] * len(SCALING)
    print(row(['Scaling (ours, and the ratio to the floor)'] + SCALING, widths))
    print('-' * 110)
    if startup_times:
        cells = [f"{fmt_ms(startup_times[n])} ({startup_times[n] / startup_times['bare']:.2f})"
                 for n in SCALING]
        print(row(['start-up with a dictionary file'] + cells, widths))
    for key, title in [(o[0], o[1]) for o in OPERATIONS] + [
            ('pick-rare-easy', 'pick, Easy, 1 word in 10,000'),
            ('pick-rare-easy-first', '  the first pick after a change')]:
        cells = []
        for n in SCALING:
            r = results.get((key, n))
            if not r or 'ours' not in r:
                cells.append('-')
                continue
            extra = (f" {r['ours']['draws']:.0f} draws" if key.startswith('pick')
                     else f" ({r['ours']['ms'] / r['floor']['ms']:.2f})")
            cells.append(fmt_ms(r['ours']['ms']) + extra)
        print(row([title.split(':')[0].split(' (')[0]] + cells, widths))


def main():
    # Here: the modules import each other.
    import record
    import school
    import voice

    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('build', help='the Release build folder')
    parser.add_argument('--runs', type=int, default=21, help='launches per start-up line')
    parser.add_argument('--memory-runs', type=int, default=5)
    parser.add_argument('--idle-seconds', type=float, default=3.0)
    parser.add_argument('--repetitions', type=int, default=5)
    parser.add_argument('--min-time', type=float, default=0.1)
    parser.add_argument('--filter', default='', help='in-process benchmarks to run (regex)')
    parser.add_argument('--skip-startup', action='store_true')
    parser.add_argument('--skip-in-process', action='store_true')
    parser.add_argument('--skip-time-to-voice', action='store_true')
    parser.add_argument('--only-time-to-voice', action='store_true',
                        help='only the time from a key press to the sound (bench/voice.py)')
    parser.add_argument('--skip-record', action='store_true')
    parser.add_argument('--only-record', action='store_true',
                        help='only the window\'s stalls over a 200,000-answer record '
                             '(bench/record.py)')
    parser.add_argument('--record-runs', type=int, default=5,
                        help='games for the stalls over the record')
    parser.add_argument('--skip-school', action='store_true')
    parser.add_argument('--only-school', action='store_true',
                        help='only the class window on a school\'s server (bench/school.py)')
    parser.add_argument('--school-learners', type=int, default=30)
    parser.add_argument('--school-seconds', type=int, default=300,
                        help='length of the load run')
    parser.add_argument('--school-answers', type=int, default=1000000,
                        help='answers on the server when the class window opens')
    parser.add_argument('--school-open-runs', type=int, default=10)
    parser.add_argument('--voice-runs', type=int, default=7,
                        help='games per speech engine for the time to voice')
    parser.add_argument('--engines', default=','.join(voice.ENGINES),
                        help='speech engines for the time to voice, comma-separated, of: '
                             + ', '.join(voice.ENGINES))
    args = parser.parse_args()
    engines = args.engines.split(',')
    unknown = [name for name in engines if name not in voice.ENGINES]
    if unknown:
        parser.error('unknown engine: ' + ', '.join(unknown))
    if args.only_time_to_voice:
        args.skip_startup = args.skip_in_process = args.skip_record = True
    if args.only_record:
        args.skip_startup = args.skip_in_process = args.skip_time_to_voice = True
        args.skip_school = True
    if args.only_time_to_voice:
        args.skip_school = True
    if args.only_school:
        args.skip_startup = args.skip_in_process = args.skip_time_to_voice = True
        args.skip_record = True

    workdir = tempfile.mkdtemp(prefix='vorbly-bench-')
    voices = stalls = schools = None
    try:
        startup_times = memory = None
        files = None
        if not (args.skip_startup and args.skip_in_process):
            files = write_word_files(args.build, workdir)
        if not args.skip_startup:
            print('Timing start-up in Xvfb ...', file=sys.stderr)
            xserver = XServer(workdir)
            try:
                startup_times, memory = startup(args.build, xserver, files, args.runs,
                                                args.memory_runs, args.idle_seconds, workdir)
            finally:
                xserver.stop()
        results = {}
        if not args.skip_in_process:
            print('Running the in-process benchmarks ...', file=sys.stderr)
            results = in_process(args.build, args.repetitions, args.min_time, workdir,
                                 args.filter)
        if not args.skip_time_to_voice:
            print('Timing the time to voice ...', file=sys.stderr)
            voices = voice.time_to_voice(args.build, args.voice_runs, engines, workdir)
        if not args.skip_record:
            print('Timing the stalls over a big record ...', file=sys.stderr)
            stalls = record.record_stalls(args.build, args.record_runs, workdir)
        if not args.skip_school:
            print('Timing the class window on a school\'s server ...', file=sys.stderr)
            schools = school.school_bench(args.build, args.school_learners, args.school_seconds,
                                          2000, args.school_answers, args.school_open_runs)
    finally:
        shutil.rmtree(workdir, ignore_errors=True)
    if startup_times or results:
        report(args, startup_times, memory, results)
    if voices is not None:
        voice.report(voices)
    if stalls is not None:
        record.report(stalls)
    if schools is not None:
        school.report(schools)
    return 0


if __name__ == '__main__':
    sys.exit(main())
