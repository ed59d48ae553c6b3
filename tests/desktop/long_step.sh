#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window answers while a potential-field step of a hundred thousand bodies runs, under a real X
# server: a click on the board and the size dialog come back right after the set-up's questions and
# inside the first sub-step (five billion pairs), and the close box closes the window; each within
# a limit more than the same takes without a step.
set -uo pipefail
orvane=$1
source "$(dirname "$0")/../support/x_server.sh" "$0" "$orvane" "${2:-}"
"$ORVANE_BATCH" --kind potential --size 450 450 --spray --steps 0 --output "$home/sprayed.ov" || exit 1
fail=0
# Inside a sub-step the window waits for the step to give up at its next check and to put the bodies
# back: some 100 ms here, but work that busy processes beside it stretched past 700 ms. Generous,
# and still short of the rest of the sub-step, some four seconds here.
sub_step_limit_ms=1500
title="Orvane - файл $home/sprayed.ov"

wait_for() {  # a window with this exact title, up to $2 seconds (a minute: a busy machine is slow)
  timeout "${2:-60}" xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}
gone() {  # until no window with this exact title is shown, up to a minute
  local end=$(($(now_ms) + 60000))
  while xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 &&
    [ "$(now_ms)" -lt "$end" ]; do
    sleep 0.02
  done
}
now_ms() { echo $(($(date +%s%N) / 1000000)); }
open_board() {  # the program on the sprayed board, with its settings in $1
  HOME=$1 XDG_CONFIG_HOME=$1 "$orvane" "$home/sprayed.ov" &
  pid=$!
  window=$(wait_for "$title")
  [ -n "$window" ] || { echo "no window"; exit 1; }
}
close_takes() {  # the close box, then until the window is gone
  local start
  start=$(now_ms)
  "$ORVANE_X_CLOSE" "$window"
  while xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 &&
    [ $(($(now_ms) - start)) -lt 5000 ]; do
    sleep 0.02
  done
  echo $(($(now_ms) - start))
}

# Closed without a step first, with settings of its own: what the X server and the program's own
# closing take, which a busy machine slows as much.
mkdir "$home/alone"
open_board "$home/alone"
close_baseline=$(close_takes)
timeout 60 tail --pid="$pid" -f /dev/null || { echo "the program did not end"; exit 1; }
open_board "$home"

# A click on a cell, then the size dialog: it shows only once the click has been handled. The same
# before the step tells what the X server and xdotool take themselves; a step may add the limit.
click_takes() {
  local start dialog
  xdotool windowfocus --sync "$window"
  start=$(now_ms)
  xdotool mousemove --window "$window" 400 300 click 1 key ctrl+n
  dialog=$(wait_for "Размер поля" 10)
  echo $(($(now_ms) - start))
  # To the dialog itself: in the main window, Escape would give the step up.
  [ -n "$dialog" ] && xdotool windowfocus --sync "$dialog" key Escape
  gone "Размер поля"
}
click_answers() {  # click_answers WHEN LIMIT
  local took
  took=$(click_takes)
  [ $((took - baseline)) -le "$2" ] ||
    { echo "$1: the window answered after $took ms (without a step: $baseline ms)"; fail=1; }
}
baseline=$(click_takes)

# Step: G as offered, then every point question answered "for all".
xdotool windowfocus --sync "$window" key ctrl+s
[ -n "$(wait_for 'Ввод Гравитационной постоянной')" ] || { echo "no G prompt"; exit 1; }
xdotool key Return
# Each answer waits for its own dialog to be shown and then gone: an Escape that reached the main
# window instead would give the step up.
answer_with_escape() {  # the dialog with this exact title
  local dialog end
  dialog=$(wait_for "$1")
  [ -n "$dialog" ] || { echo "no dialog '$1'"; exit 1; }
  sleep 0.2
  xdotool windowfocus --sync "$dialog" key Escape
  end=$(($(now_ms) + 60000))
  while xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -qx "$dialog" &&
    [ "$(now_ms)" -lt "$end" ]; do
    sleep 0.02
  done
}
for question in point point color point point point; do
  case $question in
    point) answer_with_escape "Запрос данных для точки 0, 1" ;;
    color) answer_with_escape "Выбор цвета" ;;
  esac
done
# With every point answered "for all", the set-up of the hundred thousand bodies takes some tens of
# milliseconds: the click comes during it or already inside the first sub-step.
click_answers "right after the set-up's questions" "$sub_step_limit_ms"
sleep 3
click_answers "inside the first sub-step" "$sub_step_limit_ms"

sleep 1
took=$(close_takes)
[ $((took - close_baseline)) -le "$sub_step_limit_ms" ] ||
  { echo "the window closed after $took ms (without a step: $close_baseline ms)"; fail=1; }
timeout 60 tail --pid="$pid" -f /dev/null || { echo "the program did not end"; fail=1; }
exit $fail
