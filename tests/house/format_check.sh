#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layout check on a small tree with the repository's .clang-format and tools/format.sh: a line
# of 100 columns passes and the same line one column longer is named, a source only of a build
# folder (or, in a clone, an untracked one) is not looked at, and formatting the tree makes it pass.
#
#   format_check.sh CHECK ROOT    CHECK: the house test; ROOT: the repository
set -u
check="$1"
root="$2"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$tree"/{tools,low,build/gen}
cp "$root/.clang-format" "$tree/"
cp "$root/tools/format.sh" "$tree/tools/"
# A declaration of `columns` columns, padded in its last parameter's name.
declaration() {
  local head='void Draw(int column, int row, int width, int height, int '
  local name
  name=$(printf 'c%.0s' $(seq $(($1 - ${#head} - 2))))
  printf '%s%s);\n' "$head" "$name"
}
declaration 100 >"$tree/low/line.h"
[ "$(awk '{ print length($0) }' "$tree/low/line.h")" = 100 ] || fail "the line is not 100 columns"
printf 'int Sum(int a, int b) { return a + b; }\n' >"$tree/low/short.cpp"
declaration 101 >"$tree/build/gen/generated.cpp"

out=$(bash "$check" "$tree" 2>&1)
status=$?
[ $status -eq 0 ] || fail "a line of 100 columns is refused ($status): $out"

declaration 101 >"$tree/low/line.h"
out=$(bash "$check" "$tree" 2>&1)
status=$?
[ $status -eq 1 ] || fail "a line of 101 columns passes with status $status: $out"
[ "$(grep '^unformatted: ' <<<"$out")" = "unformatted: low/line.h" ] ||
  fail "not exactly the long line's file named: $out"

bash "$tree/tools/format.sh" "$tree"
[ "$(wc -l <"$tree/low/line.h")" -eq 2 ] || fail "the long line was not broken: $(cat "$tree/low/line.h")"
out=$(bash "$check" "$tree" 2>&1)
status=$?
[ $status -eq 0 ] || fail "the formatted tree is refused ($status): $out"

# In a clone only the tracked sources count.
git -C "$tree" init -q
git -C "$tree" add .clang-format tools low
declaration 101 >"$tree/low/short.cpp"
declaration 101 >"$tree/low/untracked.cpp"
out=$(bash "$check" "$tree" 2>&1)
[ "$(grep '^unformatted: ' <<<"$out")" = "unformatted: low/short.cpp" ] ||
  fail "in a clone, not exactly the tracked long line's file named: $out"
echo "the check passes 100 columns, names the file of 101 and looks at the tree's own sources only"
