#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Vorbly and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/deps.sh build run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORBLY_BUILD_TESTS=OFF
cmake --build build/release --target vorbly
exec build/release/vorbly "$@"
