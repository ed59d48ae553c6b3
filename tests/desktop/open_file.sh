#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started as a file manager starts it, under a real X server: `orvane FILE` loads the
# file (its caption names it), `orvane --lang en FILE` does so in English, and a file that cannot
# be read shows the load error while the window stays, a FIFO among them.
set -uo pipefail
orvane=$1
source "$(dirname "$0")/../support/x_server.sh" "$0" "$orvane" "${2:-}"
printf '!Name: block\nOO\nOO\n' > "$home/block.cells"
fail=0

# Starts the program with the arguments and waits up to ten seconds for a window with this title.
expect_window() {
  local title=$1
  shift
  HOME=$home XDG_CONFIG_HOME=$home "$orvane" "$@" &
  pid=$!
  if ! timeout 10 xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null 2>&1; then
    echo "orvane $*: no window titled '$title'; the window system shows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')"
    fail=1
  fi
}
stop() {
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

expect_window "Orvane - файл $home/block.cells" "$home/block.cells"
stop
expect_window "Orvane - file $home/block.cells" --lang en "$home/block.cells"
stop
# The load error's message box over the window, which stays.
expect_window "Orvane" "$home/missing.ov"
xdotool search --onlyvisible --name '^Orvane - Orvane "ПОТЕНЦИАЛЬНОЕ ПОЛЕ"$' >/dev/null ||
  { echo "the window did not stay after a failed load"; fail=1; }
stop
# A FIFO with nobody writing to it: the window comes up with the load error and closes at its close
# box, rather than waiting for a writer that never comes.
mkfifo "$home/fifo"
expect_window "Orvane" "$home/fifo"
xdotool key Return
main=$(timeout 10 xdotool search --sync --onlyvisible --name '^Orvane - Orvane "ПОТЕНЦИАЛЬНОЕ ПОЛЕ"$' | head -n 1)
[ -n "$main" ] || { echo "no window after the FIFO"; fail=1; }
"$ORVANE_X_CLOSE" "$main"
timeout 30 tail --pid="$pid" -f /dev/null || { echo "the close box did not end the program"; fail=1; }
stop
exit $fail
