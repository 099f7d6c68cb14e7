#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes one of the program's readers for a while:
#
#     tools/fuzz.sh TARGET SECONDS      (TARGET: feed, settings, wordfile, pagination, listindex or record)
#
# Builds the libFuzzer targets with clang++ under AddressSanitizer and
# UndefinedBehaviorSanitizer (in build/fuzz, or $VORBLY_FUZZ_BUILD), then runs TARGET from
# the seeds in fuzz/corpus/TARGET, which it only reads; new inputs gather in
# build/fuzz/corpus/TARGET. An input that crashes or breaks a property stops the run and is
# saved as build/fuzz/artifacts/TARGET-crash-*: once the fault is fixed, add it to
# fuzz/corpus/TARGET so that every test run replays it. The last lines give the number of
# inputs run (stat::number_of_executed_units).
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:-}
seconds=${2:-}
case "$target" in
feed | settings | wordfile | pagination | listindex | record) ;;
*) target="" ;;
esac
if [[ -z "$target" || ! "$seconds" =~ ^[0-9]+$ ]]; then
    echo "usage: tools/fuzz.sh {feed|settings|wordfile|pagination|listindex|record} SECONDS" >&2
    exit 2
fi
build=${VORBLY_FUZZ_BUILD:-build/fuzz}

bash tools/deps.sh build fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DVORBLY_FUZZ=ON -DVORBLY_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target "fuzz_$target"
mkdir -p "$build/corpus/$target" "$build/artifacts"
# Nice: the machine is shared, and the fuzzer would take a whole core.
exec nice -n 10 "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
    "$build/corpus/$target" "fuzz/corpus/$target"
