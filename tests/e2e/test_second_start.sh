#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One program runs on a user's files: a second start ends at once and leaves the first one
# running with its window, and a program killed with kill -9 does not stop the next start.
source "$(dirname "$0")/lib.sh"

no_main_window() {
    ! xdotool search --onlyvisible --name '^Vorbly$'
}

one_word_game

start_x
start_pulse
start_vorbly
first=$PROGRAM_PID

# The second start asks the first to show its window and ends; it opens no window.
timeout 30 env QT_QPA_PLATFORM=xcb "$VORBLY" >"$E2E_TMP/second.log" 2>&1 ||
    fail "the second start did not end by itself: $(cat "$E2E_TMP/second.log")"
kill -0 "$first" || fail "the first program ended"
windows=$(xdotool search --onlyvisible --name '^Vorbly$' | wc -l)
[[ $windows -eq 1 ]] || fail "$windows main windows are shown"
[[ -e "$PREFS/vorbly.lock" ]] || fail "the running program holds no lock"

# Killed: its lock is left behind, and taken over by the next start.
kill -9 "$first"
wait "$VORBLY_PID" 2>/dev/null || true
wait_for 20 no_main_window || fail "the killed program's window stays"
[[ -e "$PREFS/vorbly.lock" ]] || fail "kill -9 left no lock behind"
start_vorbly
[[ "$PROGRAM_PID" != "$first" ]] || fail "the killed program still shows its window"
xdotool key --clearmodifiers ctrl+q
wait_for_exit 20
[[ ! -e "$PREFS/vorbly.lock" ]] || fail "the lock is left after Quit"
echo "second start: ended at once; a killed program's lock was taken over"
