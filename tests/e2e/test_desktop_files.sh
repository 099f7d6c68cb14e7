#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu entry, icon and software-centre metadata: valid as written, and installed by
# `cmake --install` where freedesktop desktops and software centres look for them.
source "$(dirname "$0")/lib.sh"

source_dir=$(realpath "$(dirname "$0")/../..")
build=$(build_dir)
[[ -f "$build/cmake_install.cmake" ]] || fail "$build is not a build directory"

# Fails on errors and warnings; hints and infos pass.
validate_desktop() {
    local out
    out=$(desktop-file-validate "$1" 2>&1) || fail "desktop-file-validate $1: $out"
    ! grep -E '(error|warning):' <<<"$out" || fail "desktop-file-validate $1: $out"
    [[ -z "$out" ]] || echo "$out"
}

metainfo=("$source_dir"/resources/*.metainfo.xml)
[[ ${#metainfo[@]} -eq 1 && -f "${metainfo[0]}" ]] || fail "expected one metainfo file: ${metainfo[*]}"
app_id=$(basename "${metainfo[0]}" .metainfo.xml)

validate_desktop "$source_dir/resources/vorbly.desktop"
appstreamcli validate --no-net "${metainfo[0]}" || fail "appstreamcli validate ${metainfo[0]}"

# Every text a menu or a software centre shows is there in each language of the interface,
# with as many paragraphs and points as the English description, and none a copy of it.
languages=(de fr es it pt nl)
for key in GenericName Comment Keywords; do
    english=$(sed -n "s/^$key=//p" "$source_dir/resources/vorbly.desktop")
    [[ -n "$english" ]] || fail "vorbly.desktop has no $key"
    for language in "${languages[@]}"; do
        value=$(sed -n "s/^$key\[$language\]=//p" "$source_dir/resources/vorbly.desktop")
        [[ -n "$value" ]] || fail "vorbly.desktop has no $key[$language]"
        [[ "$value" != "$english" ]] || fail "$key[$language] is the English text"
    done
done
/usr/bin/python3 - "${metainfo[0]}" "${languages[@]}" <<'PY' || fail "the metadata is not translated"
import sys
import xml.etree.ElementTree as ET

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
root = ET.parse(sys.argv[1]).getroot()
description = root.find("description")

def texts(elements, language):
    return [" ".join(e.text.split()) for e in elements if e.get(LANG) == language]

for tag, elements in (("summary", root.findall("summary")),
                      ("paragraph", description.findall("p")),
                      ("point", description.findall("ul/li"))):
    english = texts(elements, None)
    assert english, "no English " + tag
    for language in sys.argv[2:]:
        translated = texts(elements, language)
        assert len(translated) == len(english), \
            f"'{language}' has {len(translated)} of the {len(english)} English {tag}(s)"
        copied = set(translated) & set(english)
        assert not copied, f"{tag} in '{language}' is the English text: {copied}"
PY

# The metadata names this build's version as the newest release.
version=$(sed -n 's/^project(Vorbly VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
newest=$(grep -o '<release version="[^"]*"' "${metainfo[0]}" | head -1 | cut -d'"' -f2)
[[ -n "$version" && "$newest" == "$version" ]] ||
    fail "the newest release in the metadata is '$newest', the program's version '$version'"

root=$E2E_TMP/root
cmake --install "$build" --prefix "$root/usr" >"$E2E_TMP/install.log" ||
    fail "cmake --install: $(tail -3 "$E2E_TMP/install.log")"
share=$root/usr/share
for file in "$root/usr/bin/vorbly" "$share/applications/vorbly.desktop" \
    "$share/metainfo/$app_id.metainfo.xml" "$share/icons/hicolor/scalable/apps/vorbly.svg" \
    "$share/doc/vorbly/README.md" "$share/doc/vorbly/COPYING" "$share/doc/vorbly/copyright" \
    "$share/doc/vorbly/words-LICENSE.txt"; do
    [[ -f "$file" ]] || fail "not installed: ${file#"$root"}"
done
[[ -x "$root/usr/bin/vorbly" ]] || fail "the installed program is not executable"

# The entry starts what was installed and shows the icon that was installed.
entry=$share/applications/vorbly.desktop
validate_desktop "$entry"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon_name=$(sed -n 's/^Icon=//p' "$entry")
[[ -x "$root/usr/bin/$exec_name" ]] || fail "Exec=$exec_name is not in bin/"
[[ -f "$share/icons/hicolor/scalable/apps/$icon_name.svg" ]] || fail "no scalable icon '$icon_name'"

# Each bitmap size is where a desktop looks for it, and is that size.
for size in 16 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/$icon_name.png
    [[ -f "$png" ]] || fail "no ${size}x${size} icon"
    actual=$(/usr/bin/python3 -c '
import struct, sys
data = open(sys.argv[1], "rb").read(24)
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
print("%dx%d" % struct.unpack(">II", data[16:24]))' "$png") || fail "$png is not a PNG"
    [[ "$actual" == "${size}x${size}" ]] || fail "the ${size}x${size} icon is $actual"
done

# What a software centre reads: the metadata, its launchable entry and the icon, together.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
echo "PASS"
