#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# orvane-batch and RLE's rule line: an input's rule and torus are taken, --output FILE.rle writes
# the whole board with the rule and the board's torus and reads back to the same file, and a board
# file written under a rule other than Conway's warns on stderr that it keeps no rule.
# shellcheck disable=SC2016  # RLE's $ ends a row
set -euo pipefail
batch=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "$1"; exit 1; }

# A glider on an empty 90 by 90 board: the file's torus makes it 20 by 16, its rule is run (the
# glider flies under HighLife as under Conway's rule: 4 generations move it one cell each way).
printf 'x = 3, y = 3, rule = B36/S23:T20,16\nbo$2bo$3o!\n' > "$work/glider.rle"
"$batch" --kind life --steps 4 --show-every 0 --output "$work/out.rle" "$work/glider.rle" \
  2> "$work/err"
printf 'x = 20, y = 16, rule = B36/S23:T20,16\n8$11bo$12bo$10b3o!\n' > "$work/expected.rle"
cmp -s "$work/out.rle" "$work/expected.rle" || fail "glider: $(cat "$work/out.rle")"
grep -q "B36/S23" "$work/err" || fail "no note of the rule selected: $(cat "$work/err")"

# Read back (its torus is the board's own size now) and written again: the same bytes.
"$batch" --kind life --steps 0 --output "$work/again.rle" "$work/out.rle" 2> /dev/null
cmp -s "$work/out.rle" "$work/again.rle" || fail "read back: $(cat "$work/again.rle")"

# A rule that makes the difference: the hole of "3o$obo$bo" has six live neighbours, so HighLife
# gives it a birth that Conway's rule does not, and no other cell changes otherwise.
population() {
  printf 'x = 3, y = 3, rule = %s\n3o$obo$bo!\n' "$1" > "$work/hole.rle"
  "$batch" --kind life --steps 1 --show-every 1 "$work/hole.rle" 2> /dev/null | cut -f2 |
    tr -dc 0-9
}
conway=$(population B3/S23)
highlife=$(population B36/S23)
[ "$highlife" = $((conway + 1)) ] || fail "HighLife $highlife, Conway $conway"

# The board file keeps no rule: a warning on stderr, the board written all the same; none for
# Conway's rule.
"$batch" --kind life --rule B36/S23 --steps 0 --output "$work/board.ov" 2> "$work/warn"
[ -s "$work/board.ov" ] || fail "board file not written"
grep -q "(.ov)" "$work/warn" && grep -q "B36/S23" "$work/warn" || fail "warning: $(cat "$work/warn")"
"$batch" --kind life --steps 0 --output "$work/conway.ov" 2> "$work/quiet"
[ ! -s "$work/quiet" ] || fail "Conway's rule warned: $(cat "$work/quiet")"

"$batch" --help | grep -q -- "ends in .rle" || fail "--help does not tell of .rle"
echo "rle output: ok"
