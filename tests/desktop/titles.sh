#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The captions the window system sees, under a real X server: exactly the texts the program sets,
# with nothing appended, for the main window and for its dialogs.
set -uo pipefail
orvane=$1
source "$(dirname "$0")/../support/x_server.sh" "$0" "$orvane" "${2:-}"
HOME=$home XDG_CONFIG_HOME=$home "$orvane" &
pid=$!
fail=0

# The name of the one window with this exact title, waited for up to ten seconds.
title_of() {
  local id
  id=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
  [ -n "$id" ] && xdotool getwindowname "$id"
}
expect_title() {
  local got
  got=$(title_of "$1")
  if [ "$got" != "$1" ]; then
    echo "expected a window titled '$1', the window system shows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')"
    fail=1
  fi
}

main='Orvane - Orvane "ПОТЕНЦИАЛЬНОЕ ПОЛЕ"'
expect_title "$main"
window=$(xdotool search --onlyvisible --name "^$main\$" | head -n 1)

# The size dialog (Ctrl+N), then the potential field's G prompt (Step on an empty board).
xdotool windowfocus --sync "$window" key ctrl+n
expect_title "Размер поля"
xdotool key Escape
for _ in $(seq 300); do  # until the dialog is gone, up to half a minute for a busy machine
  xdotool search --onlyvisible --name "^Размер поля\$" >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool windowfocus --sync "$window" key ctrl+s
expect_title "Ввод Гравитационной постоянной"
xdotool key Escape
exit $fail
