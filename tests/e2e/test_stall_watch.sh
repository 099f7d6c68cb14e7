#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The stall watcher pings every main window on the display, not only the last one shown: two
# programs run, the first one is held still (SIGSTOP) for half a second, and the watcher tells
# that stall, as that program's, and fails the test for it.
source "$(dirname "$0")/lib.sh"

one_word_game
start_x
start_pulse

program_window_shown() {
    # --all: a window that matches every condition, not any of them.
    [[ -n "$(xdotool search --all --onlyvisible --pid "$1" --name '^Vorbly$')" ]]
}

# Two programs, each with preferences of its own (one program runs on one user's files).
pids=()
for name in first second; do
    mkdir -p "$E2E_TMP/$name/config/vorbly"
    cp "$PREFS"/* "$E2E_TMP/$name/config/vorbly/"
    step "start the $name program"
    XDG_CONFIG_HOME=$E2E_TMP/$name/config XDG_DATA_HOME=$E2E_TMP/$name/data QT_QPA_PLATFORM=xcb \
        VORBLY_SPEECH_ENGINE=flite "$VORBLY" >"$E2E_TMP/$name.log" 2>&1 &
    E2E_PIDS+=($!)
    pids+=($!)
    wait_for 60 program_window_shown "$!" || fail "the $name program's window did not appear"
done

step "hold the first program still"
kill -STOP "${pids[0]}"
sleep 0.5
kill -CONT "${pids[0]}"
# The stall is over once the answers come again, which the watcher reads in its next 10 ms.
sleep 1

if check_stalls 2>"$E2E_TMP/check.log"; then
    fail "the watcher did not tell the first program's stall: $(cat "$E2E_TMP/stalls.log")"
fi
grep -q "^over: the window of process ${pids[0]} answered no input" "$E2E_TMP/stalls.log" ||
    fail "the stall is not told as the first program's: $(cat "$E2E_TMP/stalls.log")"
grep '^over:' "$E2E_TMP/stalls.log"
echo "PASS"
