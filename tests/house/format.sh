#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ source of the tree at ROOT is laid out as tools/format.sh lays it out (its
# .clang-format, with Debian 12's clang-format); names each one that is not.
#
#   format.sh ROOT
set -u
root="$1"
bash "$root/tools/format.sh" --check "$root"
status=$?
[ $status -eq 1 ] && echo "FAIL: sources laid out otherwise than .clang-format says" >&2
exit $status
