#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# orvane-batch against Golly's bgolly, an independent implementation of Life: random two-state
# rules of one family (B0 rules among them) on random tori of 1 to 300 cells a side, many near a
# multiple of 64, each run 200 generations by both and compared cell for cell. The families:
# outer-totalistic Moore rules (bs), Hensel's isotropic ones (isotropic), outer-totalistic von
# Neumann and hexagonal ones (vh), and MAP tables of each of the three neighbourhoods (map). The
# board goes to orvane-batch as a board file of its exact size (a pattern would grow the board to
# give it room) and to bgolly as an RLE pattern at the place on its bounded grid that is the
# board's cell (0, 0). bgolly's HashLife writes a macrocell file, which is turned back into a board
# here; its RLE has no position. HashLife refuses the rules with birth on 0 and without survival on
# all the neighbours, which QuickLife runs (complementing the board at odd generations, which 200
# is not) and writes as RLE: for them the boxes around the live cells are compared, cell for cell.
# Rules with birth on 0 and survival on all the neighbours Golly runs on the complement of the
# board, which it takes as the board's difference from an infinite live background: bgolly gets
# the complement of the board, and its result is complemented back.
# Usage: golly_life_rules.sh ORVANE_BATCH [RULES [FAMILY]] (RULES 300, FAMILY bs unless given;
# ORVANE_GOLLY_RULES in the environment overrides RULES); skipped (status 77) without bgolly.
set -euo pipefail
batch=$1
cases=${ORVANE_GOLLY_RULES:-${2:-300}}
family=${3:-bs}
generations=200
# shellcheck source=golly_common.sh
source "$(dirname "$0")/golly_common.sh"

# The case's torus, rule and cells from its seed: line 1 "W H rule B0", B0 being "plain" for a rule
# without birth on 0, "quick" for one without survival on every neighbour, "complemented" for one
# with it; then the board file's rows.
make_case() {
  awk -v seed="$1" -v family="$family" "$torus_side_awk$counts_awk"'
  BEGIN {
    srand(seed)
    for (k = 0; k < 2; k++) size[k] = torus_side()
    if (family == "map") {
      b64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
      digits = (rand() < 0.4) ? 86 : (rand() < 0.5 ? 22 : 6)
      rule = "MAP"
      for (k = 0; k < digits; k++) {
        d[k] = int(rand() * 64)
        rule = rule substr(b64, d[k] + 1, 1)
      }
      # The first case is birth on 0; the last one, in bit 4 of the last digit, survival on all.
      b0 = int(d[0] / 32) % 2
      smax = int(d[digits - 1] / 16) % 2
    } else {
      most = 8; suffix = ""
      if (family == "vh") { if (rand() < 0.5) { most = 4; suffix = "V" } else { most = 6; suffix = "H" } }
      birth = counts(0, most, family == "isotropic")
      survival = counts(0, most, family == "isotropic")
      rule = "B" birth "/S" survival suffix
      b0 = substr(birth, 1, 1) == "0"
      smax = substr(survival, length(survival), 1) == most
    }
    printf "%d %d %s %s\n", size[0], size[1], rule, !b0 ? "plain" : smax ? "complemented" : "quick"
    density = 0.05 + rand() * 0.6
    for (r = 0; r < size[1]; r++) {
      line = ""
      for (c = 0; c < size[0]; c++) line = line (rand() < density ? "1" : "0")
      print line
    }
  }'
}

# The rows (from stdin) as an RLE pattern whose top left cell is at (-(W div 2), -(H div 2)),
# where a bounded grid of W by H cells has its left and top edges.
to_rle() {
  awk -v W="$1" -v H="$2" 'BEGIN {
    printf "#CXRLE Pos=%d,%d\nx = %d, y = %d, rule = B3/S23\n", -int(W / 2), -int(H / 2), W, H
  }
  function put(token) {
    if (length(out) + length(token) > 70) { print out; out = "" }
    out = out token
  }
  {
    n = 0
    for (c = 1; c <= W + 1; c++) {
      ch = c <= W ? substr($0, c, 1) : ""
      if (c > 1 && ch != prev) { put((n > 1 ? n : "") (prev == "1" ? "o" : "b")); n = 0 }
      prev = ch; n++
    }
    put(NR < H ? "$" : "!")
  }
  END { print out }'
}

# A macrocell file (stdin) as the rows of a W by H torus. A leaf line is 8 by 8 cells, "*" live,
# "$" ending a row; a node line is its level and its nw, ne, sw, se nodes (0: empty). The root, the
# last node, of level L spans -2^(L-1) to 2^(L-1) - 1 each way; bgolly writes the rows one lower
# than it reads them, whence the + 1.
from_macrocell() {
  awk -v W="$1" -v H="$2" '
  function paint(node, level, x, y,   half, i, j) {
    if (node == 0) return
    if (level == 3) {
      for (i = 0; i < 64; i++) if (leaf[node, i]) live[mod(x + i % 8, W), mod(y + int(i / 8), H)] = 1
      return
    }
    half = 2 ^ (level - 1)
    paint(nw[node], level - 1, x, y); paint(ne[node], level - 1, x + half, y)
    paint(sw[node], level - 1, x, y + half); paint(se[node], level - 1, x + half, y + half)
  }
  function mod(a, m) { return ((a % m) + m) % m }
  /^\[/ || /^#/ { next }
  /^[.*$]/ {
    ++nodes; row = 0; col = 0
    for (i = 1; i <= length($0); i++) {
      ch = substr($0, i, 1)
      if (ch == "$") { row++; col = 0 } else { leaf[nodes, row * 8 + col] = ch == "*"; col++ }
    }
    levels[nodes] = 3
    next
  }
  NF == 5 { ++nodes; levels[nodes] = $1; nw[nodes] = $2; ne[nodes] = $3; sw[nodes] = $4; se[nodes] = $5 }
  END {
    if (nodes > 0) {
      L = levels[nodes]
      paint(nodes, L, -2 ^ (L - 1) + int(W / 2), -2 ^ (L - 1) + 1 + int(H / 2))
    }
    for (r = 0; r < H; r++) {
      line = ""
      for (c = 0; c < W; c++) line = line ((c, r) in live ? "1" : "0")
      print line
    }
  }'
}

# The box around the live cells of rows (stdin), as rows; nothing for no live cell.
live_box() {
  awk '{ rows[NR] = $0; c = index($0, "1")
         if (c) { if (!top) top = NR; bottom = NR; if (!left || c < left) left = c
                  r = length($0); while (substr($0, r, 1) != "1") r--; if (r > right) right = r } }
       END { for (i = top; top && i <= bottom; i++) print substr(rows[i], left, right - left + 1) }'
}

# An RLE pattern (stdin) as rows of its x by y cells.
from_rle() {
  awk '/^#/ { next }
       /^x/ { gsub(/[ ,]/, ""); split($0, f, /[xy=]+|rule=/); W = f[2]; H = f[3]; next }
       { body = body $0 }
       END {
         r = 0; c = 0; n = 0
         for (i = 1; i <= length(body); i++) {
           ch = substr(body, i, 1)
           if (ch ~ /[0-9]/) { n = n * 10 + ch; continue }
           k = n ? n : 1; n = 0
           if (ch == "$") { r += k; c = 0 } else if (ch == "o" || ch == "b") {
             for (j = 0; j < k; j++) { if (ch == "o") live[c, r] = 1; c++ }
           } else if (ch == "!") break
         }
         for (r = 0; r < H; r++) {
           line = ""; for (c = 0; c < W; c++) line = line ((c, r) in live ? "1" : "0"); print line
         }
       }'
}

# Whether the case's rule needs QuickLife (birth on 0, no survival on every neighbour), or whether
# Golly takes the board complemented (birth on 0 and survival on every neighbour).
quick_only() { [ "$b0" = quick ]; }
complemented() { [ "$b0" = complemented ]; }

# bgolly's board after the generations, as rows; with QuickLife, its live box.
golly_board() {  # W H rule generations
  if quick_only; then
    (cd "$work" && bgolly -q -q -m "$4" -r "$3:T$1,$2" -o golly.rle in.rle > /dev/null 2>&1)
    from_rle < "$work/golly.rle"
    return
  fi
  (cd "$work" && bgolly -q -q -a HashLife -m "$4" -r "$3:T$1,$2" -o golly.mc in.rle > /dev/null 2>&1)
  grep -q "^#G $4\$" "$work/golly.mc" || [ "$4" = 0 ] ||
    { echo "bgolly stopped short of $4" >&2; exit 1; }
  if complemented; then
    from_macrocell "$1" "$2" < "$work/golly.mc" | tr 01 10
  else
    from_macrocell "$1" "$2" < "$work/golly.mc"
  fi
}

failed=0
boxed=0
checked=0
inverted=0
for ((seed = 1; seed <= cases; seed++)); do
  make_case "$seed" > "$work/case"
  read -r W H rule b0 < "$work/case"
  tail -n +2 "$work/case" > "$work/rows"
  if complemented; then
    ((++inverted))
    tr 01 10 < "$work/rows" | to_rle "$W" "$H" > "$work/in.rle"
  else
    to_rle "$W" "$H" < "$work/rows" > "$work/in.rle"
  fi
  { printf '%d\r\n%d\r\n' "$W" "$H"; sed 's/$/\r/' "$work/rows"; } > "$work/in.ov"
  # The first boards HashLife runs come back from it as they went in, not run: the mapping is right.
  if ((checked < 3)) && ! quick_only; then
    ((++checked))
    golly_board "$W" "$H" "$rule" 0 | cmp -s - "$work/rows" ||
      { echo "seed $seed: bgolly does not give the board back at generation 0"; exit 1; }
  fi
  "$batch" --kind life --rule "$rule" --size "$W" "$H" --steps "$generations" --show-every 0 \
    --output "$work/out.ov" "$work/in.ov" > /dev/null
  tail -n +3 "$work/out.ov" | tr -d '\r' > "$work/orvane"
  if quick_only; then
    live_box < "$work/orvane" > "$work/box"
    mv "$work/box" "$work/orvane"
    ((++boxed))
  fi
  golly_board "$W" "$H" "$rule" "$generations" > "$work/golly"
  if ! cmp -s "$work/orvane" "$work/golly"; then
    echo "seed $seed: ${W}x$H $rule: the boards differ after $generations generations"
    failed=$((failed + 1))
  fi
done
((failed == 0)) || { echo "$failed of $cases rules differ"; exit 1; }
echo "life rules ($family) against bgolly: $cases rules ($boxed compared by their live boxes, $inverted run" \
  "complemented), all equal"
