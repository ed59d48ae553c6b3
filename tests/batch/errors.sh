#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# orvane-batch's exit statuses and messages: 1 for a load, option or set-up error, 2 for bad usage.
set -uo pipefail
batch=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

expect() {  # expect STATUS TEXT-IN-STDERR ARGS...
  local status=$1 text=$2
  shift 2
  "$batch" "$@" >/dev/null 2>"$work/err"
  local got=$?
  if [ "$got" != "$status" ] || ! grep -qF -- "$text" "$work/err"; then
    echo "orvane-batch $*: status $got, stderr: $(cat "$work/err")"
    fail=1
  fi
}

printf 'abc\r\n2\r\n' > "$work/bad.ov"
expect 1 "'abc' is not a valid integer value" "$work/bad.ov"
expect 1 "Масса не может быть нулевой" --mass 0
expect 1 "'heavy' is not a valid floating point value" --mass heavy
expect 1 "'x' is not a valid floating point value" --G x
expect 1 "" "$work/missing.ov"
expect 2 "usage:" --kind plasma
expect 2 "usage:" --steps
expect 2 "usage:" --bogus
expect 2 "usage:" a.ov b.ov
expect 1 "'-' is not a valid integer value" --steps -

# A board beyond the memory is refused at once, on one line, whichever way it is asked for.
for size in "2147483647 1" "2147483647 2147483647"; do
  # shellcheck disable=SC2086
  expect 1 "не поместится в память" --kind life --size $size --steps 1
  lines=$(wc -l < "$work/err")
  [ "$lines" = 1 ] || { echo "--size $size: $lines lines on stderr"; fail=1; }
done
printf '2147483647\r\n1\r\n' > "$work/wide.ov"
expect 1 "Поле 2147483647 x 90 не поместится в память" --kind life "$work/wide.ov"

# A file-size limit makes the save fail with its reason; the process is not killed by the signal,
# and nothing is left beside the target.
mkdir "$work/out"
( ulimit -f 8; "$batch" --kind life --size 300 300 --steps 0 --output "$work/out/big.ov" ) \
  >/dev/null 2>"$work/err"
status=$?
if [ "$status" != 1 ] || ! grep -qF "File too large" "$work/err" || [ -n "$(ls -A "$work/out")" ]; then
  echo "save over the file-size limit: status $status, stderr: $(cat "$work/err"), left: $(ls -A "$work/out")"
  fail=1
fi

# Only every N-th step is printed.
lines=$("$batch" --kind life --steps 12 --show-every 5 | cut -f1 | tr '\n' ' ')
[ "$lines" = "Шаг: 5 Шаг: 10 " ] || { echo "show-every: $lines"; fail=1; }
exit $fail
