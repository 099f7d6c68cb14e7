#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A word added in the Word Maintenance window of the real program is kept: it is in the
# dictionary file at once, still there after Quit, and in the list after a restart.
source "$(dirname "$0")/lib.sh"

DICTIONARY=$PREFS/vorblydictionary.txt

# Opens Word Maintenance and checks where it stands.
open_maintenance_here() {
    open_maintenance
    local position
    position=$(xdotool getwindowgeometry "$MAINTENANCE" | awk '/Position:/ {print $2}')
    [[ "$position" == "485,70" ]] || fail "Word Maintenance stands at $position, not 485,70"
}

# Types a word into the word field and presses Return, which "Add Word" answers once the
# field has changed. The list chooser has the focus first; the field is six tabs on (the
# language, "New List...", "Rename List...", "Import List..." and the word list come between;
# "Delete List" is off for the only list).
add_word() {
    xdotool key Tab Tab Tab Tab Tab Tab
    xdotool type --delay 30 "$1"
    xdotool key Return
    wait_for 30 grep -qx "$1" "$DICTIONARY" || fail "\"$1\" was not saved at once"
}

start_x
start_pulse

# First run: no dictionary yet, so the list is the default set.
start_vorbly
[[ ! -e "$DICTIONARY" ]] || fail "the dictionary was written before any change"
open_maintenance_here
add_word zzyzx
default_words=$(($(wc -l <"$DICTIONARY") - 1))
echo "first run: zzyzx added to the default set of $default_words words"
xdotool key --clearmodifiers ctrl+q
wait_for_exit 30
[[ $(grep -cx zzyzx "$DICTIONARY") -eq 1 ]] || fail "zzyzx is not in the dictionary once after Quit"
[[ $(wc -l <"$DICTIONARY") -eq $((default_words + 1)) ]] ||
    fail "the dictionary holds $(wc -l <"$DICTIONARY") lines after Quit"
LC_ALL=C sort -c "$DICTIONARY" ||
    fail "the saved list is not in order"

# Second run: the list is read back. Adding a word saves the whole list from memory, so
# zzyzx in the file now proves it was in the list.
start_vorbly
open_maintenance_here
add_word aaaab
[[ $(grep -cx zzyzx "$DICTIONARY") -eq 1 ]] || fail "zzyzx was not in the list after the restart"
[[ $(wc -l <"$DICTIONARY") -eq $((default_words + 2)) ]] ||
    fail "the list after the restart holds $(($(wc -l <"$DICTIONARY") - 1)) words"
[[ $(head -1 "$DICTIONARY") == aaaab && $(tail -1 "$DICTIONARY") == zzyzx ]] ||
    fail "the list is not sorted after the add: $(head -1 "$DICTIONARY") ... $(tail -1 "$DICTIONARY")"
xdotool key --clearmodifiers ctrl+q
wait_for_exit 30
echo "PASS"
