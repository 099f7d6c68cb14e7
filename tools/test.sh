#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs the whole test suite: a debug build with
# warnings as errors (unit, widget and fault tests, then the end-to-end tests one at a time),
# a build under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer (unit, widget
# and fault tests), and a ThreadSanitizer build of the tests labelled `tsan` (those whose code
# runs threads of its own). Last, the fuzz targets, built with clang under the address and
# undefined-behaviour sanitizers, replay their corpora. Every stage runs even when one before
# it failed; the exit status says whether all passed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/deps.sh build run test fuzz
jobs=$(nproc)
# A compiler cache, when there is one, makes a second run quick.
if command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
failed=()
timings=()

# Runs ctest in build directory $1 with the options after it, then lists every test row that
# was skipped with its reason: a skip must never pass unseen.
run_tests() {
    local build=$1 status=0
    shift
    ctest --test-dir "$build" --output-on-failure "$@" || status=$?
    local log=$build/Testing/Temporary/LastTest.log
    if grep -q '^SKIP   :' "$log" 2>/dev/null; then
        echo "Skipped in $build, and why:"
        grep '^SKIP   :' "$log" | sed 's/^SKIP   : */  /'
    fi
    return "$status"
}

# The CPU seconds of every finished child of this shell so far (user and system). `times`
# must run in this shell, not in a subshell of its own.
cpu_file=$(mktemp)
trap 'rm -f "$cpu_file"' EXIT
cpu_seconds() {
    awk 'NR == 2 { n = split($0, t, /[ ms]+/); print int(t[1] * 60 + t[2] + t[3] * 60 + t[4]) }' \
        "$cpu_file"
}

minutes() {
    printf '%d:%02d' $(($1 / 60)) $(($1 % 60))
}

# Runs one named stage of the commands after the name; notes its time, the CPU time it took
# (which a busy machine does not stretch) and whether it failed.
stage() {
    local name=$1 start=$SECONDS cpu
    times >"$cpu_file"
    cpu=$(cpu_seconds)
    shift
    echo "=== $name"
    if ! "$@"; then
        failed+=("$name")
    fi
    times >"$cpu_file"
    timings+=("$(printf '%-28s %7s %7s' "$name" "$(minutes $((SECONDS - start)))" \
        "$(minutes $(($(cpu_seconds) - cpu)))")")
}

debug() {
    cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORBLY_WERROR=ON &&
        cmake --build build/debug -j "$jobs" &&
        run_tests build/debug -j "$jobs" -LE e2e
}

# Alone on the machine: each drives a real window whose stalls are measured.
e2e() {
    run_tests build/debug -j 1 -L e2e
}

asan() {
    cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORBLY_WERROR=ON \
        -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined" &&
        cmake --build build/asan -j "$jobs" &&
        ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
            run_tests build/asan -j "$jobs" -LE e2e
}

# Only the tests labelled tsan are built and run. Qt, GLib, PulseAudio and D-Bus are not
# built with ThreadSanitizer: their own memory accesses are not checked
# (ignore_noninstrumented_modules), and tests/tsan.supp names the hand-overs between threads
# it cannot follow in them.
tsan() {
    cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORBLY_WERROR=ON \
        -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="-fsanitize=thread -fno-omit-frame-pointer" \
        -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread || return
    local targets
    mapfile -t targets < <(ctest --test-dir build/tsan -N -L tsan | sed -n 's/^ *Test *#[0-9]*: //p')
    ((${#targets[@]} > 0)) || { echo "no test is labelled tsan" >&2; return 1; }
    local options="suppressions=$PWD/tests/tsan.supp ignore_noninstrumented_modules=1"
    cmake --build build/tsan -j "$jobs" --target "${targets[@]}" &&
        TSAN_OPTIONS="$options second_deadlock_stack=1 history_size=4" \
            run_tests build/tsan -j "$jobs" -L tsan
}

# Every seed, and every input that once crashed a reader or broke a property, runs once.
fuzz() {
    cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
        -DVORBLY_FUZZ=ON -DVORBLY_BUILD_TESTS=OFF &&
        cmake --build build/fuzz -j "$jobs" --target fuzz_targets &&
        run_tests build/fuzz -j "$jobs"
}

stage "debug build and tests" debug
stage "end-to-end tests" e2e
stage "ASan/UBSan build and tests" asan
stage "TSan build and tests" tsan
stage "fuzz corpora" fuzz

echo "=== time (minutes:seconds)"
printf '%-28s %7s %7s\n' stage elapsed CPU
printf '%s\n' "${timings[@]}"
times >"$cpu_file"
printf '%-28s %7s %7s\n' total "$(minutes "$SECONDS")" "$(minutes "$(cpu_seconds)")"
if ((${#failed[@]} > 0)); then
    printf 'FAILED: %s\n' "${failed[@]}"
    exit 1
fi
echo "All tests passed."
