#!/usr/bin/env bash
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
