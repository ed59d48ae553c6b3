#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets of the file readers with clang and runs each for a number of seconds
# over a copy of its seed corpus, tests/data/fuzz/<target without fuzz_> (the seeds stay as they
# are).
#
#   tools/fuzz.sh [seconds per target, default 30] [target ...]
#
# The targets are files/fuzz/fuzz_*.cpp (all by default). They are built in build-fuzz/, or in the
# AddressSanitizer build ORVANE_FUZZ_BUILD names (./test's, which builds them beside its tests).
# Crash inputs land in <build>/fuzz-findings/<target>/; the run stops with a non-zero status when
# one is found.
set -euo pipefail

seconds="${1:-30}"
shift || true
targets=("$@")

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ORVANE_FUZZ_BUILD:-$root/build-fuzz}"

# A build folder of its own holds the fuzz targets and what they link only.
options=(-DORVANE_SANITIZE=address -DORVANE_FUZZ=ON)
[ -f "$build/CMakeCache.txt" ] ||
  options+=(-G Ninja -DORVANE_GUI=OFF -DORVANE_TESTS=OFF -DORVANE_BENCH=OFF)
CC=clang CXX=clang++ cmake -S "$root" -B "$build" "${options[@]}" >/dev/null
[ ${#targets[@]} -gt 0 ] || mapfile -t targets <"$build/fuzz_targets.txt"
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

# Runs one target over its corpus; each libFuzzer run uses one core, so the targets run as many
# at a time as there are cores.
fuzz_one() {
  local target=$1
  local seeds="$root/tests/data/fuzz/${target#fuzz_}"
  [ -d "$seeds" ] || { echo "no seeds for $target: $seeds" >&2; return 2; }
  local corpus="$build/fuzz-corpus/$target"
  local findings="$build/fuzz-findings/$target"
  mkdir -p "$corpus" "$findings"
  cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true
  local log="$build/fuzz-logs/$target.log"
  mkdir -p "$(dirname "$log")"
  if "$build/files/$target" "$corpus" -max_total_time="$seconds" -max_len=4096 \
      -rss_limit_mb=2048 -timeout=10 -artifact_prefix="$findings/" -print_final_stats=1 \
      >"$log" 2>&1; then
    echo "== $target: ${seconds}s (log: $log) $(grep -E '^stat::number_of_executed_units' "$log" || true)"
  else
    tail -n 40 "$log" >&2
    echo "!! $target found a failing input: see $findings" >&2
    return 1
  fi
}
export -f fuzz_one
export root build seconds

printf '%s\n' "${targets[@]}" | xargs -P "$(nproc)" -I{} bash -c 'fuzz_one "$1"' _ {}
