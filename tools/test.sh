#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs the whole test suite twice: a debug build
# with warnings as errors (unit, widget, fault and end-to-end tests), and a build under
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer (unit, widget and fault
# tests). Last, the fuzz targets, built with clang under the same sanitizers, replay their
# corpora.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/deps.sh build run test fuzz
jobs=$(nproc)

cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORBLY_WERROR=ON
cmake --build build/debug -j "$jobs"
ctest --test-dir build/debug --output-on-failure -j "$jobs"

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVORBLY_WERROR=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/asan --output-on-failure -j "$jobs" -LE e2e

# Every seed, and every input that once crashed a reader or broke a property, runs once.
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DVORBLY_FUZZ=ON -DVORBLY_BUILD_TESTS=OFF
cmake --build build/fuzz -j "$jobs" --target fuzz_targets
ctest --test-dir build/fuzz --output-on-failure -j "$jobs"
