#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# orvane-batch --rule: Life runs the rule given in either notation, of any two-state family, birth
# on 0 literally; a text that is no rule ends the run with status 1 and the reason, a missing one
# is bad usage.
set -euo pipefail
batch=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A domino in the middle of a 9 by 9 board.
printf '9\r\n9\r\n' > "$work/domino.ov"
for r in 0 1 2 3 4 5 6 7 8; do
  if [ "$r" = 4 ]; then printf '000110000\r\n'; else printf '000000000\r\n'; fi
done >> "$work/domino.ov"

population() {  # population after N steps of rule R (or Conway's with "") from the domino
  "$batch" --kind life --size 9 9 ${2:+--rule "$2"} --steps "$1" --show-every "$1" \
    "$work/domino.ov" | cut -f2
}
# Conway's rule: the domino dies. Seeds (B2/S): its four diagonal neighbours pairs are born.
[ "$(population 1 "")" = "Популяция (шт.): 0" ] || { echo "Conway: $(population 1 "")"; exit 1; }
[ "$(population 1 B2/S)" = "Популяция (шт.): 4" ] || { echo "Seeds: $(population 1 B2/S)"; exit 1; }
[ "$(population 1 /2)" = "Популяция (шт.): 4" ] || { echo "Seeds as /2"; exit 1; }
# The other two-state families: the four cells beside the domino see it as a corner and the edge
# next to it (Hensel's 2a); von Neumann's rule counts the edges alone (six cells see one), the
# hexagonal one leaves out the upper right and lower left corners (two cells see both); Conway's
# rule as a MAP table lets the domino die.
for case in "B2a/S 4" "B2-a/S 0" "B1/SV 6" "B2/SH 2" \
  "MAPARYXfhZofugWaH7oaIDogBZofuhogOiAaIDogIAAgAAWaH7oaIDogGiA6ICAAIAAaIDogIAAgACAAIAAAAAAAA 0"; do
  read -r rule count <<< "$case"
  [ "$(population 1 "$rule")" = "Популяция (шт.): $count" ] ||
    { echo "$rule: $(population 1 "$rule")"; exit 1; }
done
# Birth on 0: every cell without live neighbours is born (81 - 12 in the domino's block)...
[ "$(population 1 B0/S)" = "Популяция (шт.): 69" ] || { echo "B0: $(population 1 B0/S)"; exit 1; }
# ... and the run writes the board the rule made.
"$batch" --kind life --size 9 9 --rule B0/S --steps 1 --show-every 0 --output "$work/out.ov" \
  "$work/domino.ov"
[ "$(sed -n 7p "$work/out.ov" | tr -d '\r')" = "110000111" ] || { echo "B0 board"; exit 1; }

# A text that is no rule: status 1, the reason on stderr, nothing on stdout.
set +e
"$batch" --kind life --rule B3/S29 > "$work/out" 2> "$work/err"
status=$?
"$batch" --kind life --rule > /dev/null 2> "$work/usage"
usage=$?
set -e
[ "$status" = 1 ] || { echo "refused rule: status $status"; exit 1; }
grep -q "B3/S29" "$work/err" || { echo "refused rule: $(cat "$work/err")"; exit 1; }
[ ! -s "$work/out" ] || { echo "refused rule printed a step"; exit 1; }
[ "$usage" = 2 ] && grep -q "needs a value" "$work/usage" || { echo "missing rule: $usage"; exit 1; }
# Brian's Brain (/2/3): the domino starts dying as its four diagonal pairs are born; the board
# file written keeps the live cells alone, the dying domino not.
[ "$(population 1 /2/3)" = "Популяция (шт.): 4" ] || { echo "Brain: $(population 1 /2/3)"; exit 1; }
"$batch" --kind life --size 9 9 --rule /2/3 --steps 1 --show-every 0 --output "$work/out.ov" \
  "$work/domino.ov"
[ "$(sed -n 6,8p "$work/out.ov" | tr -d '\r' | tr '\n' ' ')" = "000110000 000000000 000110000 " ] ||
  { echo "Brain board: $(sed -n 6,8p "$work/out.ov")"; exit 1; }
"$batch" --help | grep -q -- "--rule" || { echo "--help does not tell of --rule"; exit 1; }
echo "life rules: ok"
