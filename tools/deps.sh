#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Vorbly needs, once: `tools/deps.sh build run test`.
# Every package the project uses is named here and nowhere else.
set -euo pipefail

declare -A groups=(
    # Compiler, build tool, the Qt 6 development files, and those of flite and espeak-ng (the
    # voices the program renders with). qt6-declarative-dev is needed although nothing uses
    # QML: Qt's TextToSpeech CMake package asks for it. libicu-dev: the full Unicode case
    # folding that compares answers. libsqlite3-dev: the record's worker interrupts a long
    # check through SQLite's own interface at quit. pkg-config finds espeak-ng. qt6-l10n-tools:
    # lrelease compiles the translations, lupdate checks them. libpq-dev: a school query under
    # way is cancelled through libpq's own interface at quit.
    [build]="g++ cmake ninja-build pkg-config qt6-base-dev qt6-multimedia-dev qt6-speech-dev
             qt6-l10n-tools qt6-declarative-dev flite1-dev libespeak-ng-dev libicu-dev libsqlite3-dev
             libpq-dev"
    # Speech (flite's library and voices for English and espeak-ng with its data for every
    # list's language, which the program renders with, and the desktop's speech-dispatcher
    # voice for the learner who chooses it),
    # the fonts the windows and the printed help are laid out in, and the SVG plugin that
    # draws the window icon, the SQLite driver of the learners' progress record and the
    # PostgreSQL driver that reaches a school's server; WordNet's database, read where it lies
    # for the meanings of English words. DejaVu is
    # the interface's sans-serif: with Liberation alone, fontconfig makes Liberation Mono the
    # default font, and the menus come out monospaced. qt6-translations-l10n: Qt's own texts
    # (dialog buttons, file and print dialogs) in the interface's languages.
    [run]="libflite1 qt6-speech-speechd-plugin speech-dispatcher
           speech-dispatcher-espeak-ng fonts-liberation fonts-dejavu-core libqt6svg6
           libqt6sql6-sqlite libqt6sql6-psql libespeak-ng1 espeak-ng-data qt6-translations-l10n
           wordnet-base"
    # A real X server, sound server, accessibility bus and PDF tools for the end-to-end
    # tests, the checkers of the menu entry, metadata and Debian package, and openssl for
    # the update check's test certificates, and PostgreSQL 15 for a real school's server
    # (tools/school-server.sh, which runs it as the postgres user through runuser or sudo).
    [test]="xvfb xauth xdotool x11-utils pulseaudio pulseaudio-utils sox poppler-utils dbus
            python3 python3-xlib at-spi2-core python3-pyatspi desktop-file-utils appstream
            dpkg-dev file openssl postgresql-15"
    # Building the Debian package: dpkg-shlibdeps finds the libraries it depends on.
    [package]="dpkg-dev file"
    # The fuzz targets (fuzz/, tools/fuzz.sh): clang with libFuzzer and the sanitizers.
    [fuzz]="clang libclang-rt-14-dev"
    # The benchmarks (bench/, tools/bench.sh): Google Benchmark, a private X server
    # watched from Python for the start-up timings, and a private session bus and sound
    # server recorded for the time to voice.
    # A school's PostgreSQL 15 for the class window's load runs.
    [bench]="libbenchmark-dev xvfb python3 python3-xlib dbus pulseaudio pulseaudio-utils
             postgresql-15"
)

wanted=()
for group in "$@"; do
    [[ -n "${groups[$group]:-}" ]] || { echo "deps.sh: unknown group '$group'" >&2; exit 2; }
    # shellcheck disable=SC2206
    wanted+=(${groups[$group]})
done

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
# The scheduler's test runs the reference implementation under node (18 or later) and
# installs it with npm. Only when they are missing: a node from elsewhere bundles its own
# npm, which Debian's npm package would conflict with.
for group in "$@"; do
    if [[ $group == test ]] && ! { command -v node && command -v npm; } >/dev/null; then
        missing+=(nodejs npm)
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
# sudo starts its command with a clean environment: the front end is set on its command line,
# or debconf falls back to asking on the terminal.
as_root=(env DEBIAN_FRONTEND=noninteractive)
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "deps.sh: run as root or install sudo" >&2; exit 1; }
    as_root=(sudo DEBIAN_FRONTEND=noninteractive)
fi
"${as_root[@]}" apt-get update -q </dev/null
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
