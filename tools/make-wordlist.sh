#!/usr/bin/env bash
# Builds Vorbly's default word set, resources/words.txt, and its licence note,
# resources/words-LICENSE.txt.
#
# Source: the SCOWL word lists from Debian's `scowl` package, the general
# English lists plus the American spelling lists, sizes 10 to 50 (common
# words; the larger sizes add rare and obscure ones).  British, Canadian,
# Australian and variant-spelling lists are left out so that one spelling of
# each word is offered.  Abbreviations, contractions, proper names and
# capitalised words are left out too.
#
# Kept: words of 3 or more letters made only of a-z.  Then the profanity
# filter tools/wordlist-filter.js drops slurs and obscenities using the npm
# package `cuss` (installed into a throwaway folder on each run).
#
# Output format: lower-case words in ascending byte order, separated by a
# single carriage return (0x0D), nothing after the last word.
#
# Needs: scowl (apt-get install scowl), node and npm, and access to the npm
# registry.  Re-runnable: the outputs are replaced only after every check has
# passed.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SCOWL_DIR="${SCOWL_DIR:-/usr/share/dict/scowl}"
SIZES=(10 20 35 40 50)
LISTS=(english-words american-words)
CUSS_VERSION="${CUSS_VERSION:-2.2.0}"
MIN_WORDS=47000
OUT="$ROOT/resources/words.txt"
LICENSE_OUT="$ROOT/resources/words-LICENSE.txt"
COPYRIGHT=/usr/share/doc/scowl/copyright

export LC_ALL=C

die() { echo "make-wordlist: $*" >&2; exit 1; }

for tool in node npm; do
  command -v "$tool" >/dev/null || die "$tool is not installed"
done
[[ -d "$SCOWL_DIR" ]] || die "$SCOWL_DIR not found (apt-get install scowl)"
[[ -r "$COPYRIGHT" ]] || die "$COPYRIGHT not found"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# 1. Candidate words.  The lists may be UTF-8 or ISO-8859-1; in the C locale
#    a byte outside a-z never matches, so accented words drop out either way.
files=()
for list in "${LISTS[@]}"; do
  for size in "${SIZES[@]}"; do
    f="$SCOWL_DIR/$list.$size"
    [[ -r "$f" ]] || die "missing word list $f"
    files+=("$f")
  done
done
cat "${files[@]}" | tr -d '\r' | grep -x '[a-z]\{3,\}' | sort -u > "$work/candidates.txt"
echo "make-wordlist: $(wc -l < "$work/candidates.txt") candidate words from ${#files[@]} SCOWL lists" >&2

# 2. Profanity filter.
npm install --prefix "$work/npm" --no-audit --no-fund --no-save --loglevel=error \
  "cuss@$CUSS_VERSION" >&2
cuss_dir="$work/npm/node_modules/cuss"
[[ -r "$cuss_dir/package.json" ]] || die "cuss was not installed"
cuss_version="$(node -p "require(process.argv[1]).version" "$cuss_dir/package.json")"

node "$ROOT/tools/wordlist-filter.js" "$cuss_dir" < "$work/candidates.txt" \
  | sort -u > "$work/words.lf"

# 3. Checks before anything is replaced.
count="$(wc -l < "$work/words.lf")"
(( count > MIN_WORDS )) || die "only $count words left (want more than $MIN_WORDS)"
if grep -qvx '[a-z]\{3,\}' "$work/words.lf"; then
  die "a word outside [a-z]{3,} slipped through"
fi
sort -c -u "$work/words.lf" || die "word list not in strict byte order"
for band in '3 3' '4 6' '7 9' '10 10' '11 13'; do
  read -r lo hi <<< "$band"
  n="$(awk -v lo="$lo" -v hi="$hi" 'length($0) >= lo && length($0) <= hi' "$work/words.lf" | wc -l)"
  (( n > 0 )) || die "no words of length $lo-$hi"
done

# 4. Carriage-return separated, no separator after the last word.
awk 'NR > 1 { printf "\r" } { printf "%s", $0 }' "$work/words.lf" > "$work/words.txt"
[[ "$(tail -c 1 "$work/words.txt" | od -An -tx1 | tr -d ' ')" != 0d ]] \
  || die "output ends with a carriage return"

# 5. Licence note.
scowl_version="$(dpkg-query -W -f='${Version}' scowl 2>/dev/null || echo unknown)"
{
  echo "Vorbly default word set (resources/words.txt)"
  echo
  echo "Derived by tools/make-wordlist.sh from SCOWL (Debian package scowl" \
       "$scowl_version), lists ${LISTS[*]} at sizes ${SIZES[*]}; kept words" \
       "of 3 or more letters a-z; slurs and obscenities removed with the npm" \
       "package cuss $cuss_version (MIT licence; words rated 1 or 2, their inflections" \
       "and a few hand-picked words, see tools/wordlist-filter.js);" \
       "$count words."
  echo
  echo "The SCOWL copyright and licence notice follows, as shipped by Debian"
  echo "in $COPYRIGHT:"
  echo
  echo "------------------------------------------------------------------------"
  echo
  cat "$COPYRIGHT"
} > "$work/LICENSE.txt"

mkdir -p "$ROOT/resources"
mv "$work/words.txt" "$OUT"
mv "$work/LICENSE.txt" "$LICENSE_OUT"
chmod 644 "$OUT" "$LICENSE_OUT"
echo "make-wordlist: wrote $count words ($(wc -c < "$OUT") bytes) to $OUT" >&2
