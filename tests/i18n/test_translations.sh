#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a translation is missing or stale: lupdate reads the sources into copies of
# i18n/vorbly_<lang>.ts, and each copy must come out with every entry translated and none
# that the sources no longer have. tools/update-translations.sh brings the files up to date.
#   test_translations.sh [source-root]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
lupdate=$(command -v lupdate-qt6 || true)
[[ -n "$lupdate" ]] || lupdate=/usr/lib/qt6/bin/lupdate
[[ -x "$lupdate" ]] || { echo "lupdate not found (qt6-l10n-tools)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
languages=(de fr es it pt nl)
for language in "${languages[@]}"; do
    ts="$root/i18n/vorbly_$language.ts"
    [[ -f "$ts" ]] || { echo "missing: $ts"; exit 1; }
    cp "$ts" "$work/"
done
(cd "$root" && "$lupdate" -silent -locations none -I "$root" -extensions cpp,h \
    app core ui platform -ts "$work"/vorbly_*.ts)

status=0
for language in "${languages[@]}"; do
    ts="$work/vorbly_$language.ts"
    unfinished=$(grep -c -E 'type="unfinished"|<translation></translation>|<translation/>' "$ts" ||
        true)
    stale=$(grep -c -E 'type="(obsolete|vanished)"' "$ts" || true)
    if ((unfinished > 0 || stale > 0)); then
        echo "vorbly_$language.ts: $unfinished untranslated, $stale no longer in the sources:"
        grep -B2 -E 'type="(unfinished|obsolete|vanished)"|<translation></translation>' "$ts" |
            sed -n 's|.*<source>\(.*\)</source>.*|    \1|p'
        status=1
    fi
done
((status == 0)) && echo "Every entry of ${#languages[@]} translations is finished."
exit "$status"
