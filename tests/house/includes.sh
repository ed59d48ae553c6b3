#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One library's sources, compiled with its include flags, reach the headers of their own folder and
# of the ground layer, and no header of any layer above theirs: an include that points up is not
# found, and does not compile.
#
#   includes.sh COMPILER ROOT FOLDER FLAG...    FLAG...: the library's include flags (-I...)
set -u
compiler="$1"
root="$2"
folder="$3"
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Preprocesses a one-line source including $1, as a source of the library would; the compiler's
# message is in $work/out.
include() {
  printf '#include "%s"\n' "$1" >"$work/source.cpp"
  "$compiler" -std=c++20 -E "${flags[@]}" "$work/source.cpp" -o /dev/null >"$work/out" 2>&1
}
flags=("$@")

layers=$(bash "$root/tools/layers.sh" --order "$root") || fail "no layers in $root"
ground=$(head -n 1 <<<"$layers")
header_of() { (cd "$root" && ls "$1"/*.h 2>/dev/null | head -n 1); }

for reachable in "$folder" "$ground"; do
  header=$(header_of "$reachable")
  include "$header" || fail "$folder/ cannot include its own layer's \"$header\": $(cat "$work/out")"
done

above=0
checked=0
for layer in $layers; do
  if [ "$layer" = "$folder" ]; then
    above=1
    continue
  fi
  [ $above -eq 1 ] || continue
  header=$(header_of "$layer")
  [ -n "$header" ] || continue
  if include "$header"; then
    fail "$folder/ includes \"$header\" of a layer above it"
  fi
  grep -q "$header" "$work/out" || fail "\"$header\" failed otherwise than not found: $(cat "$work/out")"
  checked=$((checked + 1))
done
echo "$folder/ reaches its own and the ground layer's headers, and none of the $checked layers above"
