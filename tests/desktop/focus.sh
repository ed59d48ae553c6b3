#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The keyboard after the size dialog's error box, under a real X server: the main window has it
# back, so that a shortcut typed next (Ctrl+L, Life) answers without a click.
set -uo pipefail
orvane=$1
source "$(dirname "$0")/../support/x_server.sh" "$0" "$orvane" "${2:-}"
HOME=$home XDG_CONFIG_HOME=$home "$orvane" &
pid=$!
fail=0

main='Orvane - Orvane "ПОТЕНЦИАЛЬНОЕ ПОЛЕ"'
window=$(timeout 10 xdotool search --sync --onlyvisible --name "^$main\$" | head -n 1)
[ -n "$window" ] || { echo "no main window"; exit 1; }

# A cell count of 0: the size dialog refuses it with a message box; Return answers both.
xdotool windowfocus --sync "$window" key ctrl+n
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name "^Размер поля\$" | head -n 1)
[ -n "$dialog" ] || { echo "no size dialog"; exit 1; }
xdotool windowfocus --sync "$dialog" key ctrl+a type 0
xdotool key Return
box=$(timeout 10 xdotool search --sync --onlyvisible --name "^Ошибка\$" | head -n 1)
[ -n "$box" ] || { echo "no error box"; exit 1; }
xdotool windowfocus --sync "$box" key Return
# Up to half a minute, for a busy machine: the keys below tell where the keyboard stayed.
for _ in $(seq 300); do
  focused=$(xdotool getwindowfocus 2>/dev/null)
  [ "$focused" = "$window" ] && break
  sleep 0.1
done
if [ "$focused" != "$window" ]; then
  name=$(xdotool getwindowname "$focused" 2>/dev/null)
  echo "the keyboard went to window $focused ('$name'), not to the main window $window"
  fail=1
fi
# Typed at whatever has the keyboard, as a user would type without clicking.
xdotool key ctrl+l
life='^Orvane - Orvane "ЖИЗНЬ"$'
if ! timeout 30 xdotool search --sync --onlyvisible --name "$life" >/dev/null; then
  shown=$(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')
  echo "Ctrl+L did not reach the window; the windows are: $shown"
  fail=1
fi
exit $fail
