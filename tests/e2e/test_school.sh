#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One class at one school's server: two real programs logged in as two learners play while
# the server is stopped and started again; every answer of each reaches the server exactly
# once, a list handed out to the class is offered in both, and the teacher's program shows
# both learners' words in its Class window. Everything is driven over the accessibility bus.
source "$(dirname "$0")/lib.sh"

driver=$E2E_DIR/school_play.py
server_script=$(realpath "$E2E_DIR/../../tools/school-server.sh")
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"
[[ -x /usr/libexec/at-spi-bus-launcher ]] || fail "at-spi2-core is not installed"
[[ -x /usr/lib/postgresql/15/bin/initdb ]] ||
    fail "PostgreSQL 15 is not installed (tools/deps.sh test installs postgresql-15)"
[[ -n "$(find /usr/lib -path '*sqldrivers/libqsqlpsql.so' -print -quit)" ]] ||
    fail "Qt's PostgreSQL driver is missing (libqt6sql6-psql)"

# Words each learner plays with the server up, with it stopped, and after it is back.
BEFORE=3
WHILE_DOWN=3
AFTER=2
PLAYED=$((BEFORE + WHILE_DOWN + AFTER))
UNREACHABLE="The school's server cannot be reached.  Your answers are kept on this computer and sent later."
HANDED_LIST="Week 50"

# --- The school's server -----------------------------------------------------------------

# The server runs as the postgres user, who must reach its folder: not in the test's own
# folder (mode 0700). Listed for the school tests' cleanup while it is there, since a test
# killed for running too long cannot remove it itself.
SCHOOL=$(mktemp -d /tmp/vorbly-school-XXXX)
[[ -z "${VORBLY_SCHOOL_CLUSTERS:-}" ]] || echo "$SCHOOL" >>"$VORBLY_SCHOOL_CLUSTERS"

school() {
    step "school-server.sh $*"
    bash "$server_script" "$1" "$SCHOOL" "${@:2}"
}

remove_school() {
    if [[ -e "$SCHOOL/port" ]]; then
        school destroy || return 1
    else
        rm -rf -- "$SCHOOL"
    fi
    if [[ -n "${VORBLY_SCHOOL_CLUSTERS:-}" && -f "$VORBLY_SCHOOL_CLUSTERS" ]]; then
        grep -vxF -- "$SCHOOL" "$VORBLY_SCHOOL_CLUSTERS" >"$VORBLY_SCHOOL_CLUSTERS.new" || true
        mv -f -- "$VORBLY_SCHOOL_CLUSTERS.new" "$VORBLY_SCHOOL_CLUSTERS"
    fi
}

# However the test ends: the programs first, while their server is still there (its end is
# a burst of writes to the disk, which is not the window's to wait for), then the server,
# then what lib.sh started.
school_cleanup() {
    local status=$?
    set +e
    trap - ERR
    local programs=()
    for login in lena leo tina; do
        local pid=PID_$login
        [[ -z "${!pid:-}" ]] || programs+=("${!pid}")
    done
    stop_processes "${programs[@]}"
    if ! remove_school >"$E2E_TMP/destroy.log" 2>&1; then
        echo "FAIL: the school's server in $SCHOOL was not removed: $(tail -3 "$E2E_TMP/destroy.log")" >&2
        # shellcheck disable=SC2034 # read by e2e_cleanup
        ((status != 0)) || E2E_TOLD=1
        status=1
    fi
    (exit "$status")
    e2e_cleanup
}
trap school_cleanup EXIT

# One value as the server's superuser reads it.
superuser_value() {
    bash "$server_script" psql "$SCHOOL" -A -t -c "$1"
}

# What a login may do, with its password from the test's password file.
psql_as() {
    local login=$1
    shift
    PGPASSFILE=$PASSWORDS /usr/lib/postgresql/15/bin/psql -X -q -v ON_ERROR_STOP=1 -w \
        -h 127.0.0.1 -p "$PORT" -d vorbly -U "$login" "$@"
}

PORT=$(/usr/bin/python3 -c '
import socket
s = socket.socket()
s.bind(("127.0.0.1", 0))
print(s.getsockname()[1])')
school init --port "$PORT" >"$E2E_TMP/init.log" 2>&1 ||
    fail "the school's server did not start: $(tail -5 "$E2E_TMP/init.log")"
school add-teacher tina pw-tina
school add-class 3a tina
school add-learner lena pw-lena 3a Lena
school add-learner leo pw-leo 3a Leo
# The passwords are the server's and libpq's alone: none goes into the programs' files.
PASSWORDS=$E2E_TMP/pgpass
(umask 077 && printf '127.0.0.1:%s:vorbly:%s:pw-%s\n' \
    "$PORT" tina tina "$PORT" lena lena "$PORT" leo leo >"$PASSWORDS")
psql_as lena -A -t -c 'SELECT 1' >/dev/null || fail "lena cannot log in to the server"

# --- The programs ----------------------------------------------------------------------------

start_x
start_pulse
# One session bus for every program and the driver: the accessibility bus it starts on
# demand is the one they all use.
dbus-daemon --session --nofork --nopidfile --print-address=1 >"$E2E_TMP/bus" \
    2>"$E2E_TMP/bus.log" &
E2E_PIDS+=($!)
wait_for 30 grep -q . "$E2E_TMP/bus" || fail "the session bus did not start: $(cat "$E2E_TMP/bus.log")"
DBUS_SESSION_BUS_ADDRESS=$(head -1 "$E2E_TMP/bus")
export DBUS_SESSION_BUS_ADDRESS
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
export VORBLY_SPEECH_ENGINE=${VORBLY_SPEECH_ENGINE-flite}

# Starts a program logged in to the school as $1, with a home, preferences and local record
# of its own and the one word "elephant" to spell; sets PID_$1.
start_school_program() {
    local login=$1 home=$E2E_TMP/$1
    mkdir -p "$home/config/vorbly" "$home/data" "$home/home"
    printf 'elephant\n' >"$home/config/vorbly/vorblydictionary.txt"
    printf 'Mixed\nTrue\n20\n50\n' >"$home/config/vorbly/vorbly.txt"
    printf 'copyword=0\n' >"$home/config/vorbly/speech.txt"
    printf 'host=127.0.0.1\nport=%s\ndatabase=vorbly\nuser=%s\n' "$PORT" "$login" \
        >"$home/config/vorbly/school.txt"
    step "start the program as $login"
    HOME=$home/home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data PGPASSFILE=$PASSWORDS \
        "$VORBLY" >"$E2E_TMP/$login.log" 2>&1 &
    E2E_PIDS+=($!)
    printf -v "PID_$login" '%s' "$!"
}

drive() {
    step "driver: $*"
    timeout 600 /usr/bin/python3 "$driver" "$@"
}

record_of() {
    echo "$E2E_TMP/$1/data/vorbly/progress.sqlite"
}

# The answers' ids in a learner's local record, one a line, sorted; with "unsent", only those
# that still wait for the server.
local_ids() {
    /usr/bin/python3 - "$(record_of "$1")" "$1" "${2:-}" <<'PY' | LC_ALL=C sort
import sqlite3, sys
path, login, which = sys.argv[1:4]
db = sqlite3.connect("file:%s?mode=ro" % path, uri=True, timeout=30)
rows = db.execute("SELECT lower(a.uuid) FROM answers a JOIN learners l ON l.id = a.learner_id"
                  " WHERE l.name = ?" + (" AND a.sent = 0" if which == "unsent" else ""),
                  (login,)).fetchall()
print("\n".join(uuid for (uuid,) in rows))
PY
}

server_ids() {
    superuser_value "SELECT id FROM vorbly.answers WHERE learner = '$1'" | LC_ALL=C sort
}

some_sent() {
    [[ -n "$(server_ids "$1")" ]]
}

# True once the server holds every answer of the learner's local record, and the record
# holds none that waits.
all_sent() {
    [[ -z "$(local_ids "$1" unsent)" && "$(local_ids "$1")" == "$(server_ids "$1")" ]]
}

start_school_program lena
start_school_program leo
# shellcheck disable=SC2153 # set by start_school_program
learners=("$PID_lena" "$PID_leo")

# Played with the server up: answers arrive as they are given.
drive play $((BEFORE - 1)) "${learners[@]}"
wait_for 120 some_sent lena || fail "none of lena's answers reached the server"
wait_for 120 some_sent leo || fail "none of leo's answers reached the server"

# The server stops in the middle of play, right after an answer each, whose sending may be
# under way: the game goes on, the learner is told at the window's foot, and the answers wait
# on each computer.
drive play 1 "${learners[@]}"
school stop
drive play 1 "${learners[@]}"
drive status "$PID_lena" "$UNREACHABLE"
drive status "$PID_leo" "$UNREACHABLE"
drive play $((WHILE_DOWN - 1)) "${learners[@]}"
[[ -n "$(local_ids lena unsent)" && -n "$(local_ids leo unsent)" ]] ||
    fail "no answer waits on the learners' computers while the server is stopped"

# Back: what waited arrives, once.
school start
drive play "$AFTER" "${learners[@]}"
for login in lena leo; do
    wait_for 180 all_sent "$login" ||
        fail "$login's answers did not all reach the server: $(local_ids "$login" unsent | wc -l) wait," \
            "$(server_ids "$login" | wc -l) on the server"
    counts=$(superuser_value "SELECT count(*), count(DISTINCT id) FROM vorbly.answers WHERE learner = '$login'")
    [[ "$counts" == "$PLAYED|$PLAYED" ]] ||
        fail "$login played $PLAYED words; the server holds $counts answers (all|distinct)"
    [[ $(local_ids "$login" | wc -l) -eq $PLAYED ]] ||
        fail "$login's local record holds $(local_ids "$login" | wc -l) answers, not $PLAYED"
done
drive status "$PID_lena" ""
drive status "$PID_leo" ""
echo "every answer on the server once: $PLAYED for lena, $PLAYED for leo"

# --- A list handed out ---------------------------------------------------------------------

# Offered in both choosers while the programs run, within 10 s of the handing out.
drive maintenance "${learners[@]}"
psql_as tina -c "INSERT INTO vorbly.handed_lists (class_id, name, language, words)
    SELECT id, '$HANDED_LIST', 'en-US', ARRAY['owl', 'otter', 'heron'] FROM vorbly.classes
    WHERE name = '3a'" || fail "the teacher could not hand out a list"
handed_at=$EPOCHREALTIME
step "handed out \"$HANDED_LIST\""
drive chooser "$handed_at" 10 "$HANDED_LIST (from your teacher)" "${learners[@]}"

# --- The teacher's window ------------------------------------------------------------------

start_school_program tina
# shellcheck disable=SC2154 # set by start_school_program
drive class "$PID_tina" "Lena=$PLAYED" "Leo=$PLAYED"
echo "PASS"
