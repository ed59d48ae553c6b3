#!/usr/bin/env bash
# The layering check on a small tree of three layers: it names every include that points up or
# climbs out of its folder, and passes the tree without them.
#
#   layers_check.sh LAYERS_SCRIPT
set -u
check="$1"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$tree"/{low/deep,mid,high,tools}
cat >"$tree/README.md" <<'EOF'
# A tree

## Layout

| folder | holds |
|---|---|
| `low/` | the ground |
| `mid/` | the middle |
| `high/` | the top |

## After the table
| `tools/` | not a layer: this row is outside the layout's section |
EOF
# What may stay: includes of the same layer, of lower ones, of the system and of unknown folders.
printf '#include "low/a.h"\n#include <vector>\n#include "gtest/gtest.h"\n' >"$tree/low/a.h"
printf '#include "a.h"\n' >"$tree/low/a.cpp"
printf '#include "low/a.h"\n  #  include "mid/b.h"\n' >"$tree/mid/b.cpp"
printf '#include "mid/b.h"\n#include <low/a.h>\n' >"$tree/high/c.h"
printf '#include "high/c.h"\n' >"$tree/tools/uses_anything.cpp"

out=$(bash "$check" "$tree" 2>&1)
status=$?
[ $status -eq 0 ] || fail "a tree whose includes all point down is refused ($status): $out"
[ "$(bash "$check" --order "$tree" | tr '\n' ' ')" = "low mid high " ] ||
  fail "the layers read from the table: $(bash "$check" --order "$tree")"

# Every kind of upward include, each in its own file, and the climbs out of a folder.
printf '#include "mid/b.h"\n' >"$tree/low/up_one.h"
printf '// two layers up\n#include <high/c.h>\n' >"$tree/low/deep/up_two.cpp"
printf '#  include "high/c.h"\n' >"$tree/mid/up_spaced.cc"
printf '#include "../high/c.h"\n' >"$tree/mid/climbs.hpp"
printf '#include "low/../high/c.h"\n' >"$tree/low/climbs_inside.h"

out=$(bash "$check" "$tree" 2>&1)
status=$?
[ $status -eq 1 ] || fail "upward includes pass with status $status: $out"
expected=(
  'up: low/up_one.h:1 includes "mid/b.h"'
  'up: low/deep/up_two.cpp:2 includes "high/c.h"'
  'up: mid/up_spaced.cc:1 includes "high/c.h"'
  'out: mid/climbs.hpp:1 includes "../high/c.h"'
  'out: low/climbs_inside.h:1 includes "low/../high/c.h"'
)
for line in "${expected[@]}"; do
  grep -qF "$line" <<<"$out" || fail "not named: $line; the check said: $out"
done
[ "$(grep -c '^\(up\|out\): ' <<<"$out")" -eq ${#expected[@]} ] ||
  fail "more than the faulty includes named: $out"

# A tree without the table cannot be checked.
rm "$tree/README.md"
bash "$check" "$tree" >/dev/null 2>&1
status=$?
[ $status -eq 2 ] || fail "a tree without a layout table gives status $status"
echo "the check names every upward include and passes the tree without them"
