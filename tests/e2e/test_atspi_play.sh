#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a word through the accessibility bus only (AT-SPI, what a screen reader uses): every
# control of the main window has a name and a description, and "New Word", the answer field,
# "Enter" and the Shortcuts menu work without mouse or keyboard.
source "$(dirname "$0")/lib.sh"

driver=$(realpath "$(dirname "$0")/atspi_play.py")
# Debian's python3-pyatspi is built for Debian's own interpreter, not one earlier on PATH.
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"
[[ -x /usr/libexec/at-spi-bus-launcher ]] || fail "at-spi2-core is not installed"

one_word_game
# The word shown for three seconds, without the copy step.
printf 'copyword=0\n' >"$PREFS/speech.txt"

start_x
start_pulse

# The program and the driver share one private session bus, on which the accessibility
# bus is started on demand; both end with it.
step "start the program and the accessibility driver"
set +e
VORBLY_SPEECH_ENGINE=${VORBLY_SPEECH_ENGINE:-flite} QT_QPA_PLATFORM=xcb \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 timeout 240 dbus-run-session -- bash -c '
        "$1" >"$2" 2>&1 &
        program=$!
        # No window manager here: give the window the focus as one would, so that the menu
        # commands go to it.
        window=$(timeout 60 xdotool search --sync --onlyvisible --name "^Vorbly\$" | head -1)
        [[ -n "$window" ]] && xdotool windowfocus --sync "$window"
        /usr/bin/python3 "$3" 2>&1
        status=$?
        kill "$program" 2>/dev/null
        wait "$program" 2>/dev/null
        exit $status' driver "$VORBLY" "$E2E_TMP/vorbly.log" "$driver" \
    2>"$E2E_TMP/bus.log"
status=$?
set -e
[[ $status -eq 0 ]] || fail "the accessibility driver failed ($status): $(tail -5 "$E2E_TMP/vorbly.log")"
