#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Orvane's Life against Golly's QuickLife (bgolly) on the same sprayed 2048 by 2048 torus over 2000
# generations: cell updates per second side by side, each measured two ways. Installs the Debian
# package golly when bgolly is missing (needs root). Usage: bench/compare_golly.sh [orvane-batch]
set -euo pipefail

BATCH=${1:-$(dirname "$0")/../build-perf/app/orvane-batch}
SIDE=2048
STEPS=2000
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

if ! command -v bgolly >/dev/null; then
    if [ "$(id -u)" != 0 ]; then
        echo "bgolly is missing; run as root to install golly" >&2
        exit 1
    fi
    DEBIAN_FRONTEND=noninteractive apt-get install -y golly >/dev/null
fi

# The sprayed board as Orvane writes it (the size, then one line of 0 and 1 per row), turned into
# RLE for Golly with the pattern's top left corner at the torus' top left corner.
"$BATCH" --kind life --size $SIDE $SIDE --spray --steps 0 --output "$WORK/start.ov"
python3 - "$WORK/start.ov" "$WORK/start.rle" $SIDE <<'PY'
import itertools, sys
src, dst, side = sys.argv[1], sys.argv[2], int(sys.argv[3])
lines = open(src).read().split()
columns, rows, cells = int(lines[0]), int(lines[1]), lines[2:2 + int(lines[1])]
out = [f"#CXRLE Pos={-side // 2},{-side // 2}",
       f"x = {columns}, y = {rows}, rule = B3/S23:T{side},{side}"]
body = []
for row in cells:
    runs = [(ch, len(list(g))) for ch, g in itertools.groupby(row)]
    body.append("".join(f"{n if n > 1 else ''}{'o' if ch == '1' else 'b'}" for ch, n in runs))
text = "$".join(body) + "!"
out += [text[i:i + 70] for i in range(0, len(text), 70)]
open(dst, "w").write("\n".join(out) + "\n")
PY

# Orvane: the steps' own time as --time reports it, and the wall time of the run less that of a
# run with no steps (what loading and writing cost), each generation counting births, deaths and
# population as the window shows them.
seconds() { python3 -c "print($2 - $1)"; }
run() {  # run STEPS: wall seconds
    local start end
    start=$(date +%s.%N)
    "$BATCH" --kind life --size $SIDE $SIDE --spray --steps "$1" --show-every 1000000 --time \
        >"$WORK/orvane.out" 2>"$WORK/orvane.err"
    end=$(date +%s.%N)
    seconds "$start" "$end"
}
empty=$(run 0)
wall=$(run $STEPS)
orvane=$(sed -n 's/.*, \([0-9.e+]*\) cell updates\/s/\1/p' "$WORK/orvane.err")
orvaneWall=$(python3 -c "print(f'{$SIDE * $SIDE * $STEPS / ($wall - $empty):.4g}')")
"$BATCH" --kind life --size $SIDE $SIDE --spray --steps $STEPS --show-every $STEPS \
    >"$WORK/orvane.out"
orvanePopulation=$(cut -f2 "$WORK/orvane.out" | grep -o '[0-9]*$')

# Golly as its users run it, quietly, and once more printing the population of every generation,
# as Orvane counts it; both less the time of reading the pattern (no generations).
golly() {  # golly [bgolly options]: wall seconds
    local start end
    start=$(date +%s.%N)
    bgolly -a QuickLife -r "B3/S23:T$SIDE,$SIDE" "$@" "$WORK/start.rle" >"$WORK/golly.out"
    end=$(date +%s.%N)
    seconds "$start" "$end"
}
gollyEmpty=$(golly -q -q -m 0)
gollyQuiet=$(golly -q -q -m $STEPS)
gollyEvery=$(golly -m $STEPS -i 1)
gollyPopulation=$(tail -1 "$WORK/golly.out" | sed 's/.*: //; s/,//g')
rate() { python3 -c "print(f'{$SIDE * $SIDE * $STEPS / max($1 - $gollyEmpty, 1e-9):.4g}')"; }

echo "sprayed ${SIDE}x${SIDE} torus, $STEPS generations (load: $(cut -d' ' -f1-3 /proc/loadavg))"
printf '%-44s %-12s %s\n' "" "cell upd/s" "population at the end" \
    "Orvane (--time, the steps alone)" "$orvane" "$orvanePopulation" \
    "Orvane (wall, less a run of no steps)" "$orvaneWall" "" \
    "Golly QuickLife, quiet (bgolly -q -q)" "$(rate "$gollyQuiet")" "" \
    "Golly QuickLife, population every generation" "$(rate "$gollyEvery")" "$gollyPopulation"
