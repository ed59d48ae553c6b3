#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# orvane-batch on one thread, two, three and sixteen (more than the processors) prints the same
# status texts and writes the same board file, byte for byte: Life, Gravity and the vacuum on boards
# large enough to be shared in many chunks, and a potential field of 520 bodies in touching rows,
# more than enough for its accelerations, searches and sums to be shared, which move as clusters.
set -euo pipefail
batch=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Every third row full of bodies, which stick together row by row as they drift.
awk 'BEGIN { printf "40\r\n40\r\n"
             for (r = 0; r < 40; r++) {
               line = ""
               for (c = 0; c < 40; c++) line = line (r % 3 == 1 ? 1 : 0)
               printf "%s\r\n", line
             } }' >"$work/rows.ov"
runs=(
  "life --kind life --size 1500 1500 --spray --steps 60 --show-every 6"
  "gravity --kind gravity --size 1500 1500 --spray --steps 60 --show-every 6"
  "vacuum --kind life --size 2100 300 --vacuum --steps 60 --show-every 3"
  "potential --size 40 40 --vx 0.3 --vy 0.1 --steps 12 --show-every 1 $work/rows.ov"
)
for r in "${runs[@]}"; do
  read -r name args <<<"$r"
  for threads in 1 2 3 16; do
    # shellcheck disable=SC2086
    ORVANE_THREADS=$threads "$batch" $args --sep . --output "$work/$name.$threads.ov" \
      >"$work/$name.$threads.txt"
    if [ "$threads" != 1 ]; then
      cmp "$work/$name.1.txt" "$work/$name.$threads.txt" ||
        { echo "$name: the status texts on $threads threads differ from one thread's"; exit 1; }
      cmp "$work/$name.1.ov" "$work/$name.$threads.ov" ||
        { echo "$name: the board on $threads threads differs from one thread's"; exit 1; }
    fi
  done
  echo "$name: $(wc -l <"$work/$name.1.txt") status lines the same on 1, 2, 3 and 16 threads"
done
# The runs did what they are here for: the vacuum seeded, the bodies formed clusters.
grep -q 'Рождаемость (шт.): [1-9]' "$work/vacuum.1.txt" || { echo "the vacuum never seeded"; exit 1; }
grep -q 'Составнх объектов (шт.): [1-9]' "$work/potential.1.txt" || { echo "no clusters formed"; exit 1; }
echo "threads: ok"
