# SPDX-License-Identifier: GPL-3.0-or-later
# What the checks against bgolly share, sourced by each: the skip without bgolly, a work folder
# removed at the end, and the awk function that draws a torus's side.
command -v bgolly > /dev/null || { echo "bgolly is not installed: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# torus_side(): 1 to 300 cells, half of the sides within two cells of a multiple of 64, where the
# kernels' words end.
# shellcheck disable=SC2034
torus_side_awk='function torus_side(   n) {
  if (rand() < 0.5) n = 64 * (1 + int(rand() * 4)) + int(rand() * 5) - 2
  else n = 1 + int(rand() * 300)
  return n < 1 ? 1 : n > 300 ? 300 : n
}'
