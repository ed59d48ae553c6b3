#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built package unpacked into a throw-away root: its file list, its programs' versions, and its
# desktop files checked by the desktop's validators where the package puts them.
set -euo pipefail
deb=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"

echo "files of $(basename "$deb"):"
dpkg -c "$deb" | awk '{print $6}' | grep -v '/$' | sed 's|^\./|/|'

expected=(
  /usr/bin/orvane /usr/bin/orvane-batch
  /usr/share/applications/orvane.desktop
  /usr/share/mime/packages/orvane.xml
  /usr/share/metainfo/org.orvane.Orvane.metainfo.xml
  /usr/share/icons/hicolor/scalable/apps/orvane.svg
  /usr/share/man/man1/orvane.1.gz /usr/share/man/man1/orvane-batch.1.gz
  /usr/share/doc/orvane/copyright
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/orvane.png")
done
for f in "${expected[@]}"; do
  [ -e "$root$f" ] || { echo "the package lacks $f"; exit 1; }
done

version=$(dpkg-deb -f "$deb" Version)
printed=$("$root/usr/bin/orvane-batch" --version)
[ "$printed" = "orvane ${version%-*}" ] || { echo "orvane-batch --version printed '$printed'"; exit 1; }
printed=$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/orvane" --version)
[ "$printed" = "orvane ${version%-*}" ] || { echo "orvane --version printed '$printed'"; exit 1; }

desktop-file-validate "$root/usr/share/applications/orvane.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.orvane.Orvane.metainfo.xml"
for page in orvane orvane-batch; do
  warnings=$(MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "$page(1): $warnings"; exit 1; }
done
echo "the package installs and validates"
