#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets the slowest speaking rate in the real Speech dialog, from the keyboard alone: the
# choice is saved, and the next word lasts clearly longer than at the normal rate.
source "$(dirname "$0")/lib.sh"

one_word_game

start_x
start_pulse
start_vorbly

# Says the word with New Word and prints how long it sounded.
hear_new_word() {
    focus "$WINDOW"
    start_recording "$E2E_TMP/$1.wav"
    xdotool key --clearmodifiers ctrl+n
    wait_for 30 sound_ended_in "$E2E_TMP/$1.wav" 0.5 || fail "no word was heard ($1)"
    stop_recording
    sounding_seconds_of "$E2E_TMP/$1.wav"
}

normal=$(hear_new_word normal)
echo "normal rate: the word sounds for $normal s"

# Edit > Preferences..., the menu's last item.
focus "$WINDOW"
xdotool key --clearmodifiers alt+e
wait_for 30 menu_shown || fail "the Edit menu did not open"
xdotool key Up Return
DIALOG=$(timeout 60 xdotool search --sync --onlyvisible --name '^Speech$' | head -1) ||
    fail "the Speech dialog did not appear"
focus "$DIALOG"
# With the engine chosen by VORBLY_SPEECH_ENGINE the voice box is off: Try, Try, the rate.
xdotool key Tab Tab Tab Home Return
wait_for 30 grep -qx 'rate=-1' "$PREFS/speech.txt" ||
    fail "speech.txt holds: $(cat -A "$PREFS/speech.txt" 2>&1)"
wait_for 30 bash -c "! xdotool search --onlyvisible --name '^Speech$'" ||
    fail "the Speech dialog stayed open"

slow=$(hear_new_word slow)
echo "slowest rate: the word sounds for $slow s"
awk -v n="$normal" -v s="$slow" 'BEGIN { exit !(n > 0.2 && s > 1.5 * n) }' ||
    fail "the word at the slowest rate ($slow s) is not clearly longer than at the normal rate ($normal s)"

close_window "$WINDOW"
wait_for_exit 30
# The settings file keeps its four lines.
expected=$'Mixed\nTrue\n20\n50'
[[ "$(cat "$PREFS/vorbly.txt")" == "$expected" ]] ||
    fail "vorbly.txt holds: $(cat -A "$PREFS/vorbly.txt")"
echo "PASS"
