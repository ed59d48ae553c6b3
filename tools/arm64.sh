#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Orvane on arm64, checked on this machine: cross-builds the libraries, the batch runner and the
# tests it runs with Debian's cross compiler (tools/aarch64-linux-gnu.cmake, no window), then runs
# them under qemu-user as several arm64 processors: the stored fingerprints of whole sessions and the
# vacuum, the fast rules and the potential field's fast operations against the plain ones, the file
# tests, and batch runs whose printed status texts and written boards must equal those of this
# machine's own orvane-batch byte for byte.
#   tools/arm64.sh [BATCH]   BATCH: this machine's orvane-batch (default: built in build-x86/)
# The cross build is build-arm64/ (ORVANE_ARM64_BUILD names another).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ORVANE_ARM64_BUILD:-build-arm64}
jobs=$(nproc)

# A new build folder with Ninja, an existing one with the generator it was made with.
configure() {
  local dir=$1
  shift
  if [ -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" "$@" >/dev/null
  else
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  fi
}
# Only what runs here is built, without debugging information; the assertions stay, as in the
# package's build.
lean=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g0"
      -DORVANE_GUI=OFF -DORVANE_BENCH=OFF)

if [ -n "${1:-}" ]; then
  native=$(realpath "$1")
else
  configure build-x86 "${lean[@]}"
  cmake --build build-x86 -j"$jobs" --target orvane-batch
  native=$PWD/build-x86/app/orvane-batch
fi

configure "$build" -DCMAKE_TOOLCHAIN_FILE="$PWD/tools/aarch64-linux-gnu.cmake" "${lean[@]}"
cmake --build "$build" -j"$jobs" --target test_session test_fields test_potential test_files \
  orvane-batch
file -b "$build/app/orvane-batch" | grep -q 'ARM aarch64' ||
  { echo "$build/app/orvane-batch is not an arm64 program: $(file -b "$build/app/orvane-batch")"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ORVANE_TEST_DATA=$PWD/tests/data

# The processors qemu plays, each offering the kernels a different widest target: its own "max"
# (SVE2 with 512-bit vectors), the same with 256-bit and 128-bit vectors (Highway's SVE_256 and
# SVE2_128), and a Cortex-A72, a Raspberry Pi 4's, with NEON only. The programs load the arm64
# system's own loader and libraries, which multiarch installs in their usual places; qemu's -L
# with the cross compiler's folder would pair its loader with the system's newer C library.
widest=max
narrower=("max,sve-default-vector-length=32" "max,sve-default-vector-length=16")
neon=cortex-a72

# Jobs run side by side, as many as there are cores; each leaves its output and, when it fails,
# a mark, and all are reported in the order they were started.
started=()
launch() {  # launch NAME COMMAND...
  local name=$1
  shift
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  started+=("$name")
  ( begin=$SECONDS
    "$@" >"$work/$name.log" 2>&1 || touch "$work/$name.failed"
    echo "$((SECONDS - begin)) s" >"$work/$name.time" ) &
}

# The test programs, each with its filter. The differential tests run at every number of threads
# they take (their parameters /0 to /4: 1, 2, 3, 7 and 16 threads), the widest processor taking
# 1, 3 and 16 and the NEON one 2 and 7. The processors whose targets differ from the widest's in
# the vectors' width alone run the sessions' fingerprints and the potential field's kernels and
# reciprocal division at every target, but not the long differential tests, to keep the stage
# short; the file tests touch no kernel and run once. Left out: the file tests' kills, whose save
# loop is a program of its own that this machine's kernel cannot start without qemu registered with
# binfmt_misc (what they check is that kernel's file handling, the same under qemu), and the tallest
# column, two GiB of cells, many minutes under qemu.
threads() {  # threads SUITE N...: the suite's tests at those parameters, as a filter's patterns
  local suite=$1 n
  shift
  for n in "$@"; do printf '*%s.*/%s:' "$suite" "$n"; done
}
# Every processor runs the kernels' own tests at every target it offers (the fast rules', Conway's
# and Life's other rules, the vacuum's, the potential field's) and the check that they run at the
# target they report; the widest runs that check once more under each narrower cap, NEON's and
# SVE's (CAP in the list below).
kernels="*FastRulesKernels*:*LifeRulesKernels*:KernelLevel.*"
differential() {  # differential N...: the differential tests at those parameters
  echo "session $(threads FingerprintTest "$@")$(threads Vacuum "$@")SessionTest.*Vacuum*:VacuumKernels.*"
  echo "fields $(threads FastRules "$@")$kernels"
  echo "potential $(threads PotentialFast "$@")*PotentialKernels*:*ReciprocalDivision*"
}
tests=("$widest||files *:-*KillsDuringSaves*" "$widest|neon|fields KernelLevel.*"
       "$widest|sve|fields KernelLevel.*")
while read -r t; do tests+=("$widest||$t"); done < <(differential 0 2 4)
while read -r t; do tests+=("$neon||$t"); done < <(differential 1 3)
for cpu in "${narrower[@]}"; do
  tests+=("$cpu||session $(threads FingerprintTest 0 1)$(threads Vacuum 0 1)VacuumKernels.*:-*SharedDraws*"
          "$cpu||fields $kernels" "$cpu||potential *PotentialKernels*:*ReciprocalDivision*")
done
for t in "${tests[@]}"; do  # CPU|CAP|AREA FILTER
  cpu=${t%%|*}
  rest=${t#*|}
  cap=${rest%%|*}
  read -r area filter <<<"${rest#*|}"
  launch "test_$area@$cpu${cap:+ at $cap}" env ${cap:+ORVANE_KERNELS=$cap} qemu-aarch64 -cpu "$cpu" \
    "$build/tests/test_$area" --gtest_filter="$filter" --gtest_brief=1
done

# The same runs on both machines: the status texts of every shown step and the board written at the
# end. The boards are tall enough for every column to take several of the widest vectors and a
# short one (rows go 64 to a word); the potential fields form clusters.
# 49 bodies three cells apart drift together: six blocks of eight bodies and one of a single body.
awk 'BEGIN { printf "40\r\n40\r\n"
             for (r = 0; r < 40; r++) {
               line = ""
               for (c = 0; c < 40; c++) line = line ((r % 3 == 1 && c % 3 == 1 && r < 21 && c < 21) ? 1 : 0)
               printf "%s\r\n", line
             } }' >"$work/drift.ov"
runs=(
  "life --kind life --size 150 1111 --spray --steps 300 --show-every 10"
  "gravity --kind gravity --size 150 1111 --spray --steps 300 --show-every 10"
  "vacuum --kind life --size 120 555 --vacuum --steps 200 --show-every 5"
  "life_vacuum --kind life --size 150 1111 --spray --vacuum --steps 200 --show-every 10"
  "clusters --steps 120 --show-every 4 examples/clusters.ov"
  "drift --size 40 40 --vx 0.3 --vy 0.1 --steps 160 --show-every 4 $work/drift.ov"
)
# Called where a failure does not stop the script (launch), so each step says it failed.
# shellcheck disable=SC2317
same_run() {  # same_run NAME CPU ARGS...: this run under qemu as CPU gives this machine's bytes
  local name=$1 cpu=$2
  shift 2
  qemu-aarch64 -cpu "$cpu" "$build/app/orvane-batch" "$@" --sep . --output "$work/$name@$cpu.ov" \
    >"$work/$name@$cpu.txt" || return 1
  cmp "$work/$name.x86.txt" "$work/$name@$cpu.txt" || return 1
  cmp "$work/$name.x86.ov" "$work/$name@$cpu.ov" || return 1
  echo "$(wc -l <"$work/$name.x86.txt") status lines and a board file of $(wc -c <"$work/$name.x86.ov") bytes"
}
for r in "${runs[@]}"; do
  read -r name args <<<"$r"
  # shellcheck disable=SC2086
  "$native" $args --sep . --output "$work/$name.x86.ov" >"$work/$name.x86.txt"
  for cpu in "$widest" "$neon"; do
    # shellcheck disable=SC2086
    launch "batch_$name@$cpu" same_run "$name" "$cpu" $args
  done
done
wait

fail=0
for name in "${started[@]}"; do
  if [ -e "$work/$name.failed" ]; then
    cat "$work/$name.log"
    echo "$name: FAILED under qemu ($(cat "$work/$name.time"))"
    fail=1
  else
    echo "$name: $(grep -E '^\[  PASSED  \]|status lines' "$work/$name.log") ($(cat "$work/$name.time"))"
  fi
done
exit $fail
