#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# RLE files between orvane-batch and Golly's bgolly, an independent reader and writer of them, for
# rules of every family (B/S, V, H, isotropic, Generations): random soups on random tori, many of
# them near a multiple of 64 a side.
# - Written by orvane-batch --output x.rle after some steps, the file reopens in bgolly (-m 0) with
#   the same rule and the same cells, and bgolly runs it on the same torus: some generations more
#   in bgolly and in orvane-batch give the same cells.
# - Written by bgolly after some generations on the torus, the file opens in orvane-batch with its
#   rule and its torus's size (its --output shows both), the same cells, and runs on as bgolly
#   runs it.
# bgolly writes the box of the live cells without its place, so cells are compared as sets on the
# torus up to a shift of the whole (where bgolly's box lies on the torus is not in its file).
# Usage: golly_rle_files.sh ORVANE_BATCH [CASES_PER_FAMILY]; skipped (77) without bgolly or python3.
set -euo pipefail
batch=$1
cases=${2:-10}
for tool in bgolly python3; do
  command -v "$tool" > /dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/rle.py" << 'EOF'
import random
import re
import sys


def decode(path):
    """The rule text, the header's size and the cells {(x, y): state} of an RLE file."""
    rule, width, height, cells = "", 0, 0, {}
    x = y = 0
    count = ""
    prefix = 0
    header = False
    for line in open(path):
        line = line.strip()
        if not header:
            if not line or line.startswith("#"):
                continue
            m = re.match(r"x\s*=\s*(\d+)\s*,\s*y\s*=\s*(\d+)(?:\s*,\s*rule\s*=\s*(\S+))?", line)
            width, height, rule = int(m.group(1)), int(m.group(2)), m.group(3) or ""
            header = True
            continue
        for c in line:
            if c.isdigit():
                count += c
                continue
            n = int(count) if count else 1
            count = ""
            if c == "!":
                return rule, width, height, cells
            if c == "$":
                y += n
                x = 0
            elif "p" <= c <= "y":
                prefix = ord(c) - ord("p") + 1
                continue
            else:
                state = 0 if c in "b." else 1 if c == "o" else 24 * prefix + ord(c) - ord("A") + 1
                prefix = 0
                for i in range(n):
                    if state:
                        cells[(x + i, y)] = state
                x += n
    return rule, width, height, cells


def same_on_torus(a, b, width, height):
    """True when cells b are cells a shifted on the torus."""
    if len(a) != len(b):
        return False
    if not a:
        return True
    ax, ay = min(a)
    for bx, by in b:
        if b[(bx, by)] != a[(ax, ay)]:
            continue
        dx, dy = bx - ax, by - ay
        if all(b.get(((x + dx) % width, (y + dy) % height)) == s for (x, y), s in a.items()):
            return True
    return False


def soup(seed, width, height, rule, states):
    """A random soup of the whole torus as RLE (one cell a token: bgolly reads it as any other)."""
    rng = random.Random(seed)
    density = rng.uniform(0.1, 0.6)
    rows = []
    for _ in range(height):
        row = ""
        for _ in range(width):
            if rng.random() < density:
                s = 1 if states < 3 or rng.random() < 0.7 else rng.randint(2, states - 1)
                row += "o" if states < 3 else chr(ord("A") + s - 1)
            else:
                row += "b" if states < 3 else "."
        rows.append(row)
    body = "$".join(rows) + "!"
    lines = [body[i:i + 70] for i in range(0, len(body), 70)]
    return "x = %d, y = %d, rule = %s:T%d,%d\n%s\n" % (width, height, rule, width, height,
                                                      "\n".join(lines))


def rules(family, seed, count):
    """Random rules of the family, without birth on 0 (the other check covers it)."""
    rng = random.Random(seed)
    letters = {1: "ce", 2: "cekain", 3: "cekainyqjr", 4: "cekainyqjrtwz", 5: "cekainyqjr",
               6: "cekain", 7: "ce"}
    def counts(top, chance, low=0):
        return "".join(str(n) for n in range(low, top + 1) if rng.random() < chance)
    def hensel(low):
        text = ""
        for n in range(low, 9):
            if rng.random() < 0.5:
                continue
            text += str(n)
            if n in letters and rng.random() < 0.6:
                shapes = "".join(l for l in letters[n] if rng.random() < 0.5)
                if shapes and len(shapes) < len(letters[n]):
                    text += ("-" if rng.random() < 0.3 else "") + shapes
        return text
    out = []
    for _ in range(count):
        if family == "BS":
            out.append("B%s/S%s" % (counts(8, 0.4, 1), counts(8, 0.4)))
        elif family == "V":
            out.append("B%s/S%sV" % (counts(4, 0.4, 1), counts(4, 0.4)))
        elif family == "H":
            out.append("B%s/S%sH" % (counts(6, 0.4, 1), counts(6, 0.4)))
        elif family == "isotropic":
            out.append("B%s/S%s" % (hensel(1), hensel(0)))
        else:
            out.append("%s/%s/%d" % (counts(8, 0.4), counts(8, 0.4, 1) or "2", rng.randint(3, 8)))
    return out


if __name__ == "__main__":
    command = sys.argv[1]
    if command == "soup":
        print(soup(int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), sys.argv[5],
                   int(sys.argv[6])), end="")
    elif command == "rules":
        print("\n".join(rules(sys.argv[2], int(sys.argv[3]), int(sys.argv[4]))))
    elif command == "header":  # "rule width height" of a file
        rule, width, height, _ = decode(sys.argv[2])
        print(rule, width, height)
    elif command == "same":  # same cells on a width by height torus, up to a shift
        width, height = int(sys.argv[4]), int(sys.argv[5])
        a, b = decode(sys.argv[2])[3], decode(sys.argv[3])[3]
        sys.exit(0 if same_on_torus(a, b, width, height) else 1)
EOF
rle() { python3 "$work/rle.py" "$@"; }

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# A side of 1 to 150 cells, half of them within two of a multiple of 64.
side() {
  local n
  if [ $((RANDOM % 2)) = 0 ]; then n=$((64 * (1 + RANDOM % 2) + RANDOM % 5 - 2)); else n=$((1 + RANDOM % 150)); fi
  echo "$n"
}

RANDOM=37
checked=0
for family in BS V H isotropic Generations; do
  algorithm=()
  states=2
  [ "$family" = Generations ] && algorithm=(-a Generations)
  mapfile -t family_rules < <(rle rules "$family" "${#family}" "$cases")
  n=0
  for rule in "${family_rules[@]}"; do
    n=$((n + 1))
    w=$(side)
    h=$(side)
    [ "$family" = Generations ] && states=${rule##*/}
    what="$family $rule on $w x $h"
    rle soup "$n$w$h" "$w" "$h" "$rule" "$states" > "$work/in.rle"

    # orvane-batch's file reopens in bgolly with the same rule and cells ...
    "$batch" --kind life --rule "$rule" --steps 3 --show-every 0 --output "$work/ours.rle" \
      "$work/in.rle" 2> /dev/null || { fail "$what: orvane-batch"; continue; }
    read -r ours_rule ours_w ours_h < <(rle header "$work/ours.rle")
    [ "$ours_w $ours_h" = "$w $h" ] && [ "${ours_rule##*:}" = "T$w,$h" ] ||
      fail "$what: written as $ours_w x $ours_h, $ours_rule"
    bgolly -q -q "${algorithm[@]}" -m 0 -o "$work/back.rle" "$work/ours.rle" > /dev/null 2>&1 ||
      { fail "$what: bgolly refuses orvane-batch's file"; continue; }
    read -r back_rule _ _ < <(rle header "$work/back.rle")
    [ "$back_rule" = "$ours_rule" ] || fail "$what: bgolly reads $ours_rule as $back_rule"
    rle same "$work/ours.rle" "$work/back.rle" "$w" "$h" || fail "$what: bgolly's cells differ"
    # ... on the same torus: both run it on alike.
    bgolly -q -q "${algorithm[@]}" -m 5 -o "$work/back5.rle" "$work/ours.rle" > /dev/null 2>&1
    "$batch" --kind life --steps 5 --show-every 0 --output "$work/ours5.rle" "$work/ours.rle" \
      2> /dev/null
    rle same "$work/ours5.rle" "$work/back5.rle" "$w" "$h" ||
      fail "$what: 5 generations more differ"

    # bgolly's file opens in orvane-batch with its rule and torus.
    bgolly -q -q "${algorithm[@]}" -m 7 -o "$work/theirs.rle" "$work/in.rle" > /dev/null 2>&1 ||
      { fail "$what: bgolly"; continue; }
    read -r theirs_rule _ _ < <(rle header "$work/theirs.rle")
    "$batch" --kind life --steps 0 --output "$work/opened.rle" "$work/theirs.rle" 2> /dev/null ||
      { fail "$what: orvane-batch refuses bgolly's file"; continue; }
    read -r opened_rule opened_w opened_h < <(rle header "$work/opened.rle")
    [ "$opened_rule $opened_w $opened_h" = "$theirs_rule $w $h" ] ||
      fail "$what: bgolly's $theirs_rule opened as $opened_rule, $opened_w x $opened_h"
    rle same "$work/theirs.rle" "$work/opened.rle" "$w" "$h" || fail "$what: opened cells differ"
    bgolly -q -q "${algorithm[@]}" -m 4 -o "$work/theirs4.rle" "$work/theirs.rle" > /dev/null 2>&1
    "$batch" --kind life --steps 4 --show-every 0 --output "$work/opened4.rle" \
      "$work/theirs.rle" 2> /dev/null
    rle same "$work/theirs4.rle" "$work/opened4.rle" "$w" "$h" ||
      fail "$what: 4 generations on from bgolly's file differ"
    checked=$((checked + 1))
  done
  echo "$family: $n rules"
done

[ "$failures" = 0 ] || { echo "$failures failures"; exit 1; }
echo "RLE files between orvane-batch and bgolly: $checked cases equal"
