#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# orvane-batch with the potential field: one body moving right, clusters forming among a few dozen
# bodies, and byte-identical output for the same input.
set -euo pipefail
batch=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One drawn cell at column 2, row 1 of a 5 by 3 board, moving right with speed 1.
printf '5\r\n3\r\n00000\r\n00100\r\n00000\r\n' > "$work/one.ov"
out=$("$batch" --size 5 3 --sep . --vx 1 --steps 1 --output "$work/after.ov" "$work/one.ov")
[[ "$out" == *$'\tВремя: 5.0000E-001\t'* ]] || { echo "unexpected status: $out"; exit 1; }
[ "$(sed -n 4p "$work/after.ov" | tr -d '\r')" = "00010" ] || { echo "body not in column 3"; exit 1; }
[ "$(sed -n 7p "$work/after.ov" | tr -d '\r')" = "00100" ] || { echo "old cell not marked"; exit 1; }
# After the trail block: G, the step line, the time, one body whose column is now 3.
[ "$(sed -n 10p "$work/after.ov" | tr -d '\r')" = " 1" ] || { echo "step line"; exit 1; }
[ "$(sed -n 15p "$work/after.ov" | tr -d '\r')" = "3" ] || { echo "body column"; exit 1; }

# Thirty-six bodies two cells apart drifting together: the clusters they form are counted in panel 2.
{
  printf '40\r\n40\r\n'
  for r in $(seq 0 39); do
    line=""
    for c in $(seq 0 39); do
      if (( r % 3 == 1 && c % 3 == 1 && r < 18 && c < 18 )); then line+="1"; else line+="0"; fi
    done
    printf '%s\r\n' "$line"
  done
} > "$work/sparse.ov"
"$batch" --size 40 40 --sep . --vx 0.3 --vy 0.1 --steps 90 --show-every 10 --output "$work/a.ov" "$work/sparse.ov" > "$work/a.txt"
"$batch" --size 40 40 --sep . --vx 0.3 --vy 0.1 --steps 90 --show-every 10 --output "$work/b.ov" "$work/sparse.ov" > "$work/b.txt"
cmp "$work/a.ov" "$work/b.ov"
cmp "$work/a.txt" "$work/b.txt"
grep -q $'^Шаг: 90\tПопуляция (шт.): 36\tСоставнх объектов (шт.): [1-9]' "$work/a.txt" ||
  { echo "no clusters by step 90"; tail -n 3 "$work/a.txt"; exit 1; }
echo "potential field: ok"
