#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package made from this build: its control fields name what the program needs,
# and the program unpacked from it (into a throwaway root, nothing is installed on the
# machine) starts and shows its window with its icon, drawn in a proportional font.
source "$(dirname "$0")/lib.sh"

build=$(build_dir)
[[ -f "$build/CPackConfig.cmake" ]] || fail "no CPackConfig.cmake in $build"
command -v dpkg-shlibdeps >/dev/null || fail "dpkg-shlibdeps is missing (package dpkg-dev)"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$E2E_TMP/package" >"$E2E_TMP/cpack.log" 2>&1 ||
    fail "cpack: $(tail -5 "$E2E_TMP/cpack.log")"
debs=("$E2E_TMP"/package/*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}
dpkg-deb -I "$deb" control

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[[ "$(dpkg-deb -f "$deb" Package)" == vorbly ]] || fail "the package is not called vorbly"
[[ "$(dpkg-deb -f "$deb" Version)" == "$version-"* ]] ||
    fail "package version $(dpkg-deb -f "$deb" Version), program version $version"

# Package names of a control field, without versions.
names_in() {
    dpkg-deb -f "$deb" "$1" | tr ',|' '\n\n' | sed 's/(.*//; s/[[:space:]]//g' | sed '/^$/d'
}
depends=$(names_in Depends)
recommends=$(names_in Recommends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 libqt6multimedia6 libqt6texttospeech6 \
    libqt6network6 libqt6printsupport6 libqt6svg6 libqt6sql6 libqt6sql6-sqlite \
    libflite1 libespeak-ng1 espeak-ng-data fonts-liberation fonts-dejavu-core; do
    grep -qx "$package" <<<"$depends" || fail "Depends lacks $package: $depends"
done
for package in speech-dispatcher speech-dispatcher-espeak-ng qt6-speech-speechd-plugin \
    qt6-translations-l10n; do
    grep -qx "$package" <<<"$recommends" || fail "Recommends lacks $package: $recommends"
done

# Every dependency is a real Debian package, installed here in a version that satisfies it,
# so the package installs on a machine like this one.
while read -r item; do
    [[ -n "$item" ]] || continue
    name=${item%% *}
    installed=$(dpkg-query -W -f='${Status} ${Version}' "$name" 2>/dev/null) ||
        fail "dependency $name is no package known here"
    [[ "$installed" == "install ok installed "* ]] || fail "dependency $name is not installed"
    if [[ "$item" =~ \(([<>=]+)\ ([^\)]+)\) ]]; then
        dpkg --compare-versions "${installed##* }" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" ||
            fail "installed $name ${installed##* } does not satisfy $item"
    fi
done < <(dpkg-deb -f "$deb" Depends | tr ',' '\n')

root=$E2E_TMP/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/vorbly usr/share/applications/vorbly.desktop \
    usr/share/icons/hicolor/scalable/apps/vorbly.svg usr/share/icons/hicolor/48x48/apps/vorbly.png \
    usr/share/doc/vorbly/copyright usr/share/doc/vorbly/README.md; do
    [[ -f "$root/$file" ]] || fail "the package lacks /$file"
done
ls "$root"/usr/share/metainfo/*.metainfo.xml >/dev/null || fail "the package lacks its metainfo"
# Nothing from the build tree: every library comes from the system.
! ldd "$root/usr/bin/vorbly" | grep 'not found' || fail "the packaged program misses libraries"
! readelf -d "$root/usr/bin/vorbly" | grep -E 'R(UN)?PATH' || fail "the packaged program has an rpath"

# The program sees only the fonts of the font packages it depends on, as on a machine that
# has nothing else: this machine's other fonts would hide a default font that is missing.
# fontconfig's own rules stay; they choose what "Sans Serif", Qt's default, resolves to.
fonts=$E2E_TMP/fonts
mkdir -p "$fonts"
font_packages=$(grep '^fonts-' <<<"$depends") || fail "Depends names no font package: $depends"
for package in $font_packages; do
    dpkg-query -L "$package" | grep -E '\.(ttf|otf|ttc|pfb)$' | while read -r file; do
        ln -sf "$file" "$fonts/"
    done
done
[[ -n "$(ls "$fonts")" ]] || fail "the font packages $font_packages hold no fonts"
cat >"$E2E_TMP/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$fonts</dir>
  <cachedir>$E2E_TMP/fontcache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
EOF
export FONTCONFIG_FILE=$E2E_TMP/fonts.conf
echo "fonts of" $font_packages"; Sans Serif is $(fc-match 'Sans Serif')"

VORBLY=$root/usr/bin/vorbly
one_word_game
start_x
start_vorbly
echo "the window of the packaged program appeared: $WINDOW"

# The fonts the window is drawn in, as the running program loaded them: FreeType maps each
# font file it opens. Qt lays the window out, measuring its texts, before showing it, so
# the menus' and buttons' font is open by now. None may be monospaced (spacing 100, or
# 110 for a character-cell font).
window_fonts() {
    awk '$6 ~ /\.(ttf|otf|ttc|pfb)$/ {print $6}' "/proc/$PROGRAM_PID/maps" | sort -u
}
has_fonts() { [[ -n "$(window_fonts)" ]]; }
wait_for 30 has_fonts || fail "the program has loaded no font"
while read -r file; do
    while read -r family spacing; do
        echo "window font: $family ($file)"
        [[ "$spacing" -lt 100 ]] || fail "the window is drawn in the monospaced $family ($file)"
    done < <(fc-query -f '%{family[0]|translate( ,_)} %{spacing:-0}\n' "$file")
done < <(window_fonts)

# The window carries the program's icon (drawn from the built-in SVG) and the class that
# ties it to its menu entry. sed, not head, takes the first lines: head would leave xprop
# writing into a closed pipe, and its SIGPIPE would fail the pipeline.
icon=$(xprop -id "$WINDOW" -notype _NET_WM_ICON | sed -n 1,2p | tr '\n' ' ')
[[ "$icon" == *"Icon ("* ]] || fail "the window has no icon: $icon"
wm_class=$(xprop -id "$WINDOW" -notype WM_CLASS)
startup_class=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/vorbly.desktop")
[[ "$wm_class" == *"\"$startup_class\""* ]] ||
    fail "the window's class ($wm_class) is not the entry's StartupWMClass ($startup_class)"
echo "window icon: $icon; $wm_class"

close_window "$WINDOW"
wait_for_exit 30
echo "PASS"
