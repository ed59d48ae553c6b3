# SPDX-License-Identifier: GPL-3.0-or-later
# What the checks against bgolly share, sourced by each: the skip without bgolly, a work folder
# removed at the end, and the awk functions that draw a torus's side and a rule's counts.
command -v bgolly > /dev/null || { echo "bgolly is not installed: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# counts(first, most, lettered): some of the counts from first to most, each with a chance, and
# (lettered) some of the isotropic letters of a count with letters, or all but some ("-"), in
# Hensel's notation.
# shellcheck disable=SC2034
counts_awk='function counts(first, most, lettered,   c, text, k, letters, chosen, shapes) {
  split("ce cekain cekainyqjr cekainyqjrtwz cekainyqjr cekain ce", shapes, " ")
  text = ""
  for (c = first; c <= most; c++) {
    if (rand() >= 0.4) continue
    text = text c
    letters = lettered && c >= 1 && c <= 7 ? shapes[c] : ""
    if (letters == "" || rand() < 0.4) continue
    chosen = ""
    for (k = 1; k <= length(letters); k++) if (rand() < 0.4) chosen = chosen substr(letters, k, 1)
    if (chosen == "") chosen = substr(letters, 1 + int(rand() * length(letters)), 1)
    text = text (rand() < 0.3 ? "-" : "") chosen
  }
  return text
}'

# torus_side(): 1 to 300 cells, half of the sides within two cells of a multiple of 64, where the
# kernels' words end.
# shellcheck disable=SC2034
torus_side_awk='function torus_side(   n) {
  if (rand() < 0.5) n = 64 * (1 + int(rand() * 4)) + int(rand() * 5) - 2
  else n = 1 + int(rand() * 300)
  return n < 1 ? 1 : n > 300 ? 300 : n
}'
