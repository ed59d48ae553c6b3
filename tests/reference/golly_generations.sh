#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Generations rules against Golly's bgolly, an independent implementation: random rules (random
# survival and birth counts, birth on 0 excepted, which neither takes, and 2 to 256 states; the
# two-state part of every family the Life field runs: outer-totalistic Moore, isotropic letters,
# von Neumann and hexagonal counts, MAP tables of the Moore and von Neumann neighbourhoods) on
# random tori of 1 to 300 cells a side, many near a multiple of 64, from random boards of every
# state, each run 200 generations by both and compared state for state, and each rule written by
# the session as bgolly writes it. The board goes to the session
# (generations_board) as rows of states and to bgolly as a multi-state RLE pattern at the place on
# its bounded grid that is the board's cell (0, 0), written by this script for the first half of
# the rules and by the session (RleStatesText) for the others; bgolly writes a macrocell file, whose
# leaves are 2 by 2 cells of states, turned back into rows here. The first boards of each writer
# come back from bgolly unchanged at generation 0: the RLE and the mapping are right.
# Usage: golly_generations.sh GENERATIONS_BOARD [RULES]; the count of rules is 36 unless given or
# set in GOLLY_GENERATIONS_CASES; skipped (status 77) without bgolly.
set -euo pipefail
run=$1
cases=${2:-${GOLLY_GENERATIONS_CASES:-36}}
generations=200
# shellcheck source=golly_common.sh
source "$(dirname "$0")/golly_common.sh"

# The case's torus, rule and cells from its seed: line 1 "W H rule", then the rows of states.
make_case() {
  awk -v seed="$1" "$torus_side_awk$counts_awk"'
  BEGIN {
    srand(seed)
    for (k = 0; k < 2; k++) size[k] = torus_side()
    r = rand()
    states = r < 0.1 ? 2 : r < 0.2 ? 256 : r < 0.6 ? 3 + int(rand() * 8) : 2 + int(rand() * 255)
    # The two-state part: outer-totalistic Moore for 40 % of the rules, then the isotropic letters,
    # von Neumann or hexagonal counts, and MAP tables, 20 % each.
    family = rand()
    if (family < 0.8) {
      lettered = family >= 0.4 && family < 0.6
      most = 8; suffix = ""
      if (family >= 0.6) { if (rand() < 0.5) { most = 4; suffix = "V" } else { most = 6; suffix = "H" } }
      survival = counts(0, most, lettered)
      birth = counts(1, most, lettered)
      rule = survival "/" birth "/" states suffix
    } else {
      b64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
      # 86 digits for Moore, 6 for von Neumann: the Generations algorithm of bgolly takes the 22
      # of a hexagonal table in another order of the neighbours than its two-state algorithms,
      # whose order the Life field keeps for both.
      digits = (rand() < 0.6) ? 86 : 6
      # Birth on 0, the first bit, neither takes.
      rule = "MAP" substr(b64, int(rand() * 32) + 1, 1)
      for (k = 1; k < digits; k++) rule = rule substr(b64, int(rand() * 64) + 1, 1)
      rule = rule "/" states
    }
    live = 0.05 + rand() * 0.5
    dying = rand() * 0.3
    printf "%d %d %s\n", size[0], size[1], rule
    for (y = 0; y < size[1]; y++) {
      line = ""
      for (x = 0; x < size[0]; x++) {
        u = rand()
        s = u < live ? 1 : (states > 2 && u < live + dying) ? 2 + int(rand() * (states - 2)) : 0
        line = line (x ? " " : "") s
      }
      print line
    }
  }'
}

# The rows of states (stdin) as a multi-state RLE pattern whose top left cell is at (-(W div 2),
# -(H div 2)), where a bounded grid of W by H cells has its left and top edges: "." for 0, "A" to
# "X" for 1 to 24, then "p" to "y" before a letter for the states from 25 on.
to_rle() {
  awk -v W="$1" -v H="$2" -v rule="$3" 'BEGIN {
    printf "#CXRLE Pos=%d,%d\nx = %d, y = %d, rule = %s\n", -int(W / 2), -int(H / 2), W, H, rule
    letters = "ABCDEFGHIJKLMNOPQRSTUVWX"
  }
  function letter(s) {
    if (s == 0) return "."
    if (s <= 24) return substr(letters, s, 1)
    return substr("pqrstuvwxy", int((s - 25) / 24) + 1, 1) substr(letters, (s - 25) % 24 + 1, 1)
  }
  function put(token) {
    if (length(out) + length(token) > 70) { print out; out = "" }
    out = out token
  }
  {
    n = 0
    for (c = 1; c <= W + 1; c++) {
      s = c <= W ? $c : -1
      if (c > 1 && s != prev) { put((n > 1 ? n : "") letter(prev)); n = 0 }
      prev = s; n++
    }
    put(NR < H ? "$" : "!")
  }
  END { print out }'
}

# A multi-state macrocell file (stdin) as the rows of states of a W by H torus. A leaf line "1 a b
# c d" is 2 by 2 cells of states (nw, ne, sw, se); a node line is its level and its nw, ne, sw, se
# nodes (0: empty). The root, the last node, of level L spans -2^(L-1) to 2^(L-1) - 1 each way;
# bgolly writes the rows one higher than it reads them, whence the + 1; only the cells that are
# not empty are put, since the root reaches past the torus and would wrap empty cells over them.
from_macrocell() {
  awk -v W="$1" -v H="$2" '
  function mod(a, m) { return ((a % m) + m) % m }
  function put(x, y, s) { if (s) state[mod(x, W), mod(y, H)] = s }
  function paint(node, level, x, y,   half) {
    if (node == 0) return
    if (level == 1) {
      put(x, y, a[node]); put(x + 1, y, b[node]); put(x, y + 1, c[node]); put(x + 1, y + 1, d[node])
      return
    }
    half = 2 ^ (level - 1)
    paint(a[node], level - 1, x, y); paint(b[node], level - 1, x + half, y)
    paint(c[node], level - 1, x, y + half); paint(d[node], level - 1, x + half, y + half)
  }
  /^\[/ || /^#/ { next }
  NF == 5 { ++nodes; levels[nodes] = $1; a[nodes] = $2; b[nodes] = $3; c[nodes] = $4; d[nodes] = $5 }
  END {
    if (nodes > 0) {
      L = levels[nodes]
      paint(nodes, L, -2 ^ (L - 1) + int(W / 2), -2 ^ (L - 1) + 1 + int(H / 2))
    }
    for (y = 0; y < H; y++) {
      line = ""
      for (x = 0; x < W; x++) line = line (x ? " " : "") ((x, y) in state ? state[x, y] : 0)
      print line
    }
  }'
}

golly_board() {  # W H rule generations
  (cd "$work" && bgolly -q -q -a Generations -m "$4" -r "$3:T$1,$2" -o golly.mc in.rle \
    > /dev/null 2>&1)
  grep -q "^#G $4\$" "$work/golly.mc" || [ "$4" = 0 ] ||
    { echo "bgolly stopped short of $4" >&2; exit 1; }
  from_macrocell "$1" "$2" < "$work/golly.mc"
}

failed=0
checked=0
for ((seed = 1; seed <= cases; seed++)); do
  make_case "$seed" > "$work/case"
  read -r W H rule < "$work/case"
  tail -n +2 "$work/case" > "$work/rows"
  if ((seed <= cases / 2)); then
    to_rle "$W" "$H" "$rule" < "$work/rows" > "$work/in.rle"
  else
    { printf '#CXRLE Pos=%d,%d\n' $((-W / 2)) $((-H / 2))
      { echo "$W $H $rule 0"; cat "$work/rows"; } | "$run" --rle; } > "$work/in.rle"
  fi
  if ((checked < 3 || (seed > cases / 2 && checked < 6))); then
    ((++checked))
    golly_board "$W" "$H" "$rule" 0 | cmp -s - "$work/rows" ||
      { echo "seed $seed: bgolly does not give the board back at generation 0"; exit 1; }
  fi
  { echo "$W $H $rule $generations"; cat "$work/rows"; } | "$run" > "$work/orvane"
  golly_board "$W" "$H" "$rule" "$generations" > "$work/golly"
  # The rule as the session writes it is the canonical form bgolly writes.
  ours=$(printf '1 1 %s 0\n0\n' "$rule" | "$run" --rle | sed -n 's/^x = 1, y = 1, rule = //p')
  theirs=$(sed -n 's/^#R \(.*\):T.*/\1/p' "$work/golly.mc")
  if [ "$ours" != "$theirs" ]; then
    echo "seed $seed: $rule is written as \"$ours\", bgolly writes \"$theirs\""
    failed=$((failed + 1))
  elif ! cmp -s "$work/orvane" "$work/golly"; then
    echo "seed $seed: ${W}x$H $rule: the boards differ after $generations generations"
    failed=$((failed + 1))
  fi
done
((failed == 0)) || { echo "$failed of $cases rules differ"; exit 1; }
echo "generations rules against bgolly: $cases rules, all equal state for state and written alike"
