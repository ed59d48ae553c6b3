#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Each manual page rendered as man renders it, with man's warnings on; any warning fails.
set -euo pipefail
for page in "$1"/*.1; do
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    printf '%s:\n%s\n' "$page" "$warnings"
    exit 1
  fi
  MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q 'EXIT STATUS' || { echo "$page has no exit statuses"; exit 1; }
done
echo "the manual pages render without warnings"
