#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# orvane-batch's whole output on some forty runs, byte for byte as recorded in
# tests/data/batch/recorded_runs.txt: the exit status, stdout, stderr and a digest of every file it
# writes, over the three kinds, the vacuum, the decimal separator, shown steps, repeats passed over,
# every reader's errors and bad options. A change to what it prints shows here as a diff; a change
# meant shows in the recording, written anew with --record.
#   recorded_runs.sh BATCH [--record]
set -uo pipefail
batch=$(realpath "$1")
recorded=$(dirname "$(realpath "$0")")/../data/batch/recorded_runs.txt
examples=$(dirname "$(realpath "$0")")/../../examples
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
# The decimal separator follows the locale unless --sep says otherwise.
export LC_ALL=C.UTF-8
cp "$examples"/*.ov "$examples"/*.rle .

# Inputs of every kind, good and bad, and the files written (in out/), named relative to the run's
# folder so that messages do not depend on where it lies.
printf '3\r\n2\r\n100\r\n001\r\n' > small.ov
printf 'abc\r\n2\r\n' > bad_count.ov
printf '3\r\n0\r\n' > zero_rows.ov
printf '3\r\n2\r\n10\r\n001\r\n' > short_row.ov
printf '3\r\n2\r\n1x0\r\n001\r\n' > bad_cell.ov
printf '#Life 1.05\r\n#P 0 0\r\n.*.\r\n..*\r\n***\r\n' > glider.lif
printf '#Life 1.06\r\n0 1\r\n1 2\r\n2 0\r\n2 1\r\n2 2\r\n' > glider106.lif
printf '#Life 1.05\r\n#P 0 0\r\n.x.\r\n' > bad.lif
printf '!Name: blinker\n.O.\n.O.\n.O.\n' > blinker.cells
printf '.O.\n.Q.\n' > bad.cells
# shellcheck disable=SC2016  # RLE's $ ends a row
printf 'x = 3, y = 3, rule = B36/S23\nbo$2bo$3o!\n' > highlife.rle
# shellcheck disable=SC2016
printf 'x = 3, y = 3\nbo$2bo$3q!\n' > bad.rle
printf 'x = 3\n' > no_rows.rle
: > empty.rle

runs=(
  "--kind life --size 40 30 --spray --steps 20 --show-every 5"
  "--kind gravity --size 40 30 --spray --steps 20 --show-every 4"
  "--kind life --size 64 65 --spray --vacuum --steps 12 --show-every 3"
  "--kind gravity --size 30 70 --vacuum --steps 10 --show-every 2"
  "--kind life --size 50 50 --spray --steps 2000 --show-every 500 --output out/life.ov"
  "--kind gravity --size 20 129 --spray --steps 300 --show-every 100 --output out/gravity.ov"
  "--kind life --steps 12 --show-every -1 glider.rle"
  "--kind life --steps 100000 --show-every 25000 --output out/glider_far.ov glider.rle"
  "--kind life --size 200 200 --steps 5000 --show-every 1000 gosper_glider_gun.rle"
  "--kind life --steps 8 --show-every 2 glider.lif"
  "--kind life --steps 8 --show-every 4 glider106.lif"
  "--kind life --steps 4 --show-every 1 blinker.cells"
  "--kind life --steps 3 highlife.rle"
  "--kind life --steps 0 --output out/small.ov small.ov"
  "--kind life --steps 30 --show-every 0 acorn.rle"
  "--kind life --steps 10 --show-every x acorn.rle"
  "--steps 40 --show-every 8 clusters.ov"
  "--steps 40 --show-every 10 --sep , clusters.ov"
  "--steps 40 --show-every 10 --sep . --output out/orbit.ov orbit.ov"
  "--steps 20 --show-every 5 satellite.ov"
  "--steps 30 --show-every 6 cloud.ov"
  "--size 20 20 --G 2 --mass 3 --vx 0.1 --vy -0.2 --color 255 --name b --steps 30 --show-every 10 small.ov"
  "--size 30 30 --spray --steps 10 --show-every 5"
  "--steps 10 --show-every x clusters.ov"
  "--kind life --size 30 30 --spray --steps 10 --png out/final.png --gif out/steps.gif --cell 3 --gif-delay 40 --show-every 5"
  "--kind gravity --steps 6 --show-every 3 falling_blocks.ov --png out/fall.png"
  "bad_count.ov"
  "zero_rows.ov"
  "short_row.ov"
  "bad_cell.ov"
  "missing.ov"
  "--kind life bad.lif"
  "--kind life bad.cells"
  "--kind life bad.rle"
  "--kind life no_rows.rle"
  "--kind life empty.rle"
  "--mass 0"
  "--mass heavy"
  "--G x"
  "--kind plasma"
  "--steps"
  "--steps -"
  "--bogus"
  "a.ov b.ov"
  "--size 0 5 --steps 1"
  "--kind life --cell 0 --png out/p.png --steps 1"
  "--kind life --gif out/g.gif --gif-delay 5 --steps 1"
  "--version"
)

record() {
  local args
  for args in "${runs[@]}"; do
    rm -rf out && mkdir out
    echo "### orvane-batch $args"
    # shellcheck disable=SC2086
    "$batch" $args >stdout 2>stderr
    echo "status $?" >status
    cat status
    echo "--- stdout"
    cat stdout
    echo "--- stderr"
    cat stderr
    for f in out/*; do [ -e "$f" ] && echo "--- wrote ${f#out/} $(sha256sum <"$f" | cut -c1-16)"; done
  done
}

if [ "${2:-}" = "--record" ]; then
  record >"$recorded"
  echo "recorded ${#runs[@]} runs in $recorded"
  exit 0
fi
record >now.txt
if ! cmp -s "$recorded" now.txt; then
  diff -u "$recorded" now.txt | head -80
  exit 1
fi
echo "${#runs[@]} runs as recorded"
