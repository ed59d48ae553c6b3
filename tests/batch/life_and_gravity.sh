#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# orvane-batch with Life agrees with Conway's Life on a torus (computed here independently, in awk)
# generation after generation, and with Gravity reproduces the falling column.
set -euo pipefail
batch=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

here=$(dirname "$0")

# Conway's Life on a torus: reads a board file, writes the next generation as a board file.
conway() { awk -f "$here/conway.awk" "$1"; }

for shape in "7 5" "13 11" "2 9" "1 6" "16 16"; do
  set -- $shape
  "$batch" --kind life --size "$1" "$2" --spray --steps 0 --output "$work/start.ov" >/dev/null
  cp "$work/start.ov" "$work/expected.ov"
  cp "$work/start.ov" "$work/now.ov"
  for generation in 1 2 3 4 5 6 7 8; do
    conway "$work/expected.ov" > "$work/next.ov"
    mv "$work/next.ov" "$work/expected.ov"
    "$batch" --kind life --size "$1" "$2" --steps 1 --output "$work/now.ov" "$work/now.ov" >/dev/null
    cmp -s "$work/expected.ov" "$work/now.ov" ||
      { echo "Life differs from Conway on $shape at generation $generation"; exit 1; }
  done
  "$batch" --kind life --size "$1" "$2" --steps 8 --output "$work/eight.ov" "$work/start.ov" >/dev/null
  cmp "$work/expected.ov" "$work/eight.ov"
done

# The falling column: 1 1 0 0 0, then 0 1 1 0 0, 0 0 1 1 0, 1 0 0 1 0, 1 1 0 0 0.
printf '1\r\n5\r\n1\r\n1\r\n0\r\n0\r\n0\r\n' > "$work/column.ov"
expected=("" "01100" "00110" "10010" "11000")
for steps in 1 2 3 4; do
  "$batch" --kind gravity --size 1 5 --steps "$steps" --output "$work/out.ov" "$work/column.ov" >/dev/null
  got=$(tail -n 5 "$work/out.ov" | tr -d '\r\n')
  [ "$got" = "${expected[$steps]}" ] || { echo "gravity after $steps: $got"; exit 1; }
done
echo "Life and Gravity: ok"
