#!/usr/bin/env bash
# Builds the game's two sound effects:
#
#   resources/TryAgain.wav        a spoken "try again" (flite's slt voice, or
#                                 espeak-ng when flite or that voice is missing)
#   resources/APPLAUSE LOOP.wav   about 2 s of hand clapping made from noise
#
# Both are written as plain RIFF/WAVE, 16-bit PCM (the only kind QSoundEffect
# plays), with 0.25 s of silence at the end.
#
# The applause is a small crowd: each clapper has a clap sound of their own
# (a burst of white noise a few ms long with a fast exponential decay,
# band-limited to roughly 800-4000 Hz and given a resonance that stands for
# the shape of the hands; "fade l" gives an exponential fall of 100 dB over
# the fade), claps at their own pace with a little jitter, and
# sits somewhere between the left and right speaker.  All claps are mixed,
# given a touch of room reverb, faded in and out and normalised.  Clap times
# come from a fixed seed and SoX runs in repeatable mode, so reruns on the
# same machine give the same files.
#
# Needs: sox, and flite or espeak-ng (apt-get install sox flite espeak-ng).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
RES="$ROOT/resources"
TRY_OUT="$RES/TryAgain.wav"
APPLAUSE_OUT="$RES/APPLAUSE LOOP.wav"

SEED=20240611          # clap timing
CLAPPERS=24
LENGTH=2.0             # seconds of applause before the end padding
RATE=22050

export LC_ALL=C

die() { echo "make-sounds: $*" >&2; exit 1; }
command -v sox >/dev/null || die "sox is not installed"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# sox in repeatable mode (-R: fixed seeds for noise and dither), quiet.
SOX=(sox -R -V1)

# Plain 16-bit PCM at $RATE Hz.
FMT=(-t wav -e signed-integer -b 16 -r "$RATE")

# --- "try again" ------------------------------------------------------------

if command -v flite >/dev/null && flite -lv | grep -qw slt; then
  flite -voice slt --setf duration_stretch=1.3 -t "Try again!" -o "$work/speech.wav"
elif command -v espeak-ng >/dev/null; then
  espeak-ng -v en-us -s 150 -w "$work/speech.wav" "Try again!"
else
  die "neither flite nor espeak-ng is installed"
fi

# Mono, $RATE Hz; trim the synthesiser's leading and trailing silence, keep a
# 20 ms lead-in, peak at -3 dBFS, then 0.25 s of silence at the end.
# Convert the rate before normalising, so that resampling cannot push the peak
# past -3 dBFS afterwards.
"${SOX[@]}" "$work/speech.wav" -c 1 "${FMT[@]}" "$work/try.wav" \
  remix - rate -v "$RATE" \
  highpass 80 \
  silence 1 0.01 0.3% reverse silence 1 0.01 0.3% reverse \
  pad 0.02 0 \
  norm -3 \
  pad 0 0.25

# --- applause ---------------------------------------------------------------

# One line per clapper: id  pan(0..1)  gain(dB)  resonance(Hz)  decay(s)
# then one line per clap:  C id  start(s)  gain(dB)  variant(0/1)
awk -v seed="$SEED" -v n="$CLAPPERS" -v len="$LENGTH" '
  BEGIN {
    srand(seed)
    for (c = 0; c < n; c++) {
      pan   = 0.15 + 0.7 * rand()
      gain  = -14 * rand()                   # near and far clappers
      res   = int(900 + 1700 * rand())       # hand shape
      decay = 0.05 + 0.05 * rand()           # length of the exponential tail
      printf "P %d %.3f %.2f %d %.3f\n", c, pan, gain, res, decay
      period = 0.19 + 0.09 * rand()          # 3.6 to 5.3 claps a second
      t = -period * rand()
      while (1) {
        t += period * (0.93 + 0.14 * rand())
        if (t >= len) break
        if (t < 0) continue
        printf "C %d %.4f %.2f %d\n", c, t, gain - 4 * rand(), (rand() < 0.5)
      }
    }
  }' > "$work/plan.txt"

# Clap sounds: two per clapper, cut from different stretches of one repeatable
# noise run so that no two are alike.
"${SOX[@]}" -n -c 1 "${FMT[@]}" "$work/noise.wav" synth 8 whitenoise
offset=0
while read -r _ id pan gain res decay; do
  for variant in 0 1; do
    left="$(awk -v p="$pan" 'BEGIN { printf "%.3f", cos(p * 1.5708) }')"
    right="$(awk -v p="$pan" 'BEGIN { printf "%.3f", sin(p * 1.5708) }')"
    len="$(awk -v d="$decay" 'BEGIN { printf "%.3f", d + 0.01 }')"
    "${SOX[@]}" "$work/noise.wav" -c 1 "$work/clap-$id-$variant.mono.wav" \
      trim "$offset" "$len" \
      fade l 0.0015 "$len" "$decay" \
      gain -12 \
      highpass 800 highpass 800 lowpass 4000 \
      equalizer "$res" 1.2q +9 \
      gain -n -1
    "${SOX[@]}" "$work/clap-$id-$variant.mono.wav" -c 2 "$work/clap-$id-$variant.wav" \
      remix "1v$left" "1v$right"
    offset="$(awk -v o="$offset" 'BEGIN { printf "%.3f", o + 0.37 }')"
  done
done < <(grep '^P ' "$work/plan.txt")

# Place every clap at its time.
i=0
inputs=()
while read -r _ id start gain variant; do
  out="$work/at-$(printf '%04d' "$i").wav"
  "${SOX[@]}" "$work/clap-$id-$variant.wav" "$out" gain "$gain" pad "$start" 0
  inputs+=("$out")
  i=$((i + 1))
done < <(grep '^C ' "$work/plan.txt")
(( i > 40 )) || die "only $i claps planned"

# Mix (sox -m scales each input by 1/count), room, length, fades, level, pad.
"${SOX[@]}" -m "${inputs[@]}" "$work/mix.wav" gain -n -6
"${SOX[@]}" "$work/mix.wav" -c 2 "${FMT[@]}" "$work/applause.wav" \
  reverb 30 60 35 100 5 -6 \
  trim 0 "$LENGTH" \
  fade h 0.1 "$LENGTH" 0.5 \
  norm -3 \
  pad 0 0.25

# --- checks, then replace ---------------------------------------------------

for f in "$work/try.wav" "$work/applause.wav"; do
  [[ "$(soxi -t "$f")" == wav ]] || die "$f is not WAV"
  [[ "$(soxi -e "$f")" == "Signed Integer PCM" ]] || die "$f is not integer PCM"
  [[ "$(soxi -b "$f")" == 16 ]] || die "$f is not 16-bit"
  # WAVE_FORMAT_PCM (1), not WAVE_FORMAT_EXTENSIBLE.
  [[ "$(od -An -j20 -N2 -tu2 "$f" | tr -d ' ')" == 1 ]] || die "$f: fmt tag is not PCM"
  (( $(stat -c %s "$f") < 250000 )) || die "$f is larger than 250 kB"
done

mkdir -p "$RES"
mv "$work/try.wav" "$TRY_OUT"
mv "$work/applause.wav" "$APPLAUSE_OUT"
chmod 644 "$TRY_OUT" "$APPLAUSE_OUT"
for f in "$TRY_OUT" "$APPLAUSE_OUT"; do
  echo "make-sounds: wrote $f ($(soxi -d "$f"), $(stat -c %s "$f") bytes)" >&2
done
