#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "Say It Slowly" (Ctrl+L) in the real program: the word lasts clearly longer than when
# "Say It Again" (Ctrl+A) says it.
source "$(dirname "$0")/lib.sh"

one_word_game

start_x
start_pulse
start_vorbly

# Presses the key and prints how long what it said sounded.
hear() {
    focus "$WINDOW"
    start_recording "$E2E_TMP/$1.wav"
    xdotool key --clearmodifiers "$2"
    wait_for 30 sound_ended_in "$E2E_TMP/$1.wav" 0.5 || fail "nothing was heard after $2"
    stop_recording
    sounding_seconds_of "$E2E_TMP/$1.wav"
}

hear new ctrl+n >/dev/null
again=$(hear again ctrl+a)
slowly=$(hear slowly ctrl+l)
echo "Say It Again: $again s; Say It Slowly: $slowly s"
awk -v a="$again" -v s="$slowly" 'BEGIN { exit !(a > 0.2 && s > 1.25 * a) }' ||
    fail "Say It Slowly ($slowly s) is not clearly longer than Say It Again ($again s)"
# Slowly once does not slow the words after it.
again2=$(hear again2 ctrl+a)
echo "Say It Again after it: $again2 s"
awk -v a="$again" -v b="$again2" 'BEGIN { exit !(b < 1.2 * a) }' ||
    fail "Say It Again after Say It Slowly is slow too ($again2 s against $again s)"
echo "PASS"
