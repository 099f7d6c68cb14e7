#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A first start on a German desktop shows German menus, captions and help text, on a French
# one French: read over the accessibility bus, as a screen reader reads them.
source "$(dirname "$0")/lib.sh"

driver=$(realpath "$(dirname "$0")/interface_language.py")
# Debian's python3-pyatspi is built for Debian's own interpreter, not one earlier on PATH.
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"
[[ -x /usr/libexec/at-spi-bus-launcher ]] || fail "at-spi2-core is not installed"

start_x
start_pulse

for language in "de_DE.UTF-8 de" "fr_FR.UTF-8 fr"; do
    read -r locale code <<<"$language"
    echo "--- $code"
    rm -rf "$PREFS"
    mkdir -p "$PREFS"
    step "first start under LANG=$locale"
    # The program and the driver share one private session bus, on which the accessibility
    # bus is started on demand; both end with it. Only LANG names the desktop's language.
    set +e
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale" \
        VORBLY_SPEECH_ENGINE=${VORBLY_SPEECH_ENGINE:-flite} QT_QPA_PLATFORM=xcb \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 timeout 240 dbus-run-session -- bash -c '
            "$1" >"$2" 2>&1 &
            program=$!
            window=$(timeout 60 xdotool search --sync --onlyvisible --name "^Vorbly\$" | head -1)
            [[ -n "$window" ]] && xdotool windowfocus --sync "$window"
            /usr/bin/python3 "$3" "$4" 2>&1
            status=$?
            kill "$program" 2>/dev/null
            wait "$program" 2>/dev/null
            exit $status' driver "$VORBLY" "$E2E_TMP/vorbly-$code.log" "$driver" "$code" \
        2>"$E2E_TMP/bus-$code.log"
    status=$?
    set -e
    [[ $status -eq 0 ]] ||
        fail "$code: the accessibility driver failed ($status): $(tail -5 "$E2E_TMP/vorbly-$code.log")"
done
echo "PASS"
