#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one word in the real program: the word is heard, the right spelling earns the
# applause, and closing the window leaves the settings file behind.
source "$(dirname "$0")/lib.sh"

one_word_game

start_x
start_pulse
start_vorbly

start_recording "$E2E_TMP/word.wav"
xdotool key --clearmodifiers ctrl+n
wait_for 30 sound_ended_in "$E2E_TMP/word.wav" 0.5
stop_recording
word_rms=$(rms_of "$E2E_TMP/word.wav")
echo "spoken word: RMS $word_rms"
awk -v r="$word_rms" 'BEGIN { exit !(r > 0.005) }' || fail "the word was not heard"

start_recording "$E2E_TMP/answer.wav"
focus "$WINDOW"
xdotool type --delay 30 elephant
xdotool key Return
wait_for 30 sound_ended_in "$E2E_TMP/answer.wav" 0.5
stop_recording
answer_rms=$(rms_of "$E2E_TMP/answer.wav")
answer_seconds=$(sounding_seconds_of "$E2E_TMP/answer.wav")
echo "answer: RMS $answer_rms, sounding for $answer_seconds s"
awk -v r="$answer_rms" 'BEGIN { exit !(r > 0.005) }' || fail "no applause was heard"
# The applause lasts about two seconds; a spoken word or "try again" is far shorter.
awk -v s="$answer_seconds" 'BEGIN { exit !(s > 1.5) }' || fail "what was heard was not the applause"

close_window "$WINDOW"
wait_for_exit 30
expected=$'Mixed\nTrue\n20\n50'
[[ "$(cat "$PREFS/vorbly.txt")" == "$expected" ]] ||
    fail "vorbly.txt holds: $(cat -A "$PREFS/vorbly.txt")"
[[ "$(cat "$PREFS/vorblydictionary.txt")" == "elephant" ]] ||
    fail "the word list changed: $(cat -A "$PREFS/vorblydictionary.txt")"
echo "PASS"
