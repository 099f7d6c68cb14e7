#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the icon's PNG sizes from resources/icons/vorbly.svg into
# resources/icons/hicolor/<N>x<N>/apps/vorbly.png, for desktops and menus that want a bitmap.
# The PNGs are committed; run this again after changing the SVG.
#
# Needs: rsvg-convert (apt-get install librsvg2-bin).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ICONS="$ROOT/resources/icons"

for size in 16 32 48 64 128 256; do
    out="$ICONS/hicolor/${size}x${size}/apps/vorbly.png"
    mkdir -p "$(dirname "$out")"
    rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio --format png \
        --output "$out" "$ICONS/vorbly.svg"
    echo "$out"
done
