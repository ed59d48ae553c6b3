#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# orvane-batch reads a Life pattern by its name's ending: the Gosper glider gun in RLE and in plain
# text grows alike, and an R-pentomino in Life 1.06 evolves as it should.
set -euo pipefail
batch=$1
data=$(cd "$(dirname "$0")/../data/files" && pwd)

population() {  # population after N Life steps from a pattern
  "$batch" --kind life --steps "$2" --show-every "$2" "$1" | cut -f2
}
rle=$(population "$data/gosper_glider_gun.rle" 30)
cells=$(population "$data/gosper_glider_gun.cells" 30)
# The gun (36 cells) has fired one glider after 30 generations.
[ "$rle" = "Популяция (шт.): 41" ] || { echo "gun from RLE: $rle"; exit 1; }
[ "$cells" = "$rle" ] || { echo "gun from plain text: $cells"; exit 1; }
# The R-pentomino has 6 cells after its first generation.
[ "$(population "$data/r_pentomino.lif" 1)" = "Популяция (шт.): 6" ] || { echo "R-pentomino"; exit 1; }
echo "patterns: ok"
