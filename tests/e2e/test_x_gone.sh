#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The X server goes away while the program plays the applause: Qt ends the program through
# exit(), and it must end without a crash, run after run (a crash came in 2 of 3).
source "$(dirname "$0")/lib.sh"

one_word_game
start_pulse

for run in 1 2 3 4 5; do
    start_x
    xvfb=${E2E_PIDS[-1]}
    display=${DISPLAY#:}
    # The program alone, its exit status written by the shell that waits for it.
    VORBLY_SPEECH_ENGINE=flite QT_QPA_PLATFORM=xcb dbus-run-session -- \
        bash -c '"$1"; echo $? >"$2"' _ "$VORBLY" "$E2E_TMP/status" >"$E2E_TMP/vorbly.log" 2>&1 &
    VORBLY_PID=$!
    E2E_PIDS+=($VORBLY_PID)
    WINDOW=$(timeout 20 xdotool search --sync --onlyvisible --name '^Vorbly$' | head -1) ||
        fail "the main window did not appear: $(tail -5 "$E2E_TMP/vorbly.log")"
    focus "$WINDOW"
    xdotool key --clearmodifiers ctrl+n
    sleep 0.3
    xdotool type --delay 20 elephant
    xdotool key Return
    # Well inside the applause's two seconds.
    sleep 0.4
    kill -KILL "$xvfb"
    wait "$xvfb" 2>/dev/null || true
    rm -f "/tmp/.X$display-lock" "/tmp/.X11-unix/X$display"
    wait_for_exit 20
    status=$(cat "$E2E_TMP/status" 2>/dev/null) || fail "run $run: no exit status"
    echo "run $run: exit status $status"
    # 128 and more is a signal: 134 SIGABRT, 139 SIGSEGV.
    ((status < 128)) || fail "run $run: the program crashed ($status): $(tail -5 "$E2E_TMP/vorbly.log")"
    ! grep -qiE 'segmentation fault|aborted|core dumped' "$E2E_TMP/vorbly.log" ||
        fail "run $run: $(tail -5 "$E2E_TMP/vorbly.log")"
    rm -f "$E2E_TMP/status"
done
echo "PASS"
