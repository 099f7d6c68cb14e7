#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package: installs what is missing, makes a release build in
# build/package and leaves build/package/vorbly_<version>-1_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/deps.sh build package
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORBLY_BUILD_TESTS=OFF
cmake --build build/package --target vorbly
(cd build/package && cpack -G DEB)
ls build/package/*.deb
