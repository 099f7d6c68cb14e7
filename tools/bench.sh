#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Vorbly and its benchmarks in Release (build/bench), then
# times each operation next to its floor and prints the table. Options go to bench/run.py
# (tools/bench.sh --help lists them).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/deps.sh build run bench
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORBLY_BUILD_TESTS=OFF -DVORBLY_BENCH=ON
targets=(vorbly bench_bare_window bench_bare_window_linked vorbly_bench)
# The time to voice and the record's stalls play the game itself and need nothing else built.
[[ " $* " == *" --only-time-to-voice "* || " $* " == *" --only-record "* ]] && targets=(vorbly)
[[ " $* " == *" --only-school "* ]] && targets=(bench_school)
[[ " $* " == *" --only-"* ]] || targets+=(bench_school)
cmake --build build/bench --target "${targets[@]}"
# Debian's Python, which has python3-xlib, even where another python3 comes first.
# bench/run.py imports bench/voice.py; no bytecode cache left in the tree.
export PYTHONDONTWRITEBYTECODE=1
exec /usr/bin/python3 bench/run.py build/bench "$@"
