#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window answers while a potential-field step of a hundred thousand bodies runs, under a real X
# server: a click on the board and the size dialog come back within half a second, right after the
# set-up's questions and inside the first sub-step (five billion pairs), and the close box closes
# the window within half a second.
set -uo pipefail
orvane=$1
source "$(dirname "$0")/../support/x_server.sh" "$0" "$orvane" "${2:-}"
"$ORVANE_BATCH" --kind potential --size 450 450 --spray --steps 0 --output "$home/sprayed.ov" || exit 1
HOME=$home XDG_CONFIG_HOME=$home "$orvane" "$home/sprayed.ov" &
pid=$!
fail=0
limit_ms=500

wait_for() {  # a window with this exact title, up to ten seconds
  timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}
now_ms() { echo $(($(date +%s%N) / 1000000)); }

window=$(wait_for "Orvane - файл $home/sprayed.ov")
[ -n "$window" ] || { echo "no window"; exit 1; }

# A click on a cell, then the size dialog: it shows only once the click has been handled. The same
# before the step tells what the X server and xdotool take themselves; a step may add the limit.
click_takes() {
  local start
  xdotool windowfocus --sync "$window"
  start=$(now_ms)
  xdotool mousemove --window "$window" 400 300 click 1 key ctrl+n
  wait_for "Размер поля" >/dev/null
  echo $(($(now_ms) - start))
  xdotool key Escape
  sleep 0.3
}
click_answers() {
  local took
  took=$(click_takes)
  [ $((took - baseline)) -le "$limit_ms" ] ||
    { echo "$1: the window answered after $took ms (without a step: $baseline ms)"; fail=1; }
}
baseline=$(click_takes)

# Step: G as offered, then every point question answered "for all".
xdotool windowfocus --sync "$window" key ctrl+s
[ -n "$(wait_for 'Ввод Гравитационной постоянной')" ] || { echo "no G prompt"; exit 1; }
xdotool key Return
for question in point point color point point point; do
  case $question in
    point) wait_for "Запрос данных для точки 0, 1" >/dev/null ;;
    color) wait_for "Выбор цвета" >/dev/null ;;
  esac
  sleep 0.2
  xdotool key Escape
done
click_answers "during the set-up"
sleep 3
click_answers "inside the first sub-step"

sleep 1
start=$(now_ms)
"$ORVANE_X_CLOSE" "$window"
while xdotool search --onlyvisible --name "^Orvane - файл" >/dev/null 2>&1 &&
  [ $(($(now_ms) - start)) -lt 5000 ]; do
  sleep 0.02
done
took=$(($(now_ms) - start))
[ "$took" -le "$limit_ms" ] || { echo "the window closed after $took ms"; fail=1; }
timeout 5 tail --pid="$pid" -f /dev/null || { echo "the program did not end"; fail=1; }
exit $fail
