#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lays out every C++ source of the tree (*.cpp, *.h) as .clang-format at the tree's root says.
#
#   tools/format.sh [ROOT]           formats the sources in place
#   tools/format.sh --check [ROOT]   changes nothing; names each source the layout would change
#                                    and exits 1 if there is any
#
# ROOT defaults to the repository of this script. In a clone the sources are the tracked files; in
# a copy without git (a package build) every file of the tree but its build folders. The tree holds
# no generated or borrowed sources, so none is left out. The layout is that of Debian 12's
# clang-format, version 14: other versions lay some lines out otherwise, so any other is refused
# (exit 2), as is a tree without .clang-format.
set -euo pipefail

check=0
if [ "${1:-}" = "--check" ]; then
  check=1
  shift
fi
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
style="$root/.clang-format"
[ -f "$style" ] || { echo "no $style" >&2; exit 2; }

formatter=$(command -v clang-format-14 || command -v clang-format || true)
[ -n "$formatter" ] || { echo "clang-format is not installed (tools/install-deps.sh)" >&2; exit 2; }
version=$("$formatter" --version)
[[ "$version" =~ version\ 14\. ]] || { echo "$formatter is not version 14: $version" >&2; exit 2; }

cd "$root"
sources() {
  if [ -e .git ]; then
    git ls-files -z -- '*.cpp' '*.h'
  else
    find . \( -path './obj-*' -o -path './build*' -o -path ./debian \) -prune -o -type f \
      \( -name '*.cpp' -o -name '*.h' \) -printf '%P\0'
  fi
}

if [ $check -eq 0 ]; then
  sources | xargs -0 -r -n 32 -P "$(nproc)" "$formatter" -i --style="file:$style"
  exit 0
fi

# Each place the layout would change is an error line "file:line:column: error: ..."; the files
# are named once each, in the order of the list.
unformatted=$(sources | xargs -0 -r -n 32 "$formatter" --dry-run --style="file:$style" 2>&1 |
  sed -nE 's/^(.*):[0-9]+:[0-9]+: (warning|error): code should be clang-formatted.*/\1/p' |
  awk '!seen[$0]++')
if [ -n "$unformatted" ]; then
  sed 's/^/unformatted: /' <<<"$unformatted"
  echo "(tools/format.sh lays them out)"
  exit 1
fi
echo "every source is laid out as .clang-format says"
