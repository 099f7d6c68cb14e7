#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A school's PostgreSQL server in one folder, for trying school mode on one computer and for
# the tests. See usage below.
set -euo pipefail

usage() {
    cat >&2 <<'EOF'
usage: school-server.sh COMMAND DIR [ARGS]
  init DIR [--port P]     make a PostgreSQL 15 cluster in DIR, start it, create the
                          school's database and load the schema (port 5432 unless given)
  start DIR | stop DIR    start the server, or stop it and every process it started
  upgrade DIR             load the schema files the database does not have yet
  add-teacher DIR LOGIN PASSWORD
  add-class DIR CLASS TEACHER
  add-learner DIR LOGIN PASSWORD CLASS "Display name"
  tls DIR CERT KEY        serve TLS with this certificate and key (PEM files; the server
                          is restarted when it runs)
  env DIR                 print PGHOST, PGPORT and PGDATABASE, for eval
  psql DIR [PSQL ARGS]    psql on the database as the superuser
  destroy DIR             stop the server and remove DIR with everything in it
VORBLY_SCHOOL_DATABASE names the database every command works on ("vorbly" when unset): each
school of a server has one of its own, made by init.
The server runs as the "postgres" user (as root through runuser, otherwise through sudo), so
DIR and every folder above it must be open to that user (mode 0755, not a home folder of
mode 0700). The server listens on 127.0.0.1 and on a Unix socket in DIR/socket only, and
asks every login but "postgres" for its password (scram-sha-256).
EOF
    exit 2
}

PG_BIN=/usr/lib/postgresql/15/bin
SQL_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/../school/sql" && pwd)
DATABASE=${VORBLY_SCHOOL_DATABASE:-vorbly}
# A busy machine may take a while to start or stop a server; never forever.
WAIT_SECONDS=${VORBLY_SCHOOL_WAIT_SECONDS:-120}

die() {
    echo "school-server.sh: $*" >&2
    exit 1
}

[[ "$DATABASE" =~ ^[a-z_][a-z0-9_]*$ ]] ||
    die "a database name is lower-case letters, digits and '_': $DATABASE"

# Runs a command as the postgres user, from a folder it may enter.
as_postgres() {
    if [[ $(id -un) == postgres ]]; then
        (cd / && "$@")
    elif [[ $(id -u) -eq 0 ]]; then
        (cd / && runuser -u postgres -- "$@")
    else
        (cd / && sudo -u postgres -- "$@")
    fi
}

# As the invoking user; as postgres for the folders the server writes.
make_postgres_dir() {
    local dir=$1 mode=$2
    if [[ $(id -un) == postgres ]]; then
        install -d -m "$mode" "$dir"
    elif [[ $(id -u) -eq 0 ]]; then
        install -d -o postgres -g postgres -m "$mode" "$dir"
    else
        sudo install -d -o postgres -g postgres -m "$mode" "$dir"
    fi
}

cluster_dir() {
    [[ -n "${1:-}" ]] || usage
    local dir
    dir=$(realpath -m -- "$1")
    # The socket's whole path must fit in a sockaddr_un (107 bytes) with its file name.
    ((${#dir} <= 80)) || die "the folder's path is too long for a Unix socket (80 characters at most): $dir"
    [[ "$dir" != *[[:space:]\'\\]* ]] || die "the folder's path may not hold spaces, quotes or backslashes: $dir"
    printf '%s' "$dir"
}

port_of() {
    [[ -r "$1/port" ]] || die "no server made in $1 (run init first)"
    cat "$1/port"
}

is_running() {
    as_postgres "$PG_BIN/pg_ctl" status -D "$1/data" >/dev/null 2>&1
}

wait_ready() {
    local dir=$1 port
    port=$(port_of "$dir")
    local deadline=$((SECONDS + WAIT_SECONDS))
    until "$PG_BIN/pg_isready" -q -h "$dir/socket" -p "$port" -d "$DATABASE" -t 5; do
        # pg_isready says "no response" for a server that has stopped as well as for one
        # that is still starting.
        is_running "$dir" || die "the server in $dir stopped while starting; see $dir/log/server.log"
        ((SECONDS < deadline)) || die "the server in $dir is not ready after ${WAIT_SECONDS} s"
        sleep 0.2
    done
}

# psql as the superuser on the school's database, through the socket.
superuser_psql() {
    local dir=$1 port
    shift
    port=$(port_of "$dir")
    as_postgres "$PG_BIN/psql" -X -q -v ON_ERROR_STOP=1 -h "$dir/socket" -p "$port" \
        -d "$DATABASE" "$@"
}

# What a query prints; the arguments after it are the psql variables v1, v2, ..., which the
# query names as :'v1' (a quoted literal) or :"v1" (a quoted name): psql does the quoting.
query_value() {
    local dir=$1 sql=$2
    shift 2
    {
        local i=1
        for value in "$@"; do
            printf '\\set v%d %s\n' "$i" "$(psql_literal "$value")"
            i=$((i + 1))
        done
        printf '%s\n' "$sql"
    } | superuser_psql "$dir" -A -t
}

# A value as a single-quoted psql variable text (backslash commands read their own escapes).
psql_literal() {
    local value=$1
    value=${value//\\/\\\\}
    value=${value//\'/\'\'}
    value=${value//$'\n'/\\n}
    printf "'%s'" "$value"
}

start_server() {
    local dir=$1
    if ! is_running "$dir"; then
        # Started by pg_ctl, the server outlives this script; stop ends it.
        local started=0
        as_postgres "$PG_BIN/pg_ctl" start -D "$dir/data" -l "$dir/log/server.log" -w \
            -t "$WAIT_SECONDS" -s || started=$?
        # The log is the administrator's to read.
        as_postgres chmod 0644 "$dir/log/server.log"
        if ((started != 0)); then
            tail -n 5 "$dir/log/server.log" >&2
            die "the server in $dir did not start; see $dir/log/server.log"
        fi
    fi
    wait_ready "$dir"
}

stop_server() {
    local dir=$1
    [[ -d "$dir/data" ]] || return 0
    is_running "$dir" || return 0
    as_postgres "$PG_BIN/pg_ctl" stop -D "$dir/data" -m fast -w -t "$WAIT_SECONDS" -s && return 0
    # Still there after the wait: the immediate mode ends the server's processes at once.
    as_postgres "$PG_BIN/pg_ctl" stop -D "$dir/data" -m immediate -w -t "$WAIT_SECONDS" -s ||
        die "the server in $dir did not stop"
}

# Loads, in order and each in one transaction, the schema files numbered above the version
# the database has.
apply_migrations() {
    local dir=$1 have file number
    have=0
    if [[ $(superuser_psql "$dir" -A -t -c "SELECT to_regclass('vorbly.schema_version') IS NOT NULL") == t ]]; then
        have=$(superuser_psql "$dir" -A -t -c "SELECT coalesce(max(version), 0) FROM vorbly.schema_version")
    fi
    for file in "$SQL_DIR"/[0-9][0-9][0-9][0-9]_*.sql; do
        number=$(basename "$file")
        number=$((10#${number%%_*}))
        ((number > have)) || continue
        superuser_psql "$dir" -1 <"$file" || die "loading $(basename "$file") failed; nothing of it was kept"
        echo "Loaded $(basename "$file")"
    done
}

make_cluster() {
    local dir=$1 port=$2
    mkdir -p -- "$dir"
    chmod 0755 -- "$dir"
    as_postgres test -x "$dir" ||
        die "the postgres user cannot enter $dir: open it and the folders above it (chmod 0755)"
    # Written first: it marks the folder as a server's, which destroy removes.
    echo "$port" >"$dir/port"
    make_postgres_dir "$dir/data" 0700
    make_postgres_dir "$dir/socket" 0755
    make_postgres_dir "$dir/log" 0755

    as_postgres "$PG_BIN/initdb" -D "$dir/data" -U postgres --encoding=UTF8 --locale=C.UTF-8 \
        --auth-local=peer --auth-host=scram-sha-256 >"$dir/initdb.log" 2>&1 ||
        die "initdb failed; see $dir/initdb.log"
    # Only the superuser logs in without a password, and only through the socket as the
    # postgres user; everyone else gives a password, through the socket or from this computer.
    as_postgres tee -a "$dir/data/postgresql.conf" >/dev/null <<EOF
listen_addresses = '127.0.0.1'
port = $port
unix_socket_directories = '$dir/socket'
password_encryption = scram-sha-256
EOF
    as_postgres tee "$dir/data/pg_hba.conf" >/dev/null <<'EOF'
# TYPE  DATABASE  USER      ADDRESS        METHOD
local   all       postgres                 peer
local   all       all                      scram-sha-256
host    all       all       127.0.0.1/32   scram-sha-256
EOF
}

cmd_init() {
    local dir port=5432
    dir=$(cluster_dir "${1:-}")
    shift
    while (($#)); do
        case $1 in
        --port)
            [[ "${2:-}" =~ ^[0-9]+$ ]] || usage
            port=$2
            shift 2
            ;;
        *) usage ;;
        esac
    done
    [[ -x "$PG_BIN/initdb" ]] || die "PostgreSQL 15 is not installed (apt-get install postgresql-15)"
    # Only postgres may look into the data folder.
    if [[ ! -e "$dir/port" ]] || ! as_postgres test -e "$dir/data/PG_VERSION"; then
        make_cluster "$dir" "$port"
    fi
    start_server "$dir"
    port=$(port_of "$dir")
    local have
    have=$(as_postgres "$PG_BIN/psql" -X -q -A -t -h "$dir/socket" -p "$port" -d postgres \
        -c "SELECT count(*) FROM pg_database WHERE datname = '$DATABASE'")
    if [[ "$have" != 1 ]]; then
        as_postgres "$PG_BIN/psql" -X -q -v ON_ERROR_STOP=1 -h "$dir/socket" -p "$port" \
            -d postgres -c "CREATE DATABASE $DATABASE" || die "could not create the database"
    fi
    apply_migrations "$dir"
    echo "The school's server runs in $dir on 127.0.0.1 port $port."
}

cmd_start() {
    local dir
    dir=$(cluster_dir "${1:-}")
    port_of "$dir" >/dev/null
    start_server "$dir"
}

cmd_stop() {
    local dir
    dir=$(cluster_dir "${1:-}")
    stop_server "$dir"
}

cmd_upgrade() {
    local dir
    dir=$(cluster_dir "${1:-}")
    is_running "$dir" || die "the server in $dir is not running (start it first)"
    apply_migrations "$dir"
}

# Makes LOGIN a login role in GROUP with that password, or gives an existing one the new
# password; a login may be a learner or a teacher, not both.
make_login() {
    local dir=$1 login=$2 password=$3 group=$4 other=$5
    [[ -n "$login" && -n "$password" ]] || usage
    [[ "$login" != postgres && "$login" != vorbly_* ]] || die "'$login' cannot be a school's login"
    local taken
    taken=$(query_value "$dir" "SELECT pg_has_role(r.oid, :'v2', 'MEMBER') FROM pg_roles r WHERE r.rolname = :'v1'" \
        "$login" "$other")
    [[ "$taken" != t ]] || die "'$login' is a ${other#vorbly_} already"
    # Row-level security does not hold such a role back.
    local privileged
    privileged=$(query_value "$dir" "SELECT rolsuper OR rolbypassrls FROM pg_roles WHERE rolname = :'v1'" "$login")
    [[ "$privileged" != t ]] || die "'$login' is a superuser or bypasses row-level security: it cannot be a school's login"
    # The statement carries the password: the server must not write it to its log when it
    # fails.
    query_value "$dir" "SET log_min_error_statement = panic;
SELECT format(CASE WHEN EXISTS (SELECT FROM pg_roles WHERE rolname = :'v1')
                   THEN 'ALTER ROLE %I LOGIN PASSWORD %L'
                   ELSE 'CREATE ROLE %I LOGIN PASSWORD %L' END, :'v1', :'v2') \\gexec
SELECT format('GRANT %I TO %I', :'v3', :'v1') \\gexec" "$login" "$password" "$group" >/dev/null
}

cmd_add_teacher() {
    (($# == 3)) || usage
    local dir
    dir=$(cluster_dir "$1")
    make_login "$dir" "$2" "$3" vorbly_teacher vorbly_learner
}

cmd_add_class() {
    (($# == 3)) || usage
    local dir
    dir=$(cluster_dir "$1")
    local is_teacher
    is_teacher=$(query_value "$dir" "SELECT pg_has_role(r.oid, 'vorbly_teacher', 'MEMBER') FROM pg_roles r WHERE r.rolname = :'v1'" "$3")
    [[ "$is_teacher" == t ]] || die "'$3' is not a teacher (add-teacher first)"
    query_value "$dir" "INSERT INTO vorbly.classes (name, teacher)
SELECT :'v1', :'v2' WHERE NOT EXISTS
    (SELECT FROM vorbly.classes WHERE name = :'v1' AND teacher = :'v2')" "$2" "$3" >/dev/null
}

cmd_add_learner() {
    (($# == 5)) || usage
    local dir
    dir=$(cluster_dir "$1")
    [[ -n "$5" ]] || die "a learner needs a display name"
    local classes
    classes=$(query_value "$dir" "SELECT count(*) FROM vorbly.classes WHERE name = :'v1'" "$4")
    [[ "$classes" == 1 ]] || die "there is no single class named '$4' (found $classes)"
    make_login "$dir" "$2" "$3" vorbly_learner vorbly_teacher
    query_value "$dir" "INSERT INTO vorbly.learners (login, display_name, class_id)
SELECT :'v1', :'v2', id FROM vorbly.classes WHERE name = :'v3'
ON CONFLICT (login) DO UPDATE SET display_name = excluded.display_name,
                                  class_id = excluded.class_id" "$2" "$5" "$4" >/dev/null
}

cmd_tls() {
    (($# == 3)) || usage
    local dir
    dir=$(cluster_dir "$1")
    port_of "$dir" >/dev/null
    [[ -r "$2" && -r "$3" ]] || die "cannot read $2 or $3"
    # The server reads server.crt and server.key in its folder, and only a key no one else
    # may read.
    as_postgres tee "$dir/data/server.crt" >/dev/null <"$2"
    as_postgres tee "$dir/data/server.key" >/dev/null <"$3"
    as_postgres chmod 0600 "$dir/data/server.crt" "$dir/data/server.key"
    if ! as_postgres grep -qx "ssl = on" "$dir/data/postgresql.conf"; then
        echo "ssl = on" | as_postgres tee -a "$dir/data/postgresql.conf" >/dev/null
    fi
    if is_running "$dir"; then
        stop_server "$dir"
        start_server "$dir"
    fi
}

cmd_env() {
    local dir port
    dir=$(cluster_dir "${1:-}")
    port=$(port_of "$dir")
    printf 'export PGHOST=127.0.0.1\nexport PGPORT=%s\nexport PGDATABASE=%s\n' "$port" "$DATABASE"
}

cmd_psql() {
    local dir
    dir=$(cluster_dir "${1:-}")
    shift
    superuser_psql "$dir" "$@"
}

cmd_destroy() {
    local dir
    dir=$(cluster_dir "${1:-}")
    [[ -e "$dir" ]] || return 0
    [[ -e "$dir/port" ]] || die "$dir holds no school server; not removing it"
    stop_server "$dir"
    # The postgres user empties its folders; removing them is for the owner of DIR.
    local sub
    for sub in data socket log; do
        if [[ -d "$dir/$sub" ]]; then
            as_postgres find "$dir/$sub" -mindepth 1 -delete
        fi
    done
    rm -rf -- "${dir:?}"
}

command=${1:-}
(($# >= 2)) || usage
shift
case $command in
init) cmd_init "$@" ;;
start) cmd_start "$@" ;;
stop) cmd_stop "$@" ;;
upgrade) cmd_upgrade "$@" ;;
add-teacher) cmd_add_teacher "$@" ;;
add-class) cmd_add_class "$@" ;;
add-learner) cmd_add_learner "$@" ;;
tls) cmd_tls "$@" ;;
env) cmd_env "$@" ;;
psql) cmd_psql "$@" ;;
destroy) cmd_destroy "$@" ;;
*) usage ;;
esac
