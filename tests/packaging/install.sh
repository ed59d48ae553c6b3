#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts on a Linux desktop, checked by the desktop's own validators: the
# desktop entry, the AppStream entry, and the file types as the MIME database reads them; and the
# examples beside the program.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

desktop-file-validate "$prefix/share/applications/orvane.desktop"
grep -qx 'Exec=orvane %f' "$prefix/share/applications/orvane.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/org.orvane.Orvane.metainfo.xml"

for size in 16 22 24 32 48 64 128 256; do
  file "$prefix/share/icons/hicolor/${size}x${size}/apps/orvane.png" | grep -q "PNG image data, $size x $size" ||
    { echo "no $size x $size icon"; exit 1; }
done
for page in orvane orvane-batch; do
  [ -f "$prefix/share/man/man1/$page.1" ] || { echo "no manual page $page(1)"; exit 1; }
done

update-mime-database "$prefix/share/mime"
globs="$prefix/share/mime/globs2"
for glob in '*.ov' '*.lif' '*.cells' '*.rle'; do
  grep -qF ":$glob" "$globs" || { echo "no type for $glob in $globs"; exit 1; }
done
grep -qF 'application/x-orvane-board:*.ov' "$globs"
for type in application/x-orvane-board text/x-life-pattern; do
  grep -q "MimeType=.*$type;" "$prefix/share/applications/orvane.desktop" ||
    { echo "the desktop entry does not offer $type"; exit 1; }
done
# The examples, where the installed window looks for them (../share/orvane/examples from bin).
examples=$(find "$prefix/share/orvane/examples" -type f \( -name '*.rle' -o -name '*.ov' \) | wc -l)
[ "$examples" -eq 12 ] || { echo "$examples examples installed, not 12"; exit 1; }
[ -x "$prefix/bin/orvane" ] && [ -f "$prefix/bin/../share/orvane/examples/glider.rle" ]
echo "installed files validate"
