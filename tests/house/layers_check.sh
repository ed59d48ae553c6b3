#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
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
# Lines "path: text" add the text as a line of the file at path.
plant() {
  while IFS= read -r entry; do
    printf '%s\n' "${entry#*: }" >>"$tree/${entry%%: *}"
  done
}
# What may stay: includes of the same layer, of lower ones, of the system and of unknown folders.
plant <<'EOF'
low/a.h: #include "low/a.h"
low/a.h: #include <vector>
low/a.h: #include "gtest/gtest.h"
low/a.cpp: #include "a.h"
mid/b.cpp: #include "low/a.h"
mid/b.cpp:   #  include "mid/b.h"
high/c.h: #include "mid/b.h"
high/c.h: #include <low/a.h>
tools/uses_anything.cpp: #include "high/c.h"
EOF

out=$(bash "$check" "$tree" 2>&1)
status=$?
[ $status -eq 0 ] || fail "a tree whose includes all point down is refused ($status): $out"
[ "$(bash "$check" --order "$tree" | tr '\n' ' ')" = "low mid high " ] ||
  fail "the layers read from the table: $(bash "$check" --order "$tree")"

# Every kind of upward include, each in its own file, and the climbs out of a folder.
plant <<'EOF'
low/up_one.h: #include "mid/b.h"
low/deep/up_two.cpp: // two layers up
low/deep/up_two.cpp: #include <high/c.h>
mid/up_spaced.cc: #  include "high/c.h"
mid/climbs.hpp: #include "../high/c.h"
low/climbs_inside.h: #include "low/../high/c.h"
EOF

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
