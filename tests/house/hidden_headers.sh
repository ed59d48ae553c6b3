#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The headers a library shows the layers above it include none of the headers it keeps to itself:
# each of PUBLIC's include closures, as the compiler lists it, names no header of HIDDEN. WITNESS,
# a header that does include one of them, shows the listing finds them at all.
#
#   hidden_headers.sh COMPILER FOLDER "PUBLIC..." "HIDDEN..." WITNESS FLAG...
#   (headers by name within FOLDER, FLAG...: the library's include flags, -I...)
set -u
compiler="$1"
folder="$2"
read -r -a public <<<"$3"
read -r -a hidden <<<"$4"
witness="$5"
shift 5
flags=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The headers a one-line source including $1 reaches, one a line, into $work/closure.
closure() {
  printf '#include "%s/%s"\n' "$folder" "$1" >"$work/source.cpp"
  "$compiler" -std=c++20 -MM -MT x "${flags[@]}" "$work/source.cpp" >"$work/deps" 2>&1 ||
    { echo "FAIL: $folder/$1 does not compile: $(cat "$work/deps")" >&2; exit 1; }
  tr -s ' \\\n' '\n' <"$work/deps" | grep -v '^x:$' | grep . >"$work/closure"
}
# The hidden headers the last closure names.
found() {
  local h
  for h in "${hidden[@]}"; do grep -E "(^|/)$folder/$h\$" "$work/closure" || true; done
}

closure "$witness"
[ -n "$(found)" ] || { echo "FAIL: $folder/$witness reaches none of: ${hidden[*]}" >&2; exit 1; }
status=0
for header in "${public[@]}"; do
  closure "$header"
  reached=$(found)
  if [ -n "$reached" ]; then
    echo "FAIL: $folder/$header includes $(echo $reached)" >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "${public[*]} reach none of ${hidden[*]}"
exit $status
