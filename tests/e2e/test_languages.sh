#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# German and French in the real program. A first start on a desktop in that language offers
# the language's own built-in set and says a word of it. A list of one word with a letter
# outside ASCII, imported as a list of its own, is the list in use after a restart, and the
# word typed in other letter case earns the applause. Choosing the first list again is kept
# over a restart too.
source "$(dirname "$0")/lib.sh"

INDEX=$PREFS/vorblylists.txt
# No engine named: the voice follows the list's language.
export VORBLY_SPEECH_ENGINE=

# Presses the key in the main window and fails unless something is heard; prints how long
# it sounded.
hear() {
    focus "$WINDOW"
    start_recording "$E2E_TMP/$1.wav"
    xdotool key --clearmodifiers "$2"
    wait_for 30 sound_ended_in "$E2E_TMP/$1.wav" 0.5 || fail "$1: nothing was heard after $2"
    stop_recording
    awk -v r="$(rms_of "$E2E_TMP/$1.wav")" 'BEGIN { exit !(r > 0.005) }' ||
        fail "$1: what was heard is too faint"
    sounding_seconds_of "$E2E_TMP/$1.wav"
}

quit_vorbly() {
    focus "$WINDOW"
    xdotool key --clearmodifiers ctrl+q
    wait_for_exit 30
}

# The line of the index that names the list in use.
list_in_use() {
    awk -F'\t' '$1 == "current" { print $2 }' "$INDEX"
}

first_list_in_use() {
    [[ "$(list_in_use)" == vorblydictionary.txt ]]
}

# The interface stays in English, whose keys and window titles the steps below use; the
# word list follows the desktop's language all the same.
export INTERFACE_LANGUAGE=en
# xdotool types in the character set of its locale: one that exists here.
export LC_ALL=C.UTF-8
start_x
start_pulse
map_letters ä é

# locale, language code, a letter only that language's set has, the word of the list (three
# letters, which the level Easy of a first start takes as they stand) and the word as typed
for language in "de_DE.UTF-8 de ß Bär BÄR" "fr_FR.UTF-8 fr ç été ÉTÉ"; do
    read -r DESKTOP_LANG code letter word typed <<<"$language"
    echo "--- $code"
    rm -rf "$PREFS" "$XDG_DATA_HOME"
    mkdir -p "$PREFS" "$XDG_DATA_HOME"

    # First start: the language's set, a word said in it, both kept at Quit.
    start_vorbly
    seconds=$(hear first ctrl+n)
    echo "first word of the $code set heard for $seconds s"
    quit_vorbly
    words=$(wc -l <"$PREFS/vorblydictionary.txt")
    ((words > 5000)) || fail "the first list holds $words words"
    grep -q "$letter" "$PREFS/vorblydictionary.txt" ||
        fail "the first list has no word with \"$letter\": it is not the $code set"
    grep -qP "^list\tvorblydictionary.txt\t$code\t" "$INDEX" ||
        fail "the first list's language is not $code: $(cat "$INDEX")"

    # A word file imported as a new list becomes the list in use.
    printf '%s\n' "$word" >"$E2E_TMP/animals.txt"
    start_vorbly
    open_maintenance
    # From the list chooser, which has the focus: the language, "New List...", "Rename
    # List..." and "Import List..." ("Delete List" is off for the first list).
    xdotool key Tab Tab Tab Tab space
    dialog=$(timeout 30 xdotool search --sync --onlyvisible --name "^Select a Text file" | head -1) ||
        fail "the Import List file dialog did not open"
    focus "$dialog"
    xdotool type --delay 20 "$E2E_TMP/animals.txt"
    xdotool key Return
    wait_for 30 grep -qP "^list\tvorblylist-2.txt\t$code\t" "$INDEX" ||
        fail "the imported list is not in the index: $(cat "$INDEX")"
    close_window "$MAINTENANCE"
    quit_vorbly
    [[ "$(list_in_use)" == vorblylist-2.txt ]] || fail "the imported list is not the one in use"

    # After a restart the imported list is in use: its one word is said, and typed in other
    # letter case it is right.
    start_vorbly
    hear word ctrl+n >/dev/null
    focus "$WINDOW"
    start_recording "$E2E_TMP/answer.wav"
    xdotool type --delay 30 "$typed"
    xdotool key Return
    wait_for 30 sound_ended_in "$E2E_TMP/answer.wav" 0.5 || fail "no answer was heard"
    stop_recording
    seconds=$(sounding_seconds_of "$E2E_TMP/answer.wav")
    # The applause lasts about two seconds; "try again" and the word are far shorter.
    awk -v s="$seconds" 'BEGIN { exit !(s > 1.5) }' ||
        fail "\"$typed\" for \"$word\" did not earn the applause ($seconds s of sound)"
    echo "\"$typed\" for \"$word\": applause"

    # The first list chosen again in Word Maintenance is the one in use after a restart.
    open_maintenance
    xdotool key Up
    wait_for 30 first_list_in_use ||
        fail "choosing the first list was not kept: $(cat "$INDEX")"
    close_window "$MAINTENANCE"
    quit_vorbly
    first_list_in_use || fail "the first list is not in use"
done
echo "PASS"
