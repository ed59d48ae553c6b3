# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the desktop tests: runs the calling script again under Xvfb (a real X server, not
# Qt's offscreen platform) with a home of its own, removed on exit with the program in $pid.
#   source x_server.sh "$0" ORVANE-PATH [--inside]
if [ "${3:-}" != "--inside" ]; then
  exec xvfb-run -a -s "-screen 0 1600x900x24" bash "$1" "$2" --inside
fi
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$(mktemp -d)
home=$(mktemp -d)
pid=
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$home" "$XDG_RUNTIME_DIR"' EXIT
