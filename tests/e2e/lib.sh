# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for end-to-end tests: a private X server, a private sound server and the real
# program, all started here and stopped when the test ends, with every process they start.
# A watcher pings the program's main window for the whole test and fails it when the window
# stalls (stallwatch.py); a failed test keeps its folder, with a screenshot, and says where.
# Source it from a test script that was called as `bash test_x.sh path/to/vorbly`.
set -Eeuo pipefail

VORBLY=$(realpath "${1:?usage: $0 path/to/vorbly}")
E2E_DIR=$(realpath "$(dirname "${BASH_SOURCE[0]}")")
E2E_PIDS=()
# Short: a PulseAudio socket path over 108 bytes silently stops the server.
E2E_TMP=$(mktemp -d /tmp/vorbly-e2e-XXXX)
# Every process the test starts inherits this mark, the daemons a session bus starts on its
# own (the accessibility bus and its launcher) included: the cleanup finds them all by it.
export VORBLY_E2E_RUN=$E2E_TMP
# What the test did and when, one "epoch-seconds<TAB>step" line each: a stall of the window
# is told with the step before it. The Python drivers write here too.
export VORBLY_E2E_STEPS=$E2E_TMP/steps.log
# The longest the window may leave input unanswered, of its own making.
E2E_STALL_LIMIT_MS=${VORBLY_E2E_STALL_LIMIT_MS:-100}
E2E_WATCHER=
E2E_TOLD=
E2E_FAILED_AT=
export XDG_RUNTIME_DIR=$E2E_TMP/rt
export XDG_CONFIG_HOME=$E2E_TMP/config
export XDG_DATA_HOME=$E2E_TMP/data
export HOME=$E2E_TMP/home
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/vorbly" "$XDG_DATA_HOME" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
PREFS=$XDG_CONFIG_HOME/vorbly

fail() {
    echo "FAIL: $*" >&2
    E2E_TOLD=1
    exit 1
}

step() {
    printf '%s\t%s\n' "$EPOCHREALTIME" "$*" >>"$VORBLY_E2E_STEPS"
}

# Every key and window command is a step.
xdotool() {
    step "xdotool $*"
    command xdotool "$@"
}

# The PIDs of the processes that carry this test's mark, read with builtins alone (a
# program started to read them would carry the mark itself).
marked_processes() {
    local dir entry
    for dir in /proc/[0-9]*; do
        [[ "${dir#/proc/}" != "$$" && "${dir#/proc/}" != "$BASHPID" ]] || continue
        {
            while IFS= read -r -d '' entry; do
                if [[ "$entry" == "VORBLY_E2E_RUN=$E2E_TMP" ]]; then
                    echo "${dir#/proc/}"
                    break
                fi
            done <"$dir/environ"
        } 2>/dev/null || true
    done
}

# Sends TERM to the PIDs given, waits up to 5 s for them to end, then kills what is left.
stop_processes() {
    local pid alive deadline=$((SECONDS + 5))
    (($# > 0)) || return 0
    kill -TERM "$@" 2>/dev/null || true
    while ((SECONDS < deadline)); do
        alive=()
        for pid in "$@"; do
            kill -0 "$pid" 2>/dev/null && alive+=("$pid")
        done
        ((${#alive[@]} > 0)) || break
        sleep 0.1
    done
    for pid in "$@"; do
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

# The screen as it stands, as a PNG, with python3-xlib alone.
screenshot() {
    /usr/bin/python3 "$E2E_DIR/screenshot.py" "$1" 2>>"$E2E_TMP/screenshot.log"
}

# Reads the stall watcher's report once it has stopped; fails the test when the window
# stalled for longer than the limit.
check_stalls() {
    local report=$E2E_TMP/stalls.log over
    [[ -n "$E2E_WATCHER" ]] || return 0
    stop_processes "$E2E_WATCHER"
    E2E_WATCHER=
    if ! grep -q '^longest:' "$report" 2>/dev/null; then
        echo "FAIL: the stall watcher wrote no report: $(tail -3 "$E2E_TMP/stallwatch.log" 2>&1)" >&2
        return 1
    fi
    grep -E '^(window|stall|over|longest|  waits for a CPU|  main thread ran):' "$report" >&2
    over=$(grep -c '^over:' "$report" || true)
    if ((over > 0)); then
        echo "FAIL: the window stalled for more than $E2E_STALL_LIMIT_MS ms ($over times)" >&2
        return 1
    fi
}

e2e_cleanup() {
    local status=$?
    set +e
    trap - ERR
    if ((status != 0)) && [[ -z "$E2E_TOLD" ]]; then
        if [[ -n "$E2E_FAILED_AT" ]]; then
            echo "FAIL: ${E2E_FAILED_AT##*/}: $(sed -n "${E2E_FAILED_AT##*:}p" "${E2E_FAILED_AT%:*}" |
                sed 's/^ *//')" >&2
        else
            echo "FAIL: exit status $status" >&2
        fi
    fi
    if ((status != 0)) && [[ -n "${DISPLAY:-}" ]] && screenshot "$E2E_TMP/failure.png"; then
        echo "screen at the failure: $E2E_TMP/failure.png" >&2
    fi
    check_stalls || status=1
    stop_processes "${E2E_PIDS[@]}"
    # Whatever else the test started: the session buses' daemons, the accessibility bus.
    stop_processes $(marked_processes)
    if ((status == 0)); then
        rm -rf "$E2E_TMP"
    else
        [[ ! -s "$E2E_TMP/vorbly.log" ]] || {
            echo "--- the program's output (last 20 lines):" >&2
            tail -20 "$E2E_TMP/vorbly.log" >&2
        }
        echo "kept for a look: $E2E_TMP ($(cd "$E2E_TMP" && ls -d -- * | tr '\n' ' '))" >&2
    fi
    exit "$status"
}
trap e2e_cleanup EXIT
# Where the script stopped: the outermost line of a failed call (the last one set).
trap 'E2E_FAILED_AT="${BASH_SOURCE[0]}:$LINENO"' ERR

# The build directory the program was built in: the nearest folder above it with a
# CMakeCache.txt.
build_dir() {
    local dir
    dir=$(dirname "$VORBLY")
    while [[ "$dir" != / && ! -f "$dir/CMakeCache.txt" ]]; do
        dir=$(dirname "$dir")
    done
    [[ -f "$dir/CMakeCache.txt" ]] || fail "$VORBLY was not built in a CMake build directory"
    echo "$dir"
}

# A word list of the one word "elephant", the level Mixed and applause on: every word the
# game asks is known.
one_word_game() {
    printf 'elephant\n' >"$PREFS/vorblydictionary.txt"
    printf 'Mixed\nTrue\n20\n50\n' >"$PREFS/vorbly.txt"
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# A private X server on a display number it picks itself (no two tests can take the same
# one), and the stall watcher on it.
start_x() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$E2E_TMP/display" \
        >"$E2E_TMP/xvfb.log" 2>&1 &
    local xvfb=$!
    E2E_PIDS+=($xvfb)
    wait_for 60 grep -q '^[0-9]' "$E2E_TMP/display" ||
        fail "Xvfb did not start: $(tail -3 "$E2E_TMP/xvfb.log")"
    export DISPLAY=":$(head -1 "$E2E_TMP/display")"
    wait_for 30 xdpyinfo || fail "Xvfb on $DISPLAY does not answer"
    /usr/bin/python3 "$E2E_DIR/stallwatch.py" "$E2E_TMP/stalls.log" "$E2E_STALL_LIMIT_MS" \
        "$VORBLY_E2E_STEPS" "$xvfb" 2>"$E2E_TMP/stallwatch.log" &
    E2E_WATCHER=$!
    wait_for 30 grep -q '^watching' "$E2E_TMP/stalls.log" ||
        fail "the stall watcher did not start: $(tail -3 "$E2E_TMP/stallwatch.log")"
}

start_pulse() {
    pulseaudio --daemonize=no --exit-idle-time=-1 -n --load=module-native-protocol-unix \
        --load="module-null-sink sink_name=test_sink" --log-target=stderr \
        >"$E2E_TMP/pulse.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_for 30 pactl info || fail "PulseAudio did not start: $(tail -3 "$E2E_TMP/pulse.log")"
    pactl set-default-sink test_sink
}

# Records what the sound server plays into $1 until stop_recording; returns once the
# recording stream is connected.
start_recording() {
    parecord --latency-msec=20 -d test_sink.monitor --rate=16000 --channels=1 --format=s16le \
        --file-format=wav "$1" &
    E2E_RECORDER=$!
    E2E_PIDS+=($E2E_RECORDER)
    wait_for 30 recorder_connected || fail "the recording did not start"
}

recorder_connected() {
    [[ -n "$(pactl list short source-outputs)" ]]
}

stop_recording() {
    kill -INT "$E2E_RECORDER" 2>/dev/null || true
    wait "$E2E_RECORDER" 2>/dev/null || true
}

# The RMS amplitude of a recording (0 for silence).
rms_of() {
    sox "$1" -n stat 2>&1 | awk '/RMS +amplitude/ {print $3}'
}

# True once the recording in progress in $1 holds a sound (a 20 ms stretch above -46 dBFS)
# followed by at least $2 seconds of silence: something was played, and it has ended.
sound_ended_in() {
    /usr/bin/python3 "$E2E_DIR/soundcheck.py" "$1" "$2"
}

# Seconds between the first and the last sound in a recording.
sounding_seconds_of() {
    sox "$1" "$E2E_TMP/trimmed.wav" silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse
    soxi -D "$E2E_TMP/trimmed.wav"
}

# Starts the program with flite's voice (VORBLY_SPEECH_ENGINE set empty: the voice of the
# list's language) and waits for its window; sets VORBLY_PID (the session bus wrapped around
# it), WINDOW and PROGRAM_PID (the program). With DESKTOP_LANG set, the program alone runs on
# a desktop in that language, which need not be a locale installed here.
start_vorbly() {
    local desktop=()
    [[ -z "${DESKTOP_LANG:-}" ]] || desktop=(-u LC_ALL -u LC_MESSAGES -u LANGUAGE "LANG=$DESKTOP_LANG")
    # The interface's language on its own: LANGUAGE, which the word list does not follow.
    [[ -z "${INTERFACE_LANGUAGE:-}" ]] || desktop+=("LANGUAGE=$INTERFACE_LANGUAGE")
    step "start the program"
    env "${desktop[@]}" VORBLY_SPEECH_ENGINE="${VORBLY_SPEECH_ENGINE-flite}" QT_QPA_PLATFORM=xcb \
        dbus-run-session -- "$VORBLY" >"$E2E_TMP/vorbly.log" 2>&1 &
    VORBLY_PID=$!
    E2E_PIDS+=($VORBLY_PID)
    WINDOW=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vorbly$' | head -1) ||
        fail "the main window did not appear: $(tail -5 "$E2E_TMP/vorbly.log")"
    PROGRAM_PID=$(xprop -id "$WINDOW" -notype _NET_WM_PID | awk '{print $3}')
    [[ "$PROGRAM_PID" =~ ^[0-9]+$ ]] || fail "the main window names no process: $PROGRAM_PID"
    focus "$WINDOW"
}

# Opens Word Maintenance from the main window's menu bar with the keyboard (File, Edit,
# Shortcuts, Word Maintenance: its one item is "Show Maintenance"), sets MAINTENANCE and gives
# it the focus: the list chooser at its top has it.
open_maintenance() {
    focus "$WINDOW"
    xdotool key --clearmodifiers alt+f
    wait_for 30 menu_shown || fail "the File menu did not open"
    xdotool key Right Right Right Down Return
    MAINTENANCE=$(timeout 30 xdotool search --sync --onlyvisible --name '^Word Maintenance$' |
        head -1) || fail "the Word Maintenance window did not appear"
    focus "$MAINTENANCE"
}

# True while one of the program's menus is open on the screen.
menu_shown() {
    local window
    for window in $(xdotool search --onlyvisible --pid "$PROGRAM_PID"); do
        xprop -id "$window" -notype _NET_WM_WINDOW_TYPE | grep -q '_MENU' && return 0
    done
    return 1
}

focus() {
    xdotool windowfocus --sync "$1"
}

# Gives each letter named (lower case) a key of its own, its capital on the same key with
# Shift, as the keyboard of its language has. xdotool types a letter that has no key by
# remapping a key for a moment, and a busy program may read the key before the new mapping
# and get another letter.
map_letters() {
    /usr/bin/python3 - "$@" <<'PY'
import sys
from Xlib import display
d = display.Display()
first = d.display.info.min_keycode
mapping = d.get_keyboard_mapping(first, d.display.info.max_keycode - first + 1)
free = [first + i for i, keysyms in enumerate(mapping) if not any(keysyms)]
def keysym(c):
    return ord(c) if ord(c) < 0x100 else 0x1000000 + ord(c)
for letter, keycode in zip(sys.argv[1:], free):
    d.change_keyboard_mapping(keycode, [(keysym(letter), keysym(letter.upper()))])
d.sync()
PY
}

# Closes a window as a window manager's close box does, with WM_DELETE_WINDOW.
close_window() {
    step "close window $1"
    /usr/bin/python3 - "$1" <<'PY'
import sys
from Xlib import X, display, protocol
d = display.Display()
w = d.create_resource_object('window', int(sys.argv[1]))
wm_protocols = d.intern_atom('WM_PROTOCOLS')
delete = d.intern_atom('WM_DELETE_WINDOW')
event = protocol.event.ClientMessage(window=w, client_type=wm_protocols,
                                     data=(32, [delete, X.CurrentTime, 0, 0, 0]))
w.send_event(event, event_mask=X.NoEventMask)
d.flush()
PY
}

# Waits up to $1 seconds for the program to end; fails if it does not.
wait_for_exit() {
    local deadline=$((SECONDS + $1))
    while kill -0 "$VORBLY_PID" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "the program did not quit"
        sleep 0.1
    done
    wait "$VORBLY_PID" 2>/dev/null || true
}
