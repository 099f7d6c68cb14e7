#!/usr/bin/env bash
# Builds Vorbly's built-in word sets and their licence notes in resources/:
#   en-US  words.txt        words-LICENSE.txt
#   other  words-CODE.txt   words-CODE-LICENSE.txt   (CODE: en-GB de fr es it pt nl)
#
# English: the SCOWL word lists from Debian's `scowl` package, the general
# English lists plus the American (en-US) or British (en-GB) spelling lists,
# sizes 10 to 50 (common words; the larger sizes add rare and obscure ones).
# The other regions' and variant-spelling lists are left out so that one
# spelling of each word is offered.  Abbreviations, contractions, proper names
# and capitalised words are left out too.  Kept: words of 3 or more letters
# made only of a-z.  Then the profanity filter tools/wordlist-filter.js drops
# slurs and obscenities using the npm package `cuss`.
#
# Other languages: Debian's word list of the language (wngerman, wfrench,
# wspanish, witalian, wportuguese, wdutch).  These carry no frequencies and
# hold every inflected form, so tools/wordlist-select.js cuts them by rules
# that keep the everyday form of each word (3 to 12 letters of the language,
# no proper nouns, abbreviations, verb forms or plurals whose base is kept, at
# most 80,000 words; its header says more) and drops the words that the npm
# package `naughty-words` lists for the language.  Where Debian has a
# LibreOffice thesaurus of the language (mythes-de, mythes-fr, mythes-es,
# mythes-it, mythes-pt-pt), a word is kept only when it is one of the
# thesaurus's headwords (or one of the few other words that
# tools/wordlist-select.js lets through): that drops the conjugated forms and
# most rare words, and tells German names from nouns.
# Dutch has no thesaurus and is cut by the rules alone.
#
# The npm packages are installed into a throwaway folder on each run.
#
# Output format: words in ascending byte order (UTF-8, NFC), separated by a
# single carriage return (0x0D), nothing after the last word.  The English
# sets are plain a-z.
#
# Needs: scowl wngerman wfrench wspanish witalian wportuguese wdutch mythes-de
# mythes-fr mythes-es mythes-it mythes-pt-pt (apt-get install them), node and
# npm, and access to the npm registry.
# Re-runnable: the outputs are replaced only after every set has passed its
# checks.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SCOWL_DIR="${SCOWL_DIR:-/usr/share/dict/scowl}"
DICT_DIR="${DICT_DIR:-/usr/share/dict}"
MYTHES_DIR="${MYTHES_DIR:-/usr/share/mythes}"
SIZES=(10 20 35 40 50)
CUSS_VERSION="${CUSS_VERSION:-2.2.0}"
NAUGHTY_VERSION="${NAUGHTY_VERSION:-1.2.0}"
# Fewer words than this means a source list or a rule went wrong.
MIN_ENGLISH=47000
MIN_OTHER=10000
# Language code, Debian package, word list in $DICT_DIR; then, where there is
# one, the thesaurus package, its .dat file in $MYTHES_DIR and the files of
# its source that the package's copyright file covers ("-": the whole file).
OTHERS=(
  "de wngerman ngerman mythes-de th_de_DE_v2.dat -"
  "fr wfrench french mythes-fr thes_fr.dat dictionaries/fr_FR/thes_fr"
  "es wspanish spanish mythes-es th_es_ES_v2.dat dictionaries/es/th_"
  "it witalian italian mythes-it th_it_IT_v2.dat dictionaries/it_IT/*"
  "pt wportuguese portuguese mythes-pt-pt th_pt_PT_v2.dat dictionaries/pt_PT/th_"
  "nl wdutch dutch"
)

export LC_ALL=C

die() { echo "make-wordlist: $*" >&2; exit 1; }

for tool in node npm; do
  command -v "$tool" >/dev/null || die "$tool is not installed"
done
[[ -d "$SCOWL_DIR" ]] || die "$SCOWL_DIR not found (apt-get install scowl)"
for other in "${OTHERS[@]}"; do
  read -r code pkg list th_pkg th_dat _ <<< "$other"
  [[ -r "$DICT_DIR/$list" ]] || die "$DICT_DIR/$list not found (apt-get install $pkg)"
  if [[ -n "$th_pkg" ]]; then
    [[ -r "$MYTHES_DIR/$th_dat" ]] || die "$MYTHES_DIR/$th_dat not found (apt-get install $th_pkg)"
    [[ -r "/usr/share/doc/$th_pkg/copyright" ]] \
      || die "/usr/share/doc/$th_pkg/copyright not found (apt-get install $th_pkg)"
  fi
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

npm install --prefix "$work/npm" --no-audit --no-fund --no-save --loglevel=error \
  "cuss@$CUSS_VERSION" "naughty-words@$NAUGHTY_VERSION" >&2
cuss_dir="$work/npm/node_modules/cuss"
naughty_dir="$work/npm/node_modules/naughty-words"
[[ -r "$cuss_dir/package.json" ]] || die "cuss was not installed"
[[ -r "$naughty_dir/package.json" ]] || die "naughty-words was not installed"
version_of() { node -p "require(process.argv[1]).version" "$1/package.json"; }
cuss_version="$(version_of "$cuss_dir")"
naughty_version="$(version_of "$naughty_dir")"

# Checks a set (one word per line in $1) and writes it CR-separated to $2.
# $3 is a grep pattern each word must match in full, $4 the least word count.
finish_set() {
  local lf="$1" out="$2" pattern="$3" min="$4" count n lo hi band
  count="$(wc -l < "$lf")"
  (( count > min )) || die "$out: only $count words (want more than $min)"
  if grep -qvx "$pattern" "$lf"; then
    die "$out: a word outside $pattern slipped through"
  fi
  sort -c -u "$lf" || die "$out: not in strict byte order"
  for band in '3 3' '4 6' '7 9' '10 10' '11 12'; do
    read -r lo hi <<< "$band"
    n="$(LC_ALL=C.UTF-8 awk -v lo="$lo" -v hi="$hi" \
      'length($0) >= lo && length($0) <= hi' "$lf" | wc -l)"
    (( n > 0 )) || die "$out: no words of length $lo-$hi"
  done
  awk 'NR > 1 { printf "\r" } { printf "%s", $0 }' "$lf" > "$out"
  [[ "$(tail -c 1 "$out" | od -An -tx1 | tr -d ' ')" != 0d ]] \
    || die "$out: ends with a carriage return"
}

# Writes a licence note: $1 the output, $2 the set's file name, $3 its
# description, $4 the Debian package whose copyright file follows.
write_license() {
  local out="$1" name="$2" about="$3" pkg="$4"
  local copyright="/usr/share/doc/$pkg/copyright"
  [[ -r "$copyright" ]] || die "$copyright not found"
  {
    echo "Vorbly built-in word set (resources/$name)"
    echo
    echo "$about" | fold -s -w 72 | sed 's/ *$//'
    echo
    echo "The copyright and licence notice of the source follows, as shipped by"
    echo "Debian in $copyright:"
    echo
    echo "------------------------------------------------------------------------"
    echo
    cat "$copyright"
  } > "$out"
}

# 1. English: SCOWL lists, a-z only, then the cuss filter.
english_set() {
  local code="$1" region="$2" name="$3" files=() list size
  for list in english-words "$region-words"; do
    for size in "${SIZES[@]}"; do
      f="$SCOWL_DIR/$list.$size"
      [[ -r "$f" ]] || die "missing word list $f"
      files+=("$f")
    done
  done
  # The lists may be UTF-8 or ISO-8859-1; in the C locale a byte outside a-z
  # never matches, so accented words drop out either way.
  cat "${files[@]}" | tr -d '\r' | grep -x '[a-z]\{3,\}' | sort -u > "$work/$code.candidates"
  echo "make-wordlist: $code: $(wc -l < "$work/$code.candidates") candidate words" \
       "from ${#files[@]} SCOWL lists" >&2
  node "$ROOT/tools/wordlist-filter.js" "$cuss_dir" < "$work/$code.candidates" \
    | sort -u > "$work/$code.lf"
  finish_set "$work/$code.lf" "$work/$name" '[a-z]\{3,\}' "$MIN_ENGLISH"
}

english_set en-US american words.txt
english_set en-GB british words-en-GB.txt
scowl_version="$(dpkg-query -W -f='${Version}' scowl 2>/dev/null || echo unknown)"
english_about() {
  echo "Derived by tools/make-wordlist.sh from SCOWL (Debian package scowl" \
       "$scowl_version), lists english-words and $1-words at sizes ${SIZES[*]};" \
       "kept words of 3 or more letters a-z; slurs and obscenities removed with the" \
       "npm package cuss $cuss_version (MIT licence; words rated 1 or 2, their" \
       "inflections and a few hand-picked words, see tools/wordlist-filter.js);" \
       "$(wc -l < "$work/$2.lf") words."
}
# The en-US note keeps its original wording and layout.
{
  echo "Vorbly default word set (resources/words.txt)"
  echo
  echo "Derived by tools/make-wordlist.sh from SCOWL (Debian package scowl" \
       "$scowl_version), lists english-words american-words at sizes ${SIZES[*]}; kept words" \
       "of 3 or more letters a-z; slurs and obscenities removed with the npm" \
       "package cuss $cuss_version (MIT licence; words rated 1 or 2, their inflections" \
       "and a few hand-picked words, see tools/wordlist-filter.js);" \
       "$(wc -l < "$work/en-US.lf") words."
  echo
  echo "The SCOWL copyright and licence notice follows, as shipped by Debian"
  echo "in /usr/share/doc/scowl/copyright:"
  echo
  echo "------------------------------------------------------------------------"
  echo
  cat /usr/share/doc/scowl/copyright
} > "$work/words-LICENSE.txt"
write_license "$work/words-en-GB-LICENSE.txt" words-en-GB.txt \
  "$(english_about british en-GB)" scowl

# Appends the thesaurus section to a licence note: $1 the note, $2 the
# thesaurus package, $3 the path prefix of its stanzas in the package's
# copyright file ("-": the whole file is about the thesaurus).
append_thesaurus_license() {
  local out="$1" pkg="$2" files="$3" copyright="/usr/share/doc/$2/copyright" stanzas
  if [[ "$files" == - ]]; then
    stanzas="$(cat "$copyright")"
  else
    # The file covers every dictionary of the source package; only the stanzas of
    # this thesaurus's files apply.
    stanzas="$(awk -v RS= -v ORS='\n\n' -v prefix="Files: $files" \
      'index($0, prefix) == 1' "$copyright")"
    [[ -n "$stanzas" ]] || die "$copyright has no stanza for $files"
  fi
  {
    echo
    echo "------------------------------------------------------------------------"
    echo
    echo "The words were checked against the thesaurus of the Debian package $pkg" \
         "$(dpkg-query -W -f='${Version}' "$pkg" 2>/dev/null || echo unknown); its" \
         "copyright and licence notice follows, from $copyright$([[ "$files" == - ]] \
           || echo " (the stanzas for $files)"):" | fold -s -w 72 | sed 's/ *$//'
    echo
    echo "------------------------------------------------------------------------"
    echo
    printf '%s\n' "$stanzas"
    [[ "$files" == - ]] || {
      echo
      echo "On Debian systems the full texts of these licences are in"
      echo "/usr/share/common-licenses/."
    }
  } >> "$out"
}

# 2. The other languages: Debian's word list cut by tools/wordlist-select.js.
for other in "${OTHERS[@]}"; do
  read -r code pkg list th_pkg th_dat th_files <<< "$other"
  thesaurus=()
  thesaurus_about=""
  if [[ -n "$th_pkg" ]]; then
    thesaurus=("$MYTHES_DIR/$th_dat")
    thesaurus_about=" kept only the headwords of the thesaurus $MYTHES_DIR/$th_dat\
 (Debian package $th_pkg)$([[ $code != de ]] || echo " and the broader terms it names"),\
 and a few numbers;"
  fi
  node "$ROOT/tools/wordlist-select.js" "$code" "$naughty_dir" "${thesaurus[@]}" \
    < "$DICT_DIR/$list" > "$work/$code.lf"
  # Code point order is the byte order of UTF-8; checked in the C locale.
  finish_set "$work/$code.lf" "$work/words-$code.txt" '.\{3,\}' "$MIN_OTHER"
  pkg_version="$(dpkg-query -W -f='${Version}' "$pkg" 2>/dev/null || echo unknown)"
  write_license "$work/words-$code-LICENSE.txt" "words-$code.txt" \
    "Derived by tools/make-wordlist.sh from the word list $DICT_DIR/$list of the Debian\
 package $pkg $pkg_version, cut by the rules in tools/wordlist-select.js (3 to 12 letters\
 of the language; no proper nouns, abbreviations, verb forms or inflections whose base\
 form is kept; at most 80,000 words: compounds dropped first, then the longest words);\
$thesaurus_about offensive words removed with the word list for the language in the npm\
 package naughty-words $naughty_version (CC BY 4.0 licence); $(wc -l < "$work/$code.lf")\
 words." \
    "$pkg"
  if [[ -n "$th_pkg" ]]; then
    append_thesaurus_license "$work/words-$code-LICENSE.txt" "$th_pkg" "$th_files"
  fi
done

# 3. Every set passed: replace the outputs.
mkdir -p "$ROOT/resources"
for name in words.txt words-LICENSE.txt words-en-GB.txt words-en-GB-LICENSE.txt; do
  mv "$work/$name" "$ROOT/resources/$name"
done
for other in "${OTHERS[@]}"; do
  read -r code _ <<< "$other"
  mv "$work/words-$code.txt" "$work/words-$code-LICENSE.txt" "$ROOT/resources/"
done
chmod 644 "$ROOT"/resources/words*.txt
for f in "$ROOT"/resources/words.txt "$ROOT"/resources/words-??.txt \
         "$ROOT"/resources/words-en-GB.txt; do
  words="$(tr '\r' '\n' < "$f" | grep -c '')"
  echo "make-wordlist: wrote $words words ($(wc -c < "$f") bytes) to $f" >&2
done
