#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The English translation is complete: lupdate, run over the window's sources and the libraries'
# message catalogue into a copy of the shipped .ts file, finds no text that is new or left without a
# translation.
set -euo pipefail
lupdate=$1
source=$2
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$source/ui/i18n/orvane_en.ts" "$copy/orvane_en.ts"
report=$("$lupdate" "$source/ui" "$source/core/message_catalogue.cpp" -ts "$copy/orvane_en.ts" \
  -no-obsolete -locations none -tr-function-alias QT_TRANSLATE_NOOP+=ORVANE_WORDING 2>&1)
echo "$report" | grep -E 'Found [0-9]+ source text' 
echo "$report" | grep -qE '\(0 new and' || { echo "texts missing from orvane_en.ts: $report"; exit 1; }
if grep -q 'type="unfinished"' "$copy/orvane_en.ts"; then
  echo "texts without an English translation:"
  grep -B2 'type="unfinished"' "$copy/orvane_en.ts" | grep '<source>'
  exit 1
fi
echo "every text has an English translation"
