#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the rule texts against bgolly, Golly's own reader: the recorded examples still get the
# form bgolly writes, and here the same form (or a refusal where bgolly refuses); then random rules
# of every family from a fixed seed get the same canonical form from both. Skipped (77) without
# bgolly.
# Usage: golly_rules.sh <life_rule_canon>
set -euo pipefail
canon=$1
if ! command -v bgolly >/dev/null; then
  echo "bgolly is not installed (Debian package golly): skipped"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'x = 1, y = 1, rule = B3/S23\no!\n' >"$work/QuickLife.rle"
printf 'x = 1, y = 1, rule = 345/2/4\no!\n' >"$work/Generations.rle"

# bgolly's form of rule $2 read by algorithm $1, or "" when it refuses the rule.
bgolly_form() {
  rm -f "$work/out.rle"
  if bgolly -q -q -m 0 -a "$1" -r "$2" -o "$work/out.rle" "$work/$1.rle" >/dev/null 2>&1 &&
    [ -s "$work/out.rle" ]; then
    sed -n 's/.*rule = \([^ ]*\).*/\1/p' "$work/out.rle" | head -n 1
  fi
}

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The recorded examples.
"$canon" --examples >"$work/examples"
cut -d'|' -f1 "$work/examples" | "$canon" >"$work/ours"
examples=0
while IFS='|' read -r text algorithm recorded ours <&3; do
  examples=$((examples + 1))
  now=$(bgolly_form "$algorithm" "$text")
  [ "$now" = "$recorded" ] || fail "bgolly now writes \"$text\" as \"$now\", recorded \"$recorded\""
  if [ -n "$recorded" ]; then
    [ "$ours" = "$recorded" ] || fail "\"$text\": ours \"$ours\", bgolly \"$recorded\""
  else
    case $ours in refused*) ;; *) fail "\"$text\": bgolly refuses it, ours \"$ours\"" ;; esac
  fi
done 3< <(paste -d'|' "$work/examples" "$work/ours")

# Random rules: 200 of each family (MAP ones of every neighbourhood among them), from a fixed seed.
awk -v seed=20250105 '
function pick(p) { return rand() < p }
function shuffle(s,   n, i, j, t, a, out) {
  n = split(s, a, "")
  for (i = n; i > 1; i--) { j = int(rand() * i) + 1; t = a[i]; a[i] = a[j]; a[j] = t }
  out = ""; for (i = 1; i <= n; i++) out = out a[i]
  return out
}
function counts(most,   n, s) { s = ""; for (n = 0; n <= most; n++) if (pick(0.45)) s = s n; return shuffle(s) }
function letters(n,   all, s, i) {
  all = L[n]; s = ""
  for (i = 1; i <= length(all); i++) if (pick(0.5)) s = s substr(all, i, 1)
  if (s == "") s = substr(all, int(rand() * length(all)) + 1, 1)
  return (pick(0.3) ? "-" : "") shuffle(s)
}
function hensel(   n, s) {
  s = ""
  for (n = 0; n <= 8; n++) {
    if (!pick(0.5)) continue
    s = s n
    if (n >= 1 && n <= 7 && pick(0.7)) s = s letters(n)
  }
  return s
}
function life(b, s, suffix) {
  if (pick(0.2)) return s "/" b suffix
  if (pick(0.2)) return "S" s "/B" b suffix
  return "B" b "/S" s suffix
}
function map(n,   s, i) {
  s = "MAP"
  for (i = 0; i < n; i++) s = s substr(B64, int(rand() * 64) + 1, 1)
  return s (pick(0.2) ? "==" : "")
}
function torus() { return pick(0.25) ? ":T" (int(rand() * 2000) + 1) "," (int(rand() * 2000000000) + 1) : "" }
BEGIN {
  srand(seed)
  B64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
  L[1] = L[7] = "ce"; L[2] = L[6] = "cekain"; L[3] = L[5] = "cekainyqjr"; L[4] = "cekainyqjrtwz"
  for (i = 0; i < 200; i++) print "QuickLife\t" life(counts(8), counts(8), "") torus()
  for (i = 0; i < 200; i++) print "QuickLife\t" life(counts(4), counts(4), "V") torus()
  for (i = 0; i < 200; i++) print "QuickLife\t" life(counts(6), counts(6), "H") torus()
  for (i = 0; i < 200; i++) print "QuickLife\t" life(hensel(), hensel(), "") torus()
  for (i = 0; i < 200; i++) {
    k = int(rand() * 3); most = k == 0 ? 8 : k == 1 ? 4 : 6; hood = k == 0 ? "" : k == 1 ? "V" : "H"
    print "Generations\t" counts(most) "/" counts(most) "/" (int(rand() * 255) + 2) hood torus()
  }
  for (i = 0; i < 200; i++) { k = int(rand() * 3); print "QuickLife\t" map(k == 0 ? 86 : k == 1 ? 22 : 6) torus() }
  for (i = 0; i < 200; i++) {
    k = int(rand() * 3); print "Generations\t" map(k == 0 ? 86 : k == 1 ? 22 : 6) "/" (int(rand() * 255) + 2) torus()
  }
  for (i = 0; i < 200; i++) print "Generations\t" hensel() "/" hensel() "/" (int(rand() * 255) + 2) torus()
}' >"$work/random"
cut -f2 "$work/random" | "$canon" >"$work/ours"
compared=0
refused=0
while IFS=$'\t' read -r algorithm text ours <&3; do
  compared=$((compared + 1))
  theirs=$(bgolly_form "$algorithm" "$text")
  case $ours in refused*) refused=$((refused + 1)); [ -z "$theirs" ] || fail "\"$text\": ours $ours, bgolly \"$theirs\"" ;;
  *) [ "$ours" = "$theirs" ] || fail "\"$text\": ours \"$ours\", bgolly \"$theirs\"" ;;
  esac
done 3< <(paste "$work/random" "$work/ours")

echo "$examples examples and $compared random rules ($refused of them refused) compared with bgolly, $failures failures"
[ "$failures" -eq 0 ]
