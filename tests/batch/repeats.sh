#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# orvane-batch passes over the periods of a board that repeats and still ends where stepping ends:
# a blinker run for 999,999,999 steps is Conway's Life (computed here independently, in awk) one
# generation on, a Gravity column run for 1,000,000,001 steps is the falling column one step on, and
# each shown step prints what a short run prints at a step of the same phase.
set -euo pipefail
batch=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
here=$(dirname "$0")

# The lines a short run printed for step `from`, with the step number made `to` (panel 0 and the
# stationary note of panel 5 are the only texts with step numbers here).
renumber() {
  awk -v from="$1" -v to="$2" 'BEGIN { FS = OFS = "\t" }
    $1 == "Шаг: " from { $1 = "Шаг: " to; sub(": " from "$", ": " to, $6); print }' "$3"
}

# Checks the --time lines: the steps computed and those passed over make the run, and the period.
check_time() {
  local steps=$1 period=$2 file=$3
  computed=$(sed -n 's/^orvane-batch: \([0-9]*\) steps in .*/\1/p' "$file")
  passed=$(sed -n "s/^orvane-batch: \([0-9]*\) steps passed over: the board repeats every $period steps\$/\1/p" "$file")
  [ -n "$computed" ] && [ -n "$passed" ] || { echo "--time said:"; cat "$file"; exit 1; }
  [ $((computed + passed)) -eq "$steps" ] || { echo "$computed + $passed is not $steps"; exit 1; }
  [ "$computed" -lt 1000 ] || { echo "$computed steps computed"; exit 1; }
}

# A blinker on a 7 by 6 torus.
printf '7\r\n6\r\n0000000\r\n0000000\r\n0111000\r\n0000000\r\n0000000\r\n0000000\r\n' > "$work/blinker.ov"
awk -f "$here/conway.awk" "$work/blinker.ov" > "$work/odd.ov"
awk -f "$here/conway.awk" "$work/odd.ov" > "$work/even.ov"
cmp -s "$work/even.ov" "$work/blinker.ov" || { echo "the blinker does not repeat every 2 steps"; exit 1; }
"$batch" --kind life --size 7 6 --steps 999999999 --show-every 100000000 --time \
  --output "$work/end.ov" "$work/blinker.ov" > "$work/shown.txt" 2> "$work/time.txt"
cmp "$work/odd.ov" "$work/end.ov"
check_time 999999999 2 "$work/time.txt"
"$batch" --kind life --size 7 6 --steps 4 --show-every 2 "$work/blinker.ov" > "$work/short.txt"
: > "$work/expected.txt"
for n in 1 2 3 4 5 6 7 8 9; do renumber 4 "${n}00000000" "$work/short.txt" >> "$work/expected.txt"; done
diff "$work/expected.txt" "$work/shown.txt"

# The falling column of two cells on five rows: 11000, 01100, 00110, 10010, then 11000 again.
printf '1\r\n5\r\n1\r\n1\r\n0\r\n0\r\n0\r\n' > "$work/column.ov"
"$batch" --kind gravity --size 1 5 --steps 1000000001 --show-every 500000000 --time \
  --output "$work/end.ov" "$work/column.ov" > "$work/shown.txt" 2> "$work/time.txt"
got=$(tail -n 5 "$work/end.ov" | tr -d '\r\n')
[ "$got" = "01100" ] || { echo "gravity after 1000000001 steps: $got"; exit 1; }
check_time 1000000001 4 "$work/time.txt"
"$batch" --kind gravity --size 1 5 --steps 8 --show-every 4 "$work/column.ov" > "$work/short.txt"
{ renumber 8 500000000 "$work/short.txt"; renumber 8 1000000000 "$work/short.txt"; } > "$work/expected.txt"
diff "$work/expected.txt" "$work/shown.txt"
echo "repeats: ok"
