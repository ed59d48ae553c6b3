#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as Debian builds packages (dpkg-buildpackage, from a copy of the
# committed and staged files, nothing reused from other builds), then checks it with lintian and
# installs it into a throw-away root: tests/packaging/deb_install.sh.
#   tools/package.sh [OUTDIR]   leaves the .deb files in OUTDIR (default: a temporary folder)
# With ORVANE_PACKAGE_DIR set, the copy and its build are made there (emptied first) and kept, so
# that ./test runs its other tests in the package's build.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -n "${ORVANE_PACKAGE_DIR:-}" ]; then
  work=$ORVANE_PACKAGE_DIR
  rm -rf "$work"
  mkdir -p "$work"
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi
mkdir "$work/orvane"
git ls-files -z --cached | xargs -0 cp --parents -t "$work/orvane"

(cd "$work/orvane" && dpkg-buildpackage -us -uc -b) >"$work/build.log" 2>&1 ||
  { tail -60 "$work/build.log"; echo "dpkg-buildpackage failed"; exit 1; }
grep -E '^(Running tests|100% tests passed|[0-9]+% tests passed|Total Test time)' "$work/build.log" || true

version=$(dpkg-parsechangelog -l debian/changelog -S Version)
deb="$work/orvane_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no $deb"; ls "$work"; exit 1; }

echo "--- lintian"
# Errors and warnings fail; informational tags are shown.
lintian --info --display-info --fail-on error,warning "$work"/*.changes

echo "--- install"
bash tests/packaging/deb_install.sh "$deb" "$work/python3-orvane_${version}_$(dpkg --print-architecture).deb"

if [ -n "${1:-}" ]; then
  mkdir -p "$1"
  cp "$work"/*.deb "$1"/
fi
