#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package made from this build: its control fields name what the program needs,
# and the program unpacked from it (into a throwaway root, nothing is installed on the
# machine) starts and shows its window with its icon.
source "$(dirname "$0")/lib.sh"

build=$(dirname "$VORBLY")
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
    qt6-speech-flite-plugin fonts-liberation; do
    grep -qx "$package" <<<"$depends" || fail "Depends lacks $package: $depends"
done
for package in speech-dispatcher speech-dispatcher-espeak-ng qt6-speech-speechd-plugin; do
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

VORBLY=$root/usr/bin/vorbly
printf 'elephant\n' >"$PREFS/vorblydictionary.txt"
printf 'Mixed\nTrue\n20\n50\n' >"$PREFS/vorbly.txt"
start_x
start_vorbly
echo "the window of the packaged program appeared: $WINDOW"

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
wait_for_exit 15
echo "PASS"
