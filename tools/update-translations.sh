#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings i18n/vorbly_<lang>.ts up to date with the texts marked in the sources: new texts are
# added unfinished, texts no longer in the sources are dropped. No line numbers are kept, so a
# change to the code alone leaves the .ts files as they are.
#   tools/update-translations.sh [ts-file...]   (all six when none is named)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=$(command -v lupdate-qt6 || true)
[[ -n "$lupdate" ]] || lupdate=/usr/lib/qt6/bin/lupdate
[[ -x "$lupdate" ]] || { echo "update-translations.sh: lupdate not found (qt6-l10n-tools)" >&2; exit 1; }

cd "$root"
if [[ $# -eq 0 ]]; then
    set -- i18n/vorbly_{de,fr,es,it,pt,nl}.ts
fi
"$lupdate" -silent -no-obsolete -locations none -I "$root" -extensions cpp,h app core ui platform \
    -ts "$@"
