#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays three words in the real program (right at the first try, right at the second, shown)
# and finds them in the Progress window and, after File > Quit, in the learner's record.
source "$(dirname "$0")/lib.sh"

driver=$E2E_DIR/progress_play.py
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"
[[ -x /usr/libexec/at-spi-bus-launcher ]] || fail "at-spi2-core is not installed"

one_word_game
learner=Robin
record=$XDG_DATA_HOME/vorbly/progress.sqlite

start_x
start_pulse

# The program and the driver share one private session bus, on which the accessibility
# bus is started on demand. The driver quits the program with Ctrl+Q: a program still
# running a while after that is a failure (status 3).
step "start the program and the accessibility driver"
set +e
USER=$learner VORBLY_SPEECH_ENGINE=flite QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    timeout 240 dbus-run-session -- bash -c '
        "$1" >"$2" 2>&1 &
        program=$!
        window=$(timeout 60 xdotool search --sync --onlyvisible --name "^Vorbly\$" | head -1)
        [[ -n "$window" ]] || { kill "$program"; exit 2; }
        /usr/bin/python3 "$3" "$window" "$4" "$5" 2>&1
        status=$?
        for _ in $(seq 300); do
            kill -0 "$program" 2>/dev/null || break
            sleep 0.1
        done
        if kill -0 "$program" 2>/dev/null; then
            kill "$program"
            ((status == 0)) && status=3
        fi
        wait "$program"
        program_status=$?
        ((status == 0 && program_status != 0)) && status=4
        exit $status' driver "$VORBLY" "$E2E_TMP/vorbly.log" "$driver" "$learner" "$E2E_TMP" \
    2>"$E2E_TMP/bus.log"
status=$?
set -e
[[ $status -eq 0 ]] || fail "the progress driver failed ($status): $(tail -5 "$E2E_TMP/vorbly.log")"

[[ -f "$record" ]] || fail "no record at $record"
/usr/bin/python3 - "$record" "$learner" "$XDG_DATA_HOME/vorbly/learner.txt" <<'PY' ||
import datetime, json, sqlite3, sys
path, learner, chosen = sys.argv[1:4]
db = sqlite3.connect("file:%s?mode=ro" % path, uri=True)

def check(what, found, expected):
    if found != expected:
        sys.exit("%s: %r, expected %r" % (what, found, expected))

check("integrity", db.execute("PRAGMA integrity_check").fetchall(), [("ok",)])
learners = db.execute("SELECT id, name FROM learners").fetchall()
check("learner names", [name for _, name in learners], [learner])
learner_id = learners[0][0]
check("learner chosen", open(chosen).read().split(), [str(learner_id)])
answers = db.execute("SELECT learner_id, word, level, day, wrong_attempts, right_on_try"
                     " FROM answers ORDER BY id").fetchall()
today = datetime.date.today().isoformat()
check("answers", [(l, w, lv, d, json.loads(a), r) for l, w, lv, d, a, r in answers],
      [(learner_id, "elephant", "Mixed", today, [], 1),
       (learner_id, "elephant", "Mixed", today, ["elefant"], 2),
       (learner_id, "elephant", "Mixed", today, [], 0)])
print("record: integrity ok, learner %s, %d answers" % (learner, len(answers)))
PY
    fail "the record does not hold the three words"
echo "PASS"
