#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# orvane-batch's INPUT: a pipe (a process substitution, a FIFO whose writer comes first or later)
# is read as the file it carries; a device and a directory are refused at once, status 1.
set -uo pipefail
batch=$1
data=$(cd "$(dirname "$0")/../data/files" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

run() {  # the population after 30 Life steps from INPUT, or the error; a hang fails with 124
  timeout 20 "$batch" --kind life --steps 30 --show-every 30 "$1" 2>&1 | cut -f2
  return "${PIPESTATUS[0]}"
}
check() {  # check WHAT EXPECTED-STATUS EXPECTED-TEXT INPUT
  local got status
  got=$(run "$4")
  status=$?
  if [ "$status" != "$2" ] || [ "$got" != "$3" ]; then
    echo "$1: status $status, output: $got"
    fail=1
  fi
}

# A process substitution's name (/dev/fd/N) has no known ending: it carries a board file.
board=$(run "$data/two_bodies.ov")
[ -n "$board" ] || { echo "the board file gave nothing"; fail=1; }
check "process substitution" 0 "$board" <(cat "$data/two_bodies.ov")

# A writer left without a reader gives up instead of holding the script.
write() { timeout 10 dd if="$data/gosper_glider_gun.rle" of="$1" status=none; }
mkfifo "$work/gun.rle" "$work/late.rle"
write "$work/gun.rle" &
check "FIFO, writer first" 0 "Популяция (шт.): 41" "$work/gun.rle"
(sleep 0.5; write "$work/late.rle") &
check "FIFO, writer later" 0 "Популяция (шт.): 41" "$work/late.rle"
wait

refusal="orvane-batch: Не удалось открыть файл"
check "/dev/zero" 1 "$refusal /dev/zero: это не обычный файл (символьное устройство)" /dev/zero
check "a directory" 1 "$refusal $work: это не обычный файл (каталог)" "$work"
exit $fail
