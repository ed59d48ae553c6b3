#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets of the file readers with clang and runs each for a number of seconds
# over a copy of its seed corpus (the seeds in tests/data/fuzz stay as they are).
#
#   tools/fuzz.sh [seconds per target, default 30] [target ...]
#
# Targets: fuzz_board_file, fuzz_life_pattern, fuzz_life_file, fuzz_rle_pattern, fuzz_plain_pattern,
# fuzz_pattern_text (all by default). Crash inputs land in build-fuzz/fuzz-findings/<target>/; the
# run stops with a non-zero status when one is found.
set -euo pipefail

seconds="${1:-30}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(fuzz_board_file fuzz_life_pattern fuzz_life_file fuzz_rle_pattern fuzz_plain_pattern
           fuzz_pattern_text)
fi

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ORVANE_FUZZ_BUILD:-$root/build-fuzz}"

generator=()
[ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
CC=clang CXX=clang++ cmake -S "$root" -B "$build" "${generator[@]}" -DORVANE_FUZZ=ON -DORVANE_GUI=OFF \
  -DORVANE_BENCH=OFF >/dev/null
cmake --build "$build" -j2 --target "${targets[@]}"

# Runs one target over its corpus; each libFuzzer run uses one core, so the targets run as many
# at a time as there are cores.
fuzz_one() {
  local target=$1 seeds
  case "$target" in
    fuzz_board_file) seeds="$root/tests/data/fuzz/board" ;;
    fuzz_life_pattern) seeds="$root/tests/data/fuzz/pattern" ;;
    fuzz_life_file) seeds="$root/tests/data/fuzz/life_file" ;;
    fuzz_rle_pattern) seeds="$root/tests/data/fuzz/rle" ;;
    fuzz_plain_pattern) seeds="$root/tests/data/fuzz/cells" ;;
    fuzz_pattern_text) seeds="$root/tests/data/fuzz/text" ;;
    *) echo "unknown target: $target" >&2; return 2 ;;
  esac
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
