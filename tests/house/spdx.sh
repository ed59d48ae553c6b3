#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the repository says its licence in its header comment (an SPDX line within
# its first three lines); names each file that does not.
set -euo pipefail
cd "$1"
missing=0
while IFS= read -r -d '' file; do
  case "$file" in
    *.cpp | *.h | *.sh | *.cmake | *.py | CMakeLists.txt | */CMakeLists.txt | run | test | .ci/run | \
      debian/rules | tools/*) ;;
    *) continue ;;
  esac
  if ! head -n 3 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later'; then
    echo "no licence line: $file"
    missing=1
  fi
done < <(if [ -e .git ]; then git ls-files -z; else
  # Outside a clone (a package build): the tree without its build folders.
  find . \( -path './obj-*' -o -path './build*' -o -path ./debian \) -prune -o -type f -printf '%P\0'
fi)
[ "$missing" -eq 0 ] && echo "every source file names its licence"
exit "$missing"
