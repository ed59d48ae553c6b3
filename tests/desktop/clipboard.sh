#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The clipboard under a real X server, as other programs see it: a glider drawn, selected with
# Shift + drag and copied is on the X clipboard as RLE, and an RLE that another program (xclip) put
# there is pasted and placed with a click, the only cells Select all then finds.
set -uo pipefail
orvane=$1
source "$(dirname "$0")/../support/x_server.sh" "$0" "$orvane" "${2:-}"
HOME=$home XDG_CONFIG_HOME=$home "$orvane" &
pid=$!
fail=0

main='Orvane - Orvane "ПОТЕНЦИАЛЬНОЕ ПОЛЕ"'
window=$(timeout 10 xdotool search --sync --onlyvisible --name "^$main\$" | head -n 1)
[ -n "$window" ] || { echo "no main window"; exit 1; }
xdotool windowfocus --sync "$window"

# Cells are 9 pixels and a grid line: points 10 pixels apart fall in neighbouring cells, wherever
# the board begins. (x0, y0) is well inside the board, below the tool bar.
x0=300 y0=250
at() { echo "$((x0 + 10 * $1)) $((y0 + 10 * $2))"; }
click() { xdotool mousemove --window "$window" $(at "$1" "$2") click 1; sleep 0.1; }
clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null; }
clipboard_once() {  # the clipboard once a line of it is $1; up to half a minute, for a busy machine
  local text
  for _ in $(seq 300); do
    text=$(clipboard)
    grep -qxF -- "$1" <<<"$text" && break
    sleep 0.1
  done
  echo "$text"
}

for cell in "1 0" "2 1" "0 2" "1 2" "2 2"; do click $cell; done
xdotool mousemove --window "$window" $(at 0 0) keydown shift mousedown 1
xdotool mousemove --window "$window" $(at 1 1)
xdotool mousemove --window "$window" $(at 2 2) mouseup 1 keyup shift
sleep 0.2
xdotool key ctrl+Insert
copied=$(clipboard_once 'x = 3, y = 3, rule = B3/S23')
grep -qx 'x = 3, y = 3, rule = B3/S23' <<<"$copied" && grep -qx 'bo\$2bo\$3o!' <<<"$copied" ||
  { echo "the copied glider is not on the clipboard as RLE; it holds: '$copied'"; fail=1; }

# Another program's RLE: pasted, it follows the pointer; a click puts it on the emptied board.
xdotool key ctrl+c
printf '#N Row\nx = 3, y = 1, rule = B3/S23\n3o!\n' | xclip -selection clipboard
clipboard_once 'x = 3, y = 1, rule = B3/S23' >/dev/null
xdotool key shift+Insert
sleep 0.3
xdotool mousemove --window "$window" $(at 5 5)
sleep 0.2
click 6 6
# Select all takes the live cells' bounds: copied, they are the row and nothing else (the
# program's own text, which, unlike the other program's, begins with its header).
xdotool key ctrl+shift+a ctrl+Insert
for _ in $(seq 300); do
  board=$(clipboard)
  [ "$(head -n 1 <<<"$board")" = 'x = 3, y = 1, rule = B3/S23' ] && break
  sleep 0.1
done
if [ "$board" != $'x = 3, y = 1, rule = B3/S23\n3o!' ]; then
  echo "the pasted row is not on the board alone; all live cells as RLE: '$board'"
  fail=1
fi
exit $fail
