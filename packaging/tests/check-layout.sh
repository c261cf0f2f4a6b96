#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The staged install holds exactly the listed files; the program is runnable
# and has no library search path of its own.
#   check-layout.sh <staging folder> <installed-files.txt>
set -euo pipefail
stage=$1 list=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

expected=$(grep -v '^#' "$list" | sort)
actual=$(cd "$stage" && find . -type f -o -type l | sed 's|^\./||' | sort)
if [[ "$actual" != "$expected" ]]; then
  diff <(echo "$expected") <(echo "$actual") >&2 || true
  fail "installed files differ from $list (< expected, > installed)"
fi

for program in mokupita mokupita-class; do
  [[ -x "$stage/usr/bin/$program" ]] || fail "usr/bin/$program is not executable"
done
for f in $(grep -v '^#' "$list" | grep -v '^usr/bin/'); do
  [[ ! -x "$stage/$f" ]] || fail "$f is executable"
done
# An RPATH left from the build tree would load libraries from a developer's
# folder, or from nowhere on a pupil's computer.
for binary in usr/bin/mokupita usr/bin/mokupita-class usr/lib/mokupita/mokupita-chart.so; do
  if readelf -d "$stage/$binary" | grep -E 'RPATH|RUNPATH'; then
    fail "$binary carries a library search path"
  fi
done
echo "install layout: $(echo "$expected" | wc -l) files, as listed"
