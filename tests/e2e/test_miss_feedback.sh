#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A word missed three times in the real program: the last attempt stands under the word with
# its marks (read over AT-SPI, as a screen reader reads them), the voice spells the word, and
# "New Word" asks the next word only after one right copy.
source "$(dirname "$0")/lib.sh"

driver=$E2E_DIR/miss_feedback.py
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"
[[ -x /usr/libexec/at-spi-bus-launcher ]] || fail "at-spi2-core is not installed"

one_word_game

start_x
start_pulse

step "start the program and the accessibility driver"
set +e
VORBLY_SPEECH_ENGINE=flite QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    timeout 240 dbus-run-session -- bash -c '
        "$1" >"$2" 2>&1 &
        program=$!
        window=$(timeout 60 xdotool search --sync --onlyvisible --name "^Vorbly\$" | head -1)
        [[ -n "$window" ]] || { kill "$program"; exit 2; }
        /usr/bin/python3 "$3" "$window" "$4" 2>&1
        status=$?
        kill "$program" 2>/dev/null
        wait "$program" 2>/dev/null
        exit $status' driver "$VORBLY" "$E2E_TMP/vorbly.log" "$driver" "$E2E_TMP" \
    2>"$E2E_TMP/bus.log"
status=$?
set -e
[[ $status -eq 0 ]] || fail "the miss driver failed ($status): $(tail -5 "$E2E_TMP/vorbly.log")"
