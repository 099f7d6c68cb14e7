#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A speech-dispatcher that takes connections and never answers: Edit > Preferences... still
# opens the Speech dialog at once, the game still speaks, and the program still quits.
source "$(dirname "$0")/lib.sh"

one_word_game
start_x
start_pulse

# The socket listens, so that connecting succeeds; nothing ever reads from it.
/usr/bin/python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(16)
time.sleep(3600)' "$E2E_TMP/speechd.sock" &
E2E_PIDS+=($!)
wait_for 10 test -S "$E2E_TMP/speechd.sock" || fail "the deaf socket did not appear"
export SPEECHD_ADDRESS=unix_socket:$E2E_TMP/speechd.sock

start_vorbly
xdotool key --clearmodifiers alt+e
wait_for 10 menu_shown || fail "the Edit menu did not open"
# Preferences... is the menu's last item.
xdotool key Up Return
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Speech$' | head -1) ||
    fail "the Speech dialog did not open: $(tail -5 "$E2E_TMP/vorbly.log")"
focus "$dialog"
xdotool key Escape
wait_for 10 bash -c "! xdotool search --onlyvisible --name '^Speech\$'" ||
    fail "the Speech dialog did not close"

focus "$WINDOW"
start_recording "$E2E_TMP/word.wav"
xdotool key --clearmodifiers ctrl+n
wait_for 15 sound_ended_in "$E2E_TMP/word.wav" 0.5 || fail "the word was not heard"
stop_recording

close_window "$WINDOW"
wait_for_exit 15
echo "PASS"
