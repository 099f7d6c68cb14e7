#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the pinned reference scheduler (package-lock.json, with its integrity hash) into
# FOLDER and writes its table of review histories to FOLDER/table.json.
#   make-table.sh FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
folder=$1
mkdir -p "$folder"
cp "$here/package.json" "$here/package-lock.json" "$folder/"
# Scripts off: nothing from the registry runs but the module itself, under the test.
npm ci --prefix "$folder" --ignore-scripts --no-audit --no-fund --prefer-offline --loglevel=error
node "$here/reference.mjs" "$folder" 1200 >"$folder/table.json.part"
mv "$folder/table.json.part" "$folder/table.json"
