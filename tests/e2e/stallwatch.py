# SPDX-License-Identifier: GPL-3.0-or-later
"""Watches how long the programs' main windows go without answering, for a whole test.

Usage: stallwatch.py REPORT LIMIT_MS STEPS XSERVER_PID, with DISPLAY set; stop it with
SIGTERM. Every window titled "Vorbly" that is mapped on the display is pinged every 10 ms
(several at once when a test runs several programs) with _NET_WM_PING, which Qt answers from
the event loop of the window's thread (modal dialogs' loops included): a late answer is a
time the window could not take input.

A late answer on a busy machine is partly time that neither the program nor the X server
nor this watcher was given a CPU. That wait is read from the scheduler (/proc/PID/task/TID/
schedstat) for the program's main thread and its X event reader and the X server over the
ping's round trip, and for this watcher over the wake-up that read the answer, and taken
off: what is left is the program's own stall. On a loaded machine this takes off more than
the delay it caused (the waits overlap), so a stall well over the limit is still seen.
Stalls of the window's own making over LIMIT_MS are written to REPORT as lines beginning
"over:", shorter ones of more than half the limit as "stall:", each with the window's
process and the test step before it (from STEPS, lines of "epoch-seconds<TAB>step" that the
test writes), and last a "longest:" line.
"""
import os
import select
import signal
import sys
import time

from Xlib import X, display, error, protocol

PING_SECONDS = 0.010


def schedstat(path):
    """Nanoseconds the task has run and has waited to be run, or None once it is gone."""
    try:
        with open(path) as stat:
            ran, waited = stat.read().split()[:2]
            return int(ran), int(waited)
    except (OSError, ValueError):
        return None


def schedstat_wait(path):
    stat = schedstat(path)
    return stat[1] if stat else None


def task(pid, tid=None):
    return '/proc/%d/task/%d/schedstat' % (pid, tid or pid)


class Waits:
    """The run-queue waits of the tasks whose delay shows in a ping's round trip, each
    task a (name, schedstat path)."""

    def __init__(self, tasks):
        self.tasks = tasks

    def snapshot(self):
        return {name: schedstat(path) for name, path in self.tasks}

    @staticmethod
    def waited(before, after, field=1):
        """Seconds each task waited (field 1) or ran (field 0) between two snapshots, for
        the tasks in both."""
        waits = {}
        for name, start in before.items():
            end = after.get(name)
            if start is not None and end is not None:
                waits[name] = (end[field] - start[field]) / 1e9
        return waits


def program_tasks(pid):
    """The program's main thread and its X event reader."""
    tasks = [('main thread', task(pid))]
    try:
        for tid in os.listdir('/proc/%d/task' % pid):
            with open('/proc/%d/task/%s/comm' % (pid, tid)) as comm:
                if comm.read().startswith('QXcbEventQueue'):
                    tasks.append(('X event reader', task(pid, int(tid))))
    except OSError:
        pass
    return tasks


class Ping:
    def __init__(self, sent, wall, waits, where):
        self.sent = sent
        self.wall = wall
        self.waits = waits
        self.where = where  # the window's program, as the report names it
        self.answered = None
        self.cpu_wait = 0.0
        self.task_waits = {}
        self.main_ran = None  # seconds the program's main thread ran meanwhile
        self.unanswered = None  # why no answer came, for a ping that got none

    def trip(self):
        return self.answered - self.sent

    def own(self):
        return max(0.0, self.trip() - self.cpu_wait)


class Watched:
    """A main window being pinged, with its program's tasks and its unanswered pings."""

    def __init__(self, window, pid, waits):
        self.window = window
        self.pid = pid
        self.waits = waits
        self.pings = {}
        self.next_ping = time.monotonic()


class Watcher:
    def __init__(self, limit, xserver_pid):
        self.d = display.Display()
        self.d.set_error_handler(lambda *args: None)
        self.root = self.d.screen().root
        # Qt sends its answer to the root window for StructureNotify listeners; maps are
        # SubstructureNotify events.
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask | X.StructureNotifyMask)
        self.wm_protocols = self.d.intern_atom('WM_PROTOCOLS')
        self.ping_atom = self.d.intern_atom('_NET_WM_PING')
        self.pid_atom = self.d.intern_atom('_NET_WM_PID')
        self.d.sync()
        self.limit = limit
        self.base_tasks = [('X server', task(xserver_pid))] if xserver_pid else []
        # This watcher wakes every 10 ms; only the wake that read an answer delays it.
        self.own_task = task(os.getpid())
        self.own_waited = schedstat_wait(self.own_task) or 0
        self.last_wake_wait = 0.0
        # Every main window mapped now, by window id: several programs may run at once.
        self.watched = {}
        self.sequence = 0
        self.finished = []  # pings that took more than half the limit
        self.longest = None
        self.windows = []

    def watch(self, window):
        if window.id in self.watched:
            return
        try:
            if window.get_wm_name() != 'Vorbly':
                return
            prop = window.get_full_property(self.pid_atom, X.AnyPropertyType)
        except error.XError:
            return
        pid = prop.value[0] if prop is not None and len(prop.value) else None
        self.watched[window.id] = Watched(
            window, pid, Waits(list(self.base_tasks) + (program_tasks(pid) if pid else [])))
        self.windows.append('0x%x (process %s) mapped at %s' % (window.id, pid,
                                                                clock_text(time.time())))

    def close_window(self, watched, now, why):
        """Stops watching the window; pings it never answered count up to now."""
        self.watched.pop(watched.window.id, None)
        waits = watched.waits.snapshot() if watched.pings else {}
        for ping in watched.pings.values():
            ping.answered = now
            ping.unanswered = why
            ping.task_waits = Waits.waited(ping.waits, waits)
            ping.cpu_wait = sum(ping.task_waits.values())
            ping.main_ran = Waits.waited(ping.waits, waits, 0).get('main thread')
            self.record(ping)
        watched.pings = {}

    def close_all(self, now, why):
        for watched in list(self.watched.values()):
            self.close_window(watched, now, why)

    def ping(self, watched):
        self.sequence += 1
        event = protocol.event.ClientMessage(
            window=watched.window, client_type=self.wm_protocols,
            data=(32, [self.ping_atom, self.sequence, watched.window.id, 0, 0]))
        watched.pings[self.sequence] = Ping(time.monotonic(), time.time(),
                                            watched.waits.snapshot(), watched.pid)
        watched.window.send_event(event, event_mask=X.NoEventMask)
        self.d.flush()

    def answer(self, sequence, window_id):
        watched = self.watched.get(window_id)
        ping = watched.pings.pop(sequence, None) if watched else None
        if ping is None:
            return
        ping.answered = time.monotonic()
        waits = watched.waits.snapshot()
        ping.task_waits = Waits.waited(ping.waits, waits)
        ping.main_ran = Waits.waited(ping.waits, waits, 0).get('main thread')
        ping.task_waits['watcher'] = self.last_wake_wait
        ping.cpu_wait = sum(ping.task_waits.values())
        self.record(ping)

    def record(self, ping):
        if self.longest is None or ping.own() > self.longest.own():
            self.longest = ping
        if ping.trip() > self.limit / 2:
            self.finished.append(ping)

    def handle(self, event):
        if event.type == X.MapNotify and not event.override:
            self.watch(event.window)
        elif event.type in (X.UnmapNotify, X.DestroyNotify):
            watched = self.watched.get(event.window.id)
            if watched is not None:
                self.close_window(watched, time.monotonic(), 'the window went away')
        elif (event.type == X.ClientMessage and event.client_type == self.wm_protocols
              and event.data[1][0] == self.ping_atom):
            self.answer(event.data[1][1], event.data[1][2])

    def run(self, stopping):
        try:
            self.watch_until(stopping)
        except (error.ConnectionClosedError, OSError):
            # A test may stop the X server on purpose: what was seen until then stands.
            self.close_all(time.monotonic(), 'the X server went away')
            return
        self.close_all(time.monotonic(), 'the test ended')

    def watch_until(self, stopping):
        while not stopping():
            now = time.monotonic()
            for watched in list(self.watched.values()):
                if now >= watched.next_ping:
                    try:
                        self.ping(watched)
                    except error.XError:
                        self.close_window(watched, now, 'the window went away')
                        continue
                    watched.next_ping = now + PING_SECONDS
            timeout = (max(0.0, min(w.next_ping for w in self.watched.values()) - now)
                       if self.watched else 0.5)
            try:
                readable = select.select([self.d], [], [], timeout)[0]
            except InterruptedError:
                continue
            waited = schedstat_wait(self.own_task) or 0
            self.last_wake_wait = (waited - self.own_waited) / 1e9
            self.own_waited = waited
            # Only what is queued: what woke select may have been an error for a window that
            # went away (swallowed by the handler), and then no event may ever come.
            for _ in range(self.d.pending_events()):
                self.handle(self.d.next_event())


def clock_text(wall):
    return time.strftime('%H:%M:%S', time.localtime(wall)) + ('%.3f' % (wall % 1))[1:]


def read_steps(path):
    steps = []
    try:
        with open(path) as lines:
            for line in lines:
                moment, _, what = line.rstrip('\n').partition('\t')
                try:
                    steps.append((float(moment), what))
                except ValueError:
                    pass
    except OSError:
        pass
    return steps


def step_before(steps, wall):
    before = [step for step in steps if step[0] <= wall]
    if not before:
        return 'before the first step'
    moment, what = before[-1]
    return '%.2f s after: %s' % (wall - moment, what)


def episodes(pings):
    """Pings whose waits overlap are one stall; each stall is told by its longest ping."""
    result = []
    for ping in sorted(pings, key=lambda p: p.sent):
        if result and ping.sent <= result[-1][1]:
            longest, end = result[-1]
            result[-1] = (ping if ping.own() > longest.own() else longest,
                          max(end, ping.answered))
        else:
            result.append((ping, ping.answered))
    return [longest for longest, _ in result]


def report(watcher, path, steps_path):
    steps = read_steps(steps_path)
    limit_ms = watcher.limit * 1000
    with open(path, 'a') as out:
        for window in watcher.windows:
            out.write('window: %s\n' % window)
        for ping in episodes(watcher.finished):
            kind = 'over' if ping.own() > watcher.limit else 'stall'
            until = ' until %s' % ping.unanswered if ping.unanswered else ''
            out.write('%s: the window of process %s answered no input for %.0f ms%s, %.0f ms '
                      'of it its own (the rest waiting for a CPU), from %s, %s\n'
                      % (kind, ping.where, ping.trip() * 1000, until, ping.own() * 1000,
                         clock_text(ping.wall), step_before(steps, ping.wall)))
            out.write('  waits for a CPU: %s\n' % ', '.join(
                '%s %.0f ms' % (name, ms * 1000) for name, ms in ping.task_waits.items()))
            if ping.main_ran is not None:
                # Of its own stall, what the main thread did not run it spent blocked.
                out.write('  main thread ran: %.0f ms\n' % (ping.main_ran * 1000))
        if watcher.longest is None:
            out.write('longest: no window was watched\n')
        else:
            out.write('longest: %.0f ms of its own (limit %.0f ms)\n'
                      % (watcher.longest.own() * 1000, limit_ms))


def main():
    path, limit_ms, steps_path, xserver_pid = sys.argv[1:5]
    stop = []
    signal.signal(signal.SIGTERM, lambda *args: stop.append(True))
    watcher = Watcher(float(limit_ms) / 1000, int(xserver_pid or 0))
    with open(path, 'w') as out:
        out.write('watching\n')
    watcher.run(lambda: bool(stop))
    report(watcher, path, steps_path)


if __name__ == '__main__':
    main()
