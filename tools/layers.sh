#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every include between the repository's folders points down the layers.
#
#   tools/layers.sh [ROOT]           check the tree at ROOT (default: the repository of this script)
#   tools/layers.sh --order [ROOT]   print the folders from the ground up, one a line
#
# The layers are the rows of README.md's layout table, from the ground up: a file in folder F may
# include "G/..." (or <G/...>) only when G is F or a row above F's. An include that climbs out of
# its folder with ".." is refused too, since it would pass by the check. Folders that are not in
# the table (tools/, docs/) are not checked. Prints every include that breaks the rule and exits 1
# if there is any, 2 when the table cannot be read.
set -u

order_only=0
if [ "${1:-}" = "--order" ]; then
  order_only=1
  shift
fi
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"

# The table's first column, `folder/`, in the section "## Layout".
folders=$(sed -n '/^## Layout/,/^## /s/^|[[:space:]]*`\([A-Za-z0-9_.-]*\)\/`[[:space:]]*|.*/\1/p' \
  "$root/README.md" 2>/dev/null)
if [ -z "$folders" ]; then
  echo "no layout table in $root/README.md" >&2
  exit 2
fi
if [ $order_only -eq 1 ]; then
  printf '%s\n' $folders
  exit 0
fi

declare -A rank
i=0
for f in $folders; do
  rank[$f]=$i
  i=$((i + 1))
done

bad=0
for f in $folders; do
  [ -d "$root/$f" ] || continue
  # file:line:included path, for every include of the folder's sources.
  while IFS=: read -r file line path; do
    case "/$path/" in
      */../*)
        echo "out: $f/$file:$line includes \"$path\", climbing out of its folder"
        bad=1
        continue
        ;;
    esac
    to=${path%%/*}
    [ -n "$to" ] && [ "$to" != "$path" ] && [ -n "${rank[$to]+x}" ] || continue
    if [ "${rank[$to]}" -gt "${rank[$f]}" ]; then
      echo "up: $f/$file:$line includes \"$path\", a layer above $f/"
      bad=1
    fi
  done < <(cd "$root/$f" && grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' \
             --include='*.cc' '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' . |
           sed -nE 's|^\./([^:]*):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]*)[>"].*|\1:\2:\3|p')
done
[ $bad -eq 0 ] && echo "every include points down through:" $folders
exit $bad
