#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built package unpacked into a throw-away root: its file list, its programs' versions, and its
# desktop files checked by the desktop's validators where the package puts them; with the Python
# module's package, the module imported from there and the tour of docs/python.md run with it.
#
#   deb_install.sh ORVANE_DEB [PYTHON3_ORVANE_DEB]
set -euo pipefail
deb=$1
python_deb=${2:-}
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

if [ -n "$python_deb" ]; then
  dpkg -x "$python_deb" "$root"
  echo "files of $(basename "$python_deb"):"
  dpkg -c "$python_deb" | awk '{print $6}' | grep -v '/$' | sed 's|^\./|/|'
  modules=$root/usr/lib/python3/dist-packages
  ls "$modules"/orvane.cpython-*.so "$modules/orvane.pyi" >/dev/null
  export PYTHONPATH=$modules
  printed=$(cd / && /usr/bin/python3 -c 'import orvane; print(orvane.__file__, orvane.__version__)')
  [ "$printed" = "$(ls "$modules"/orvane.cpython-*.so) ${version%-*}" ] ||
    { echo "import orvane printed '$printed'"; exit 1; }
  # The tour's blocks as one script, beside the examples the package installs.
  tour=$(mktemp -d)
  trap 'rm -rf "$root" "$tour"' EXIT
  cp -r "$root/usr/share/orvane/examples" "$tour/examples"
  sed -n '/^```python$/,/^```$/{/^```/d;p}' "$(dirname "$0")/../../docs/python.md" >"$tour/tour.py"
  (cd "$tour" && /usr/bin/python3 tour.py >/dev/null) || { echo "the tour failed"; exit 1; }
  file "$tour/population.png" | grep -q "PNG image data" || { echo "the tour drew no plot"; exit 1; }
  echo "the module imports from the package and runs the tour"
fi
echo "the package installs and validates"
