#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With speech-dispatcher running on the sound server (as on a desktop whose screen reader or
# speech settings started it), the game's sounds play whole: recorded from the sound server,
# the applause and the spoken "try again" have no more gaps than paplay gives the same WAV
# files, and the spoken word has none.
source "$(dirname "$0")/lib.sh"
command -v speech-dispatcher >/dev/null || { echo "SKIP: speech-dispatcher is not installed"; exit 0; }

one_word_game
RESOURCES=$E2E_DIR/../../resources
# Above what a sound gains from chance alone: dozens came from a sound server run dry.
MARGIN=2

start_x
start_pulse

# Its own, on the private sound server; it speaks once, so that its output is open.
speech-dispatcher --run-single --timeout 0 >"$E2E_TMP/speechd.log" 2>&1 &
E2E_PIDS+=($!)
wait_for 15 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
    fail "speech-dispatcher did not start: $(tail -3 "$E2E_TMP/speechd.log")"
timeout 20 spd-say -w -l en "ready" || true

gaps_of() {
    /usr/bin/python3 "$E2E_DIR/gaps.py" "$@"
}

# Records what the command after $1 and $2 (a name and a length in seconds) makes heard and
# prints the gaps in its first $2 seconds.
heard() {
    local name=$1 seconds=$2
    shift 2
    start_recording "$E2E_TMP/$name.wav"
    "$@"
    wait_for 20 sound_ended_in "$E2E_TMP/$name.wav" 0.8 || fail "nothing was heard for $name"
    stop_recording
    gaps_of "$E2E_TMP/$name.wav" "$seconds"
}

answer() {
    focus "$WINDOW"
    xdotool type --delay 30 "$1"
    xdotool key Return
}

applause_seconds=$(soxi -D "$RESOURCES/APPLAUSE LOOP.wav")
try_again_seconds=$(soxi -D "$RESOURCES/TryAgain.wav")
paplay_applause=$(heard paplay-applause "$applause_seconds" paplay "$RESOURCES/APPLAUSE LOOP.wav")
paplay_try_again=$(heard paplay-try-again "$try_again_seconds" paplay "$RESOURCES/TryAgain.wav")

start_vorbly
word=$(heard word 5 xdotool key --clearmodifiers ctrl+n)
applause=$(heard applause "$applause_seconds" answer elephant)
# The word is said again after the sound: only the sound's own length counts.
try_again=$(heard try-again "$try_again_seconds" answer elefant)
echo "gaps: applause $applause (paplay $paplay_applause), try again $try_again" \
    "(paplay $paplay_try_again), the word $word"

((applause <= paplay_applause + MARGIN)) || fail "the applause played in pieces: $applause gaps"
((try_again <= paplay_try_again + MARGIN)) ||
    fail "\"try again\" played in pieces: $try_again gaps"
((word <= MARGIN)) || fail "the word played in pieces: $word gaps"
echo "PASS"
